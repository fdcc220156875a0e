/*
 * Starts the robot's firmware update and turns the engine's messages into one progress bar.
 * Flashing fills the first nine tenths; after a success, a routine fills the rest by the clock
 * while the robot restarts, and asks for the disconnect on the way. A failure is reported at once,
 * without that wait.
 */
#include "connect/screens/UpdateFirmwareScreen.h"

#include "connect/root/NeedsConnectionManager.h"
#include "engine/link/EngineLink.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/StorageReports.h"
#include "platform/core/Lum.h"
#include "platform/text/EnumNames.h"
#include "ui/meters/ProgressBar.h"

namespace Quor::Tumbo {
namespace {

using Self = UpdateFirmwareScreen;

constexpr float kDelayBeforeDisconnect_s = 2;
/// Of the bar; the rest stands for the restart.
constexpr float kFlashingShare = 0.9f;

} // namespace

void UpdateFirmwareScreen::Start() {
    EngineLink* link = EngineLink::Find();
    // The callbacks are in place before the update starts, so that its first messages are not
    // missed.
    link->AddCallback<ExternalInterface::FirmwareUpdateComplete>({this, &Self::HandleFirmwareComplete});
    link->AddCallback<ExternalInterface::FirmwareUpdateProgress>({this, &Self::HandleFirmwareProgress});
    link->AddCallback<ExternalInterface::RobotDisconnected>({this, &Self::HandleRobotDisconnected});
    link->UpdateFirmware(FirmwareType::Current, 0);
}

void UpdateFirmwareScreen::HandleFirmwareProgress(const ExternalInterface::FirmwareUpdateProgress& message) {
    if (message.subStage() != FirmwareUpdateSubStage::Flash)
        return;
    Lum::Debug("UpdateFirmwareScreen.HandleFirmwareProgress", QString::number(message.percentComplete()));
    // Half of the flashing, 50 percent, puts the bar at 0.45.
    _progressBar->SetTargetAndAnimate(float(message.percentComplete()) / 100 * kFlashingShare);
}

void UpdateFirmwareScreen::HandleFirmwareComplete(const ExternalInterface::FirmwareUpdateComplete& message) {
    // A repeated message during the wait would otherwise start a second routine.
    if (_doneUpdateDelayInProgress || IsDestroyed())
        return;
    if (message.result() == FirmwareUpdateResult::Success) {
        StartRoutine(WaitForRestart());
        return;
    }
    Lum::Error("UpdateFirmwareScreen.FirmwareUpdateComplete", "Firmware Update Failed: " + EnumName(message.result()));
    FirmwareUpdateDone(false);
}

Routine UpdateFirmwareScreen::WaitForRestart() {
    _doneUpdateDelayInProgress = true;
    emit restartBegan();

    const float startDelayTime = Time::Now();
    bool hasDisconnected = false;
    for (float waited = 0; waited < _doneUpdateDelay; waited = Time::Now() - startDelayTime) {
        // Goes from 0.9 to 1 in step with the time: halfway through the delay it stands at 0.95.
        _progressBar->SetValueInstant(std::lerp(kFlashingShare, 1.f, waited / _doneUpdateDelay));
        // The exchange lets this happen once, not in every later frame. It needs a delay longer
        // than two seconds, or the loop ends first.
        if (waited >= kDelayBeforeDisconnect_s && !std::exchange(hasDisconnected, true))
            EngineLink::Instance().StartIdleTimeout(-1, 0);
        co_await NextFrame();
    }
    _progressBar->SetValueInstant(1);
    FirmwareUpdateDone(true);
    // Cleared last, so that a completion that arrives while the result is being reported is still
    // ignored.
    _doneUpdateDelayInProgress = false;
}

// Whatever ended the connection, the root is told of a Wi-Fi timeout.
void UpdateFirmwareScreen::HandleRobotDisconnected() {
    if (NeedsConnectionManager* root = NeedsConnectionManager::Instance())
        root->ForceBoot(RobotDisconnectReason::WifiTimeout);
}

} // namespace Quor::Tumbo
