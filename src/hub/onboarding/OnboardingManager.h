#pragma once

#include "data/onboarding/OnboardingProgress.h"
#include "engine/assets/AssetBundleAssetLink.h"
#include "hub/world/HubTutorial.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

class BaseView;
class INeedsHubView;
class OnboardingBaseStage;
class OnboardingUIWrapper;

/// Runs the first-run tutorial: it starts the phase that is due and shows its stages, one after the other, over the hub
/// screen. `OnboardingProgress` knows how far the player has come, and answers what other screens ask about that.
class OnboardingManager : public SceneObject, public HubTutorial {
    Q_OBJECT
    QML_ELEMENT
    /// An `OnboardingUIWrapper`.
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink onboardingUIPrefabData MEMBER _onboardingUIPrefabData)
    /// Indexed by the phase's value. Each has to agree with the wrapper.
    Q_PROPERTY(QList<int> numOnboardingStages MEMBER _numOnboardingStages)
    Q_PROPERTY(int notificationOnboardingReminder_Days MEMBER _notificationOnboardingReminder_Days)
    Q_PROPERTY(int notificationOnboardingRepeatTimesMax MEMBER _notificationOnboardingRepeatTimesMax)

public:
    static constexpr const char* kOnboardingManagerIdleLock = "onboarding_manager_idle";

    /// Null while there is none.
    static OnboardingManager* Instance();

    /// Binds a new hub screen, which is also an `INeedsHubView`, and starts what is due on entering the hub.
    void InitInitalOnboarding(BaseView* view) override;
    /// The bound screen, or null.
    BaseView* NeedsHubViewBaseView() const;
    INeedsHubView* NeedsView() const;
    /// Dims and locks the hub screen's buttons again as the running stage has them, once the screen has made them.
    void RestageHubScreen();

    void StartPhase(OnboardingPhases phase) override;
    void StartAnyPhaseIfNeeded() override;
    void GoToNextStage() override;
    void RestartPhaseAtStage(int stage) override;
    /// Does nothing between phases.
    void SkipPressed();
    static void SkipOnBoarding() { OnboardingProgress::Instance().SkipOnBoarding(); }

    /// Starts to load the stages' templates if any phase is still to come. True when they are there.
    bool PreloadOnboarding();
    /// What that load ends with. A phase that has been waiting for it begins at its first stage.
    void CreateUIWrapper(const Template& prefab);

    OnboardingPhases GetCurrentPhase() const override { return _currPhase; }
    bool ShouldStartRewardsOnboardingNow() const override;
    bool IsOnboardingOverridingNavButtons() const override;
    /// Whether the robot has been through the tutorial before, with anyone.
    bool IsOldRobot() const;

    void ToggleOnboardingDebugDisplay();
    void DebugCompleteAllOnboarding();

    /// Whether the connection flow has found a first-time user.
    bool FirstTime = false;

protected:
    void OnEnable() override;

private:
    std::optional<int> LoadedStageCount(OnboardingPhases phase) const override;
    void CompleteRunningPhase(bool canStartNewPhase) override;

    void RemindOfNotifications();
    void PrepMeetsTumboPhase();
    /// Gives the stage to start at.
    int PrepInitialSetup();
    void SetSpecificStage(int nextStage, bool canStartNewPhase);
    bool ShowStage(int stage);
    void DestroyStage();
    void ForceCloseStage();
    void EndPhase(bool canStartNewPhase);
    void PhaseCompletedInternal();
    void UpdateStage(const OnboardingBaseStage* stage);

    void LoadOnboardingAssetsCallback(bool success);
    void UnloadIfDoneWithAllPhases();

    void HandleRequestGameStart();
    void HandleRobotDisconnected();
    void HandleSaveDataReset();

    AssetBundleAssetLink _onboardingUIPrefabData;
    QList<int> _numOnboardingStages;
    int _notificationOnboardingReminder_Days = 7;
    int _notificationOnboardingRepeatTimesMax = 3;

    QPointer<BaseView> _needsHubView;
    QPointer<OnboardingUIWrapper> _onboardingUIInstance;
    QPointer<OnboardingBaseStage> _currStageInst;
    OnboardingPhases _currPhase = OnboardingPhases::None;
    int _lastOnboardingPhaseCompletedRobot = 0;
    bool _isLoadingUI = false;
    bool _debugDisplayOn = false;
};

} // namespace Quor::Tumbo
