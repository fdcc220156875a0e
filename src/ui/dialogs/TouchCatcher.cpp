/*
 * Turns presses of one full-screen button into the OnTouch event, and leaves the analytics names
 * to be stored by that button.
 */
#include "ui/dialogs/TouchCatcher.h"

#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButtonLegacy.h"

namespace Quor::Tumbo {

void TouchCatcher::Initialize(const QString& lumEventButtonName, const QString& lumEventViewController) {
    // OnTouch is raised at the time of the press, so handlers added after Initialize are called
    // too.
    _fullScreenButton->Initialize({this, [this] { OnTouch(); }}, lumEventButtonName, lumEventViewController);
}

QString TouchCatcher::LumEventButtonName() const {
    return _fullScreenButton->LumEventButtonName();
}

void TouchCatcher::SetLumEventButtonName(const QString& name) {
    _fullScreenButton->SetLumEventButtonName(name);
}

QString TouchCatcher::LumEventViewController() const {
    return _fullScreenButton->LumEventViewController();
}

void TouchCatcher::SetLumEventViewController(const QString& name) {
    _fullScreenButton->SetLumEventViewController(name);
}

void TouchCatcher::Enable() {
    setVisible(true);
    MoveToFront(this);
}

void TouchCatcher::Disable() {
    setVisible(false);
    // Handlers must be added again before the next Enable, or touches are caught with no effect.
    OnTouch.Clear();
}

} // namespace Quor::Tumbo
