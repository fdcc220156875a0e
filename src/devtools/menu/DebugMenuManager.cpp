/*
 * Connects the debug button to the debug menu and ties the menu to the running game's pause. Awake
 * prepares the canvas and button; Start registers the manager and requests demo mode, at once or
 * when the engine connects. Opening the menu may pause the game, and the closing event brings back
 * the last tab and undoes that pause.
 */
#include "devtools/menu/DebugMenuManager.h"

#include "data/save/DataPersistenceManager.h"
#include "devtools/console/ConsoleInitAppData.h"
#include "devtools/menu/RunningGamePause.h"
#include "engine/console/DevFlags.h"
#include "engine/link/EngineLink.h"
#include "games/framework/IChallengeHost.h"
#include "platform/core/SceneInstance.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButtonLegacy.h"

namespace Quor::Tumbo {

DebugMenuManager* DebugMenuManager::Instance() {
    return SceneInstance<DebugMenuManager>::Find();
}

bool DebugMenuManager::DemoMode() const {
    return DevFlags::Instance().DemoMode();
}

bool DebugMenuManager::DebugButtonShown() {
    return DevFlags::Instance().ShowsDebugMenu();
}

GameBase* DebugMenuManager::GetCurrChallenge() {
    const IChallengeHost* hub = IChallengeHost::Find();
    return hub ? hub->GetChallengeInstance() : nullptr;
}

void DebugMenuManager::Awake() {
    // Panes find it by this name, which a copy of a template would otherwise not keep.
    _debugMenuCanvas->setObjectName(kDebugMenuCanvasName);
    // Before the first frame, so that a tap is never lost; the button itself stays as the template shows it.
    _debugButton->Initialize({this, &DebugMenuManager::CreateDebugDialog}, "debug_menu_button", "debug_menu");
}

void DebugMenuManager::Start() {
    SceneInstance<DebugMenuManager>::Set(this);
    ConsoleInitAppData::Instance().Init();
    IDebugMenu::Install(this, this);
    EngineLink* link = EngineLink::Find();
    // Without a link there is no connection to wait for, so the request goes out at once.
    if (!link || link->IsConnectedToEngine())
        DevFlags::Instance().RequestDemoMode();
    else // the canvas comes up during boot, usually before the engine has answered
        link->ConnectedToClient += {this, &DebugMenuManager::HandleConnectedToEngine};
}

void DebugMenuManager::HandleConnectedToEngine() {
    // Unsubscribed first, so that a later reconnection does not repeat the request.
    EngineLink::Instance().ConnectedToClient -= {this, &DebugMenuManager::HandleConnectedToEngine};
    DevFlags::Instance().RequestDemoMode();
}

void DebugMenuManager::CreateDebugDialog() {
    auto* dialog =
        qobject_cast<DebugMenuDialog*>(DebugMenuDialog::CreateUI(_debugMenuDialogTemplate, _debugMenuCanvas));
    if (!dialog)
        return;
    dialog->setPosition({0, 0});
    _debugMenuDialogInstance = dialog;
    // The remembered tab is passed along, but the dialog starts with no pane open.
    dialog->Initialize(_lastOpenedDebugTab);
    dialog->OnDebugMenuClosed += {this, &DebugMenuManager::OnDebugMenuDialogClose};

    // PauseIfRunning returns false when there is no game or it is already paused. _debugPause then
    // stays false, and closing the menu leaves a pause made elsewhere in place.
    if (DataPersistenceManager::Instance().Data().DebugPrefs.DebugPauseEnabled && RunningGamePause::PauseIfRunning())
        _debugPause = true;
}

void DebugMenuManager::CloseDebugMenuDialog() {
    // Takes the same path as the close button, so the last tab is remembered and the game resumed
    // here too.
    if (_debugMenuDialogInstance)
        _debugMenuDialogInstance->OnDebugMenuCloseTap();
}

void DebugMenuManager::OnDebugMenuDialogClose(int lastOpenTab) {
    if (_debugMenuDialogInstance)
        _debugMenuDialogInstance->OnDebugMenuClosed -= {this, &DebugMenuManager::OnDebugMenuDialogClose};
    // Closing with tab 3 open, or last opened, stores 3 for the next dialog.
    _lastOpenedDebugTab = lastOpenTab;
    if (_debugPause) {
        // Cleared so that one pause is matched by one resume.
        _debugPause = false;
        RunningGamePause::ResumeIfPaused();
    }
}

} // namespace Quor::Tumbo
