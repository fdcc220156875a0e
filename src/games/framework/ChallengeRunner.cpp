/*
 * Takes one challenge at a time from asset bundle to prefab data to a running game, and reports
 * the outcome to the manager. `Load` starts the chain, the two loaded handlers carry it on, and
 * from then on the game's events are relayed. `_load` marks a load in progress, and destroying it
 * gives that load up. The game's end and the closing of its screen arrive as separate events, and
 * it is the closing that releases the bundle.
 */
#include "games/framework/ChallengeRunner.h"

#include "engine/assets/AssetBundleManager.h"
#include "games/challenges/ChallengeManager.h"
#include "games/framework/GameBase.h"
#include "games/framework/IGameScreen.h"
#include "platform/core/Lum.h"
#include "platform/scene/Scene.h"
#include "robot/HubWorldBase.h"

namespace Quor::Tumbo {

void ChallengeRunner::Load(std::shared_ptr<const ChallengeData> challenge, const QString& bundleName,
                           ChallengeManager& manager) {
    // Ends an earlier load or game before `_bundleName` is overwritten, since `UnloadBundle` goes
    // by that name.
    CloseImmediately();
    _challenge = std::move(challenge);
    _bundleName = bundleName;
    _manager = &manager;
    _load = std::make_unique<QObject>();
    // The bundle counts this reference once it is in, even when the load has been given up meanwhile.
    AssetBundleManager::Instance()->LoadAssetBundleAsync(
        bundleName, {this, [this, load = QPointer<QObject>(_load.get()), bundleName](bool success) {
                         if (load)
                             HandleBundleLoaded(success);
                         else if (success)
                             AssetBundleManager::Instance()->UnloadAssetBundle(bundleName);
                     }});
}

void ChallengeRunner::HandleBundleLoaded(bool success) {
    if (!success) {
        // `_bundleLoaded` is still false here, so `Drop` unloads nothing.
        Drop("ChallengeManager.LoadChallengeAssetBundle", "Failed to load asset bundle " + _bundleName);
        return;
    }
    _bundleLoaded = true;
    _challenge->LoadPrefabData({_load.get(), [this](const std::shared_ptr<ChallengePrefabData>& prefabData) {
                                    HandlePrefabDataLoaded(prefabData);
                                }});
}

void ChallengeRunner::HandlePrefabDataLoaded(const std::shared_ptr<ChallengePrefabData>& prefabData) {
    _load.reset();
    GameBase* game =
        prefabData ? Scene::Instantiate<GameBase>(prefabData->ChallengePrefab(), HubWorldBase::Instance()) : nullptr;
    if (!game) {
        Drop("ChallengeManager.LoadChallenge", "No game for " + _challenge->ChallengeID());
        return;
    }
    _challengeInstance = game;
    // The screen and load-failure handlers go on before `InitializeChallenge`, which starts the
    // chain that raises these events.
    game->OnSharedMinigameViewInitialized += {this, &ChallengeRunner::HandleScreenInitialized};
    game->OnChallengeLoadFailed += {this, [this] {
                                        // The game cleans itself up after raising this event, so
                                        // here it is just let go of.
                                        Forget();
                                        UnloadBundle();
                                        _manager->EndCurrentChallenge(false);
                                        _manager->OnChallengeViewFinishedClosing();
                                    }};
    game->InitializeChallenge(_challenge);
    game->OnShowEndGameDialog += {this, [this] { _manager->OnShowEndGameDialog(); }};
    game->OnChallengeWin += {this, [this] { _manager->EndCurrentChallenge(true); }};
    // A loss passes true like a win; false stands for a quit or a failed load.
    game->OnChallengeLose += {this, [this] { _manager->EndCurrentChallenge(true); }};
    game->OnChallengeQuit += {this, [this] { _manager->EndCurrentChallenge(false); }};
    _manager->OnChallengeFinishedLoading(_challenge->GetOutAnimTrigger.Value());
}

void ChallengeRunner::HandleScreenInitialized(IGameScreen* screen) {
    _challengeInstance->OnSharedMinigameViewInitialized.RemoveAll(this);
    _screen = screen;
    _screenObject = screen->ScreenObject();
    screen->ScreenClosed() += {this, &ChallengeRunner::HandleScreenClosed};
}

void ChallengeRunner::HandleScreenClosed() {
    // The game still ends after its screen: its end events must reach the manager.
    ForgetScreen();
    UnloadBundle();
    _manager->OnChallengeViewFinishedClosing();
}

void ChallengeRunner::Drop(const QString& source, const QString& error) {
    Lum::Error(source, error);
    _load.reset();
    UnloadBundle();
    _manager->EndCurrentChallenge(false);
    _manager->OnChallengeViewFinishedClosing();
}

bool ChallengeRunner::IsPlaying() const {
    return _challengeInstance && !_challengeInstance->IsDestroyed();
}

bool ChallengeRunner::CloseImmediately() {
    const bool wasLoading = _load != nullptr;
    _load.reset();
    // Kept in a guarded pointer of its own, because `Forget` clears the member and has to
    // unsubscribe before the game closes.
    QPointer<GameBase> game = _challengeInstance;
    Forget();
    if (game && !game->IsDestroyed())
        game->CloseChallengeImmediately();
    // If the bundle of an abandoned load has not arrived yet, `_bundleLoaded` is false and this
    // does nothing; the load callback releases the bundle instead.
    if (wasLoading || game)
        UnloadBundle();
    // The hub has closed its screens for a game that is still loading: it must come back as after a game.
    return game != nullptr || wasLoading;
}

void ChallengeRunner::ForgetScreen() {
    // `_screenObject` turns null when the screen is destroyed, which the plain pointer `_screen`
    // cannot show.
    if (_screenObject && _screen)
        _screen->ScreenClosed().RemoveAll(this);
    _screenObject = nullptr;
    _screen = nullptr;
}

void ChallengeRunner::Forget() {
    // The screen first: an immediate close raises its close event too, which must not unload the bundle again.
    ForgetScreen();
    if (_challengeInstance) {
        GameBase& game = *_challengeInstance;
        for (Event<>* event : {&game.OnShowEndGameDialog, &game.OnChallengeWin, &game.OnChallengeLose,
                               &game.OnChallengeQuit, &game.OnChallengeLoadFailed})
            event->RemoveAll(this);
        game.OnSharedMinigameViewInitialized.RemoveAll(this);
    }
    _challengeInstance = nullptr;
}

void ChallengeRunner::UnloadBundle() {
    // The flag is cleared as it is tested, so that a second call does not release the bundle
    // again.
    if (std::exchange(_bundleLoaded, false))
        AssetBundleManager::Instance()->UnloadAssetBundle(_bundleName);
}

} // namespace Quor::Tumbo
