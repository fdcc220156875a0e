#pragma once

#include "engine/assets/AssetBundleAssetLink.h"
#include "ui/dialogs/BaseView.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// The start screen of a returning player: connect, settings and help.
class NeedsUnconnectedView : public BaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* connectButton MEMBER _connectButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* settingsButton MEMBER _settingsButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* helpButton MEMBER _helpButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink settingsModalPrefab MEMBER _settingsModalPrefab)
    Q_PROPERTY(QUrl helpTipsModalPrefab MEMBER _helpTipsModalPrefab REQUIRED)
    /// Whether the robot's connection was lost while it played a game, which then ended.
    Q_PROPERTY(bool gameLost READ GameLost NOTIFY gameLostChanged)

public:
    bool IsUnconnectedView() const override { return true; }

    /// What the Connect button does, once: raises the event for the connection type, and a little later hides the view.
    void HandleForceConnect();
    /// For a connection that could not be started: the view stays, and Connect works again.
    void CancelConnect();
    bool GameLost() const { return _gameLost; }
    void ShowGameLost(bool lost);

    Event<> OnConnectButtonPressed, OnMockConnectButtonPressed;

signals:
    void gameLostChanged();

protected:
    void Start() override;

private:
    void Hide() { setVisible(false); }
    void OpenSettings();

    TumboButton* _connectButton = nullptr;
    TumboButton* _settingsButton = nullptr;
    TumboButton* _helpButton = nullptr;
    AssetBundleAssetLink _settingsModalPrefab;
    QUrl _helpTipsModalPrefab;
    bool _connectedClicked = false;
    bool _gameLost = false;
};

} // namespace Quor::Tumbo
