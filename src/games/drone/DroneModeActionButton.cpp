#include "games/drone/DroneModeActionButton.h"

#include "games/drone/DroneModeConfig.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void DroneModeActionButton::Initialize(const QString& lumButtonName, const QString& lumViewName,
                                       const DroneModeActionData& data, Callback<void()> action, bool needsCubeSeen,
                                       bool needsFaceSeen) {
    _actionButton->Initialize({this, &DroneModeActionButton::HandleClicked}, lumButtonName, lumViewName);
    if (TumboText* label = _actionButton->Label())
        label->SetKey(data.ButtonTextLocKey());
    _actionCallback = std::move(action);
    _needsCubeSeen = needsCubeSeen;
    _needsFaceSeen = needsFaceSeen;
}

bool DroneModeActionButton::Interactable() const {
    return _actionButton->Interactable();
}

void DroneModeActionButton::SetInteractable(bool interactable) {
    _actionButton->SetInteractable(interactable);
}

} // namespace Quor::Tumbo
