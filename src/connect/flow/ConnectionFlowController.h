#pragma once

#include "connect/flow/WakeUpSequence.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("connect/flow/ConnectionFlowScreens.h")
Q_MOC_INCLUDE("connect/flow/PingStatus.h")
Q_MOC_INCLUDE("connect/flow/WifiJoinStep.h")

namespace Quor::Tumbo {

class ConnectionFlowScreens;
class PingStatus;
class WifiJoinStep;

namespace ExternalInterface {
class NVStorageOpResult;
class RobotConnectionResponse;
} // namespace ExternalInterface

/// Leads from the wish to connect to a robot that is ready for the hub: search, connect, secure, a new player's cubes,
/// and the wake-up. Its owner starts it once, tells it of disconnections, and destroys it on either event.
class ConnectionFlowController : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::ConnectionFlowScreens* screens MEMBER _screens REQUIRED)
    Q_PROPERTY(Quor::Tumbo::PingStatus* pingStatus MEMBER _pingStatus REQUIRED)
    Q_PROPERTY(Quor::Tumbo::WifiJoinStep* wifiJoin MEMBER _wifiJoin REQUIRED)

public:
    Event<> ConnectionFlowComplete;
    /// It has ended without a robot: the user gave up, the firmware was updated, or the app is too old.
    Event<> ConnectionFlowQuit;

    void StartConnectionFlow();
    /// Starts over, unless the disconnection is to be ignored.
    void HandleRobotDisconnect();
    /// While the robot is expected to go: after a firmware update, and when the app is too old for it.
    bool ShouldIgnoreRobotDisconnect() const;

protected:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

private:
    void InitConnectionFlow();

    void ShowSearchForTumbo();
    void ReturnToSearch();
    void HandleSearchForTumboScreenDone(bool success);
    void ShowSearchFailed();
    void HandleEndpointFound();
    void HandleOnQuitFlowFromFailedSearch();

    void ShowConnectingToTumboScreen();
    void HandleRobotConnectResponse(const ExternalInterface::RobotConnectionResponse& response);
    void RobotConnectResponseSuccess();
    void ConnectionRejected();
    void UpdateFirmware();
    void FirmwareUpdated(bool success);
    void HandleConnectingToTumboScreenDone();

    void HandleSecuringConnectionScreenDone();
    void TransitionConnectionFlowToPullCubeTabs();
    void CheckForRestoreRobotFlow();
    void HandleStorageResult(const ExternalInterface::NVStorageOpResult& result);

    void HandleDisconnectedMessage();
    void FinishConnectionFlow();
    void ReturnToTitle();
    void QuitConnectionFlow();
    void Cleanup();
    void PlayScanLoop(bool shouldPlay);

    ConnectionFlowScreens* _screens = nullptr;
    PingStatus* _pingStatus = nullptr;
    WifiJoinStep* _wifiJoin = nullptr;
    WakeUpSequence _wakeUp;
    bool _scanLoopPlaying = false;
};

} // namespace Quor::Tumbo
