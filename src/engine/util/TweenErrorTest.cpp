/*
 * Destroys the tween's target in the same call that starts the tween, before the move can finish.
 */
#include "engine/util/TweenErrorTest.h"

#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace Quor::Tumbo {

void TweenErrorTest::Start() {
    Tween::LocalMove(this, {1, 1}, 2);
    Destroy(this);
}

} // namespace Quor::Tumbo
