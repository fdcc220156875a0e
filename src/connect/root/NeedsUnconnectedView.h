#pragma once

#include "engine/assets/AssetBundleAssetLink.h"
#include "ui/dialogs/BaseView.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboText;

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
    /// What that game cost, which it gave back: 0 for a game that cost nothing.
    Q_PROPERTY(int sparksGivenBack READ SparksGivenBack NOTIFY gameLostChanged)
    /// The words under the title, which count the sparks given back.
    Q_PROPERTY(Quor::Tumbo::TumboText* textLabel MEMBER _textLabel REQUIRED)

public:
    bool IsUnconnectedView() const override { return true; }

    /// What the Connect button does, once: raises the event for the connection type, and a little later hides the view.
    void HandleForceConnect();
    /// For a connection that could not be started: the view stays, and Connect works again.
    void CancelConnect();
    bool GameLost() const { return _gameLost; }
    int SparksGivenBack() const { return _sparksGivenBack; }
    void ShowGameLost(bool lost, int sparksGivenBack);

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
    int _sparksGivenBack = 0;
    TumboText* _textLabel = nullptr;
};

} // namespace Quor::Tumbo
