/*
 * Turns events in the app's life into analytics events, with durations measured in two ways.
 * Running timers for the app, the session and the robot connection grow in UpdateRunningTimers and
 * leave out time in the background, while stored start times give the full span on the clock. The
 * robot timer doubles as the sign of a connection: it has a value from TrackRobotConnected until
 * TrackRobotDisconnected. Any method that reads or restarts a timer has to bring the timers up to
 * date first.
 */
#include "robot/analytics/LumTracker.h"

#include "messages/reports/VisionReports.h"
#include "messages/shared/EngineEnums.h"
#include "platform/core/Runtime.h"
#include "platform/dates/TimeUtility.h"
#include "platform/text/Format.h"
#include "platform/text/LumUtil.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

#include <QDate>

namespace Quor::Tumbo {

using LumUtil::FormatExtraData;

namespace {

constexpr double kSessionResumeSeconds = 10 * 60;
constexpr int kMaxAge = 200;

double SecondsSince(DateTime start) {
    return (DateTime::UtcNow() - start).TotalSeconds();
}

/// Halves round to even. A clock that was set back gives 0.
QString WholeSeconds(double seconds) {
    return QString::number(std::llrint(std::max(seconds, 0.0)));
}

QString Digit(bool flag) {
    return flag ? "1" : "0";
}

// Counts the birthdays that lie before now, so a birth date in the future gives 0 and a very early
// one stops at 200.
int AgeInYears(DateTime birthDate) {
    const QDate born(birthDate.Year(), birthDate.Month(), birthDate.Day());
    const auto birthday = [&](int age) {
        // Counted from the birth date each time, not from the previous birthday. Someone born on
        // 29 February gets 28 February in common years but the 29th again in leap years.
        const QDate day = born.addYears(age);
        return DateTime(day.year(), day.month(), day.day()) + birthDate.TimeOfDay();
    };
    int age = 0;
    while (age < kMaxAge && birthday(age + 1) < DateTime::Now())
        ++age;
    return age;
}

} // namespace

LumTracker& LumTracker::Instance() {
    return Runtime::Service<LumTracker>();
}

void LumTracker::TrackAppStartup() {
    _appStartupTime = _lastTimerUpdateTime = DateTime::UtcNow();
    HandleSessionStart();
}

void LumTracker::TrackAppBackgrounded() {
    // Adds the foreground time up to this moment; TrackAppResumed later moves the mark past the
    // pause.
    UpdateRunningTimers();
    _lastBackgroundTime = DateTime::UtcNow();
    Lum::Event("app.entered_background", {});
    HandleSessionEnd();
}

void LumTracker::TrackAppResumed() {
    // Moving the timer mark to now keeps the time in the background out of all running timers.
    _lastResumeTime = _lastTimerUpdateTime = DateTime::UtcNow();
    Lum::Event("app.became_active", ToText(TimeUtility::ToUtcMs(_lastBackgroundTime)));
    HandleSessionStart();
    // A new session has been started in either case. After a pause of 300 seconds this event marks
    // it as a continuation; after 600 or more it is not sent.
    if (SecondsSince(_lastBackgroundTime) < kSessionResumeSeconds)
        Lum::Event("app.session.resume", {});
}

void LumTracker::TrackAppQuit() {
    UpdateRunningTimers();
    if (_lastBackgroundTime > _appStartupTime && _lastBackgroundTime > _lastResumeTime)
        HandleSessionEnd();
    // With a connection still open, its end is reported here. Battery values fall back to 0 if the
    // model is already gone.
    if (_runningRobotTime) {
        const RobotPtr robot = CurrentRobot();
        const float volts = robot ? robot->BatteryVoltage() : 0;
        const float percent = robot ? robot->BatteryPercent(volts) : 0;
        Lum::Event("tumbo_engine.robot_connection_manager.disconnect_reason",
                   EnumName(RobotDisconnectReason::AppTerminated),
                   FormatExtraData(Format("{0:n2},{1:n2}", volts, percent)));
    }
    Lum::Event("app.terminated", {});
    Lum::Event("app.apprun.length", WholeSeconds(_runningAppRunTime));
}

void LumTracker::TrackRobotConnected() {
    // Comes before the robot timer starts. If the last update was 40 seconds ago, those seconds
    // would otherwise be counted as connected time at the next one.
    UpdateRunningTimers();
    _runningRobotTime = 0;
    _currentRobotStart = DateTime::UtcNow();
}

void LumTracker::TrackRobotDisconnected(std::uint8_t robotId) {
    // Without a running connection there is nothing to report, so a second call for the same
    // disconnection sends no events.
    if (!_runningRobotTime)
        return;
    UpdateRunningTimers();
    Lum::Event("app.connected_session.end", WholeSeconds(*_runningRobotTime),
               FormatExtraData(WholeSeconds(SecondsSince(_currentRobotStart))));
    // The robot must still be current here for its serial to be read, so callers remove it only
    // afterwards.
    if (const RobotPtr robot = CurrentRobot(); robot && robot->ID() == robotId)
        Lum::Event("app.connection_lost", "disconnected", {{"$phys", ToText(robot->SerialNumber(), "X8")}});
    // Cleared last, because the update and the report above both need the value.
    _runningRobotTime.reset();
}

void LumTracker::UpdateRunningTimers() {
    const DateTime now = DateTime::UtcNow();
    // The exchange reads the old mark and sets the new one in a single step, so no stretch of time
    // is counted twice. Calls close together add next to nothing.
    const double elapsed = (now - std::exchange(_lastTimerUpdateTime, now)).TotalSeconds();
    _runningAppRunTime += elapsed;
    _runningSessionTime += elapsed;
    if (_runningRobotTime)
        *_runningRobotTime += elapsed;
}

void LumTracker::HandleSessionStart() {
    Lum::Event("app.session.start", {});
    _currentSessionStart = DateTime::UtcNow();
    _runningSessionTime = 0;
}

void LumTracker::HandleSessionEnd() {
    UpdateRunningTimers();
    // Sends the foreground seconds as the value and the full time since the session began as extra
    // data.
    Lum::Event("app.session.end", WholeSeconds(_runningSessionTime),
               FormatExtraData(WholeSeconds(SecondsSince(_currentSessionStart))));
    _runningSessionTime = 0;
}

void LumTracker::TrackConnectFlowStarted() {
    Lum::Event("app.connect.start", Digit(_isFirstTimeConnectActive));
    _connectFlowStart = DateTime::UtcNow();
    // Kept for the rest of the flow, so the later steps report the state at its start even if the
    // flag changes on the way.
    _isConnectSessionFirstTime = _isFirstTimeConnectActive;
}

void LumTracker::TrackConnectFlowEnded() {
    // A connection that is up when the flow ends counts as success. The exit event follows in both
    // cases, with the same start time.
    if (_runningRobotTime)
        ReportConnectStep("app.connect.success", _connectFlowStart);
    ReportConnectStep("app.connect.exit", _connectFlowStart);
}

void LumTracker::TrackSearchForTumboFailed() {
    if (_connectFlowStart.IsSet())
        ReportConnectStep("app.connect.fail", _connectFlowStart);
}

void LumTracker::TrackWifiInstructionsStarted() {
    Lum::Event("app.connect.wifi.start", Digit(_isConnectSessionFirstTime));
    _wifiFlowStart = DateTime::UtcNow();
}

void LumTracker::TrackWifiInstructionsEnded() {
    ReportConnectStep("app.connect.wifi.complete", _wifiFlowStart);
}

void LumTracker::ReportConnectStep(const char* eventName, DateTime start) const {
    Lum::Event(eventName, WholeSeconds(SecondsSince(start)), FormatExtraData(Digit(_isConnectSessionFirstTime)));
}

void LumTracker::TrackWifiInstructionsGetHelp() {
    Lum::Event("app.connect.wifi.get_help", {});
}

void LumTracker::TrackChargerPromptEntered() {
    Lum::Event("app.connect.charger_prompt", {});
}

void LumTracker::TrackChargerPromptConnect() {
    Lum::Event("app.connect.charger_prompt.connect", {});
}

void LumTracker::TrackCubePromptEntered() {
    Lum::Event("app.connect.cubes_prompt", {});
}

void LumTracker::TrackIntroManagerRobotDisconnect(const QString& viewName) {
    // An empty name means no event at all, not an event with an empty value.
    if (!viewName.isEmpty())
        Lum::Event("app.connect.abort_to_title", viewName);
}

void LumTracker::TrackBirthDateEntered(DateTime birthDate) {
    Lum::Event("app.age_gate.age", ToText(AgeInYears(birthDate)));
}

void LumTracker::TrackBirthDateSkipped() {
    Lum::Event("app.age_gate.skip", {});
}

void LumTracker::TrackGameEnded() {
    _isInGame = false;
    // Forgets the ids, so that an object seen in this game is reported again in the next.
    _seenObjects.clear();
}

void LumTracker::TrackObjectObserved(const ExternalInterface::RobotObservedObject& message) {
    // The insertion succeeds only for an id not yet in the set, so repeated sightings of one
    // object send a single event per game. Outside a game the id is not even stored.
    if (_isInGame && _seenObjects.insert(message.objectID()).second)
        Lum::Event("game.object_recognized", EnumName(message.objectType()));
}

void LumTracker::TrackDifficultyUnlocked(const QString& gameId, int difficultyLevel) {
    Lum::Event("game.end.unlock", Format("{0}_{1}", gameId, difficultyLevel));
}

} // namespace Quor::Tumbo
