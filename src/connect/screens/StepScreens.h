#pragma once

// The screens of the connection's three steps. Each only keeps time and reports; the controller decides.

#include "connect/flow/PingStatus.h"
#include "platform/core/Event.h"

namespace Quor::Tumbo {

/// Waits for the robot's address to answer, and gives up after some checks or when it is hidden.
class SearchForTumboScreen : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int attemptsBeforeShowingFailScreen MEMBER _attemptsBeforeShowingFailScreen)

public:
    void Initialize(PingStatus* pingStatus) { _pingStatus = pingStatus; }
    void ShowScreenComplete(bool success) { OnScreenComplete(success); }

    /// With whether the robot has answered.
    Event<bool> OnScreenComplete;

protected:
    void Start() override { ScheduleCheck(); }
    void OnDisable() override;

private:
    void ScheduleCheck();
    void CheckForConnection();

    QPointer<PingStatus> _pingStatus;
    int _attemptsBeforeShowingFailScreen = 6;
    int _pingCheckAttempts = 0;
};

/// Waits for the engine's answer, and long enough to be read.
class ConnectingToTumboScreen : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    void ConnectionComplete() { _connectionComplete = true; }

    /// Raised in every frame from then on.
    Event<> ConnectionScreenComplete;

protected:
    void Start() override;

private:
    void Update() override;

    bool _minimumDelayMet = false;
    bool _connectionComplete = false;
};

/// A fixed pause.
class SecuringConnectionScreen : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnScreenComplete;

protected:
    void Start() override;
};

} // namespace Quor::Tumbo
