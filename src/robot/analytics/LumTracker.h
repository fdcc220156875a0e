#pragma once

#include "platform/dates/DateTime.h"

#include <cstdint>
#include <optional>
#include <set>

namespace Quor::Tumbo {

namespace ExternalInterface {
class RobotObservedObject;
}

/// Turns the app's life into analytics events: runs, sessions, time with the robot, the connection flow and games.
class LumTracker {
public:
    static LumTracker& Instance();

    // The app and the robot. A session lasts from the start or a resume until the app goes to the background.

    void TrackAppStartup();
    void TrackAppBackgrounded();
    void TrackAppResumed();
    void TrackAppQuit();
    void TrackRobotConnected();
    void TrackRobotDisconnected(std::uint8_t robotId);

    // Connecting

    void TrackFirstTimeConnectStarted() { _isFirstTimeConnectActive = true; }
    void TrackFirstTimeConnectEnded() { _isFirstTimeConnectActive = false; }
    void TrackConnectFlowStarted();
    void TrackConnectFlowEnded();
    void TrackSearchForTumboFailed();
    void TrackWifiInstructionsStarted();
    void TrackWifiInstructionsEnded();
    void TrackWifiInstructionsGetHelp();
    void TrackChargerPromptEntered();
    void TrackChargerPromptConnect();
    void TrackCubePromptEntered();
    void TrackIntroManagerRobotDisconnect(const QString& viewName);
    /// Reports the age, never the date.
    void TrackBirthDateEntered(DateTime birthDate);
    void TrackBirthDateSkipped();

    // Games

    void TrackGameStarted() { _isInGame = true; }
    void TrackGameEnded();
    /// Reports each object once in a game.
    void TrackObjectObserved(const ExternalInterface::RobotObservedObject& message);
    void TrackDifficultyUnlocked(const QString& gameId, int difficultyLevel);

private:
    void UpdateRunningTimers();
    void HandleSessionStart();
    void HandleSessionEnd();
    /// With the seconds since `start`, and whether this is the user's first connection.
    void ReportConnectStep(const char* eventName, DateTime start) const;

    DateTime _appStartupTime;
    DateTime _lastBackgroundTime = DateTime::UtcNow();
    DateTime _lastResumeTime;
    DateTime _lastTimerUpdateTime = DateTime::UtcNow();
    DateTime _currentSessionStart;
    DateTime _currentRobotStart;
    DateTime _connectFlowStart;
    DateTime _wifiFlowStart;

    // Seconds in the foreground.
    double _runningAppRunTime = 0;
    double _runningSessionTime = 0;
    std::optional<double> _runningRobotTime;

    bool _isFirstTimeConnectActive = false;
    bool _isConnectSessionFirstTime = false;
    bool _isInGame = false;
    std::set<int> _seenObjects;
};

} // namespace Quor::Tumbo
