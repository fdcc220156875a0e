#include "hub/onboarding/OnboardingBaseStage.h"

#include "data/needs/NeedsStateManager.h"
#include "engine/localization/Localization.h"
#include "hub/onboarding/OnboardingManager.h"
#include "messages/commands/NeedsCommands.h"
#include "platform/core/Lum.h"
#include "robot/HubWorldBase.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {
namespace {

template <class Enum>
std::vector<Enum> ValuesOf(const QStringList& names) {
    std::vector<Enum> values;
    for (const QString& name : names)
        values.push_back(SerializableEnum<Enum>(name).Value());
    return values;
}

void ForceNeeds(const QList<qreal>& levels) {
    EngineLink::Instance().Send(
        ExternalInterface::ForceSetNeedsLevels(std::vector<float>(levels.begin(), levels.end())));
}

void ForceNeedsIfSet(const QList<qreal>& levels) {
    if (std::ranges::all_of(levels, [](qreal level) { return level >= 0; }))
        ForceNeeds(levels);
}

bool IsSet(const SerializableAnimationTrigger& trigger) {
    return trigger.Value() != AnimationTrigger::Count;
}

} // namespace

OnboardingBaseStage::HubSettings OnboardingBaseStage::Settings() const {
    return {.activeMenuContent = _activeMenuContent,
            .dimBackground = _dimBackground,
            .discover = _buttonStateDiscover,
            .repair = _buttonStateRepair,
            .feed = _buttonStateFeed,
            .play = _buttonStatePlay,
            .dimNeedsMeters = ValuesOf<NeedId>(_dimNeedsMeters)};
}

void OnboardingBaseStage::SkipPressed() {
    GoToNextStage();
}

void OnboardingBaseStage::GoToNextStage() {
    if (HasEnded())
        return;
    _hasAdvanced = true;
    if (OnboardingManager* manager = OnboardingManager::Instance())
        manager->GoToNextStage();
}

void OnboardingBaseStage::OnEnable() {
    PauseManager::Instance()->SetAllowFreeplayOnResume(false);
    if (!_overrideTickerKey.isEmpty())
        OnboardingManager::Instance()->OnOverrideTickerString(Localization::Get(_overrideTickerKey));
    ForceNeedsIfSet(_forceNeedValuesOnStart);
    SendWhitelist(_enableWhiteListOnly);
    NeedsStateManager::Instance()->PauseExceptForNeed(_unPausedNeedMeter.Value());
    Init();
}

void OnboardingBaseStage::Init() {
    if (const RobotPtr robot = CurrentRobot(); robot && IsSet(_customIdle))
        robot->PushIdleAnimation(_customIdle.Value(), IdleLockName());
}

void OnboardingBaseStage::Start() {
    Lum::Info("DEV onboarding stage.started", objectName());
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    if (IsSet(_loopedAnim)) {
        constexpr std::uint32_t kForever = 0;
        robot->SendAnimationTrigger(_loopedAnim.Value(), {}, IRobot::kNow, true, false, false, false, kForever);
    }
    if (_forceNeedValuesOnEventId.Value() != NeedsActionId::Count)
        NeedsStateManager::Instance()->OnNeedsLevelChanged += {this, &OnboardingBaseStage::HandleNeedsLevelChanged};
    _holdsReactionLock = true;
    if (_reactionsEnabled)
        robot->DisableReactionsWithLock(ReactionLockName(),
                                        ReactionaryBehaviorEnableGroups::kOnboardingBigReactionsOffTriggers);
    else
        robot->DisableAllReactionsWithLock(ReactionLockName());
}

void OnboardingBaseStage::OnDisable() {
    if (OnboardingManager* manager = OnboardingManager::Instance(); manager && !_overrideTickerKey.isEmpty())
        manager->OnOverrideTickerString(std::nullopt);
    if (const RobotPtr robot = CurrentRobot()) {
        if (IsSet(_customIdle))
            robot->RemoveIdleAnimation(IdleLockName());
        if (IsSet(_loopedAnim))
            robot->CancelAction(RobotActionType::PLAY_ANIMATION);
    }
    SendWhitelist(false);
    if (const NeedsStateManager* needs = NeedsStateManager::Instance())
        needs->ResumeAllNeeds();
    if (!StageForceClosed)
        ForceNeedsIfSet(_forceNeedValuesOnEnd);
    if (PauseManager::InstanceExists())
        PauseManager::Instance()->SetAllowFreeplayOnResume(true);
    if (IsDestroyed())
        ReleaseReactionLock(); // by the frame's end a restarted stage has taken a lock of the same name
}

void OnboardingBaseStage::OnDestroy() {
    if (HubWorldBase* hub = HubWorldBase::Instance(); hub && _freeplayEnabledOnExit)
        hub->StartFreeplay();
    ReleaseReactionLock();
    Lum::Info("DEV onboarding stage.ended", objectName());
}

QString OnboardingBaseStage::ReactionLockName() const {
    using namespace ReactionaryBehaviorEnableGroups;
    return (_reactionsEnabled ? kOnboardingBigReactionsOffId : kOnboardingUpdateStageId) + objectName();
}

void OnboardingBaseStage::ReleaseReactionLock() {
    if (const RobotPtr robot = CurrentRobot(); robot && std::exchange(_holdsReactionLock, false))
        robot->RemoveDisableReactionsLock(ReactionLockName());
}

void OnboardingBaseStage::SendWhitelist(bool enable) const {
    EngineLink::Instance().Send(
        ExternalInterface::SetNeedsActionWhitelist(enable, ValuesOf<NeedsActionId>(_whiteListedActions)));
}

void OnboardingBaseStage::HandleNeedsLevelChanged(NeedsActionId action) {
    if (action == _forceNeedValuesOnEventId.Value())
        ForceNeeds(_forceNeedValuesOnEvent);
}

} // namespace Quor::Tumbo
