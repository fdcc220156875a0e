/*
 * Ties the birth date dialog to its QML view, which must supply the picker and both buttons, as
 * the code uses them without null checks.
 */
#pragma once

#include "ui/dialogs/BaseModal.h"

// The picker type is only forward-declared below, while moc's generated code for the property
// needs its full definition.
Q_MOC_INCLUDE("ui/pickers/WheelDatePicker.h")

namespace Quor::Tumbo {

class WheelDatePicker;

/// Asks for the birth date, which completes the player's profile, and closes itself.
class ProfileCreationModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::WheelDatePicker* birthDatePicker MEMBER _birthDatePicker REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* skipBirthdateEntryButton MEMBER _skipBirthdateEntryButton REQUIRED)

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleContinueButton();
    void HandleSkipButton();
    void Complete();

    WheelDatePicker* _birthDatePicker = nullptr;
    TumboButton* _continueButton = nullptr;
    TumboButton* _skipBirthdateEntryButton = nullptr;
};

} // namespace Quor::Tumbo
