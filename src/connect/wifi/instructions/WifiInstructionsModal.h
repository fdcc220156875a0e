#pragma once

#include "ui/dialogs/BaseModal.h"

namespace Quor::Tumbo {

/// Shows step by step how to join the robot's network in the phone's settings, and offers further help.
class WifiInstructionsModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* helpButton MEMBER _helpButton REQUIRED)
    Q_PROPERTY(QUrl wifiGetHelpModalPrefab MEMBER _wifiGetHelpModalPrefab REQUIRED)

protected:
    void Awake() override;
    void OnDisable() override;
    void CleanUp() override;

private:
    void HandleHelpButton();

    TumboButton* _helpButton = nullptr;
    QUrl _wifiGetHelpModalPrefab;
    QPointer<BaseModal> _wifiGetHelpModalInstance;
};

} // namespace Quor::Tumbo
