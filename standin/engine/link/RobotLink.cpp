/*
 * Plays the robot's side of connecting, idling and updating its firmware. Connect and Disconnect
 * tell the bus whether a robot is there, and three alarms carry what happens later: falling
 * asleep, dropping the link and the next flash step. Disconnect cancels all three, so none of them
 * acts on a link that has gone.
 */
#include "standin/engine/link/RobotLink.h"

#include "messages/commands/ConnectionCommands.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/StorageReports.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr uint32_t kFirmwareVersion = 1207;
constexpr int32_t kBodyVersion = 2;
constexpr const char* kFirmwareSignature = "stand-in";
constexpr int kFlashStepPercent = 5;
constexpr double kFlashStepSeconds = 0.25;
constexpr int kFlashFailsAtPercent = 40;

} // namespace

RobotLink::RobotLink(Bus& bus, Demeanor& demeanor) : _bus(bus), _demeanor(demeanor) {
    bus.On<ConnectToRobot>([this] { Connect(); });
    bus.On(this, &RobotLink::StartTimeout);
    bus.On<CancelIdleTimeout>([this] { CancelTimeout(); });
    bus.On<UpdateFirmware>(
        [this] { Flash(0, _bus.faults.Failure("UpdateFirmware", FirmwareUpdateResult::Failed_SendingData)); });
    bus.On(Deed::Kind::DropLink, [this](const Deed&) { Disconnect(); });
}

void RobotLink::Connect() {
    using enum RobotConnectionResult;
    // An idle timeout from before must not cut off the new connection.
    CancelTimeout();
    // Set even when the connection then fails, so a later Disconnect still reports the end of the
    // attempt.
    _attemptOpen = true;
    const RobotConnectionResult result = _bus.faults.Failure("ConnectToRobot", ConnectionFailure).value_or(Success);
    if (result == Success)
        _bus.journal.SetGlobal("$phys", "standin-" + std::to_string(kRobotSerialNumber));
    _bus.Send(
        RobotConnectionResponse(result, kFirmwareVersion, kRobotSerialNumber, kBodyVersion, BodyColor::BODY_STYLE_2));
    // Comes after the response, so the app gets that ahead of anything that connecting sets off.
    if (result == Success)
        _bus.SetConnected(true);
}

void RobotLink::Disconnect() {
    CancelTimeout();
    _flashAlarm.Cancel();
    _demeanor.SetUpdating(false);
    // Clears the flag as it reads it, so each attempt ends with one RobotDisconnected, however
    // often this is called.
    if (!std::exchange(_attemptOpen, false))
        return;
    _bus.SetConnected(false);
    _bus.Send(RobotDisconnected(0));
}

void RobotLink::StartTimeout(const StartIdleTimeout& timeout) {
    const auto schedule = [](Alarm& alarm, float seconds, const Bus::Job& job) {
        // Zero acts at once, and a negative time does nothing and leaves an alarm that is already
        // set.
        if (seconds > 0)
            alarm.Set(seconds, job);
        else if (seconds == 0)
            job();
    };
    schedule(_sleepAlarm, timeout.faceOffTime_s(), [this] { _demeanor.SetAsleep(true); });
    schedule(_disconnectAlarm, timeout.disconnectTime_s(), [this] { Disconnect(); });
}

void RobotLink::CancelTimeout() {
    _sleepAlarm.Cancel();
    _disconnectAlarm.Cancel();
}

void RobotLink::Flash(int percent, std::optional<FirmwareUpdateResult> failure) {
    _bus.Send(FirmwareUpdateProgress(FirmwareUpdateStage::Flashing, FirmwareUpdateSubStage::Flash, kFirmwareSignature,
                                     percent));
    // Steps of 5% every 0.25 s reach 100% after 5 s; a failing update stops at 40% after 2 s. The
    // failure is handed from step to step because looking it up uses up a strike.
    const bool goesOn = percent < (failure ? kFlashFailsAtPercent : 100);
    _demeanor.SetUpdating(goesOn);
    if (goesOn) {
        _flashAlarm.Set(kFlashStepSeconds, [=, this] { Flash(percent + kFlashStepPercent, failure); });
        return;
    }
    // A finished update lifts the outdated-firmware fault, so the next Connect no longer meets it.
    // A connection fault with another code stays.
    if (!failure)
        _bus.faults.Mend("ConnectToRobot", Plix::ToUnderlying(RobotConnectionResult::OutdatedFirmware));
    _bus.Send(FirmwareUpdateComplete(failure.value_or(FirmwareUpdateResult::Success), kFirmwareSignature));
}

} // namespace Quor::Tumbo::Standin
