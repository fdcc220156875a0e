#include "blocks/commands/BlockyardBlockCommands.h"

#include "blocks/game/BlockyardGame.h"
#include "blocks/protocol/BlockyardCubeNumbers.h"
#include "blocks/sounds/BlockyardSounds.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "engine/localization/PrivacyGuard.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/VisionReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "platform/graphics/TumboPalette.h"
#include "platform/math/Math.h"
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

/// The face's commands: each draws on the face's buffer, or sets how the next drawing is made, in the pen's colour.
struct FaceCommand {
    const char* name;
    void (*draw)(BlockyardTumboFaceDisplay& face, SessionState::ProgramState& program, const ScratchRequest& r,
                 std::uint8_t color);
};
using AlignX = SessionState::AlignmentX;
using AlignY = SessionState::AlignmentY;
const FaceCommand kFaceCommands[] = {
    {"tumboVertTumboFaceClear", [](auto& face, auto&, const auto&, auto) { face.ClearScreen(0); }},
    {"tumboVertTumboFaceDisplay", [](auto& face, auto&, const auto&, auto) { face.Display(); }},
    {"tumboVertTumboFaceSetDrawColor",
     [](auto&, auto& program, const auto& r, auto) { program.SetDrawColor(r.argBool ? 1 : 0); }},
    {"tumboVertTumboFaceSetTextScale",
     [](auto&, auto& program, const auto& r, auto) {
         program.SetDrawTextScale(r.argFloat < 0 ? 0 : std::min(r.argFloat, 10000.0f) * 0.01f);
     }},
    {"tumboVertTumboFaceSetTextAlignment",
     [](auto&, auto& program, const auto& r, auto) {
         program.SetDrawTextAlignment(static_cast<AlignX>(r.argUInt), static_cast<AlignY>(r.argUInt2));
     }},
    {"tumboVertTumboFaceDrawLine",
     [](auto& face, auto&, const auto& r, auto color) {
         face.DrawLine(r.argFloat, r.argFloat2, r.argFloat3, r.argFloat4, color);
     }},
    {"tumboVertTumboFaceDrawRect",
     [](auto& face, auto&, const auto& r, auto color) {
         face.DrawRect(r.argFloat, r.argFloat2, r.argFloat3, r.argFloat4, color);
     }},
    {"tumboVertTumboFaceFillRect",
     [](auto& face, auto&, const auto& r, auto color) {
         face.FillRect(r.argFloat, r.argFloat2, r.argFloat3, r.argFloat4, color);
     }},
    {"tumboVertTumboFaceDrawCircle", [](auto& face, auto&, const auto& r,
                                        auto color) { face.DrawCircle(r.argFloat, r.argFloat2, r.argFloat3, color); }},
    {"tumboVertTumboFaceFillCircle", [](auto& face, auto&, const auto& r,
                                        auto color) { face.FillCircle(r.argFloat, r.argFloat2, r.argFloat3, color); }},
    {"tumboVertTumboFaceDrawText",
     [](auto& face, auto& program, const auto& r, auto color) {
         face.DrawText(r.argFloat, r.argFloat2, program.GetDrawTextScale(), program.GetDrawTextAlignmentX(),
                       program.GetDrawTextAlignmentY(), r.ArgString(), color);
     }},
};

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

