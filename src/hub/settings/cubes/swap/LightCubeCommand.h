#pragma once

#include "platform/core/Callback.h"
#include "robot/pool/BlockPoolData.h"

namespace Quor::Tumbo {

class BlockPoolTracker;

/// One step of swapping a cube. Whoever starts it watches its result, and abandons it by destroying it.
class LightCubeCommand : public QObject {
public:
    enum class Result { NOT_RUNNING, RUNNING, SUCCESS, FAIL };

    virtual void Start() { _result = Result::RUNNING; }
    virtual void Done(Result result) { _result = result; }
    Result GetResult() const { return _result; }

private:
    Result _result = Result::NOT_RUNNING;
};

/// A step that calls a function, and so is over at once.
class DoActionCommand : public LightCubeCommand {
public:
    explicit DoActionCommand(Callback<void()> action) : _action(std::move(action)) {}

    void Start() override;

private:
    Callback<void()> _action;
};

/// A request to the cube pool about one cube, which waits for that cube's connection to change.
class CubePoolCommand : public LightCubeCommand {
public:
    explicit CubePoolCommand(std::uint32_t factoryId);

    /// Fails at once when the pool does not know the cube, or the request makes no sense for it.
    void Start() override;
    void Done(Result result) override;

protected:
    virtual bool IsPossible(const BlockPoolData& cube) const = 0;
    virtual void Request(BlockPoolTracker& pool, std::uint32_t factoryID) const = 0;
    /// `RUNNING` to go on waiting.
    virtual Result Outcome(const BlockPoolData& cube) const = 0;

private:
    void HandleConnectionChanged(const BlockPoolDataPtr& cube);

    std::uint32_t _factoryID;
    QPointer<BlockPoolTracker> _blockPoolTracker;
};

class ConnectToLightCubeCommand : public CubePoolCommand {
public:
    using CubePoolCommand::CubePoolCommand;

protected:
    bool IsPossible(const BlockPoolData& cube) const override;
    void Request(BlockPoolTracker& pool, std::uint32_t factoryID) const override;
    Result Outcome(const BlockPoolData& cube) const override;
};

class DisconnectFromLightCubeCommand : public CubePoolCommand {
public:
    using CubePoolCommand::CubePoolCommand;

protected:
    bool IsPossible(const BlockPoolData& cube) const override { return cube.IsConnected(); }
    void Request(BlockPoolTracker& pool, std::uint32_t factoryID) const override;
    Result Outcome(const BlockPoolData& cube) const override;
};

} // namespace Quor::Tumbo
