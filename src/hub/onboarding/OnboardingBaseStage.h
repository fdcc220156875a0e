#pragma once

#include "engine/util/SerializableAnimationTrigger.h"
#include "messages/shared/NeedsEnums.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// One step of the tutorial, shown over the hub screen. While it lasts it keeps the robot and its needs as its template
/// says. A subclass waits for one thing and then calls `SkipPressed`; its life-cycle overrides call the base first.
class OnboardingBaseStage : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dimBackground MEMBER _dimBackground)
    /// Off: the hub screen is hidden.
    Q_PROPERTY(bool activeMenuContent MEMBER _activeMenuContent)
    /// On: only the robot's big reactions are locked. Off: all of them.
    Q_PROPERTY(bool reactionsEnabled MEMBER _reactionsEnabled)
    Q_PROPERTY(QString loopedAnim MEMBER _loopedAnim)
    Q_PROPERTY(QString customIdle MEMBER _customIdle)
    Q_PROPERTY(bool freeplayEnabledOnExit MEMBER _freeplayEnabledOnExit)
    Q_PROPERTY(QString overrideTickerKey MEMBER _overrideTickerKey)
    Q_PROPERTY(QStringList dimNeedsMeters MEMBER _dimNeedsMeters)
    Q_PROPERTY(bool enableWhiteListOnly MEMBER _enableWhiteListOnly)
    Q_PROPERTY(QStringList whiteListedActions MEMBER _whiteListedActions)
    /// Levels for repair, energy and play. With a negative one among them, the first two force nothing.
    Q_PROPERTY(QList<qreal> forceNeedValuesOnStart MEMBER _forceNeedValuesOnStart)
    Q_PROPERTY(QList<qreal> forceNeedValuesOnEnd MEMBER _forceNeedValuesOnEnd)
    Q_PROPERTY(QList<qreal> forceNeedValuesOnEvent MEMBER _forceNeedValuesOnEvent)
    Q_PROPERTY(QString forceNeedValuesOnEventId MEMBER _forceNeedValuesOnEventId)
    /// The only need that the player's actions can change meanwhile.
    Q_PROPERTY(QString unPausedNeedMeter MEMBER _unPausedNeedMeter)
    Q_PROPERTY(OnboardingButtonStates buttonStateDiscover MEMBER _buttonStateDiscover)
    Q_PROPERTY(OnboardingButtonStates buttonStateRepair MEMBER _buttonStateRepair)
    Q_PROPERTY(OnboardingButtonStates buttonStateFeed MEMBER _buttonStateFeed)
    Q_PROPERTY(OnboardingButtonStates buttonStatePlay MEMBER _buttonStatePlay)

public:
    enum class OnboardingButtonStates { Hidden, Disabled, Sparkle, Active };
    Q_ENUM(OnboardingButtonStates)

    /// What a stage asks of the hub screen. The defaults are the screen's normal state.
    struct HubSettings {
        bool activeMenuContent = true;
        bool dimBackground = false;
        OnboardingButtonStates discover = OnboardingButtonStates::Active;
        OnboardingButtonStates repair = OnboardingButtonStates::Active;
        OnboardingButtonStates feed = OnboardingButtonStates::Active;
        OnboardingButtonStates play = OnboardingButtonStates::Active;
        std::vector<NeedId> dimNeedsMeters;
    };

    static constexpr const char* kOnboardingIdleAnimLock = "onboarding_base_stage";

    HubSettings Settings() const;
    /// Leaves the stage: by default for the next one.
    virtual void SkipPressed();

    /// The manager closes it without its having been completed.
    bool StageForceClosed = false;

protected:
    virtual void Init();
    /// Asks for the next stage once. An ended stage asks nothing more, even from a handler that was called in the
    /// frame in which it ended.
    void GoToNextStage();
    /// From the moment that the manager has let it go.
    bool HasEnded() const { return IsDestroyed() || _hasAdvanced; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    QString IdleLockName() const { return kOnboardingIdleAnimLock + objectName(); }
    QString ReactionLockName() const;
    void ReleaseReactionLock();
    void SendWhitelist(bool enable) const;
    void HandleNeedsLevelChanged(NeedsActionId action);

    bool _dimBackground = false;
    bool _activeMenuContent = false;
    bool _reactionsEnabled = true;
    SerializableAnimationTrigger _loopedAnim;
    SerializableAnimationTrigger _customIdle;
    bool _freeplayEnabledOnExit = false;
    QString _overrideTickerKey;
    QStringList _dimNeedsMeters;
    bool _enableWhiteListOnly = true;
    QStringList _whiteListedActions;
    QList<qreal> _forceNeedValuesOnStart{-1, -1, -1};
    QList<qreal> _forceNeedValuesOnEnd{-1, -1, -1};
    QList<qreal> _forceNeedValuesOnEvent{-1, -1, -1};
    SerializableEnum<NeedsActionId> _forceNeedValuesOnEventId = NeedsActionId::Count;
    SerializableEnum<NeedId> _unPausedNeedMeter = NeedId::Count;
    OnboardingButtonStates _buttonStateDiscover = OnboardingButtonStates::Active;
    OnboardingButtonStates _buttonStateRepair = OnboardingButtonStates::Active;
    OnboardingButtonStates _buttonStateFeed = OnboardingButtonStates::Active;
    OnboardingButtonStates _buttonStatePlay = OnboardingButtonStates::Active;

    bool _holdsReactionLock = false;
    bool _hasAdvanced = false;
};

} // namespace Quor::Tumbo