const QHash<QString, BlockyardBlockCommands::Handler>& BlockyardBlockCommands::Handlers() {
    using Self = BlockyardBlockCommands;
    static const QHash<QString, Handler> kHandlers = [] {
        QHash<QString, Handler> handlers{
            {"tumboVertDrive", &Self::VertDrive},
            {"tumboVertDriveWheels", &Self::VertDriveWheels},
            {"tumboVertTurn", &Self::VertTurn},
            {"tumboVertPathOffset", &Self::VertPath},
            {"tumboVertPathTo", &Self::VertPath},
            {"tumboVertHeadAngle", &Self::VertHeadAngle},
            {"tumboVertLiftHeight", &Self::VertLiftHeight},
            {"tumboVertMoveLift", &Self::VertMoveLift},
            {"tumboVertStopMotor", &Self::VertStopMotor},
            {"tumboVertDockWithCubeById", &Self::VertDockWithCubeById},
            {"tumboDriveForward", &Self::Drive},
            {"tumboDriveForwardFast", &Self::Drive},
            {"tumboDriveBackward", &Self::Drive},
            {"tumboDriveBackwardFast", &Self::Drive},
            {"tumboTurnLeft", &Self::Turn},
            {"tumboTurnRight", &Self::Turn},
            {"tumboHeadAngle", &Self::HeadAngle},
            {"tumboForklift", &Self::Forklift},
            {"tumboDockWithCube", &Self::DockWithCube},
            {"tumboPlayAnimation", &Self::PlayAnimationOfIndex},
            {"tumboVertPlayNamedTriggerAnim", &Self::VertPlayNamedTriggerAnim},
            {"tumboVertPlayNamedAnim", &Self::VertPlayNamedAnim},
            {"tumboSays", &Self::Says},
            {"tumboVertPlaySoundEffects", &Self::VertPlaySoundEffects},
            {"tumboVertStopSoundEffects", &Self::VertStopSoundEffects},
            {"tumboVertAddNote", &Self::VertAddNote},
            {"tumboVertClearAllNotes", &Self::VertClearAllNotes},
            {"tumboVertPlayAllNotes", &Self::VertPlayAllNotes},
            {"tumboSetBackpackColor", &Self::SetBackpackColor},
            {"tumboVerticalSetBackpackColor", &Self::VerticalSetBackpackColor},
            {"tumboVertSetCubeLightCorner", &Self::VertSetCubeLightCorner},
            {"tumboVertCubeAnimation", &Self::VertCubeAnimation},
            {"tumboVertEnableAnimationTrack", &Self::VertEnableAnimationTrack},
            {"tumboVertEnableWaitForActions", &Self::VertEnableWaitForActions},
            {"tumboVertWaitForActions", &Self::VertWaitOrCancelActions},
            {"tumboVertCancelActions", &Self::VertWaitOrCancelActions},
            {"tumboWaitUntilSeeFace", &Self::WaitUntilSeeFace},
            {"tumboWaitUntilSeeHappyFace", &Self::WaitUntilSeeHappyFace},
            {"tumboWaitUntilSeeSadFace", &Self::WaitUntilSeeSadFace},
            {"tumboWaitUntilSeeCube", &Self::WaitUntilSeeCube},
            {"tumboWaitForCubeTap", &Self::WaitForCubeTap},
        };
        for (const FaceCommand& face : kFaceCommands)
            handlers.insert(face.name, &Self::Face);
        return handlers;
    }();
    return kHandlers;
}

QStringList BlockyardBlockCommands::CommandNames() {
    QStringList names = Handlers().keys();
    names.sort();
    return names;
}

void BlockyardBlockCommands::Face(const ScratchRequest& request, InProgressScratchBlock& block, IRobot&) {
    HandleDrawOnFaceRequest(request);
    Count();
    Answer(block);
}

