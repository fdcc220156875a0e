#pragma once

#include "connect/wifi/AndroidConnectionFlowStage.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/inputs/InputField.h")

namespace Quor::Tumbo {

class InputField;
class TumboButton;
class TumboText;

/// Takes the chosen network's password and starts the join. The password goes from its field to the phone, and is
/// neither kept nor logged.
class AndroidEnterPassword : public AndroidConnectionFlowStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* instructionsLabel MEMBER _instructionsLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::InputField* passwordField MEMBER _passwordField REQUIRED)
    Q_PROPERTY(QQuickItem* errorLabel MEMBER _errorLabel REQUIRED)
    Q_PROPERTY(QQuickItem* wrongPasswordLabel MEMBER _wrongPasswordLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* wrongTumboButton MEMBER _wrongTumboButton REQUIRED)

public:
    /// Says that the last one did not work.
    void SetWrongPassword(bool isWrong) { _wrongPasswordLabel->setVisible(isWrong); }

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleTextChanged(const QString& text);
    void HandleContinueButton();

    TumboText* _instructionsLabel = nullptr;
    InputField* _passwordField = nullptr;
    QQuickItem* _errorLabel = nullptr;
    QQuickItem* _wrongPasswordLabel = nullptr;
    TumboButton* _continueButton = nullptr;
    TumboButton* _wrongTumboButton = nullptr;
};

} // namespace Quor::Tumbo
