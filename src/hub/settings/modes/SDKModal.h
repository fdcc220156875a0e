#pragma once

#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class QuorButtonLegacy;
class TumboText;

namespace ExternalInterface {
class EnableDeviceIMUData;
class SdkStatus;
} // namespace ExternalInterface

/// Covers the screen while a program on a computer steers the robot. It shows how that program is doing, and sends it
/// the phone's motion when it asks.
class SDKModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::QuorButtonLegacy* disableSDKButton MEMBER _disableSDKButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorButtonLegacy* hideScreenButton MEMBER _hideScreenButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorButtonLegacy* showScreenButton MEMBER _showScreenButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* sdkMessageOutput MEMBER _sdkMessageOutput REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* timeSinceLastMessageLabel MEMBER _timeSinceLastMessageLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* connectionStatusLabel MEMBER _connectionStatusLabel REQUIRED)
    /// Everything but the button that shows it again.
    Q_PROPERTY(QQuickItem* parentScreenElements MEMBER _parentScreenElements REQUIRED)

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    void CleanUp() override;

private:
    void ShowScreenElements(bool show);
    void HandleDisableSDKButtonTapped();
    void HandleSdkStatus(const ExternalInterface::SdkStatus& status);
    void HandleEnableDeviceIMUData(const ExternalInterface::EnableDeviceIMUData& request);
    Routine StreamIMUData();
    void SendIMUData() const;

    QuorButtonLegacy* _disableSDKButton = nullptr;
    QuorButtonLegacy* _hideScreenButton = nullptr;
    QuorButtonLegacy* _showScreenButton = nullptr;
    TumboText* _sdkMessageOutput = nullptr;
    TumboText* _timeSinceLastMessageLabel = nullptr;
    TumboText* _connectionStatusLabel = nullptr;
    QQuickItem* _parentScreenElements = nullptr;

    bool _backgroundTimeoutSent = false;
    RoutineHandle _imuDataCoroutine;
    bool _sendRawAccelerometerData = false;
    bool _sendUserAccelerometerData = false;
    bool _sendGyroScopeData = false;
};

} // namespace Quor::Tumbo
