/*
 * Decides on each update what the behaviour label should say and fades every change in. Without a
 * robot the disconnected text is shown; otherwise an override from the tutorial, the hub or a
 * reward goes before the robot's own behaviour. StartFadeTo records the new text at once, and
 * HandleFadeEnd puts it on the label when the old one has faded out. Two time stamps steer this,
 * one for the wait before a new behaviour and one for the life of a timed text, and a negative
 * value means that neither is running.
 */
#include "hub/home/behavior/BehaviorDisplay.h"

#include "data/needs/NeedsStateManager.h"
#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "hub/world/HubTutorial.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/reports/ProgressReports.h"
#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

namespace {

// The one key that GetBehaviorString checks against the repair need before showing it.
const QString kSevereRepairKey = QStringLiteral("behavior.Needs_SevereLowRepairRequest");

} // namespace

void BehaviorDisplay::Awake() {
    _behaviorLabel->SetText({});
    _behaviorDefaultColor = UIColorPalette::FreeplayBehaviorDefaultColor();
    _behaviorRewardColor = UIColorPalette::FreeplayBehaviorRewardColor();
    SetOverrideString(std::nullopt);
    if (EngineLink* link = EngineLink::Find())
        link->AddCallback<ExternalInterface::FreeplaySparksAwarded>(
            {this, &BehaviorDisplay::HandleFreeplaySparksGiven});
    if (HubTutorial* tutorial = HubTutorial::Instance())
        tutorial->OnOverrideTickerString += {this, &BehaviorDisplay::HandleOnboardingStringOverride};
    if (NeedsHub_2018* hub = NeedsHub_2018::Instance())
        hub->OnOverrideBehaviorString += {this, &BehaviorDisplay::OverrideStringFreeplayTrick};
}

void BehaviorDisplay::OnDestroy() {
    // Stops a running fade first, so that its callback no longer reaches for the label.
    CleanupTween();
    // The callback has to name the same object and method as the one added in Awake.
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallback<ExternalInterface::FreeplaySparksAwarded>(
            {this, &BehaviorDisplay::HandleFreeplaySparksGiven});
    if (HubTutorial* tutorial = HubTutorial::Instance())
        tutorial->OnOverrideTickerString.RemoveAll(this);
    if (NeedsHub_2018* hub = NeedsHub_2018::Instance())
        hub->OnOverrideBehaviorString.RemoveAll(this);
}

// Null fades the label to empty; later updates then bring the behaviour's text back after its
// usual wait.
void BehaviorDisplay::SetOverrideString(const std::optional<QString>& str) {
    _overrideString = str;
    StartFadeTo(str.value_or(QString()));
}

void BehaviorDisplay::OverrideStringFreeplayTrick(const QString& overrideString) {
    // The stamp does two jobs: it limits how long the text stays, and it makes HandleFadeEnd
    // choose the reward colour.
    _rewardedActionTimeStamp = Time::Now();
    SetOverrideString(overrideString);
}

void BehaviorDisplay::HandleOnboardingStringOverride(const std::optional<QString>& str) {
    // Sets no stamp, so this text starts no time limit of its own.
    SetOverrideString(str);
}

void BehaviorDisplay::HandleFreeplaySparksGiven(const ExternalInterface::FreeplaySparksAwarded& msg) {
    const QString text =
        Localization::GetWithArgs(QString::fromStdString(msg.sparksAwardedDisplayKey()), {msg.sparksAwarded()});
    _rewardedActionTimeStamp = Time::Now();
    SetOverrideString(text);
}

void BehaviorDisplay::Update() {
    const RobotPtr robot = CurrentRobot();
    if (!robot) {
        DisplayDisconnected();
        return;
    }
    DisplayBehaviorString(*robot);
    SetConnectedIcon(true);
}

void BehaviorDisplay::DisplayDisconnected() {
    // Runs once for each loss of connection; repeating it on every update would restart the fade
    // without end.
    if (!_isDisconnected) {
        // A timed text goes with its stamp, or it would outlast the connection; the tutorial's comes back afterwards.
        if (IsRewardedActionDisplayed())
            _overrideString.reset();
        StartFadeTo(Localization::Get("connectivity.behaviorDisplayDisconnected"));
        _isDisconnected = true;
        // Zero counts as a wait begun long ago. After reconnecting, the first behaviour text
        // therefore skips the wait, provided the clock has passed the minimum time.
        _stateChangeTimeStamp = 0;
        _rewardedActionTimeStamp = -1;
    }
    SetConnectedIcon(false);
}

