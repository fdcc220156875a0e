#pragma once

#include "ui/dialogs/BaseModal.h"

namespace Quor::Tumbo {

/// A last word with one button, which connects. Whoever opens it closes it.
class SimpleConnectModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* connectButton MEMBER _connectButton REQUIRED)

public:
    Event<> OnConnectButton;

protected:
    void Awake() override;

private:
    TumboButton* _connectButton = nullptr;
};

/// Asks for the robot to be put on its charger and then, in a second modal, to be kept there. The mailing-list sign-up
/// runs for as long as it is open.
class PlaceTumboOnChargerModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(QUrl keepTumboOnChargerConnectModalPrefab MEMBER _keepTumboOnChargerConnectModalPrefab REQUIRED)

public:
    Event<> OnConnectButton;

protected:
    void Awake() override;
    void CleanUp() override;

private:
    void HandleContinueButton();
    void HandleConnectButton();

    TumboButton* _continueButton = nullptr;
    QUrl _keepTumboOnChargerConnectModalPrefab;
    QPointer<SimpleConnectModal> _keepTumboOnChargerConnectModalInstance;
};

} // namespace Quor::Tumbo
