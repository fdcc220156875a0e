#include "blocks/commands/BlockyardBlockCommands.h"

#include "blocks/game/BlockyardGame.h"
#include "blocks/sounds/BlockyardSounds.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "engine/localization/PrivacyGuard.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/VisionReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "platform/graphics/TumboPalette.h"
#include "platform/text/Format.h"
#include "platform/text/LumUtil.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/TumboUtil.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/commands/TextToSpeech.h"
#include "robot/world/LightCube.h"
#include "ui/text/TumboInputFilter.h"

#include <cmath>

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr auto kNow = QueueActionPosition::NOW;
constexpr auto kInParallel = QueueActionPosition::IN_PARALLEL;

using enum AnimationTrigger;
constexpr std::array<AnimationTrigger, 65> kAnimations{
    BlockyardHappy,      BlockyardVictory,  BlockyardUnhappy,    BlockyardSurprise,     BlockyardDog,
    BlockyardCat,        BlockyardSneeze,   BlockyardExcited,    BlockyardThinking,     BlockyardBored,
    BlockyardFrustrated, BlockyardChatty,   BlockyardDejected,   BlockyardSleep,        BlockyardReactHappy,
    BlockyardCelebrate,  BlockyardTakaTaka, BlockyardAmazed,     BlockyardCurious,      BlockyardYes,
    BlockyardNo,         BlockyardIDK,      BlockyardConducting, BlockyardDancingMambo, BlockyardFireTruck,
    BlockyardPartyTime,  BlockyardDizzy,    BlockyardDizzyEnd,   Blockyard123Go,        BlockyardWin,
    BlockyardLose,       BlockyardTapCube,  BlockyardGetInPos,   BlockyardIdle,         BlockyardWondering,
    BlockyardWhee1,      BlockyardWhee2,    BlockyardWhee3,      BlockyardWhee4,        BlockyardWhoa,
    BlockyardWhew,       BlockyardStaring,  BlockyardHiccup,     BlockyardHelium,       BlockyardYuck,
    BlockyardEnergyEat,  BlockyardHeadsUp,  BlockyardBlink,      BlockyardSquint1,      BlockyardSquint2,
    BlockyardTwitch,     BlockyardZombie,   BlockyardVampire,    BlockyardGhoul,        BlockyardScaredTumbo,
    BlockyardScaryTumbo, BlockyardCow,      BlockyardRooster,    BlockyardFrog,         BlockyardSheep,
    BlockyardDuck,       BlockyardTiger,    BlockyardElephant,   BlockyardChicken,      BlockyardRattleSnake};

float Clamp(float value, float low, float high) {
    return std::clamp(value, low, high);
}

QString Numbers(std::initializer_list<float> values) {
    QStringList texts;
    for (const float value : values)
        texts << ToText(value);
    return texts.join(" , ");
}

