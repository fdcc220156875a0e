#pragma once

#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("ui/inputs/InputField.h")

namespace Quor::Tumbo {

class InputField;

/// Offers the newsletter and takes an e-mail address for it. It closes itself, and for a child does so at once.
class SignupEmailModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* choiceButton MEMBER _choiceButton REQUIRED)
    Q_PROPERTY(QQuickItem* enterEmailIndicator MEMBER _enterEmailIndicator REQUIRED)
    Q_PROPERTY(QQuickItem* notEnterEmailIndicator MEMBER _notEnterEmailIndicator REQUIRED)
    Q_PROPERTY(Quor::Tumbo::InputField* emailCollector MEMBER _emailCollector REQUIRED)

protected:
    void Awake() override;
    void Start() override;

private:
    Routine ActivateInputField();
    void HandleChoiceButton();
    void Refresh();
    void Complete();

    TumboButton* _continueButton = nullptr;
    TumboButton* _choiceButton = nullptr;
    QQuickItem* _enterEmailIndicator = nullptr;
    QQuickItem* _notEnterEmailIndicator = nullptr;
    InputField* _emailCollector = nullptr;
    bool _signsUp = true;
};

} // namespace Quor::Tumbo
