/*
 * Declares a name prompt whose button and input field are required from QML, and whose Start
 * launches the routine that focuses the field.
 */
#pragma once

#include "ui/dialogs/BaseModal.h"

// InputField is only forward-declared here, while the meta-object code for the pointer property
// needs its full type.
Q_MOC_INCLUDE("ui/inputs/InputField.h")

namespace Quor::Tumbo {

class InputField;

/// Asks a pupil's name, saves it and closes itself.
class FetchNameModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::InputField* nameCollector MEMBER _nameCollector REQUIRED)

protected:
    void Awake() override;
    void Start() override { StartRoutine(ActivateInputField()); }

private:
    Routine ActivateInputField();
    void HandleContinueButton();

    TumboButton* _continueButton = nullptr;
    InputField* _nameCollector = nullptr;
};

} // namespace Quor::Tumbo
