/*
 * Keeps the submit button usable only while the name field holds text. Start covers a name filled
 * in early, and from the end of the frame after RegisterInputFocus each change of the text does
 * it.
 */
#include "games/faces/EnterNameSlide.h"

#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo {

void EnterNameSlide::Awake() {
    _submitName->Initialize({this, &EnterNameSlide::HandleSubmit}, "enter_name_done", "enter_name_slide");
    _submitName->SetInteractable(false);
}

void EnterNameSlide::Start() {
    if (!_nameInputField->Text().isEmpty())
        _submitName->SetInteractable(true);
}

void EnterNameSlide::OnDestroy() {
    // A routine still waiting for the end of the frame would otherwise subscribe again after the
    // removal below.
    _activateInputFieldCoroutine.Stop();
    _nameInputField->onValueChanged.RemoveAll(this);
}

void EnterNameSlide::SetNameInputField(const QString& existing) {
    if (existing.isEmpty())
        return;
    const int limit = _nameInputField->CharacterLimit();
    // One character of room for the moment of setting: with a limit of 12, a name of 12 goes in
    // under 13.
    _nameInputField->SetCharacterLimit(limit + 1);
    _nameInputField->SetText(existing);
    _nameInputField->SetCharacterLimit(limit);
}

void EnterNameSlide::RegisterInputFocus() {
    _activateInputFieldCoroutine = StartRoutine(ActivateInputField());
}

Routine EnterNameSlide::ActivateInputField() {
    co_await EndOfFrame();
    _nameInputField->ActivateInputField();
    _nameInputField->onValueChanged += {this, &EnterNameSlide::HandleValueChanged};
    // A name that came meanwhile, unheard.
    HandleValueChanged(_nameInputField->Text());
}

void EnterNameSlide::HandleValueChanged(const QString& text) {
    _submitName->SetInteractable(!text.isEmpty());
}

void EnterNameSlide::HandleSubmit() {
    // Unhooked first, so that a later change of the text cannot enable the button for a second
    // submit.
    _nameInputField->onValueChanged.RemoveAll(this);
    _submitName->SetInteractable(false);
    OnNameEntered(_nameInputField->Text());
}

void EnterNameSlide::SetFirstMeeting(bool firstMeeting) {
    if (_firstMeeting == firstMeeting)
        return;
    _firstMeeting = firstMeeting;
    emit firstMeetingChanged();
}

} // namespace Quor::Tumbo
