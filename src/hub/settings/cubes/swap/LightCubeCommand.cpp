/*
 * Carries out the steps of a cube swap, each of which holds a result for its owner to read. A pool
 * command looks up its cube, subscribes to connection changes, sends its request and waits. Each
 * change to that cube goes through Outcome, and the first answer other than RUNNING ends the wait
 * and the subscription. The connect and disconnect commands supply only the check, the request and
 * the reading of the outcome.
 */
#include "hub/settings/cubes/swap/LightCubeCommand.h"

#include "hub/settings/cubes/CubeSlots.h"
#include "robot/pool/BlockPoolTracker.h"

namespace Quor::Tumbo {

void DoActionCommand::Start() {
    LightCubeCommand::Start();
    _action();
    Done(Result::SUCCESS);
}

CubePoolCommand::CubePoolCommand(std::uint32_t factoryId)
    : _factoryID(factoryId), _blockPoolTracker(CurrentCubePool()) {}

void CubePoolCommand::Start() {
    LightCubeCommand::Start();
    const BlockPoolDataPtr cube = _blockPoolTracker ? _blockPoolTracker->GetObject(_factoryID) : nullptr;
    if (!cube || !IsPossible(*cube))
        return Done(Result::FAIL);
    // Subscribed before the request goes out, so that a change raised while Request is still
    // running is not missed.
    _blockPoolTracker->OnBlockDataConnectionChanged += {this, &CubePoolCommand::HandleConnectionChanged};
    Request(*_blockPoolTracker, _factoryID);
}

void CubePoolCommand::Done(Result result) {
    LightCubeCommand::Done(result);
    if (_blockPoolTracker)
        _blockPoolTracker->OnBlockDataConnectionChanged.RemoveAll(this);
}

void CubePoolCommand::HandleConnectionChanged(const BlockPoolDataPtr& cube) {
    // Changes to other cubes arrive here too and must not settle this command.
    if (cube->FactoryID() != _factoryID)
        return;
    if (const Result outcome = Outcome(*cube); outcome != Result::RUNNING)
        Done(outcome);
}

bool ConnectToLightCubeCommand::IsPossible(const BlockPoolData& cube) const {
    return cube.ConnectionState() != BlockConnectionState::Unavailable;
}

void ConnectToLightCubeCommand::Request(BlockPoolTracker& pool, std::uint32_t factoryID) const {
    pool.ConnectToSpecificCube(factoryID);
}

LightCubeCommand::Result ConnectToLightCubeCommand::Outcome(const BlockPoolData& cube) const {
    // A connection still being made already counts as success, so the command does not wait for it
    // to complete.
    if (cube.IsConnected() || cube.IsConnecting())
        return Result::SUCCESS;
    return IsPossible(cube) ? Result::RUNNING : Result::FAIL;
}

void DisconnectFromLightCubeCommand::Request(BlockPoolTracker& pool, std::uint32_t factoryID) const {
    pool.DisconnectFromSpecificCube(factoryID);
}

LightCubeCommand::Result DisconnectFromLightCubeCommand::Outcome(const BlockPoolData& cube) const {
    return cube.IsConnected() || cube.IsConnecting() ? Result::RUNNING : Result::SUCCESS;
}

} // namespace Quor::Tumbo
