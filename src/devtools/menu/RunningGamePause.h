#pragma once

namespace Quor::Tumbo {

/// How the developer tools hold the running game still while they are in use. The hub's game is held with the pause
/// reason of debug input and no reaction trigger; a test may install another with `Runtime::Install`.
class IRunningGamePause {
public:
    virtual ~IRunningGamePause() = default;
    virtual bool HasGame() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

/// The steps that the menu and the console log's switch share.
namespace RunningGamePause {

/// True when it paused a game that ran.
bool PauseIfRunning();
/// True when it resumed a game that was paused.
bool ResumeIfPaused();

} // namespace RunningGamePause

} // namespace Quor::Tumbo
