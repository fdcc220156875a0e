#pragma once

#include "connect/flow/OnDemandTemplate.h"
#include "connect/flow/PingStatus.h"
#include "platform/core/Event.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class BaseModal;
class TumboButton;
class TumboText;

namespace ExternalInterface {
class DeviceDataMessage;
}

/// Shows how to join the robot's Wi-Fi by hand, with the facts that support asks for, and watches for the robot
/// meanwhile.
class SearchForTumboFailedScreen : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* showMeButton MEMBER _showMeButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* getATumboButton MEMBER _getATumboButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* lastTumboLabel MEMBER _lastTumboLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* deviceIdLabel MEMBER _deviceIdLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* appVerLabel MEMBER _appVerLabel REQUIRED)
    Q_PROPERTY(QQuickItem* wifiAnimationsAnchor MEMBER _wifiAnimationsAnchor REQUIRED)
    Q_PROPERTY(
        Quor::Tumbo::AssetBundleAssetLink wifiInstructionsModalPrefabData MEMBER _wifiInstructionsModalPrefabData)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink wifiAnimationsPrefabData MEMBER _wifiAnimationsPrefabData)

public:
    /// Without a ping status it never finds the robot by itself.
    void Initialize(PingStatus* pingStatus) { _pingStatus = pingStatus; }
    void QuitFlow() { OnQuitFlow(); }

    /// Raised in every frame in which the robot answers or the phone is on its network.
    Event<> OnEndpointFound;
    /// The user has closed the Wi-Fi instructions.
    Event<> OnQuitFlow;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Update() override;
    void ShowSupportFacts();
    void HandleDeviceData(const ExternalInterface::DeviceDataMessage& message);
    void HandleShowMeButton();
    void OpenWifiInstructions(const Template& prefab);
    void CreateWifiAnimations(const Template& prefab);

    TumboButton* _showMeButton = nullptr;
    TumboButton* _getATumboButton = nullptr;
    TumboText* _lastTumboLabel = nullptr;
    TumboText* _deviceIdLabel = nullptr;
    TumboText* _appVerLabel = nullptr;
    QQuickItem* _wifiAnimationsAnchor = nullptr;
    AssetBundleAssetLink _wifiInstructionsModalPrefabData;
    AssetBundleAssetLink _wifiAnimationsPrefabData;

    OnDemandTemplate _wifiInstructions;
    OnDemandTemplate _wifiAnimations;
    Template _wifiInstructionsModalPrefab;
    QPointer<BaseModal> _wifiInstructionsModalInstance;
    QPointer<PingStatus> _pingStatus;
};

} // namespace Quor::Tumbo
