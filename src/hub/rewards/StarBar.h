#pragma once

#include "platform/scene/SceneObject.h"

#include <QDate>
#include <QPointer>
#include <QUrl>

namespace Quor::Tumbo {

class BaseModal;
class NeedsRewardModal_2018;

namespace ExternalInterface {
class StarStatus;
}

/// The hub screen's row of the day's stars. When the engine has completed a star level, it locks touches, shows the
/// reward crate and opens the reward modal; beside the bar a small crate tells that today's goal was met.
class StarBar : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* blingAnchor MEMBER _blingAnchor)
    Q_PROPERTY(QUrl blingPrefab MEMBER _blingPrefab)
    Q_PROPERTY(float blingDuration MEMBER _blingDuration_sec)
    Q_PROPERTY(float crateDuration MEMBER _crateDuration_sec)
    Q_PROPERTY(QUrl rewardsModalPrefab2018 MEMBER _rewardsModalPrefab2018 REQUIRED)
    Q_PROPERTY(bool canTriggerOnboarding MEMBER _canTriggerOnboarding)
    Q_PROPERTY(bool canTriggerBonusBox MEMBER _canTriggerBonusBox)
    Q_PROPERTY(Quor::Tumbo::StarBar::RewardState currentState READ CurrentState NOTIFY currentStateChanged)
    /// Stars of the level under way, and how many make it.
    Q_PROPERTY(int stars READ Stars NOTIFY starsChanged)
    Q_PROPERTY(int starsForLevel READ StarsForLevel NOTIFY starsChanged)
    /// What the row lights: the stars, or, once a level is complete, the row filling up star by star.
    Q_PROPERTY(int litStars READ LitStars NOTIFY starsChanged)
    /// Whether the big crate is down over the hub screen, which it is once the row has filled.
    Q_PROPERTY(bool crateComing READ IsCrateComing NOTIFY crateComingChanged)
    /// Whether the small crate beside the bar is shown. The crate is made with the bar and only shown or hidden, so
    /// that showing it makes nothing anew.
    Q_PROPERTY(bool crateAnchorShown READ IsCrateAnchorShown NOTIFY crateAnchorShownChanged)

public:
    enum class RewardState : int32_t {
        IDLE = 0,
        PRE_BLING = 1,
        BLING = 2,
        CRATE = 3,
        MODAL = 4,
        ONBOARDING_WAIT_FOR_FILL = 5,
        CRATE_TAP_TO_OPEN = 6,
    };
    Q_ENUM(RewardState)

    static constexpr const char* kTouchLock = "StarBarRewardSequenceUnderway";

    /// Set by the tutorial's reward stage once its animation has finished, for the rest of the run.
    static bool IsOnboardingSequenceComplete();
    static void SetOnboardingSequenceComplete(bool isComplete);

    RewardState CurrentState() const { return _currentState; }
    int Stars() const { return _stars; }
    int StarsForLevel() const { return _starsForLevel; }
    int LitStars() const { return _litStars; }
    bool IsCrateComing() const { return _isCrateComing; }
    bool IsCrateAnchorShown() const { return _isCrateAnchorShown; }

    void RequestStarStatus();
    void HandleStarStatus(const ExternalInterface::StarStatus& message);
    void SetCubeHasBeenEarned(bool earned);
    /// One step, transition or update, whether or not a modal is in the way.
    void RefreshStateLogic(float deltaTime);
    /// False when it was the state already.
    bool ChangeState(RewardState state);
    static bool DisableTouchEventsForState(RewardState state);

signals:
    void currentStateChanged();
    void starsChanged();
    void crateComingChanged();
    void crateAnchorShownChanged();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool IsRewardBoxPhaseRequired();
    static bool IsEduMode();
    bool StateTransition();
    void UpdateState(float deltaTime);
    void EnterState();
    void ExitState();
    void OpenRewardsModal();
    void HandleModalCreated(NeedsRewardModal_2018* modal);

    /// A modal that opened by itself halts the sequence; meanwhile the player must be able to deal with it.
    void HoldSequence(bool held);
    void ShowCatcher(bool shown);
    void ShowCrateAnchor(bool shown);
    void FollowStars();
    /// The row's places, of which there is one even before the engine has said how many.
    int RowSize() const { return std::max(_starsForLevel, 1); }
    float SecondsPerStar() const;
    float FillSeconds() const;
    void FollowFill();

    QQuickItem* _blingAnchor = nullptr;
    QUrl _blingPrefab;
    float _blingDuration_sec = 2.0f;
    float _crateDuration_sec = 2.0f;
    QUrl _rewardsModalPrefab2018;
    bool _canTriggerOnboarding = false;
    bool _canTriggerBonusBox = true;

    RewardState _currentState = RewardState::IDLE;
    float _timeInState_sec = 0;
    bool _waitingForStarStatus = false;
    QDate _dateEarnedLastCube; ///< Null for none.
    QPointer<BaseModal> _needsModal;
    bool _holdsSequence = false;
    bool _showsCatcher = false;
    static constexpr int kMostStarsShown = 10;
    int _stars = 0;
    int _starsForLevel = 0;
    static constexpr float kSecondsPerStar = 0.35f;
    static constexpr float kFillShareOfCrate = 0.6f;
    int _fillFrom = 0; ///< The stars lit when the crate's sequence began.
    int _litStars = 0;
    bool _isCrateComing = false;
    bool _isCrateAnchorShown = false;
};

} // namespace Quor::Tumbo
