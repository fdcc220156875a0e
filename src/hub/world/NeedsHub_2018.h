#pragma once

#include "games/challenges/ChallengeManager.h"
#include "hub/world/HubFreeplay.h"
#include "hub/world/HubLinks.h"
#include "hub/world/ScriptedTrickHost.h"
#include "robot/HubWorldBase.h"

Q_MOC_INCLUDE("ui/alerts/controllers/BadLightAlertConroller.h")

namespace Quor::Tumbo {

class BadLightAlertConroller;
class NeedsHubView_2018;

/// The hub: it lives while a robot is connected, opens the hub screen, starts the challenges that the user chooses or
/// the robot asks for, and switches the robot's free play.
class NeedsHub_2018 : public HubWorldBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        Quor::Tumbo::AssetBundleNames::Name challengeDataPrefabAssetBundle MEMBER _challengeDataPrefabAssetBundle)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink needsHubViewPrefabData MEMBER _needsHubViewPrefabData)
    Q_PROPERTY(Quor::Tumbo::BadLightAlertConroller* badLightAlertController MEMBER _badLightAlertController REQUIRED)
    /// A `BlockyardScriptCreator`. Without it the robot's own fire-truck trick is logged and passed over.
    Q_PROPERTY(QQmlComponent* fireTruckScript MEMBER _fireTruckScript)

public:
    /// Null without a hub.
    static NeedsHub_2018* Instance() { return qobject_cast<NeedsHub_2018*>(HubWorldBase::Instance()); }

    void LoadHubWorld() override;
    void DestroyHubWorld() override;
    GameBase* GetChallengeInstance() const override;
    bool CloseChallengeImmediately() override;
    BlockyardScriptCreator* GetScriptCreatorInstance() const override { return _scriptedTrick.Runner(); }
    void StartFreeplay() override { _freeplay.Start(); }
    void StopFreeplay() override { _freeplay.Stop(); }
    void StartLoadNeedsHubView(bool transitionToFreeplay, NeedId needWindowToOpen) override;

    /// As if the user had chosen it.
    void ForceStartChallenge(const QString& challengeId) { PlayChallenge(challengeId, false); }
    ChallengeManager::Packets TumboActivities() const;
    /// Ends the scripted trick that runs, if any, as a failure.
    void StopScriptedTrick() { _scriptedTrick.Stop(); }
    void DestroyScriptCreator() { _scriptedTrick.DestroyScriptCreator(); }

    /// What the behaviour label is to say after a scripted trick.
    Event<const QString&> OnOverrideBehaviorString;

protected:
    void OnApplicationPause(bool isPaused) override;

private:
    void Update() override;

    void FollowPendingLink();
    void HandleNonGuidDeepLink();
    void OpenLinkedChallenge(const QString& challengeId);

    void LoadGameObjectData(const AssetBundleAssetLink& dataLink, Callback<void(Template)> successCallback);
    Routine OpenHubViewWhenReady(Template prefab, bool transitionToFreeplay, NeedId needWindowToOpen);
    void HandleHubViewCreated(NeedsHubView_2018* view, bool transitionToFreeplay, NeedId needWindowToOpen);
    void DeregisterHubViewEvents();
    void OpenPage(HubPage page);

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
    BadLightAlertConroller* _badLightAlertController = nullptr;
    QQmlComponent* _fireTruckScript = nullptr;

    std::unique_ptr<ChallengeManager> _challengeManager;
    QPointer<NeedsHubView_2018> _needsViewHubInstance;
    ScriptedTrickHost _scriptedTrick{*this};
    HubFreeplay _freeplay{_badLightAlertController};
    float _connectedTimeStartedTimestamp = -1;
    float _connectedTimeIntervalLastTimestamp = -1;
    bool _isDisablingTouches = false;
};

} // namespace Quor::Tumbo
