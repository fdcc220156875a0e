#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Keeps asking the phone whether the robot's address answers.
class PingStatus : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    bool GetPingStatus() const { return _pingSuccessful; }

    void RestartPing();
    /// Reports no answer, until `RestartPing`.
    void PausePing();

protected:
    void Awake() override { RestartPing(); }
    void OnDestroy() override;

private:
    void Update() override;
    void StartRun();
    Routine Poll();

    bool _pingCompleted = true;
    bool _pingSuccessful = false;
    float _lastPingTime = 0;
    RoutineHandle _run;
};

} // namespace Quor::Tumbo
