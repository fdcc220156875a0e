/*
 * Wraps a button that is instantiated at the first OnEnable, while Initialize may come before or
 * after it. Names and the interactable state are held in members and applied once the button
 * exists; a click runs the stored callback.
 */
#include "games/drone/DroneModeActionButton.h"

#include "games/drone/DroneModeConfig.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void DroneModeActionButton::Initialize(const QString& lumButtonName, const QString& lumViewName,
                                       const DroneModeActionData& data, Callback<void()> action, bool needsCubeSeen,
                                       bool needsFaceSeen) {
    _names = Names{lumButtonName, lumViewName, data.ButtonTextLocKey()};
    _actionCallback = std::move(action);
    _needsCubeSeen = needsCubeSeen;
    _needsFaceSeen = needsFaceSeen;
    SetUp();
}

void DroneModeActionButton::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    if (_actionButton)
        _actionButton->SetInteractable(interactable);
}

void DroneModeActionButton::OnEnable() {
    if (_actionButton)
        return;
    _actionButton = Scene::Instantiate<TumboButton>(_actionButtonPrefab, this);
    // On failure the pointer stays null, so the next OnEnable tries again.
    if (!_actionButton)
        return;
    SetUp();
    _actionButton->SetInteractable(_isInteractable);
    emit actionButtonChanged();
}

// Called by both Initialize and OnEnable; the call that finds button and names together does the
// work, so either order ends the same.
void DroneModeActionButton::SetUp() {
    if (!_actionButton || !_names)
        return;
    _actionButton->Initialize({this, &DroneModeActionButton::HandleClicked}, _names->lumButtonName,
                              _names->lumViewName);
    if (TumboText* label = _actionButton->Label())
        label->SetKey(_names->labelKey);
}

} // namespace Quor::Tumbo
