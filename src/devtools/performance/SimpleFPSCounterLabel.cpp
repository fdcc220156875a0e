/*
 * Lets the close button destroy the readout, which empties the meter's QPointer to it.
 */
#include "devtools/performance/SimpleFPSCounterLabel.h"

#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

void SimpleFPSCounterLabel::Start() {
    PlainButton(_closeButton).OnClick({this, [this] { Destroy(this); }});
}

} // namespace Quor::Tumbo
