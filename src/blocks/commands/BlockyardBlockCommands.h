#pragma once

#include "blocks/commands/InProgressScratchBlock.h"
#include "blocks/protocol/ScratchRequest.h"
#include "robot/IRobot.h"
#include "robot/audio/AudioNames.h"

#include <QHash>

namespace Quor::Tumbo {

class BlockyardGame;
class IRobot;

/// Carries out the page's block requests: each block becomes robot actions, engine messages, sounds, lights or a
/// drawing on the face, held by an in-progress block that answers the page when it is done.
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
    using Family = bool (BlockyardBlockCommands::*)(const ScratchRequest&, InProgressScratchBlock&, IRobot&);
    /// Which family runs each command.
    static const QHash<QString, Family>& Families();

    /// Each runs one command of its family.
    bool HandleFace(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    bool HandleMotion(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    bool HandleHorizontalMotion(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    bool HandleAnimation(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    bool HandleSound(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    bool HandleLights(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);
    bool HandleWaiting(const ScratchRequest& request, InProgressScratchBlock& block, IRobot& robot);

    void Event(const QString& name, const QString& data = {});
    void Count();
    void Answer(InProgressScratchBlock& block);
    std::array<bool, 3> IgnoredTracks() const;
    bool IsVertical() const;

    BlockyardGame& _game;
};

} // namespace Quor::Tumbo
