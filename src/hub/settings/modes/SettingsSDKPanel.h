#pragma once

#include "hub/settings/TabPanel.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

struct AlertModalData;
class AlertModal;
class TumboButton;

/// Turns SDK mode on: after a confirmation the first time, and never in education mode.
class SettingsSDKPanel : public TabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* enableSDKButton MEMBER _enableSDKButton REQUIRED)
    Q_PROPERTY(QUrl sdkModalPrefab MEMBER _sdkModalPrefab REQUIRED)

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleEnableSDKButtonTapped();
    void OpenAlert(AlertModalData data);
    void EnableSDK();

    TumboButton* _enableSDKButton = nullptr;
    QUrl _sdkModalPrefab;
    QPointer<AlertModal> _activateSDKModal;
};

} // namespace Quor::Tumbo