void BlockyardBlockCommands::HandleBlockScratchRequest(const ScratchRequest& request) {
    InProgressScratchBlock* block = InProgressScratchBlockPool::GetInProgressScratchBlock();
    block->Init(request.requestId, &_game, ActionType::Count, 0);
    const RobotPtr robot = RobotEngineManager::Instance() ? RobotEngineManager::Instance()->CurrentRobot() : nullptr;
    if (!robot)
        return Answer(*block);
    const Handler handler = Handlers().value(request.command);
    if (!handler) {
        block->ReleaseFromPool();
        Lum::Error("HandleBlockScratchRequest.UnknownCommand", "Command = '" + request.command + "'");
        return;
    }
    (this->*handler)(request, *block, *robot);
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
void BlockyardBlockCommands::VertDrive(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
    const float distance = Clamp(r.argFloat, -BlockyardGame::kMaxDistanceClamp, BlockyardGame::kMaxDistanceClamp);
    const float speed = Clamp(r.argFloat2, BlockyardGame::kMinSpeedClamp, BlockyardGame::kMaxSpeedClamp);
    Pool::CancelActionsOfType(ActionType::Drive);
    robot.DriveWheels(0, 0);
    block.SetActionData(ActionType::Drive, robot.DriveStraightAction(speed, distance, false, advance, kInParallel));
    Event(c, Numbers({distance, speed}));
}

void BlockyardBlockCommands::VertDriveWheels(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    Count();
    Pool::CancelActionsOfType(ActionType::Drive);
    robot.DriveWheels(Clamp(r.argFloat, -BlockyardGame::kMaxSpeedClamp, BlockyardGame::kMaxSpeedClamp),
                      Clamp(r.argFloat2, -BlockyardGame::kMaxSpeedClamp, BlockyardGame::kMaxSpeedClamp));
    Answer(block);
}

void BlockyardBlockCommands::VertTurn(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    const float angle = Clamp(r.argFloat, -BlockyardGame::kMaxAngleClamp, BlockyardGame::kMaxAngleClamp);
    const float speed = Clamp(r.argFloat2, BlockyardGame::kMinAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp);
    Pool::CancelActionsOfType(ActionType::Drive);
    robot.DriveWheels(0, 0);
    const float tolerance = std::abs(angle) > 25 ? 0.17453292f : 0.08726646f;
    block.SetActionData(ActionType::Drive,
                        robot.TurnInPlace(-angle * Math::kDegToRad, speed * Math::kDegToRad, 0, tolerance,
                                          {&block, &InProgressScratchBlock::CompletedTurn}, kInParallel));
    Event(c, Numbers({angle, speed}));
}

void BlockyardBlockCommands::VertPath(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
    const float x = Clamp(r.argFloat, -BlockyardGame::kMaxDistanceClamp, BlockyardGame::kMaxDistanceClamp);
    const float y = -Clamp(r.argFloat2, -BlockyardGame::kMaxDistanceClamp, BlockyardGame::kMaxDistanceClamp);
    const float angle =
        Clamp(r.argFloat3, -BlockyardGame::kMaxAngleClamp, BlockyardGame::kMaxAngleClamp) * Math::kDegToRad;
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
}

void BlockyardBlockCommands::VertHeadAngle(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
    const float angle = Clamp(r.argFloat, -25, 45) * Math::kDegToRad;
    const float speed = Clamp(r.argFloat2, BlockyardGame::kMinAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp) *
                        Math::kDegToRad;
    Pool::CancelActionsOfType(ActionType::Head);
    robot.DriveHead(0);
    Event(c, Numbers({angle, speed}));
    if (const IdTag tag = SetHeadAngleLazy(angle, advance, kInParallel, speed, -1))
        block.SetActionData(ActionType::Head, tag);
    else
        Answer(block);
}

void BlockyardBlockCommands::VertLiftHeight(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
    const float height = Clamp(r.argFloat, 0, 100) * 0.01f;
    const float speed = Clamp(r.argFloat2, BlockyardGame::kMinAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp) *
                        Math::kDegToRad;
    Pool::CancelActionsOfType(ActionType::Lift);
    robot.MoveLift(0);
    Event(c, Numbers({height, speed}));
    if (const IdTag tag = SetLiftHeightLazy(height, advance, kInParallel, speed, -1))
        block.SetActionData(ActionType::Lift, tag);
    else
        Answer(block);
}

void BlockyardBlockCommands::VertMoveLift(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    Count();
    Pool::CancelActionsOfType(ActionType::Lift);
    robot.MoveLift(Clamp(r.argFloat, -BlockyardGame::kMaxAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp) *
                   Math::kDegToRad);
    Answer(block);
}

void BlockyardBlockCommands::VertStopMotor(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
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
}

void BlockyardBlockCommands::VertDockWithCubeById(const ScratchRequest& r, InProgressScratchBlock& block,
                                                  IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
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
}

// Horizontal motion: at once, stopping nothing.
void BlockyardBlockCommands::Drive(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const QString& c = r.command;
    const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
    const bool fast = c.endsWith("Fast");
    const float speed = fast ? BlockyardGame::kFastDriveSpeed_mmps : BlockyardGame::kNormalDriveSpeed_mmps;
    const float distance = r.argFloat * BlockyardGame::kDriveDist_mm;
    const bool backward = c.startsWith("tumboDriveBackward");
    block.SetActionData(ActionType::Drive,
                        robot.DriveStraightAction(speed, backward ? -distance : distance, false, advance, kNow));
    Event(c, ToText(distance));
}

void BlockyardBlockCommands::Turn(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const QString& c = r.command;
    const float angle = c == "tumboTurnLeft" ? BlockyardGame::kTurnAngle : -BlockyardGame::kTurnAngle;
    block.SetActionData(ActionType::Drive, robot.TurnInPlace(angle, 0, 0, BlockyardGame::kToleranceAngle,
                                                             {&block, &InProgressScratchBlock::CompletedTurn}, kNow));
    Event(c, ToText(angle));
}

void BlockyardBlockCommands::HeadAngle(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    const QString& c = r.command;
    const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
    const QString where = r.ArgString();
    const float factor = where == "low" ? -0.65f : where == "high" ? 0.95f : 0.15f;
    const float angle = TumboUtil::HeadAngleFactorToRadians(factor, false);
    Event(c, ToText(angle * Math::kRadToDegNearest));
    if (const IdTag tag = SetHeadAngleLazy(angle, advance, kNow, -1, -1))
        block.SetActionData(ActionType::Head, tag);
    else
        Answer(block);
}

void BlockyardBlockCommands::Forklift(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    const QString& c = r.command;
    const RobotCallback advance{&block, &InProgressScratchBlock::AdvanceToNextBlock};
    const QString where = r.ArgString();
    const float height = where == "low" ? 0.0f : where == "high" ? 1.0f : 0.5f;
    Event(c, ToText(height));
    if (const IdTag tag = SetLiftHeightLazy(height, advance, kNow, BlockyardGame::kLiftSpeed_rps, -1))
        block.SetActionData(ActionType::Lift, tag);
    else
        Answer(block);
}

void BlockyardBlockCommands::DockWithCube(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const QString& c = r.command;
    Event(c);
    const RobotCallback dock{&block, &InProgressScratchBlock::DockWithCube};
    IdTag tag = SetHeadAngleLazy(TumboUtil::HeadAngleFactorToRadians(-0.65f, false), dock, kNow, -1, -1);
    if (tag == 0)
        tag = robot.WaitAction(0.01f, dock, kNow);
    block.SetActionData(ActionType::Drive, tag);
}

void BlockyardBlockCommands::PlayAnimationOfIndex(const ScratchRequest& r, InProgressScratchBlock& block,
                                                  IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const auto [ignoreBody, ignoreHead, ignoreLift] = IgnoredTracks();
    const RobotCallback vertical{&block, &InProgressScratchBlock::VerticalOnAnimationComplete};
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
        return;
    }
    block.SetActionData(ActionType::Anim, robot.SendAnimationTrigger(trigger, handler, position, true, ignoreBody,
                                                                     ignoreHead, ignoreLift, 1));
    _game._RequiresResetToNeutralFace = true;
    Event(r.argInt == 0 ? "tumboPlayAnimationMystery" : "tumboPlayAnimation", EnumName(trigger));
}

