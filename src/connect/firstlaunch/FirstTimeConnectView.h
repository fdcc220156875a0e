#pragma once

#include "connect/firstlaunch/ShopLink.h"
#include "engine/assets/AssetBundleAssetLink.h"
#include "ui/dialogs/BaseView.h"

#include <optional>

Q_MOC_INCLUDE("ui/buttons/TumboHoldButton.h")

namespace Quor::Tumbo {

class BaseModal;
class ConnectionFlowController;
class TumboButton;
class TumboHoldButton;
class TumboText;

/// The title screen of somebody who has never connected. Its start button leads through a sound check (for a class,
/// the pupil's name), the birth date and the charger to the connection flow.
class FirstTimeConnectView : public BaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* startButton MEMBER _startButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* buyTumboButton MEMBER _buyTumboButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* privacyPolicyButton MEMBER _privacyPolicyButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* termsOfUseButton MEMBER _termsOfUseButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboHoldButton* teacherModeButton MEMBER _teacherModeButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* teacherModeText MEMBER _teacherModeText REQUIRED)
    Q_PROPERTY(QString privacyPolicyFileName MEMBER _privacyPolicyFileName REQUIRED)
    Q_PROPERTY(QString termsOfUseFileName MEMBER _termsOfUseFileName REQUIRED)
    /// Its bundle must be one that this view's bundle depends on.
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink connectionFlowPrefab MEMBER _connectionFlowPrefab)
    Q_PROPERTY(QUrl soundCheckModalPrefab MEMBER _soundCheckModalPrefab REQUIRED)
    Q_PROPERTY(QUrl fetchNameModalPrefab MEMBER _fetchNameModalPrefab REQUIRED)
    Q_PROPERTY(QUrl profileCreationModalPrefab MEMBER _profileCreationModalPrefab REQUIRED)
    Q_PROPERTY(QUrl placeTumboOnChargerModalPrefab MEMBER _placeTumboOnChargerModalPrefab REQUIRED)
    Q_PROPERTY(QUrl signupEmailModalPrefab MEMBER _signupEmailModalPrefab REQUIRED)

public:
    Event<> ConnectionFlowComplete;
    /// The flow was given up, or the robot was lost.
    Event<> ConnectionFlowQuit;

    void ToggleEduMode();
    /// Goes on to the charger. The present order of screens leaves it out.
    void ShowSignupEmailScreen();

protected:
    void Awake() override;
    void CleanUp() override;

private:
    using Step = void (FirstTimeConnectView::*)();

    void Update() override { _shopLink->Poll(); }

    void HandleStartButton();
    void HandleMockButton();
    void HandleBuyTumboButton();
    void ShowLegalText(const QString& dialogName, const QString& titleKey, const QString& fileName);

    template <class Modal>
    void OpenStep(const QUrl& prefab, Callback<void(Modal*)> created);
    /// For a modal that closes itself.
    void OpenStepBefore(const QUrl& prefab, Step next);
    void ShowSoundCheckScreen();
    void ShowProfileCreationScreen();
    void ShowPlaceTumboOnCharger();
    void HandleConnectButton();

    void StartConnectionFlow();
    void HandleRobotDisconnect();
    void EndConnectionFlow(const Event<>& outcome);
    void DestroyConnectionFlow();

    TumboButton* _startButton = nullptr;
    TumboButton* _buyTumboButton = nullptr;
    TumboButton* _privacyPolicyButton = nullptr;
    TumboButton* _termsOfUseButton = nullptr;
    TumboHoldButton* _teacherModeButton = nullptr;
    TumboText* _teacherModeText = nullptr;
    QString _privacyPolicyFileName;
    QString _termsOfUseFileName;
    AssetBundleAssetLink _connectionFlowPrefab;
    QUrl _soundCheckModalPrefab;
    QUrl _fetchNameModalPrefab;
    QUrl _profileCreationModalPrefab;
    QUrl _placeTumboOnChargerModalPrefab;
    QUrl _signupEmailModalPrefab;

    std::optional<ShopLink> _shopLink;
    QPointer<BaseModal> _placeTumboOnChargerModalInstance;
    QPointer<ConnectionFlowController> _connectionFlowInstance;
};

} // namespace Quor::Tumbo
