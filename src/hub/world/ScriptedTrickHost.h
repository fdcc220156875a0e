#pragma once

#include "platform/scene/Template.h"

namespace Quor::Tumbo {

class BlockyardScriptCreator;
class NeedsHub_2018;

namespace ExternalInterface {
class HardSparkEndedByEngine;
}

/// Runs the scripted trick that the robot starts of its own accord, and announces its reward.
class ScriptedTrickHost : public QObject {
public:
    explicit ScriptedTrickHost(NeedsHub_2018& hub) : _hub(hub) {}

    /// The script's root is a `BlockyardScriptCreator`. Does nothing in education mode.
    void StartFireTruck(const Template& script);
    /// Null between tricks.
    BlockyardScriptCreator* Runner() const;
    /// Ends the trick that runs, if any, as a failure.
    void Stop();
    /// Gives the robot its free play back.
    void DestroyScriptCreator();

private:
    void HandleScriptTrickEnded(const ExternalInterface::HardSparkEndedByEngine& message);

    NeedsHub_2018& _hub;
    QPointer<BlockyardScriptCreator> _scriptCreator;
};

} // namespace Quor::Tumbo
