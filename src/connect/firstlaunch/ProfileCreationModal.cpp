/*
 * Takes a birth date from the player or lets them pass over it. Both button handlers end in
 * Complete(), which marks the profile as created, saves it and closes the dialog. Awake wires the
 * buttons, and Start sets the opening state.
 */
#include "connect/firstlaunch/ProfileCreationModal.h"

#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "robot/analytics/LumTracker.h"
#include "ui/buttons/TumboButton.h"
#include "ui/pickers/WheelDatePicker.h"

namespace Quor::Tumbo {

void ProfileCreationModal::Awake() {
    const QString& view = LumEventDialogName();
    _continueButton->Initialize({this, &ProfileCreationModal::HandleContinueButton}, "continue_button", view);
    _skipBirthdateEntryButton->Initialize({this, &ProfileCreationModal::HandleSkipButton}, "skip_button", view);
    _birthDatePicker->maxYear = DateTime::Now().Year() + 1;
}

void ProfileCreationModal::Start() {
    _birthDatePicker->SetDate(DateTime::Now());
    _skipBirthdateEntryButton->setVisible(false);
    // The picker starts on the present moment, which is not before today, so Continue starts
    // disabled. Picking yesterday enables it, and going back to today disables it again.
    _continueButton->SetInteractable(false);
    const auto changed = [this] { _continueButton->SetInteractable(_birthDatePicker->date() < DateTime::Today()); };
    _birthDatePicker->ValueChange += {this, changed};
}

void ProfileCreationModal::HandleContinueButton() {
    const DateTime birthdate = _birthDatePicker->date();
    // Set before Complete(), so that its Save() call comes after the date is in the profile.
    DataPersistenceManager::Instance().Profile().Birthdate = birthdate;
    LumTracker::Instance().TrackBirthDateEntered(birthdate);
    SegmentationService::Instance().UpdatePlayerAge(birthdate);
    Complete();
}

void ProfileCreationModal::HandleSkipButton() {
    LumTracker::Instance().TrackBirthDateSkipped();
    Complete();
}

void ProfileCreationModal::Complete() {
    DataPersistenceManager& saved = DataPersistenceManager::Instance();
    saved.Profile().ProfileCreated = true;
    saved.Save();
    CloseDialog();
}

} // namespace Quor::Tumbo
