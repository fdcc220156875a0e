#pragma once

#include "blocks/commands/InProgressScratchBlock.h"
#include "blocks/protocol/ScratchRequest.h"
#include "robot/IRobot.h"
#include "robot/audio/AudioNames.h"

#include <QHash>

#include <span>

namespace Quor::Tumbo {

class BlockyardGame;
class IRobot;

/// Carries out the page's block requests: each block becomes robot actions, engine messages, sounds, lights or a
/// drawing on the face, held by an in-progress block that answers the page when it is done. The commands stand in
/// sources by what they do, each group beside its rows of the one table: `BlockyardBlockCommands.cpp` runs a request,
/// `BlockyardMotionCommands.cpp` drives, turns and moves the head and lift, `BlockyardAnimationAndSoundCommands.cpp`
/// plays animations, speech, sounds and songs, and `BlockyardLightAndWaitCommands.cpp` sets the lights, draws on the
/// face and waits.
class BlockyardBlockCommands {
public:
    explicit BlockyardBlockCommands(BlockyardGame& game) : _game(game) {}

    void HandleBlockScratchRequest(const ScratchRequest& request);
    /// True, once done, for one of the eleven face commands.
    bool HandleDrawOnFaceRequest(const ScratchRequest& request);

    /// The commands that the page's blocks may send, in alphabetical order.
    static QStringList CommandNames();

    static AnimationTrigger GetAnimationTriggerForScratchIndex(int index, bool isVertical);
    static ObjectType GetLightCubeIdFromIndex(std::uint32_t cubeIndex);
    static QString RemoveUnsupportedChars(const QString& text);
    static QString RemoveUnsupportedCharsAndTrim(const QString& text);

    IdTag SetHeadAngleLazy(float desiredHeadAngle, const RobotCallback& callback, QueueActionPosition position,
                           float speed_radPerSec, float accel_radPerSec2);
    IdTag SetLiftHeightLazy(float desiredHeightFactor, const RobotCallback& callback, QueueActionPosition position,
                            float speed_radPerSec, float accel_radPerSec2);

private:
    using Handler = void (BlockyardBlockCommands::*)(const ScratchRequest&, InProgressScratchBlock&, IRobot&);
    struct Row {
        const char* command;
        Handler handler;
    };
    /// Which handler runs each command: the one list of the commands that the app carries out, made of each group's
    /// rows.
    static const QHash<QString, Handler>& Handlers();
    static std::span<const Row> MotionRows();
    static std::span<const Row> AnimationAndSoundRows();
    static std::span<const Row> LightAndWaitRows();

    /// Each carries out its command, or the commands that differ only in a direction or a speed.
    void Face(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertDrive(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertDriveWheels(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertTurn(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertPath(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertHeadAngle(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertLiftHeight(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertMoveLift(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertStopMotor(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertDockWithCubeById(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void Drive(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void Turn(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void HeadAngle(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void Forklift(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void DockWithCube(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void PlayAnimationOfIndex(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertPlayNamedTriggerAnim(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertPlayNamedAnim(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void Says(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertPlaySoundEffects(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertStopSoundEffects(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertAddNote(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertClearAllNotes(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertPlayAllNotes(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void SetBackpackColor(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VerticalSetBackpackColor(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertSetCubeLightCorner(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertCubeAnimation(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertEnableAnimationTrack(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertEnableWaitForActions(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void VertWaitOrCancelActions(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    /// Answered when the robot next sees what `OnSeen` waits for; with `kReadsExpressions`, it first has the robot
    /// read the expressions of faces.
    template <class Sighting, void (InProgressScratchBlock::*OnSeen)(const Sighting&), bool kReadsExpressions = false>
    void WaitUntilSee(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    void WaitForCubeTap(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);

    using LazyMove = IdTag (BlockyardBlockCommands::*)(float, const RobotCallback&, QueueActionPosition, float, float);
    /// A vertical head or lift block: the motor's earlier blocks stop, then it moves to `target` at the block's speed,
    /// or the block is answered at once where the motor stands there already.
    void VertMoveMotorTo(ActionType motor, LazyMove move, float target, const ScratchRequest& request,
                         InProgressScratchBlock& block, IRobot& robot);

    void Event(const QString& name, const QString& data = {});
    void Count();
    void Answer(InProgressScratchBlock& block);
    std::array<bool, 3> IgnoredTracks() const;
    bool IsVertical() const;

    BlockyardGame& _game;
};

} // namespace Quor::Tumbo
