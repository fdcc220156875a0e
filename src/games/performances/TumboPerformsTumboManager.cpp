/*
 * Performs one queued payload at a time on the robot and signals when it is over. RunPayload
 * repeats on a timer until the robot is ready, then speaks, moves or animates according to the
 * talent's category. A successful action goes through ActionFinished and TurnRobotToFaceOrigin to
 * ClearQueuedAction, which releases the reaction lock and calls OnAnimationComplete. Update goes
 * straight to ClearQueuedAction when the robot is interrupted while acting. With no robot or a
 * mock one, a timer takes the place of the action.
 */
#include "games/performances/TumboPerformsTumboManager.h"

#include "data/events/GameEventManager.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "games/framework/SpeechAnimations.h"
#include "games/performances/TumboPerformsGame.h"
#include "messages/actions/ExpressionActions.h"
#include "platform/core/Random.h"
#include "platform/math/VectorUtil.h"
#include "platform/util/TimerUtil.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "robot/commands/TextToSpeech.h"
#include "robot/faces/Face.h"
#include "robot/mock/MockRobot.h"
#include "ui/text/TumboInputFilter.h"

#include <numbers>

namespace Quor::Tumbo {
namespace {

constexpr int kBitsPerCharacter = 8;
constexpr float kHeadFactor = 0.8f;
constexpr float kLiftMiddle = 0.5f;
constexpr float kLiftUp = 0.9f;
constexpr float kDriveMm = 100;
constexpr float kDriveMmps = 50;
// The animation of leaving the stage, which the robot plays as a bow.
constexpr AnimationTrigger kBow = AnimationTrigger::BlockyardExit;

struct Motion {
    TalentType talent;
    float target;
};

// The targets lie on either side of the middle that Move visits first: 0 for the head and
// kLiftMiddle for the lift.
constexpr Motion kHeadMotions[] = {{TalentType::head_up, kHeadFactor}, {TalentType::head_down, -kHeadFactor}};
constexpr Motion kLiftMotions[] = {{TalentType::lift_up, kLiftUp}, {TalentType::lift_down, 0}};
constexpr Motion kDrives[] = {{TalentType::go_forward, kDriveMm}, {TalentType::go_back, -kDriveMm}};

// Returns a pointer into one of the constant tables, or null when the talent is not in it, which
// lets Move try the tables in turn.
const Motion* Find(std::span<const Motion> motions, TalentType talent) {
    const auto found = std::ranges::find(motions, talent, &Motion::talent);
    return found != motions.end() ? &*found : nullptr;
}

} // namespace

TumboPerformsTumboManager::TumboPerformsTumboManager(TumboPerformsGame* game, TimerUtil& timer, int sayTextMaxLimit)
    : _tumboPerformsGame(game), _timer(timer), _sayTextMaxLimit(sayTextMaxLimit) {
    // Determined once, here; a robot that connects later does not change it.
    _isMockRobot = std::dynamic_pointer_cast<MockRobot>(Robot()) != nullptr;
    SetStateTumbo(StateTumbo::Ready);
}

// Asked for anew at each use, because the current robot can change or vanish between a command and
// its callback. Null without a manager or a connected robot.
RobotPtr TumboPerformsTumboManager::Robot() const {
    RobotEngineManager* manager = RobotEngineManager::Instance();
    return manager ? manager->CurrentRobot() : nullptr;
}

void TumboPerformsTumboManager::StartPlayingPayload(PayloadPtr payload, bool isPlaylist) {
    // Replaces a payload that is still queued or playing, and does so without calling
    // OnAnimationComplete for the old one.
    _queuedPayload = std::move(payload);
    _queuedPayloadIsPlaylist = isPlaylist;
    RunPayload();
}

void TumboPerformsTumboManager::RunPayload() {
    // One timer id serves both the retry and the simulated ending, so stopping it keeps a leftover
    // from an earlier payload from acting on this one.
    _timer.Stop(kEditorTimerId);
    const RobotPtr robot = Robot();
    if (robot)
        robot->CancelAction(RobotActionType::UNKNOWN);
    if (!_queuedPayload)
        return;
    if (!robot || _isMockRobot) {
        // The simulated success takes the normal way out: ActionFinished finds no turn to make and
        // clears the payload at once.
        _timer.Start(kSimulatedSeconds, {this, [this] { ActionFinished(true); }}, kEditorTimerId);
        return;
    }
    // Locked before the readiness test, so that no new reaction from the locked group starts while
    // the robot is being waited for. Repeated tries do not lock again, since SetStateReactionLock
    // ignores an unchanged state.
    SetStateReactionLock(StateReactionLock::Locked);
    if (!IsTumboReadyToPerform()) {
        SetWaitingForTumbo(true);
        // Runs this whole method again, so a payload dropped in the meantime ends the waiting at
        // the null check above.
        _timer.Start(kRetrySeconds, {this, &TumboPerformsTumboManager::RunPayload}, kEditorTimerId);
        return;
    }
    SetWaitingForTumbo(false);
    // Recorded before the action moves the robot; TurnRobotToFaceOrigin compares against it
    // afterwards.
    _initialPoseRotation = robot->Rotation();
    SetStateTumbo(StateTumbo::Acting);
    switch (_queuedPayload->Data()->Category) {
    case TalentCategory::Say:
        SayText(_queuedPayload->Text());
        break;
    case TalentCategory::Motion:
        Move(_queuedPayload->Talent());
        break;
    // Emotion, Action, Random and None all end up here, and the animation is chosen by talent
    // alone.
    default:
        PlayAnimation();
        break;
    }
}

// Ends the act on request. It passes an empty callback to the turn, so OnAnimationComplete is not
// called, and it leaves the reaction lock as it is.
void TumboPerformsTumboManager::StopCurrentAction() {
    _queuedPayload.reset();
    _timer.Stop(kEditorTimerId);
    SetWaitingForTumbo(false);
    if (const RobotPtr robot = Robot())
        robot->CancelAction(RobotActionType::UNKNOWN);
    // Set before the robot turns back, so that Update does not treat trouble during that turn as
    // an interrupted act.
    SetStateTumbo(StateTumbo::Ready);
    TurnRobotToFaceOrigin({});
}

void TumboPerformsTumboManager::Update() {
    // ClearQueuedAction sets the state back to Ready, so one interruption is handled once, even if
    // the robot stays off its treads.
    if (Robot() && _tumboState == StateTumbo::Acting && IsTumboInterrupted())
        ClearQueuedAction();
}

void TumboPerformsTumboManager::TakeABow() {
    // Queued at the end, so it follows whatever the robot is still doing. It has no callback and
    // leaves the payload and the state alone.
    if (const RobotPtr robot = Robot(); robot && !_isMockRobot && IsTumboReadyToPerform())
        robot->SendAnimationTrigger(kBow, {}, QueueActionPosition::AT_END);
}

// Narrower than the opposite of IsTumboReadyToPerform: a reaction other than CliffDetected, or
// being on the charger, prevents a start but does not end a running act. Without a robot both are
// false.
bool TumboPerformsTumboManager::IsTumboInterrupted() const {
    const RobotPtr robot = Robot();
    return robot && (robot->TreadState() != OffTreadsState::OnTreads ||
                     robot->CurrentReactionTrigger() == ReactionTrigger::CliffDetected);
}

bool TumboPerformsTumboManager::IsTumboReadyToPerform() const {
    const RobotPtr robot = Robot();
    return robot && robot->CurrentReactionTrigger() == ReactionTrigger::NoneTrigger &&
           robot->TreadState() == OffTreadsState::OnTreads && !IsRobotOnCharger();
}

void TumboPerformsTumboManager::SetWaitingForTumbo(bool waiting) {
    // The exchange returns the old value, so WaitingForTumboChanged is called only on a change and
    // not on each retry.
    if (std::exchange(_waitingForTumbo, waiting) != waiting)
        WaitingForTumboChanged(waiting);
}

bool TumboPerformsTumboManager::IsRobotOnCharger() const {
    const RobotPtr robot = Robot();
    return robot && robot->Status(RobotStatusFlag::IS_ON_CHARGER);
}

void TumboPerformsTumboManager::SetStateTumbo(StateTumbo state) {
    _tumboState = state;
    if (state == StateTumbo::Acting)
        GameAudioClient::SetMusicState(MusicState::Tumbo_Says_Speaking);
    else if (_tumboPerformsGame)
        GameAudioClient::SetMusicState(_tumboPerformsGame->GetDefaultMusicState().Music());
}

void TumboPerformsTumboManager::SetStateReactionLock(StateReactionLock state) {
    const RobotPtr robot = Robot();
    // Leaving before the state is stored means that a call without a robot can be repeated once
    // there is one. The equality test keeps locks and removals paired.
    if (!robot || state == _reactionState)
        return;
    _reactionState = state;
    if (state == StateReactionLock::Unlocked)
        robot->RemoveDisableReactionsLock(ReactionaryBehaviorEnableGroups::kTumboPerformsId);
    else
        robot->DisableReactionsWithLock(ReactionaryBehaviorEnableGroups::kTumboPerformsId,
                                        ReactionaryBehaviorEnableGroups::kTumboPerformsTriggers);
}

void TumboPerformsTumboManager::SayText(const QString& text) {
    const QString decoded = ConvertBinaryText(text);
    // An empty decoding means that the text is not usable binary, and then the text is spoken as
    // written.
    const QString sentence = TextToSpeech::Trim(decoded.isEmpty() ? text : decoded);
    const RobotPtr robot = Robot();
    const RobotCallback finished{this, &TumboPerformsTumboManager::ActionFinished};
    if (_queuedPayloadIsPlaylist) {
        // In a playlist the sentence is spoken on its own, with Count for no animation, and
        // without the game event or the entry and exit animations.
        robot->SayTextWithEvent(sentence, AnimationTrigger::Count, SayTextIntent::Text, false, finished);
        return;
    }
    GameEventManager::Instance().FireGameEvent(GameEvent::OnTumboSayText);
    // Counts code points and not UTF-16 units, so an emoji outside the basic plane counts as 1
    // where QString::size gives 2.
    const auto [getIn, getOut] = SetGetInOutTriggers(int(sentence.toUcs4().size()), _sayTextMaxLimit);
    using namespace ExternalInterface;
    SayTextWithIntent say;
    say.Initialize(sentence.toStdString(), AnimationTrigger::TumboSaysSpeakLoop, SayTextIntent::Tumbo_Says, true);
    // The entry animation, the speech and the exit animation form one compound action, so finished
    // belongs to the whole and not to its parts.
    robot->SendQueueCompoundAction({RobotActionUnion(PlayAnimationTrigger(1, getIn, true, false, false, false)),
                                    RobotActionUnion(say),
                                    RobotActionUnion(PlayAnimationTrigger(1, getOut, true, false, false, false))},
                                   finished);
}

void TumboPerformsTumboManager::PlayAnimation() {
    const RobotPtr robot = Robot();
    const RobotCallback finished{this, &TumboPerformsTumboManager::ActionFinished};
    // The name is tried first because the trigger lookup logs an error for talents that have only
    // a name.
    if (const QString name = TumboPerformsTalentDefinitions::SelectAnimationName(*_queuedPayload); !name.isEmpty()) {
        robot->SendQueueSingleAction(ExternalInterface::PlayAnimation(1, name.toStdString(), false, false, false),
                                     finished, QueueActionPosition::IN_PARALLEL, 0);
        return;
    }
    robot->SendAnimationTrigger(TumboPerformsTalentDefinitions::SelectAnimationTrigger(*_queuedPayload), finished);
}

// Chains two commands for head and lift: head_up goes to 0, then to 0.8, and only the second step
// reports to ActionFinished; lift_down goes to 0.5, then to 0. If the first step fails, the second
// is not sent and the act stays open, as after any failure.
void TumboPerformsTumboManager::Move(TalentType talent) {
    const RobotPtr robot = Robot();
    const RobotCallback finished{this, &TumboPerformsTumboManager::ActionFinished};
    // Each move first goes to the middle, so that it shows even when head or lift is already where it ends.
    if (const Motion* head = Find(kHeadMotions, talent)) {
        robot->SetHeadAngle(0, {this, [this, target = head->target](bool success) {
                                    if (const RobotPtr now = Robot(); success && now)
                                        now->SetHeadAngle(target, {this, &TumboPerformsTumboManager::ActionFinished});
                                }});
    } else if (const Motion* lift = Find(kLiftMotions, talent)) {
        robot->SetLiftHeight(kLiftMiddle,
                             {this, [this, target = lift->target](bool success) {
                                  if (const RobotPtr now = Robot(); success && now)
                                      now->SetLiftHeight(target, {this, &TumboPerformsTumboManager::ActionFinished});
                              }});
    } else if (const Motion* drive = Find(kDrives, talent)) {
        // The speed is the same both ways and the sign of the distance gives the direction: 100
        // for go_forward, -100 for go_back.
        robot->DriveStraightAction(kDriveMmps, drive->target, false, finished, QueueActionPosition::IN_PARALLEL);
    }
}

void TumboPerformsTumboManager::ActionFinished(bool success) {
    // A failure waits for the screen to stop the item, or for the robot's trouble to clear it.
    if (success)
        TurnRobotToFaceOrigin({this, &TumboPerformsTumboManager::ClearQueuedAction});
}

// Turns the robot back after an act and then calls completeEvent, at once if there is nothing to
// turn. If the turn fails, completeEvent is not called.
void TumboPerformsTumboManager::TurnRobotToFaceOrigin(const Callback<void()>& completeEvent) {
    const RobotPtr robot = Robot();
    // Holds a copy of the callback, because the turn finishes after the referenced parameter may
    // have gone.
    const auto done = [completeEvent](bool success) {
        if (success && completeEvent)
            completeEvent();
    };
    if (!robot || !_initialPoseRotation ||
        VectorUtil::IsSimilarAngle(robot->Rotation(), *_initialPoseRotation, kHeadingToleranceDegrees)) {
        if (completeEvent)
            completeEvent();
        return;
    }
    // With a known face the robot turns to the last one and not to its recorded heading. Otherwise
    // it goes to the position it already has, which leaves only the rotation to change.
    if (!robot->Faces().empty())
        robot->TurnTowardsLastFacePose(std::numbers::pi_v<float>, false, AnimationTrigger::Count,
                                       AnimationTrigger::Count, {this, done});
    else
        robot->GotoPose(robot->WorldPosition(), *_initialPoseRotation, false, false, {this, done});
}

void TumboPerformsTumboManager::ClearQueuedAction() {
    SetStateTumbo(StateTumbo::Ready);
    SetStateReactionLock(StateReactionLock::Unlocked);
    _queuedPayload.reset();
    // Comes last so that a listener may start the next payload from within the call; resetting
    // afterwards would discard it.
    OnAnimationComplete();
}

// Prefers the first named face in view, then a random one of the other named faces, and returns an
// empty text when no face has a name.
QString TumboPerformsTumboManager::GetFaceName() const {
    const RobotPtr robot = Robot();
    if (!robot)
        return {};
    QStringList others;
    for (const FacePtr& face : robot->Faces()) {
        if (!face || face->Name().isEmpty())
            continue;
        if (face->IsInFieldOfView())
            return face->Name();
        others.push_back(face->Name());
    }
    // The upper bound is exclusive: with two names the index is 0 or 1.
    return others.isEmpty() ? QString() : others[Random::Range(0, int(others.size()))];
}

// Reads text made of zeros and ones as 8-bit characters, ignoring whitespace: 01001000 01101001
// gives 72 and 105, which is Hi. An empty result tells SayText to speak the original.
QString TumboPerformsTumboManager::ConvertBinaryText(const QString& text) {
    QString bits = text;
    bits.remove(QRegularExpression(QStringLiteral("\\s")));
    if (bits.isEmpty() || bits.size() % kBitsPerCharacter != 0 ||
        std::ranges::any_of(bits, [](QChar c) { return c != u'0' && c != u'1'; }))
        return {};
    QString decoded;
    for (qsizetype start = 0; start < bits.size(); start += kBitsPerCharacter) {
        const int byte = bits.mid(start, kBitsPerCharacter).toInt(nullptr, 2);
        // One value beyond ASCII rejects the whole text, such as 11000011, which is 195. A
        // character that the input filter refuses is merely left out.
        if (byte >= 128)
            return {};
        if (const QChar c(byte); TumboInputFilter::IsValidInput(c, true, true))
            decoded += c;
    }
    const BadWordsFilterManager* filter = BadWordsFilterManager::Instance();
    // A decoded text that contains a filtered word is dropped, so the digits are read out in its
    // place. Without a filter manager the decoding is returned as it is.
    return filter && filter->Contains(decoded) ? QString() : decoded;
}

} // namespace Quor::Tumbo
