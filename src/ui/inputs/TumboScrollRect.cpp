/*
 * Runs a routine during each drag that looks at the pointer every frame and ends the drag once its
 * condition is met.
 */
#include "ui/inputs/TumboScrollRect.h"

#include "platform/core/SceneInstance.h"
#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void TumboScrollRect::OnBeginDrag() {
    _watch = StartRoutine(WatchPointer());
    OnBeginDragEvent(Input::PointerPosition());
}

void TumboScrollRect::OnEndDrag() {
    _watch.Stop();
    OnEndDragEvent(Input::PointerPosition());
}

Routine TumboScrollRect::WatchPointer() {
    const auto hasLeftUnderModal = [this] {
        const UIManager* manager = SceneInstance<UIManager>::Find();
        return manager && manager->AreAnyModalsOpen() &&
               !contains(mapFromItem(PhoneScreen::Get().Canvas(), Input::PointerPosition()));
    };
    // Waits first, so that a drag is not ended while it is still beginning.
    do
        co_await NextFrame();
    while (!hasLeftUnderModal());
    EndDrag();
}

} // namespace Quor::Tumbo
