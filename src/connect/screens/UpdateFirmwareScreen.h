#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/meters/ProgressBar.h")

namespace Quor::Tumbo {

class ProgressBar;

namespace ExternalInterface {
class FirmwareUpdateComplete;
class FirmwareUpdateProgress;
} // namespace ExternalInterface

/// Has the engine update the robot's firmware and shows the progress, then gives the robot time to restart.
class UpdateFirmwareScreen : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::ProgressBar* progressBar MEMBER _progressBar REQUIRED)
    Q_PROPERTY(float doneUpdateDelay MEMBER _doneUpdateDelay)
    Q_PROPERTY(bool doneUpdateDelayInProgress READ DoneUpdateDelayInProgress NOTIFY restartBegan)

public:
    /// The update is through and the robot is restarting, so it disconnects.
    bool DoneUpdateDelayInProgress() const { return _doneUpdateDelayInProgress; }

    Event<bool> FirmwareUpdateDone;

signals:
    void restartBegan();

protected:
    void Start() override;

private:
    void HandleFirmwareProgress(const ExternalInterface::FirmwareUpdateProgress& message);
    void HandleFirmwareComplete(const ExternalInterface::FirmwareUpdateComplete& message);
    void HandleRobotDisconnected();
    Routine WaitForRestart();

    ProgressBar* _progressBar = nullptr;
    float _doneUpdateDelay = 10;
    bool _doneUpdateDelayInProgress = false;
};

} // namespace Quor::Tumbo