void BlockyardBlockCommands::VertPlayNamedTriggerAnim(const ScratchRequest& r, InProgressScratchBlock& block,
                                                      IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    const auto [ignoreBody, ignoreHead, ignoreLift] = IgnoredTracks();
    const RobotCallback vertical{&block, &InProgressScratchBlock::VerticalOnAnimationComplete};
    Pool::CancelActionsOfType(ActionType::Anim);
    Pool::CancelActionsOfType(ActionType::Say);
    const std::optional<AnimationTrigger> trigger = ParseName<AnimationTrigger>(r.ArgString(), Qt::CaseSensitive);
    if (!trigger) {
        Lum::Warn("Blockyard.InvalidTrigger", "Failed to convert '" +
                                                  PrivacyGuard::HidePersonallyIdentifiableInfo(r.ArgString()) +
                                                  "' to AnimationTrigger");
        Answer(block);
        return;
    }
    block.SetActionData(ActionType::Anim, robot.SendAnimationTrigger(*trigger, vertical, kInParallel, true, ignoreBody,
                                                                     ignoreHead, ignoreLift, 1));
    _game._RequiresResetToNeutralFace = true;
    Event(c, EnumName(*trigger));
}

void BlockyardBlockCommands::VertPlayNamedAnim(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    const auto [ignoreBody, ignoreHead, ignoreLift] = IgnoredTracks();
    const RobotCallback vertical{&block, &InProgressScratchBlock::VerticalOnAnimationComplete};
    Pool::CancelActionsOfType(ActionType::Anim);
    Pool::CancelActionsOfType(ActionType::Say);
    Event(c);
    if (r.ArgString().toUtf8().size() > 255) {
        Lum::Error("Blockyard.PlayNamedAnim.TooLong", "The animation's name is longer than 255 bytes");
        Answer(block);
        return;
    }
    const PlayAnimation animation(1, r.ArgString().toStdString(), ignoreBody, ignoreHead, ignoreLift);
    block.SetActionData(ActionType::Anim, robot.SendQueueSingleAction(animation, vertical, kInParallel, 0));
    _game._RequiresResetToNeutralFace = true;
}

