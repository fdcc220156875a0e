#pragma once

#include "devtools/menu/DebugMenuDialog.h"
#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

class GameBase;

/// Owns the debug canvas above every screen and the debug menu on it: its button opens the menu, which holds the
/// running game while it is open when the developer asked for that.
class DebugMenuManager : public SceneObject, public IDebugMenu {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/buttons/TumboButtonLegacy.h")
    Q_PROPERTY(QUrl debugMenuDialogTemplate MEMBER _debugMenuDialogTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* debugMenuCanvas MEMBER _debugMenuCanvas REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButtonLegacy* debugButton MEMBER _debugButton REQUIRED)
    /// In a release build only with `--debug` or the setting.
    Q_PROPERTY(bool debugButtonShown READ DebugButtonShown CONSTANT)

public:
    static constexpr const char* kDemoModeKey = "DemoMode";
    static constexpr const char* kDebugMenuCanvasName = "DebugMenuCanvas";

    /// Null before it has started.
    static DebugMenuManager* Instance();

    bool DemoMode() const;
    QQuickItem* DebugOverlayCanvas() const override { return _debugMenuCanvas; }
    static bool DebugButtonShown();

    /// What the debug button does. Each call makes a dialog.
    void CreateDebugDialog();
    void CloseDebugMenuDialog() override;
    bool IsDialogOpen() const { return !_debugMenuDialogInstance.isNull(); }
    DebugMenuDialog* Dialog() const { return _debugMenuDialogInstance; }
    int LastOpenedDebugTab() const { return _lastOpenedDebugTab; }
    void OnDebugMenuButtonTap() {}
    /// The hub's running game or activity; null without a hub or a game.
    static GameBase* GetCurrChallenge();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnDebugMenuDialogClose(int lastOpenTab);
    void HandleConnectedToEngine();

    QUrl _debugMenuDialogTemplate;
    QQuickItem* _debugMenuCanvas = nullptr;
    TumboButtonLegacy* _debugButton = nullptr;
    QPointer<DebugMenuDialog> _debugMenuDialogInstance;
    int _lastOpenedDebugTab = 0;
    bool _debugPause = false;
};

} // namespace Quor::Tumbo
