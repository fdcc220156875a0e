/*
 * Connects the light, face and wait commands to their handlers. A handler changes the robot, a
 * cube or the game's session state, then either answers its block at once or leaves it open for a
 * later event to answer. The drawing commands share one handler and one table; pen colour, text
 * scale and alignment live in the session's program state, so a setting lasts for the draws that
 * follow it. The waits subscribe the block to a sighting or a tap, or mark it to be checked again
 * at the pool's updates.
 */
#include "blocks/commands/BlockCommandSteps.h"
#include "blocks/commands/BlockyardBlockCommands.h"
#include "blocks/game/BlockyardGame.h"
#include "engine/localization/PrivacyGuard.h"
#include "messages/reports/VisionReports.h"
#include "platform/core/Lum.h"
#include "platform/graphics/TumboPalette.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/world/LightCube.h"

#include <vector>

namespace Quor::Tumbo {

using namespace ExternalInterface;
using namespace BlockCommandSteps;

namespace {

/// The face's commands: each draws on the face's buffer, or sets how the next drawing is made, in the pen's colour.
struct FaceCommand {
    // Compared with the whole command text, and case matters.
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing: what they need
    // comes in through these parameters.
    void (*draw)(BlockyardTumboFaceDisplay& face, SessionState::ProgramState& program, const ScratchRequest& r,
                 std::uint8_t color);
};
using AlignX = SessionState::AlignmentX;
using AlignY = SessionState::AlignmentY;
// The table is used twice: LightAndWaitRows takes the names to register them, and
// HandleDrawOnFaceRequest looks up the function by name. A new entry here therefore needs no
// second registration.
const FaceCommand kFaceCommands[] = {
    {"tumboVertTumboFaceClear", [](auto& face, auto&, const auto&, auto) { face.ClearScreen(0); }},
    {"tumboVertTumboFaceDisplay", [](auto& face, auto&, const auto&, auto) { face.Display(); }},
    {"tumboVertTumboFaceSetDrawColor",
     [](auto&, auto& program, const auto& r, auto) { program.SetDrawColor(r.argBool ? 1 : 0); }},
    {"tumboVertTumboFaceSetTextScale",
     [](auto&, auto& program, const auto& r, auto) {
         // A percentage becomes a factor: 150 gives 1.5, a negative number gives 0, and 20000 is
         // first cut to 10000 and gives 100.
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

std::span<const BlockyardBlockCommands::Row> BlockyardBlockCommands::LightAndWaitRows() {
    using Self = BlockyardBlockCommands;
    // Built at the first call and kept, so the span that is returned stays valid afterwards.
    static const std::vector<Row> kRows = [] {
        std::vector<Row> rows{
            {"tumboSetBackpackColor", &Self::SetBackpackColor},
            {"tumboVerticalSetBackpackColor", &Self::VerticalSetBackpackColor},
            {"tumboVertSetCubeLightCorner", &Self::VertSetCubeLightCorner},
            {"tumboVertCubeAnimation", &Self::VertCubeAnimation},
            {"tumboVertEnableAnimationTrack", &Self::VertEnableAnimationTrack},
            {"tumboVertEnableWaitForActions", &Self::VertEnableWaitForActions},
            {"tumboVertWaitForActions", &Self::VertWaitOrCancelActions},
            {"tumboVertCancelActions", &Self::VertWaitOrCancelActions},
            {"tumboWaitUntilSeeFace",
             &Self::WaitUntilSee<RobotObservedFace, &InProgressScratchBlock::RobotObservedFace>},
            {"tumboWaitUntilSeeHappyFace",
             &Self::WaitUntilSee<RobotObservedFace, &InProgressScratchBlock::RobotObservedHappyFace, true>},
            {"tumboWaitUntilSeeSadFace",
             &Self::WaitUntilSee<RobotObservedFace, &InProgressScratchBlock::RobotObservedSadFace, true>},
            {"tumboWaitUntilSeeCube",
             &Self::WaitUntilSee<RobotObservedObject, &InProgressScratchBlock::RobotObservedObject>},
            {"tumboWaitForCubeTap", &Self::WaitForCubeTap},
        };
        // The face names all lead to one handler, which finds the entry again from the command
        // text.
        for (const FaceCommand& face : kFaceCommands)
            rows.push_back({face.name, &Self::Face});
        return rows;
    }();
    return kRows;
}

// Lights.

void BlockyardBlockCommands::SetBackpackColor(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    robot.SetAllBackpackBarLED(r.argUInt);
    Event(r.command, r.ArgString());
    Answer(block);
}

// Differs from SetBackpackColor in calling Count where that one passes the command and its text to
// Event.
void BlockyardBlockCommands::VerticalSetBackpackColor(const ScratchRequest& r, InProgressScratchBlock& block,
                                                      IRobot& robot) {
    Count();
    robot.SetAllBackpackBarLED(r.argUInt);
    Answer(block);
}

// Takes the colour from argUInt, the cube from argUInt2 (1 to 3) and the light from argUInt3 (0 to
// 3, or 4 for the whole cube). With 2 and 4, the four stored colours at index 1 are set and sent.
void BlockyardBlockCommands::VertSetCubeLightCorner(const ScratchRequest& r, InProgressScratchBlock& block,
                                                    IRobot& robot) {
    Count();
    const LightCubePtr cube = robot.GetLightCubeWithObjectType(GetLightCubeIdFromIndex(r.argUInt2));
    // Three cubes of four lights, and 4 for all of a cube's: any other number changes nothing.
    if (!cube) {
        Lum::Error("Blockyard.NullCube", QString("No connected cube with index %1").arg(r.argUInt2));
    } else if (r.argUInt2 >= 1 && r.argUInt2 <= 3 && r.argUInt3 <= 4) {
        // The game keeps the colours between commands, so changing one corner leaves the other
        // three as they were last set here.
        BlockyardGame::CubeColors& colors = _game._CubeLightColors[r.argUInt2 - 1];
        const Color color = TumboPalette::UIntToColor(r.argUInt);
        if (r.argUInt3 == 4)
            colors.SetAll(color);
        else
            colors.SetColor(color, int(r.argUInt3));
        // The four colours go out together, even when one of them changed.
        cube->SetLEDs(std::span<const Color>(colors.Colors));
    }
    // Reached on every path, so a missing cube or a bad number does not hold up the program.
    Answer(block);
}

void BlockyardBlockCommands::VertCubeAnimation(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const LightCubePtr cube = robot.GetLightCubeWithObjectType(GetLightCubeIdFromIndex(r.argUInt2));
    if (!cube) {
        Lum::Info("Blockyard.NullCube", QString("No connected cube with index %1").arg(r.argUInt2));
        Answer(block);
        return;
    }
    // Comes before the kind is looked at, so a text other than "spin" or "blink" leaves the lights
    // off. The stored corner colours are not touched: the next VertSetCubeLightCorner for this
    // cube sends those again, with its own change.
    cube->SetLEDsOff();
    const Color color = TumboPalette::UIntToColor(r.argUInt);
    const QString kind = r.ArgString();
    if (kind == "spin")
        _game.StartCycleCube(cube->ID(), {color, Color::Black(), Color::Black(), Color::Black()}, 0.05f);
    else if (kind == "blink")
        cube->SetFlashingLEDs(color, 100, 100, 0);
    // An unknown kind is passed on as "invalid", not as the text that came with the request.
    Event(r.command, kind == "spin" || kind == "blink" ? kind : "invalid");
    Answer(block);
}

// The face.

void BlockyardBlockCommands::Face(const ScratchRequest& request, InProgressScratchBlock& block, IRobot&) {
    // The result can be ignored here: the rows that lead to this method are made from the same
    // table that the lookup searches.
    HandleDrawOnFaceRequest(request);
    Count();
    Answer(block);
}

// Returns false, with nothing drawn or set, when the command is not in the face table.
bool BlockyardBlockCommands::HandleDrawOnFaceRequest(const ScratchRequest& request) {
    const auto face = std::find_if(std::begin(kFaceCommands), std::end(kFaceCommands),
                                   [&](const FaceCommand& command) { return request.command == command.name; });
    if (face == std::end(kFaceCommands))
        return false;
    SessionState::ProgramState& program = _game._SessionState.GetProgramState();
    // The pen colour is read before the function runs, so a change of colour takes effect from the
    // next command on.
    face->draw(_game._TumboFaceDisplay, program, request, program.GetDrawColor());
    return true;
}

// What a program waits for.

void BlockyardBlockCommands::VertEnableAnimationTrack(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    Count();
    // Track names match in upper or lower case. An unknown one changes no track and is logged with
    // personal information hidden, and the block is answered all the same.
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

// Serves two commands that read their argument alike: one waits for the running actions of a kind,
// the other cancels them.
void BlockyardBlockCommands::VertWaitOrCancelActions(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    Count();
    const auto kind = ParseName<ActionType>(r.ArgString(), Qt::CaseInsensitive);
    if (!kind) {
        Lum::Error("Blockyard.WaitForActions.BadActionType",
                   "Unknown Action Type '" + PrivacyGuard::HidePersonallyIdentifiableInfo(r.ArgString()) + "'");
        Answer(block);
    } else if (*kind == ActionType::Count) {
        // Count marks a block that holds no action. Waiting for it would match such blocks, the
        // waiting one among them, and cancelling it would release them, so it is answered with
        // nothing done.
        Answer(block);
    } else if (r.command == "tumboVertWaitForActions") {
        // No answer here: the pool's updates run WaitOnActions, which answers once no block in use
        // holds an action of this kind. If none does now, that is the next update.
        block.SetWaitOnAction(*kind);
    } else {
        // The cancelled blocks resolve their own requests as they are released, before this one is
        // answered.
        InProgressScratchBlockPool::CancelActionsOfType(*kind);
        Answer(block);
    }
}

// One body for the sighting waits: the message type, the block's handler for it and the need for
// facial expressions are fixed by the row that names the instance.
template <class Sighting, void (InProgressScratchBlock::*OnSeen)(const Sighting&), bool kReadsExpressions>
void BlockyardBlockCommands::WaitUntilSee(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    Event(r.command);
    if constexpr (kReadsExpressions)
        robot.SetVisionMode(VisionMode::EstimatingFacialExpression, true);
    // The block stays open until the handler accepts a sighting. RemoveAllCallbacks unsubscribes
    // by naming the same handlers, so a new one used in a row must be added there too.
    RobotEngineManager::Instance()->AddCallback<Sighting>({&block, OnSeen});
}

void BlockyardBlockCommands::WaitForCubeTap(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    Event(r.command);
    // The event is shared by the cubes and CubeTapped ignores the id, so a tap on whichever cube
    // ends the wait.
    LightCube::TappedAction += {&block, &InProgressScratchBlock::CubeTapped};
}

} // namespace Quor::Tumbo
