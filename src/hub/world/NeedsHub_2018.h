#pragma once

#include "games/challenges/ChallengeManager.h"
#include "games/framework/IChallengeHost.h"
#include "hub/world/HubFreeplay.h"
#include "hub/world/HubLinks.h"
#include "hub/world/ScriptedTrickHost.h"
#include "robot/HubWorldBase.h"

#include <set>

Q_MOC_INCLUDE("hub/world/upgrades/GuardDogController.h")
Q_MOC_INCLUDE("ui/alerts/controllers/BadLightAlertConroller.h")

namespace Quor::Tumbo {

class BadLightAlertConroller;
class BaseModal;
class BaseView;
class FreePlayScreen;
class GuardDogController;
class HubPageView;
class HubScreen;
class SparksDetailModalBase;
class UnlockableInfo;

namespace ExternalInterface {
class HardSparkStartedByEngine;
}

/// The hub: it lives while a robot is connected, opens the hub screen, starts the challenges that the user chooses or
/// the robot asks for, and switches the robot's free play.
class NeedsHub_2018 : public HubWorldBase, public IChallengeHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        Quor::Tumbo::AssetBundleNames::Name challengeDataPrefabAssetBundle MEMBER _challengeDataPrefabAssetBundle)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink needsHubViewPrefabData MEMBER _needsHubViewPrefabData)
    /// The three pages are `HubPageView`s, the modal a `SparksDetailModalBase`.
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink sparksViewPrefabData MEMBER _sparksViewPrefabData)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink tricksViewPrefabData MEMBER _tricksViewPrefabData)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink gamesViewPrefabData_2018 MEMBER _gamesViewPrefabData_2018)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink sparksDetailModalPrefabData MEMBER _sparksDetailModalPrefabData)
    /// A `FreePlayScreen`.
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink freePlayViewPrefabData MEMBER _freePlayViewPrefabData)
    Q_PROPERTY(Quor::Tumbo::BadLightAlertConroller* badLightAlertController MEMBER _badLightAlertController REQUIRED)
    Q_PROPERTY(Quor::Tumbo::GuardDogController* guardDogController MEMBER _guardDogController REQUIRED)
    /// A `BlockyardScriptCreator`. Without it the robot's own fire-truck trick is logged and passed over.
    Q_PROPERTY(QQmlComponent* fireTruckScript MEMBER _fireTruckScript)

public:
    /// Null without a hub.
    static NeedsHub_2018* Instance() { return qobject_cast<NeedsHub_2018*>(HubWorldBase::Instance()); }

    void LoadHubWorld() override;
    void DestroyHubWorld() override;
    GameBase* GetChallengeInstance() const override;
    int RefundChallengeCutShort() override;
    bool CloseChallengeImmediately() override;
    bool RunsScriptedTrick() const override { return GetScriptCreatorInstance(); }
    /// The runner of the scripted trick that runs, or null.
    BlockyardScriptCreator* GetScriptCreatorInstance() const { return _scriptedTrick.Runner(); }
    void StartFreeplay() override { _freeplay.Start(); }
    void StopFreeplay() override { _freeplay.Stop(); }
    void StartLoadNeedsHubView(bool transitionToFreeplay, NeedId needWindowToOpen) override;
    /// Free play starts at once when asked for, unless a scripted trick runs.
    void StartLoadGamesView(bool startFreeplayWhenLoaded) { StartLoadPage(PageKind::Games, startFreeplayWhenLoaded); }
    void StartLoadTricksView(bool startFreeplayWhenLoaded) { StartLoadPage(PageKind::Tricks, startFreeplayWhenLoaded); }
    /// Nothing opens the older page of tricks and games; it is there for whoever asks.
    void StartLoadSparksView(bool startFreeplayWhenLoaded) { StartLoadPage(PageKind::Sparks, startFreeplayWhenLoaded); }

    /// As if the user had chosen it.
    void ForceStartChallenge(const QString& challengeId) { PlayChallenge(challengeId, false); }
    void HandleStartChallengePressed(const QString& challengeId, bool) {
        PlayChallenge(challengeId, false);
        _challengeManager->MarkCurrentChallengePaid();
    }
    ChallengeManager::Packets TumboActivities() const;
    /// Ends the scripted trick that runs, if any, as a failure.
    void StopScriptedTrick() { _scriptedTrick.Stop(); }
    void DestroyScriptCreator() { _scriptedTrick.DestroyScriptCreator(); }

    /// What the behaviour label is to say after a scripted trick.
    Event<const QString&> OnOverrideBehaviorString;

