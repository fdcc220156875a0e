#pragma once

#include "connect/flow/OnDemandTemplate.h"
#include "platform/dates/DateTime.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

class ConnectionFlowController;
class FirstTimeConnectView;
class HubWorldBase;
class NeedsUnconnectedView;
enum class RobotDisconnectReason : std::uint8_t;

/// The root of the main scene. Without a robot it shows the start screen and runs the connection flow; with one it
/// makes the hub, or in SDK mode opens its pop-up. When the robot goes, or the app has been away for too long, it
/// starts over.
class NeedsConnectionManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink needsUnconnectViewPrefabData MEMBER _needsUnconnectViewPrefabData)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink connectionFlowPrefabData MEMBER _connectionFlowPrefabData)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink firstTimeConnectViewPrefabData MEMBER _firstTimeConnectViewPrefabData)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink sdkModalPrefab MEMBER _sdkModalPrefab)
    Q_PROPERTY(QQmlComponent* hubWorldPrefab_2018 MEMBER _hubWorldPrefab_2018 REQUIRED)

public:
    /// Null while there is none.
    static NeedsConnectionManager* Instance();

    /// Lets the robot go and starts over at once, without waiting for the engine to confirm it.
    void ForceBoot(RobotDisconnectReason reason);

protected:
    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void StartFlow();
    /// The robot has gone by itself, and with it any game that it played.
    void HandleRobotDisconnected();
    void OnRobotDisconnect();

    void ShowFirstTimeFlow();
    void OpenFirstTimeConnectView(const Template& prefab);
    void CloseFirstTimeConnectView();
    void HandleFirstTimeConnectionFlowComplete();
    void HandleFirstTimeConnectFlowQuit();

    void ShowNeedsUnconnectedView();
    void OpenNeedsUnconnectedView(const Template& prefab);
    void CloseNeedsUnconnectView();
    void HandleConnectButton();
    void HandleMockButton();

    void LoadConnectionFlowPrefab();
    void StartConnectionFlow(const Template& prefab);
    void CancelConnect();
    void DestroyConnectionFlowInstance();
    void HandleConnectionFlowComplete();
    void HandleConnectionFlowQuit();

    void IntroFlowComplete();
    void EnableSDK();
    void OpenSDKModal();

    AssetBundleAssetLink _needsUnconnectViewPrefabData;
    AssetBundleAssetLink _connectionFlowPrefabData;
    AssetBundleAssetLink _firstTimeConnectViewPrefabData;
    AssetBundleAssetLink _sdkModalPrefab;
    QQmlComponent* _hubWorldPrefab_2018 = nullptr;

    OnDemandTemplate _needsUnconnectView;
    OnDemandTemplate _connectionFlow;
    OnDemandTemplate _firstTimeConnectView;
    QPointer<FirstTimeConnectView> _firstTimeConnectViewInstance;
    QPointer<NeedsUnconnectedView> _needsUnconnectViewInstance;
    QPointer<ConnectionFlowController> _connectionFlowInstance;
    QPointer<HubWorldBase> _hubWorldInstance;
    bool _startFlowInProgress = false;
    /// For the next start screen: the robot's connection was lost while it played a game.
    bool _gameLost = false;
    /// What that game cost, which it gave back.
    int _sparksGivenBack = 0;
    DateTime _pauseTime;
};

} // namespace Quor::Tumbo