void BlockyardBlockCommands::Says(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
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
}

void BlockyardBlockCommands::VertPlaySoundEffects(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    const QString& c = r.command;
    const BlockyardSound event = BlockyardSounds::GetAudioEvent(r.argInt, true);
    const QString name = c + (r.argBool ? "AndWait" : "");
    if (event == BlockyardSound::Invalid) {
        Lum::Info("Blockyard.BadSoundIndex", QString("index = %1").arg(r.argInt));
        Answer(block);
        Event(name + ".error", QString::number(r.argInt));
        return;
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
}

void BlockyardBlockCommands::VertStopSoundEffects(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    Count();
    const BlockyardSound event = BlockyardSounds::GetAudioEvent(r.argInt, false);
    if (event != BlockyardSound::Invalid) {
        GameAudioClient::PostBlockyardEvent(event, AudioCallbackFlag::EventComplete, {&_game, [] {}});
        Lum::Info("Blockyard.Audio.StopSoundEffect", "Posting Audio event=" + EnumName(event));
    } else {
        Lum::Info("Blockyard.BadSoundIndex", QString("index = %1").arg(r.argInt));
    }
    Answer(block);
}

void BlockyardBlockCommands::VertAddNote(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    Count();
    const auto type = static_cast<SongNoteType>(std::uint8_t(r.argUInt));
    const auto duration = static_cast<SongNoteDuration>(std::uint8_t(r.argUInt2));
    Lum::Info("Blockyard.Audio.AddNote",
              QString("Adding note of type %1 and duration %2").arg(EnumName(type), EnumName(duration)));
    _game._SongNotes.emplace_back(std::uint8_t(r.argUInt), std::uint8_t(r.argUInt2));
    Answer(block);
}

void BlockyardBlockCommands::VertClearAllNotes(const ScratchRequest&, InProgressScratchBlock& block, IRobot&) {
    Count();
    Lum::Info("Blockyard.Audio.ClearAllNotes", "Clearing all notes");
    _game._SongNotes.clear();
    Answer(block);
}

void BlockyardBlockCommands::VertPlayAllNotes(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    using Pool = InProgressScratchBlockPool;
    const QString& c = r.command;
    Lum::Info("Blockyard.Audio.AddNote", QString("Playing all %1 notes").arg(_game._SongNotes.size()));
    if (_game._SongNotes.size() > 255) {
        Lum::Error("Blockyard.PlayAllNotes.TooMany", "A song holds at most 255 notes");
        Answer(block);
        return;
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
                        robot.SendQueueSingleAction(
                            animation, {&block, &InProgressScratchBlock::VerticalOnAnimationComplete}, kInParallel, 0));
    _game._RequiresResetToNeutralFace = true;
}

void BlockyardBlockCommands::SetBackpackColor(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const QString& c = r.command;
    robot.SetAllBackpackBarLED(r.argUInt);
    Event(c, r.ArgString());
    Answer(block);
}

void BlockyardBlockCommands::VerticalSetBackpackColor(const ScratchRequest& r, InProgressScratchBlock& block,
                                                      IRobot& robot) {
    Count();
    robot.SetAllBackpackBarLED(r.argUInt);
    Answer(block);
}

void BlockyardBlockCommands::VertSetCubeLightCorner(const ScratchRequest& r, InProgressScratchBlock& block,
                                                    IRobot& robot) {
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
}

void BlockyardBlockCommands::VertCubeAnimation(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const QString& c = r.command;
    const LightCubePtr cube = robot.GetLightCubeWithObjectType(GetLightCubeIdFromIndex(r.argUInt2));
    if (!cube) {
        Lum::Info("Blockyard.NullCube", QString("No connected cube with index %1").arg(r.argUInt2));
        Answer(block);
        return;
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
}

void BlockyardBlockCommands::VertEnableAnimationTrack(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    Count();
    if (const auto track = ParseName<SessionState::AnimTrack>(r.ArgString(), Qt::CaseInsensitive))
        _game._SessionState.SetIsAnimTrackEnabled(*track, r.argBool);
    else
        Lum::Error("Blockyard.EnableAnimTrack.BadAnimTrack",
                   "Unknown track name '" + PrivacyGuard::HidePersonallyIdentifiableInfo(r.ArgString()) + "'");
    Answer(block);
}

void BlockyardBlockCommands::VertEnableWaitForActions(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    Count();
    _game._SessionState.SetShouldWaitForActions(r.argBool);
    Answer(block);
}

void BlockyardBlockCommands::VertWaitOrCancelActions(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    const QString& c = r.command;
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
}

void BlockyardBlockCommands::WaitUntilSeeFace(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    const QString& c = r.command;
    RobotEngineManager* link = RobotEngineManager::Instance();
    Event(c);
    link->AddCallback<RobotObservedFace>({&block, &InProgressScratchBlock::RobotObservedFace});
}

void BlockyardBlockCommands::WaitUntilSeeHappyFace(const ScratchRequest& r, InProgressScratchBlock& block,
                                                   IRobot& robot) {
    const QString& c = r.command;
    RobotEngineManager* link = RobotEngineManager::Instance();
    Event(c);
    robot.SetVisionMode(VisionMode::EstimatingFacialExpression, true);
    link->AddCallback<RobotObservedFace>({&block, &InProgressScratchBlock::RobotObservedHappyFace});
}

void BlockyardBlockCommands::WaitUntilSeeSadFace(const ScratchRequest& r, InProgressScratchBlock& block,
                                                 IRobot& robot) {
    const QString& c = r.command;
    RobotEngineManager* link = RobotEngineManager::Instance();
    Event(c);
    robot.SetVisionMode(VisionMode::EstimatingFacialExpression, true);
    link->AddCallback<RobotObservedFace>({&block, &InProgressScratchBlock::RobotObservedSadFace});
}

void BlockyardBlockCommands::WaitUntilSeeCube(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    const QString& c = r.command;
    RobotEngineManager* link = RobotEngineManager::Instance();
    Event(c);
    link->AddCallback<RobotObservedObject>({&block, &InProgressScratchBlock::RobotObservedObject});
}

void BlockyardBlockCommands::WaitForCubeTap(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    const QString& c = r.command;
    Event(c);
    LightCube::TappedAction += {&block, &InProgressScratchBlock::CubeTapped};
}

bool BlockyardBlockCommands::HandleDrawOnFaceRequest(const ScratchRequest& request) {
    const auto face = std::find_if(std::begin(kFaceCommands), std::end(kFaceCommands),
                                   [&](const FaceCommand& command) { return request.command == command.name; });
    if (face == std::end(kFaceCommands))
        return false;
    SessionState::ProgramState& program = _game._SessionState.GetProgramState();
    face->draw(_game._TumboFaceDisplay, program, request, program.GetDrawColor());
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
    if (const std::optional<ObjectType> type = BlockyardCubeNumbers::TypeOfCube(cubeIndex))
        return *type;
    Lum::Info("Blockyard.BadCubeIndex", QString("cubeIndex: %1").arg(cubeIndex));
    return ObjectType::UnknownObject;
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