protected:
    void OnApplicationPause(bool isPaused) override;

private:
    /// In the order in which they close for a challenge, after the hub screen.
    enum class PageKind { Sparks, Games, Tricks, Count };

    void Update() override;

    void FollowPendingLink();
    void HandleNonGuidDeepLink();
    void OpenLinkedChallenge(const QString& challengeId);

    /// The hub holds one reference to each bundle of its screens, however often they open, until a game starts.
    void LoadGameObjectData(const AssetBundleAssetLink& dataLink, Callback<void(Template)> successCallback);
    void ReleaseHeldBundles();
    Routine OpenHubViewWhenReady(Template prefab, bool transitionToFreeplay, NeedId needWindowToOpen);
    void HandleHubViewCreated(HubScreen* view, bool transitionToFreeplay, NeedId needWindowToOpen);
    void DeregisterHubViewEvents();
    void OpenPage(HubPage page, bool startFreeplayWhenLoaded);
    void StartLoadPage(PageKind kind, bool startFreeplayWhenLoaded);
    void HandlePageCreated(PageKind kind, HubPageView* page);
    void DeregisterPageEvents(PageKind kind);
    void HandleChallengeViewFinishedClosing();
    void HandleBackToNeedsFromSparksPressed(NeedId needIdToShow);
    void StartLoadFreePlayView();
    void HandleFreePlayViewCreated(FreePlayScreen* view);
    void HandleBackFromFreePlay(NeedId needIdToShow);
    void DeregisterFreePlayViewEvents();
    void HandleBlockyardOpenFromSparksPressed();
    void LoadBlockyardGame() { OpenLinkedChallenge(kBlockyardChallengeId); }
    /// The open ones, hub screen first.
    std::vector<BaseView*> OpenViews() const;

    void HandleRandomTrickStarted(const ExternalInterface::HardSparkStartedByEngine& message);
    void HandleModalOpened(BaseModal* modal);
    void HandleSparkEnded();

    void PlayChallenge(const QString& challengeId, bool wasRequest);
    void HandleStartChallengeRequest(const QString& challengeId);
    void ResetRobotBehavior();
    void HandleRequestAnimationComplete();
    void StartLoadChallenge();
    void HandleChallengeComplete();
    void DisableTouchEvents();
    void EnableTouchEvents();

    AssetBundleNames::Name _challengeDataPrefabAssetBundle{};
    AssetBundleAssetLink _needsHubViewPrefabData;
    AssetBundleAssetLink _sparksViewPrefabData;
    AssetBundleAssetLink _tricksViewPrefabData;
    AssetBundleAssetLink _gamesViewPrefabData_2018;
    AssetBundleAssetLink _sparksDetailModalPrefabData;
    AssetBundleAssetLink _freePlayViewPrefabData;
    BadLightAlertConroller* _badLightAlertController = nullptr;
    GuardDogController* _guardDogController = nullptr;
    QQmlComponent* _fireTruckScript = nullptr;

    std::unique_ptr<ChallengeManager> _challengeManager;
    QPointer<HubScreen> _needsViewHubInstance;
    std::array<QPointer<HubPageView>, std::size_t(PageKind::Count)> _pages;
    std::set<QString> _heldBundles;
    QPointer<FreePlayScreen> _freePlayView;
    QPointer<SparksDetailModalBase> _sparksDetailModalInstance;
    std::shared_ptr<const UnlockableInfo> _offeredSparkUnlockInfo;
    ScriptedTrickHost _scriptedTrick{*this};
    HubFreeplay _freeplay{_badLightAlertController, _guardDogController};
    float _connectedTimeStartedTimestamp = -1;
    float _connectedTimeIntervalLastTimestamp = -1;
    bool _isDisablingTouches = false;
    /// The robot drives off its charger before a link is followed.
    bool _isAwaitingLinkAnimation = false;
};

} // namespace Quor::Tumbo