/// By a member's name only, never by its digits.
template <NamedEnum E>
std::optional<E> ParseName(const QString& name, Qt::CaseSensitivity sensitivity) {
    for (const auto& [value, entry] : EnumMembers<E>()) {
        if (QString::fromLatin1(entry.data(), qsizetype(entry.size())).compare(name, sensitivity) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace

bool BlockyardBlockCommands::IsVertical() const {
    return _game._SessionState.GetGrammarMode() == SessionState::GrammarMode::Vertical;
}

void BlockyardBlockCommands::Event(const QString& name, const QString& data) {
    _game._SessionState.ScratchBlockEvent(name, data.isNull() ? LumData() : LumUtil::FormatExtraData(data));
}

void BlockyardBlockCommands::Count() {
    _game._SessionState.InstantScratchBlockEvent();
}

void BlockyardBlockCommands::Answer(InProgressScratchBlock& block) {
    block.AdvanceToNextBlock(true);
}

std::array<bool, 3> BlockyardBlockCommands::IgnoredTracks() const {
    using Track = SessionState::AnimTrack;
    const SessionState& session = _game._SessionState;
    return {!session.IsAnimTrackEnabled(Track::Wheels), !session.IsAnimTrackEnabled(Track::Head),
            !session.IsAnimTrackEnabled(Track::Lift)};
}

const QHash<QString, BlockyardBlockCommands::Family>& BlockyardBlockCommands::Families() {
    using Self = BlockyardBlockCommands;
    static const QHash<QString, Family> kFamilies = [] {
        const std::pair<Family, QStringList> families[] = {
            {&Self::HandleMotion,
             {"tumboVertDrive", "tumboVertDriveWheels", "tumboVertTurn", "tumboVertPathOffset", "tumboVertPathTo",
              "tumboVertHeadAngle", "tumboVertLiftHeight", "tumboVertMoveLift", "tumboVertStopMotor",
              "tumboVertDockWithCubeById"}},
            {&Self::HandleHorizontalMotion,
             {"tumboDriveForward", "tumboDriveForwardFast", "tumboDriveBackward", "tumboDriveBackwardFast",
              "tumboTurnLeft", "tumboTurnRight", "tumboHeadAngle", "tumboForklift", "tumboDockWithCube"}},
            {&Self::HandleAnimation,
             {"tumboPlayAnimation", "tumboVertPlayNamedTriggerAnim", "tumboVertPlayNamedAnim", "tumboSays"}},
            {&Self::HandleSound,
             {"tumboVertPlaySoundEffects", "tumboVertStopSoundEffects", "tumboVertAddNote", "tumboVertClearAllNotes",
              "tumboVertPlayAllNotes"}},
            {&Self::HandleLights,
             {"tumboSetBackpackColor", "tumboVerticalSetBackpackColor", "tumboVertSetCubeLightCorner",
              "tumboVertCubeAnimation"}},
            {&Self::HandleWaiting,
             {"tumboVertEnableAnimationTrack", "tumboVertEnableWaitForActions", "tumboVertWaitForActions",
              "tumboVertCancelActions", "tumboWaitUntilSeeFace", "tumboWaitUntilSeeHappyFace",
              "tumboWaitUntilSeeSadFace", "tumboWaitUntilSeeCube", "tumboWaitForCubeTap"}},
            {&Self::HandleFace,
             {"tumboVertTumboFaceClear", "tumboVertTumboFaceDisplay", "tumboVertTumboFaceSetDrawColor",
              "tumboVertTumboFaceSetTextScale", "tumboVertTumboFaceSetTextAlignment", "tumboVertTumboFaceDrawLine",
              "tumboVertTumboFaceDrawRect", "tumboVertTumboFaceFillRect", "tumboVertTumboFaceDrawCircle",
              "tumboVertTumboFaceFillCircle", "tumboVertTumboFaceDrawText"}},
        };
        QHash<QString, Family> byCommand;
        for (const auto& [family, commands] : families) {
            for (const QString& command : commands)
                byCommand.insert(command, family);
        }
        return byCommand;
    }();
    return kFamilies;
}

QStringList BlockyardBlockCommands::CommandNames() {
    QStringList names = Families().keys();
    names.sort();
    return names;
}

bool BlockyardBlockCommands::HandleFace(const ScratchRequest& request, InProgressScratchBlock& block, IRobot&) {
    if (!HandleDrawOnFaceRequest(request))
        return false;
    Count();
    Answer(block);
    return true;
}

void BlockyardBlockCommands::HandleBlockScratchRequest(const ScratchRequest& request) {
    InProgressScratchBlock* block = InProgressScratchBlockPool::GetInProgressScratchBlock();
    block->Init(request.requestId, &_game, ActionType::Count, 0);
    const RobotPtr robot = RobotEngineManager::Instance() ? RobotEngineManager::Instance()->CurrentRobot() : nullptr;
    if (!robot)
        return Answer(*block);
    const Family family = Families().value(request.command);
    if (!family || !(this->*family)(request, *block, *robot)) {
        block->ReleaseFromPool();
        Lum::Error("HandleBlockScratchRequest.UnknownCommand", "Command = '" + request.command + "'");
        return;
    }
    // Without waiting for actions, a block is answered at once and stays in use until its action ends.
    if (block->HasActiveRequestPromise() && block->MatchesActionType(ActionType::All) &&
        !_game._SessionState.ShouldWaitForActions())
        block->ResolveRequestPromise();
}

IdTag BlockyardBlockCommands::SetHeadAngleLazy(float desiredHeadAngle, const RobotCallback& callback,
                                               QueueActionPosition position, float speed_radPerSec,
                                               float accel_radPerSec2) {
    const RobotPtr robot = RobotEngineManager::Instance()->CurrentRobot();
    if (std::abs(double(desiredHeadAngle) - double(robot->HeadAngle())) <= 0.05)
        return 0;
    return robot->SetHeadAngle(desiredHeadAngle, callback, position, true, speed_radPerSec, accel_radPerSec2);
}

IdTag BlockyardBlockCommands::SetLiftHeightLazy(float desiredHeightFactor, const RobotCallback& callback,
                                                QueueActionPosition position, float speed_radPerSec,
                                                float accel_radPerSec2) {
    const RobotPtr robot = RobotEngineManager::Instance()->CurrentRobot();
    if (std::abs(double(desiredHeightFactor) - double(robot->LiftHeightFactor())) <= 0.05)
        return 0;
    return robot->SetLiftHeight(desiredHeightFactor, callback, position, speed_radPerSec, accel_radPerSec2);
}

// Vertical motion: in parallel with what runs, after stopping earlier blocks of the same kind.
bool BlockyardBlockCommands::HandleMotion(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
    if (c == "tumboVertDrive") {
        const float distance = Clamp(r.argFloat, -BlockyardGame::kMaxDistanceClamp, BlockyardGame::kMaxDistanceClamp);
        const float speed = Clamp(r.argFloat2, BlockyardGame::kMinSpeedClamp, BlockyardGame::kMaxSpeedClamp);
        Pool::CancelActionsOfType(ActionType::Drive);
        robot.DriveWheels(0, 0);
        block.SetActionData(ActionType::Drive, robot.DriveStraightAction(speed, distance, false, advance, kInParallel));
        Event(c, Numbers({distance, speed}));
    } else if (c == "tumboVertDriveWheels") {
        Count();
        Pool::CancelActionsOfType(ActionType::Drive);
        robot.DriveWheels(Clamp(r.argFloat, -BlockyardGame::kMaxSpeedClamp, BlockyardGame::kMaxSpeedClamp),
                          Clamp(r.argFloat2, -BlockyardGame::kMaxSpeedClamp, BlockyardGame::kMaxSpeedClamp));
        Answer(block);
    } else if (c == "tumboVertTurn") {
        const float angle = Clamp(r.argFloat, -BlockyardGame::kMaxAngleClamp, BlockyardGame::kMaxAngleClamp);
        const float speed =
            Clamp(r.argFloat2, BlockyardGame::kMinAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp);
        Pool::CancelActionsOfType(ActionType::Drive);
        robot.DriveWheels(0, 0);
        const float tolerance = std::abs(angle) > 25 ? 0.17453292f : 0.08726646f;
        block.SetActionData(ActionType::Drive,
                            robot.TurnInPlace(-angle * kDegToRad, speed * kDegToRad, 0, tolerance,
                                              {&block, &InProgressScratchBlock::CompletedTurn}, kInParallel));
        Event(c, Numbers({angle, speed}));
    } else if (c == "tumboVertPathOffset" || c == "tumboVertPathTo") {
        const float x = Clamp(r.argFloat, -BlockyardGame::kMaxDistanceClamp, BlockyardGame::kMaxDistanceClamp);
        const float y = -Clamp(r.argFloat2, -BlockyardGame::kMaxDistanceClamp, BlockyardGame::kMaxDistanceClamp);
        const float angle =
            Clamp(r.argFloat3, -BlockyardGame::kMaxAngleClamp, BlockyardGame::kMaxAngleClamp) * kDegToRad;
        float targetX = x, targetY = y, targetAngle = -angle;
        if (c == "tumboVertPathOffset") {
            const float t = robot.PoseAngle();
            const QVector3D position = robot.WorldPosition();
            targetX = position.x() + x * std::cos(t) - y * std::sin(t);
            targetY = position.y() + x * std::sin(t) + y * std::cos(t);
            targetAngle = t - angle;
        }
        Pool::CancelActionsOfType(ActionType::Drive);
        robot.DriveWheels(0, 0);
        block.SetActionData(ActionType::Drive,
                            robot.GotoPose(targetX, targetY, targetAngle, false, false, advance, kInParallel));
        Event(c, c == "tumboVertPathOffset" ? Numbers({x, y, angle}) : Numbers({targetX, targetY, targetAngle}));
    } else if (c == "tumboVertHeadAngle") {
        const float angle = Clamp(r.argFloat, -25, 45) * kDegToRad;
        const float speed =
            Clamp(r.argFloat2, BlockyardGame::kMinAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp) * kDegToRad;
        Pool::CancelActionsOfType(ActionType::Head);
        robot.DriveHead(0);
        Event(c, Numbers({angle, speed}));
        if (const IdTag tag = SetHeadAngleLazy(angle, advance, kInParallel, speed, -1))
            block.SetActionData(ActionType::Head, tag);
        else
            Answer(block);
    } else if (c == "tumboVertLiftHeight") {
        const float height = Clamp(r.argFloat, 0, 100) * 0.01f;
        const float speed =
            Clamp(r.argFloat2, BlockyardGame::kMinAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp) * kDegToRad;
        Pool::CancelActionsOfType(ActionType::Lift);
        robot.MoveLift(0);
        Event(c, Numbers({height, speed}));
        if (const IdTag tag = SetLiftHeightLazy(height, advance, kInParallel, speed, -1))
            block.SetActionData(ActionType::Lift, tag);
        else
            Answer(block);
    } else if (c == "tumboVertMoveLift") {
        Count();
        Pool::CancelActionsOfType(ActionType::Lift);
        robot.MoveLift(Clamp(r.argFloat, -BlockyardGame::kMaxAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp) *
                       kDegToRad);
        Answer(block);
    } else if (c == "tumboVertStopMotor") {
        Count();
        const QString part = r.ArgString();
        if (part == "wheels") {
            Pool::CancelActionsOfType(ActionType::Drive);
            robot.DriveWheels(0, 0);
        } else if (part == "head") {
            Pool::CancelActionsOfType(ActionType::Head);
            robot.DriveHead(0);
        } else if (part == "lift") {
            Pool::CancelActionsOfType(ActionType::Lift);
            robot.MoveLift(0);
        } else if (part == "all") {
            Pool::CancelActionsOfType(ActionType::All);
            robot.StopAllMotors();
        }
        Answer(block);
    } else if (c == "tumboVertDockWithCubeById") {
        Event(c);
        const LightCubePtr cube = robot.GetLightCubeWithObjectType(GetLightCubeIdFromIndex(r.argUInt));
        Pool::CancelActionsOfType(ActionType::Drive);
        robot.DriveWheels(0, 0);
        if (cube) {
            block.SetActionData(ActionType::Drive, robot.AlignWithObject(cube, 0, advance, false, true, 0,
                                                                         AlignmentType::LIFT_PLATE, kInParallel, 2));
        } else {
            Lum::Warn("DockWithCube.NoCube", QString("CubeId: %1").arg(r.argUInt));
            Answer(block);
        }
    } else {
        return false;
    }
    return true;
}

// Horizontal motion: at once, stopping nothing.
bool BlockyardBlockCommands::HandleHorizontalMotion(const ScratchRequest& r, InProgressScratchBlock& block,
                                                    IRobot& robot) {
    const QString& c = r.command;
    const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
    const bool fast = c.endsWith("Fast");
    const float speed = fast ? BlockyardGame::kFastDriveSpeed_mmps : BlockyardGame::kNormalDriveSpeed_mmps;
    if (c == "tumboDriveForward" || c == "tumboDriveForwardFast" || c == "tumboDriveBackward" ||
        c == "tumboDriveBackwardFast") {
        const float distance = r.argFloat * BlockyardGame::kDriveDist_mm;
        const bool backward = c.startsWith("tumboDriveBackward");
        block.SetActionData(ActionType::Drive,
                            robot.DriveStraightAction(speed, backward ? -distance : distance, false, advance, kNow));
        Event(c, ToText(distance));
    } else if (c == "tumboTurnLeft" || c == "tumboTurnRight") {
        const float angle = c == "tumboTurnLeft" ? BlockyardGame::kTurnAngle : -BlockyardGame::kTurnAngle;
        block.SetActionData(ActionType::Drive,
                            robot.TurnInPlace(angle, 0, 0, BlockyardGame::kToleranceAngle,
                                              {&block, &InProgressScratchBlock::CompletedTurn}, kNow));
        Event(c, ToText(angle));
    } else if (c == "tumboHeadAngle") {
        const QString where = r.ArgString();
        const float factor = where == "low" ? -0.65f : where == "high" ? 0.95f : 0.15f;
        const float angle = TumboUtil::HeadAngleFactorToRadians(factor, false);
        Event(c, ToText(angle * 57.29578f));
        if (const IdTag tag = SetHeadAngleLazy(angle, advance, kNow, -1, -1))
            block.SetActionData(ActionType::Head, tag);
        else
            Answer(block);
    } else if (c == "tumboForklift") {
        const QString where = r.ArgString();
        const float height = where == "low" ? 0.0f : where == "high" ? 1.0f : 0.5f;
        Event(c, ToText(height));
        if (const IdTag tag = SetLiftHeightLazy(height, advance, kNow, BlockyardGame::kLiftSpeed_rps, -1))
            block.SetActionData(ActionType::Lift, tag);
        else
            Answer(block);
    } else if (c == "tumboDockWithCube") {
        Event(c);
        const RobotCallback dock{&block, &InProgressScratchBlock::DockWithCube};
        IdTag tag = SetHeadAngleLazy(TumboUtil::HeadAngleFactorToRadians(-0.65f, false), dock, kNow, -1, -1);
        if (tag == 0)
            tag = robot.WaitAction(0.01f, dock, kNow);
        block.SetActionData(ActionType::Drive, tag);
    } else {
        return false;
    }
    return true;
}

bool BlockyardBlockCommands::HandleAnimation(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    const auto [ignoreBody, ignoreHead, ignoreLift] = IgnoredTracks();
    const RobotCallback vertical{&block, &InProgressScratchBlock::VerticalOnAnimationComplete};
    if (c == "tumboPlayAnimation") {
        const AnimationTrigger trigger = GetAnimationTriggerForScratchIndex(r.argInt, IsVertical());
        RobotCallback handler{&block, &InProgressScratchBlock::NeutralFaceThenAdvanceToNextBlock};
        QueueActionPosition position = kNow;
        if (IsVertical()) {
            Pool::CancelActionsOfType(ActionType::Anim);
            Pool::CancelActionsOfType(ActionType::Say);
            handler = vertical;
            position = kInParallel;
        }
        if (trigger == AnimationTrigger::Count) {
            Count();
            Answer(block);
            return true;
        }
        block.SetActionData(ActionType::Anim, robot.SendAnimationTrigger(trigger, handler, position, true, ignoreBody,
                                                                         ignoreHead, ignoreLift, 1));
        _game._RequiresResetToNeutralFace = true;
        Event(r.argInt == 0 ? "tumboPlayAnimationMystery" : "tumboPlayAnimation", EnumName(trigger));
    } else if (c == "tumboVertPlayNamedTriggerAnim") {
        Pool::CancelActionsOfType(ActionType::Anim);
        Pool::CancelActionsOfType(ActionType::Say);
        const std::optional<AnimationTrigger> trigger = ParseName<AnimationTrigger>(r.ArgString(), Qt::CaseSensitive);
        if (!trigger) {
            Lum::Warn("Blockyard.InvalidTrigger", "Failed to convert '" +
                                                      PrivacyGuard::HidePersonallyIdentifiableInfo(r.ArgString()) +
                                                      "' to AnimationTrigger");
            Answer(block);
            return true;
        }
        block.SetActionData(ActionType::Anim, robot.SendAnimationTrigger(*trigger, vertical, kInParallel, true,
                                                                         ignoreBody, ignoreHead, ignoreLift, 1));
        _game._RequiresResetToNeutralFace = true;
        Event(c, EnumName(*trigger));
    } else if (c == "tumboVertPlayNamedAnim") {
        Pool::CancelActionsOfType(ActionType::Anim);
        Pool::CancelActionsOfType(ActionType::Say);
        Event(c);
        if (r.ArgString().toUtf8().size() > 255) {
            Lum::Error("Blockyard.PlayNamedAnim.TooLong", "The animation's name is longer than 255 bytes");
            Answer(block);
            return true;
        }
        const PlayAnimation animation(1, r.ArgString().toStdString(), ignoreBody, ignoreHead, ignoreLift);
        block.SetActionData(ActionType::Anim, robot.SendQueueSingleAction(animation, vertical, kInParallel, 0));
        _game._RequiresResetToNeutralFace = true;
    } else if (c == "tumboSays") {
        QueueActionPosition position = kNow;
        if (IsVertical()) {
            Pool::CancelActionsOfType(ActionType::Anim);
            Pool::CancelActionsOfType(ActionType::Say);
            position = kInParallel;
        }
        const QString text = RemoveUnsupportedCharsAndTrim(r.ArgString());
        const BadWordsFilterManager* filter = BadWordsFilterManager::Instance();
        const bool bad = !r.argBool && filter && filter->Contains(text);
        const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
        const IdTag tag =
            bad ? robot.SendAnimationTrigger(AnimationTrigger::TumboSaysBadWord, advance, position, true, false, false,
                                             false, 1)
                : robot.SayTextWithEvent(text, AnimationTrigger::Count, SayTextIntent::Text, false, advance, position);
        Event(c, bad ? "True" : "False");
        if (tag == 0) {
            Lum::Warn("BlockyardGame.tumboSays", "Unable to perform action");
            Answer(block);
        } else {
            block.SetActionData(ActionType::Say, tag);
        }
    } else {
        return false;
    }
    return true;
}

bool BlockyardBlockCommands::HandleSound(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    if (c == "tumboVertPlaySoundEffects") {
        const BlockyardSound event = BlockyardSounds::GetAudioEvent(r.argInt, true);
        const QString name = c + (r.argBool ? "AndWait" : "");
        if (event == BlockyardSound::Invalid) {
            Lum::Info("Blockyard.BadSoundIndex", QString("index = %1").arg(r.argInt));
            Answer(block);
            Event(name + ".error", QString::number(r.argInt));
            return true;
        }
        Event(name, EnumName(event));
        if (BlockyardSounds::IsOrchestraPlayEvent(event) && !_game._IsOrchestraPlaying) {
            Lum::Info("Blockyard.Orchestra.Start", "Playing Init event");
            GameAudioClient::PostBlockyardEvent(BlockyardSound::Music_Tiny_Orchestra_Init);
            _game._IsOrchestraPlaying = true;
        }
        CallbackHandler handler;
        if (r.argBool)
            handler = {&block, &InProgressScratchBlock::AudioPlaySoundCompleted};
        const std::uint16_t playId = GameAudioClient::PostBlockyardEvent(
            event, r.argBool ? AudioCallbackFlag::EventComplete : AudioCallbackFlag::EventNone, handler);
        Lum::Info("Blockyard.Audio.PlayAudioEvent",
                  QString("Posting Audio event=%1 playID=%2").arg(EnumName(event)).arg(playId));
        if (r.argBool)
            block.SetAudioPlayID(playId);
        else
            Answer(block);
    } else if (c == "tumboVertStopSoundEffects") {
        Count();
        const BlockyardSound event = BlockyardSounds::GetAudioEvent(r.argInt, false);
        if (event != BlockyardSound::Invalid) {
            GameAudioClient::PostBlockyardEvent(event, AudioCallbackFlag::EventComplete, {&_game, [] {}});
            Lum::Info("Blockyard.Audio.StopSoundEffect", "Posting Audio event=" + EnumName(event));
        } else {
            Lum::Info("Blockyard.BadSoundIndex", QString("index = %1").arg(r.argInt));
        }
        Answer(block);
    } else if (c == "tumboVertAddNote") {
        Count();
        const auto type = static_cast<SongNoteType>(std::uint8_t(r.argUInt));
        const auto duration = static_cast<SongNoteDuration>(std::uint8_t(r.argUInt2));
        Lum::Info("Blockyard.Audio.AddNote",
                  QString("Adding note of type %1 and duration %2").arg(EnumName(type), EnumName(duration)));
        _game._SongNotes.emplace_back(std::uint8_t(r.argUInt), std::uint8_t(r.argUInt2));
        Answer(block);
    } else if (c == "tumboVertClearAllNotes") {
        Count();
        Lum::Info("Blockyard.Audio.ClearAllNotes", "Clearing all notes");
        _game._SongNotes.clear();
        Answer(block);
    } else if (c == "tumboVertPlayAllNotes") {
        Lum::Info("Blockyard.Audio.AddNote", QString("Playing all %1 notes").arg(_game._SongNotes.size()));
        if (_game._SongNotes.size() > 255) {
            Lum::Error("Blockyard.PlayAllNotes.TooMany", "A song holds at most 255 notes");
            Answer(block);
            return true;
        }
        std::vector<SongNote> notes;
        for (const auto& [type, duration] : _game._SongNotes)
            notes.emplace_back(static_cast<SongNoteType>(type), static_cast<SongNoteDuration>(duration));
        if (RobotEngineManager* link = RobotEngineManager::Instance()) {
            link->Message().SetReplaceNotesInSong(ReplaceNotesInSong(notes));
            link->SendMessage();
        }
        Pool::CancelActionsOfType(ActionType::Anim);
        Pool::CancelActionsOfType(ActionType::Say);
        Event(c);
        const auto [ignoreBody, ignoreHead, ignoreLift] = IgnoredTracks();
        const PlayAnimation animation(1, "tumbo_sings_custom", ignoreBody, ignoreHead, ignoreLift);
        block.SetActionData(ActionType::Anim,
                            robot.SendQueueSingleAction(animation,
                                                        {&block, &InProgressScratchBlock::VerticalOnAnimationComplete},
                                                        kInParallel, 0));
        _game._RequiresResetToNeutralFace = true;
    } else {
        return false;
    }
    return true;
}

bool BlockyardBlockCommands::HandleLights(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const QString& c = r.command;
    if (c == "tumboSetBackpackColor") {
        robot.SetAllBackpackBarLED(r.argUInt);
        Event(c, r.ArgString());
        Answer(block);
    } else if (c == "tumboVerticalSetBackpackColor") {
        Count();
        robot.SetAllBackpackBarLED(r.argUInt);
        Answer(block);
    } else if (c == "tumboVertSetCubeLightCorner") {
        Count();
        const LightCubePtr cube = robot.GetLightCubeWithObjectType(GetLightCubeIdFromIndex(r.argUInt2));
        // Three cubes of four lights, and 4 for all of a cube's: any other number changes nothing.
        if (!cube) {
            Lum::Error("Blockyard.NullCube", QString("No connected cube with index %1").arg(r.argUInt2));
        } else if (r.argUInt2 >= 1 && r.argUInt2 <= 3 && r.argUInt3 <= 4) {
            BlockyardGame::CubeColors& colors = _game._CubeLightColors[r.argUInt2 - 1];
            const Color color = TumboPalette::UIntToColor(r.argUInt);
            if (r.argUInt3 == 4)
                colors.SetAll(color);
            else
                colors.SetColor(color, int(r.argUInt3));
            cube->SetLEDs(std::span<const Color>(colors.Colors));
        }
        Answer(block);
    } else if (c == "tumboVertCubeAnimation") {
        const LightCubePtr cube = robot.GetLightCubeWithObjectType(GetLightCubeIdFromIndex(r.argUInt2));
        if (!cube) {
            Lum::Info("Blockyard.NullCube", QString("No connected cube with index %1").arg(r.argUInt2));
            Answer(block);
            return true;
        }
        cube->SetLEDsOff();
        const Color color = TumboPalette::UIntToColor(r.argUInt);
        const QString kind = r.ArgString();
        if (kind == "spin")
            _game.StartCycleCube(cube->ID(), {color, Color::Black(), Color::Black(), Color::Black()}, 0.05f);
        else if (kind == "blink")
            cube->SetFlashingLEDs(color, 100, 100, 0);
        Event(c, kind == "spin" || kind == "blink" ? kind : "invalid");
        Answer(block);
    } else {
        return false;
    }
    return true;
}

bool BlockyardBlockCommands::HandleWaiting(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const QString& c = r.command;
    RobotEngineManager* link = RobotEngineManager::Instance();
    if (c == "tumboVertEnableAnimationTrack") {
        Count();
        if (const auto track = ParseName<SessionState::AnimTrack>(r.ArgString(), Qt::CaseInsensitive))
            _game._SessionState.SetIsAnimTrackEnabled(*track, r.argBool);
        else
            Lum::Error("Blockyard.EnableAnimTrack.BadAnimTrack",
                       "Unknown track name '" + PrivacyGuard::HidePersonallyIdentifiableInfo(r.ArgString()) + "'");
        Answer(block);
    } else if (c == "tumboVertEnableWaitForActions") {
        Count();
        _game._SessionState.SetShouldWaitForActions(r.argBool);
        Answer(block);
    } else if (c == "tumboVertWaitForActions" || c == "tumboVertCancelActions") {
        Count();
        const auto kind = ParseName<ActionType>(r.ArgString(), Qt::CaseInsensitive);
        if (!kind) {
            Lum::Error("Blockyard.WaitForActions.BadActionType",
                       "Unknown Action Type '" + PrivacyGuard::HidePersonallyIdentifiableInfo(r.ArgString()) + "'");
            Answer(block);
        } else if (*kind == ActionType::Count) {
            Answer(block);
        } else if (c == "tumboVertWaitForActions") {
            block.SetWaitOnAction(*kind);
        } else {
            InProgressScratchBlockPool::CancelActionsOfType(*kind);
            Answer(block);
        }
    } else if (c == "tumboWaitUntilSeeFace") {
        Event(c);
        link->AddCallback<RobotObservedFace>({&block, &InProgressScratchBlock::RobotObservedFace});
    } else if (c == "tumboWaitUntilSeeHappyFace") {
        Event(c);
        robot.SetVisionMode(VisionMode::EstimatingFacialExpression, true);
        link->AddCallback<RobotObservedFace>({&block, &InProgressScratchBlock::RobotObservedHappyFace});
    } else if (c == "tumboWaitUntilSeeSadFace") {
        Event(c);
        robot.SetVisionMode(VisionMode::EstimatingFacialExpression, true);
        link->AddCallback<RobotObservedFace>({&block, &InProgressScratchBlock::RobotObservedSadFace});
    } else if (c == "tumboWaitUntilSeeCube") {
        Event(c);
        link->AddCallback<RobotObservedObject>({&block, &InProgressScratchBlock::RobotObservedObject});
    } else if (c == "tumboWaitForCubeTap") {
        Event(c);
        LightCube::TappedAction += {&block, &InProgressScratchBlock::CubeTapped};
    } else {
        return false;
    }
    return true;
}

bool BlockyardBlockCommands::HandleDrawOnFaceRequest(const ScratchRequest& r) {
    using AlignX = SessionState::AlignmentX;
    using AlignY = SessionState::AlignmentY;
    BlockyardTumboFaceDisplay& face = _game._TumboFaceDisplay;
    SessionState::ProgramState& program = _game._SessionState.GetProgramState();
    const std::uint8_t color = program.GetDrawColor();
    const QString& c = r.command;
    if (c == "tumboVertTumboFaceClear")
        face.ClearScreen(0);
    else if (c == "tumboVertTumboFaceDisplay")
        face.Display();
    else if (c == "tumboVertTumboFaceSetDrawColor")
        program.SetDrawColor(r.argBool ? 1 : 0);
    else if (c == "tumboVertTumboFaceSetTextScale")
        program.SetDrawTextScale(r.argFloat < 0 ? 0 : std::min(r.argFloat, 10000.0f) * 0.01f);
    else if (c == "tumboVertTumboFaceSetTextAlignment")
        program.SetDrawTextAlignment(static_cast<AlignX>(r.argUInt), static_cast<AlignY>(r.argUInt2));
    else if (c == "tumboVertTumboFaceDrawLine")
        face.DrawLine(r.argFloat, r.argFloat2, r.argFloat3, r.argFloat4, color);
    else if (c == "tumboVertTumboFaceDrawRect")
        face.DrawRect(r.argFloat, r.argFloat2, r.argFloat3, r.argFloat4, color);
    else if (c == "tumboVertTumboFaceFillRect")
        face.FillRect(r.argFloat, r.argFloat2, r.argFloat3, r.argFloat4, color);
    else if (c == "tumboVertTumboFaceDrawCircle")
        face.DrawCircle(r.argFloat, r.argFloat2, r.argFloat3, color);
    else if (c == "tumboVertTumboFaceFillCircle")
        face.FillCircle(r.argFloat, r.argFloat2, r.argFloat3, color);
    else if (c == "tumboVertTumboFaceDrawText")
        face.DrawText(r.argFloat, r.argFloat2, program.GetDrawTextScale(), program.GetDrawTextAlignmentX(),
                      program.GetDrawTextAlignmentY(), r.ArgString(), color);
    else
        return false;
    return true;
}

AnimationTrigger BlockyardBlockCommands::GetAnimationTriggerForScratchIndex(int index, bool isVertical) {
    if (index == 0)
        index = Random::Range(1, (isVertical ? 33 : 13) + 1);
    if (index >= 1 && index <= int(kAnimations.size()))
        return kAnimations[std::size_t(index - 1)];
    Lum::Info("Blockyard.BadAnimIndex", QString("Index = %1").arg(index));
    return AnimationTrigger::Count;
}

ObjectType BlockyardBlockCommands::GetLightCubeIdFromIndex(std::uint32_t cubeIndex) {
    switch (cubeIndex) {
    case 1:
        return ObjectType::Block_LIGHTCUBE1;
    case 2:
        return ObjectType::Block_LIGHTCUBE2;
    case 3:
        return ObjectType::Block_LIGHTCUBE3;
    default:
        Lum::Info("Blockyard.BadCubeIndex", QString("cubeIndex: %1").arg(cubeIndex));
        return ObjectType::UnknownObject;
    }
}

QString BlockyardBlockCommands::RemoveUnsupportedChars(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (TumboInputFilter::IsValidInput(c, true, true))
            kept += c;
    }
    return kept;
}

QString BlockyardBlockCommands::RemoveUnsupportedCharsAndTrim(const QString& text) {
    return TextToSpeech::Trim(RemoveUnsupportedChars(text));
}

} // namespace Quor::Tumbo
