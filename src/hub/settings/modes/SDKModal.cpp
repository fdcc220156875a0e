/*
 * Keeps the robot in SDK mode for as long as the dialog is up, and links the engine's messages to
 * the screen and the phone's sensors. Start enters the mode and registers the message handlers;
 * CleanUp leaves the mode, removes the handlers and stops the motion stream. Status messages are
 * turned into label texts, while a motion request sets three flags that a repeating routine reads
 * on each pass. Sending the app to the background ends the session early, through
 * OnApplicationPause.
 */
#include "hub/settings/modes/SDKModal.h"

#include "data/save/DataPersistenceManager.h"
#include "hub/settings/modes/SdkStatusTexts.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/SdkReports.h"
#include "messages/shared/EngineEnums.h"
#include "platform/core/Lum.h"
#include "platform/phone/Phone.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboButtonLegacy.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {
constexpr const char* kViewName = "sdk_view";
constexpr double kIMUDataIntervalSeconds = 0.06;
} // namespace

void SDKModal::Awake() {
    _disableSDKButton->Initialize({this, &SDKModal::HandleDisableSDKButtonTapped}, "disable_sdk_button", kViewName);
    _hideScreenButton->Initialize({this, [this] { ShowScreenElements(false); }}, "hide_screen_sdk_button", kViewName);
    _showScreenButton->Initialize({this, [this] { ShowScreenElements(true); }}, "show_screen_sdk_button", kViewName);
    ShowScreenElements(true);
}

void SDKModal::Start() {
    GameAudioClient::SetMusicState(MusicState::Silent);
    if (const RobotPtr robot = CurrentRobot())
        robot->EnterSDKMode(true);
    // These stand in until the first SdkStatus message replaces them.
    _sdkMessageOutput->SetPlainText({});
    _timeSinceLastMessageLabel->SetKey("settings.sdkPanel.noMessages.text");

    if (EngineLink* link = EngineLink::Find()) {
        link->AddCallback<ExternalInterface::RobotDisconnected>({this, &BaseDialog::CloseDialogImmediately});
        link->AddCallback<ExternalInterface::SdkStatus>({this, &SDKModal::HandleSdkStatus});
        link->AddCallback<ExternalInterface::EnableDeviceIMUData>({this, &SDKModal::HandleEnableDeviceIMUData});
    }
}

void SDKModal::CleanUp() {
    if (const RobotPtr robot = CurrentRobot())
        robot->ExitSDKMode(true);
    // Removes the handlers that Start registered under this object, so that the engine link does
    // not call a dialog that has gone.
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
    _imuDataCoroutine.Stop();
}

void SDKModal::OnApplicationPause(bool isPaused) {
    EngineLink* link = EngineLink::Find();
    // The order of the tests matters: the flag is set only on a real pause with a link present.
    // Coming back to the foreground, or pausing without a link, does not use up the one time this
    // may run.
    if (!isPaused || !link || std::exchange(_backgroundTimeoutSent, true))
        return;
    if (const RobotPtr robot = CurrentRobot()) {
        robot->ResetRobotState();
        robot->EnableCubeSleep(true);
        robot->ExitSDKMode(true);
    }
    // The robot is reset and taken out of SDK mode before the disconnect reason and the idle
    // timeout are sent. The flush has to stay last, so that it covers all the messages queued
    // above it.
    link->SendRobotDisconnectReason(RobotDisconnectReason::ExitSDKMode);
    link->StartIdleTimeout(0, 0);
    link->FlushChannelMessages(); // no frame runs in the background to send them
}

void SDKModal::ShowScreenElements(bool show) {
    _parentScreenElements->setVisible(show);
    _showScreenButton->setVisible(!show);
}

void SDKModal::HandleDisableSDKButtonTapped() {
    // Undoes the silence set in Start.
    GameAudioClient::SetMusicState(MusicState::Freeplay);
    Lum::Info("SDKView.HandleDisableSDKButtonTapped", "Disable SDK Button tapped!");
    // Saved as off, so that SettingsSDKPanel does not reopen this dialog by itself the next time
    // it starts. SDKActivated is left as it is, which lets a later tap there skip the question.
    DataPersistenceManager::Instance().SetIsSDKEnabled(false);
    DataPersistenceManager::Instance().Save();
    CloseDialog();
}

void SDKModal::HandleSdkStatus(const ExternalInterface::SdkStatus& status) {
    const SdkStatusTexts texts(status);
    _connectionStatusLabel->SetPlainText(texts.connection);
    _timeSinceLastMessageLabel->SetPlainText(texts.lastMessage);
    _sdkMessageOutput->SetPlainText(texts.output);
}

void SDKModal::HandleEnableDeviceIMUData(const ExternalInterface::EnableDeviceIMUData& request) {
    _sendRawAccelerometerData = request.enableAccelerometerRaw();
    _sendUserAccelerometerData = request.enableAccelerometerUser();
    _sendGyroScopeData = request.enableGyro();

    // Every request is answered with what the phone supports, even one that turns all the streams
    // off.
    const MotionReading motion = Phone::Instance().Motion();
    EngineLink::Instance().Send(ExternalInterface::IsDeviceIMUSupported{motion.hasAccelerometer, motion.hasGyroscope});

    // A running routine is kept when the request changes. If the raw accelerometer is being
    // streamed and a request asks for the gyro alone, the next pass sends only gyro values, with
    // no second routine started.
    if (!_sendRawAccelerometerData && !_sendUserAccelerometerData && !_sendGyroScopeData)
        _imuDataCoroutine.Stop();
    else if (!_imuDataCoroutine.IsRunning())
        _imuDataCoroutine = StartRoutine(StreamIMUData());
}

Routine SDKModal::StreamIMUData() {
    while (true) {
        // Sends before it waits, so the first values do not have to sit out an interval. At 0.06
        // seconds a pass, that makes at most about 16 passes a second.
        SendIMUData();
        co_await Seconds(kIMUDataIntervalSeconds);
    }
}

void SDKModal::SendIMUData() const {
    EngineLink& link = EngineLink::Instance();
    // Read once for all three messages, so that they describe the same moment.
    const MotionReading motion = Phone::Instance().Motion();
    if (const QVector3D raw = motion.acceleration; _sendRawAccelerometerData)
        link.Send(ExternalInterface::DeviceAccelerometerValuesRaw{raw.x(), raw.y(), raw.z()});
    if (const QVector3D user = motion.userAcceleration; _sendUserAccelerometerData)
        link.Send(ExternalInterface::DeviceAccelerometerValuesUser{user.x(), user.y(), user.z()});
    // The scalar part of the quaternion goes first, then x, y and z.
    if (const QQuaternion turn = motion.attitude; _sendGyroScopeData)
        link.Send(ExternalInterface::DeviceGyroValues{turn.scalar(), turn.x(), turn.y(), turn.z()});
}

} // namespace Quor::Tumbo