void BehaviorDisplay::DisplayBehaviorString(IRobot& robot) {
    // With the default of 2.5 seconds, a reward stamped at 10.0 is cleared on the first update
    // after 12.5.
    if (IsRewardedActionDisplayed() && Time::Now() - _rewardedActionTimeStamp > _minTimeShowingRewardBeforeChangeSec) {
        _rewardedActionTimeStamp = -1;
        SetOverrideString(std::nullopt);
    }
    if (_overrideString) {
        // The override was already faded in when it was set, so it needs another fade only after
        // the disconnected text has taken its place.
        if (_isDisconnected)
            StartFadeTo(*_overrideString);
    } else {
        const QString candidate =
            robot.CurrentBehaviorDisplayNameKey().isEmpty() ? QString() : GetBehaviorString(robot);
        // An empty candidate leaves the last behaviour standing, except after a disconnection,
        // when the old notice must go in any case. If the candidate matches the shown text again,
        // the wait is reset.
        if ((!candidate.isEmpty() && candidate != _currString) || _isDisconnected)
            StartChangeBehavior(candidate);
        else
            _stateChangeTimeStamp = -1;
    }
    _isDisconnected = false;
}

// The severe repair text is shown only while the engine's latest repair bracket is critical.
// Peeking leaves that value for the hub screen to pop.
QString BehaviorDisplay::GetBehaviorString(IRobot& robot) const {
    const QString& key = robot.CurrentBehaviorDisplayNameKey();
    if (key != kSevereRepairKey ||
        NeedsStateManager::Instance()->PeekLatestEngineValue(NeedId::Repair).Bracket == NeedBracketId::Critical)
        return Localization::Get(key);
    // Clears the outdated key on the robot itself, so later updates see no behaviour until a new
    // key is set.
    robot.SetCurrentBehaviorDisplayNameKey({});
    return {};
}

// The first call only starts the clock. The wait measures how long the text has differed from the
// shown one: 0.3 seconds of one new behaviour followed by 0.3 of another shows the second, as the
// clock runs on between them.
void BehaviorDisplay::StartChangeBehavior(const QString& text) {
    if (_stateChangeTimeStamp < 0)
        _stateChangeTimeStamp = Time::Now();
    else if (Time::Now() > _stateChangeTimeStamp + _minTimeInStateBeforeChangeSec)
        StartFadeTo(text);
}

void BehaviorDisplay::StartFadeTo(const QString& text) {
    // Must be set now and not at the end of the fade, because DisplayBehaviorString compares
    // against it on each update and would otherwise ask for the same change again.
    _currString = text;
    CleanupTween();
    _fadeTween = Tween::Sequence(this)
                     .Append(Tween::Fade(_behaviorLabel, 0, _fadeTimeSec))
                     .AppendCallback({this, &BehaviorDisplay::HandleFadeEnd})
                     .Append(Tween::Fade(_behaviorLabel, 1, _fadeTimeSec));
}

// Called between the two halves of the fade, when the label is invisible, so neither colour nor
// text is seen to jump.
void BehaviorDisplay::HandleFadeEnd() {
    _behaviorLabel->SetColor(IsRewardedActionDisplayed() ? _behaviorRewardColor : _behaviorDefaultColor);
    _behaviorLabel->SetText(_currString);
}

// Called on every update, so it touches an icon only when its visibility differs. Either icon may
// be absent.
void BehaviorDisplay::SetConnectedIcon(bool connected) {
    if (_connectedIcon && _connectedIcon->isVisible() != connected)
        _connectedIcon->setVisible(connected);
    if (_disconnectedIcon && _disconnectedIcon->isVisible() == connected)
        _disconnectedIcon->setVisible(!connected);
}

void BehaviorDisplay::CleanupTween() {
    _fadeTween.Kill();
}

} // namespace Quor::Tumbo
