/*
 * Keeps the continue button disabled until a name is typed, then writes the name to the profile
 * and the segmentation service, saves and closes.
 */
#include "connect/firstlaunch/FetchNameModal.h"

#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "platform/core/Lum.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo {

void FetchNameModal::Awake() {
    _continueButton->Initialize({this, &FetchNameModal::HandleContinueButton}, "continue_button", LumEventDialogName());
    _continueButton->SetInteractable(false);
}

Routine FetchNameModal::ActivateInputField() {
    // Focus waits for the end of the frame; until the handler below is attached, the button stays
    // disabled as Awake left it.
    co_await EndOfFrame();
    _nameCollector->ActivateInputField();
    const auto changed = [this](const QString& text) { _continueButton->SetInteractable(!text.isEmpty()); };
    _nameCollector->onValueChanged += {this, changed};
}

void FetchNameModal::HandleContinueButton() {
    const QString userName = _nameCollector->Text();
    DataPersistenceManager& saved = DataPersistenceManager::Instance();
    // Set before Save, which is what keeps it.
    saved.Profile().ProfileName = userName;
    SegmentationService::Instance().UpdatePlayerName(userName);
    saved.Save();
    Lum::Debug(this, "fetch-name-view: username stored");
    CloseDialog();
}

} // namespace Quor::Tumbo
