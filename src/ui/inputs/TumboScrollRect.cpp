#include "ui/inputs/TumboScrollRect.h"

#include "platform/input/Input.h"

namespace Quor::Tumbo {

void TumboScrollRect::OnBeginDrag() {
    OnBeginDragEvent(Input::PointerPosition());
}

void TumboScrollRect::OnEndDrag() {
    OnEndDragEvent(Input::PointerPosition());
}

} // namespace Quor::Tumbo
