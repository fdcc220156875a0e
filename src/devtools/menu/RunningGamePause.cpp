/*
 * Pauses and resumes the current game through an interface, using an installed implementation if
 * there is one and the hub's game otherwise. Both calls report whether they acted, so a caller can
 * later undo just its own pause.
 */
#include "devtools/menu/RunningGamePause.h"

#include "games/framework/GameBase.h"
#include "games/framework/IChallengeHost.h"
#include "messages/shared/ActivityEnums.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo {
namespace {

/// The game or activity that runs in the hub, looked up at each call, for it may end while the menu is open.
class HubGamePause final : public IRunningGamePause {
public:
    bool HasGame() const override { return Game(); }
    bool IsPaused() const override { return Game() && Game()->Paused(); }
    void Pause() override {
        if (GameBase* game = Game())
            game->PauseStateMachine(State::PauseReason::DEBUG_INPUT, ReactionTrigger::NoneTrigger);
    }
    void Resume() override {
        // Gives the same reason as Pause, so that the two calls match.
        if (GameBase* game = Game())
            game->ResumeStateMachine(State::PauseReason::DEBUG_INPUT, ReactionTrigger::NoneTrigger);
    }

private:
    static GameBase* Game() {
        // Null without a hub or a running game; the callers above then do nothing or answer false.
        const IChallengeHost* hub = IChallengeHost::Find();
        return hub ? hub->GetChallengeInstance() : nullptr;
    }
};

// Looked up at each call, so an implementation installed later takes over from the hub's.
IRunningGamePause& Game() {
    if (IRunningGamePause* installed = Runtime::Find<IRunningGamePause>())
        return *installed;
    return Runtime::Service<HubGamePause>();
}

} // namespace

bool RunningGamePause::PauseIfRunning() {
    IRunningGamePause& game = Game();
    // A game that is already paused gives false and is not paused a second time.
    if (!game.HasGame() || game.IsPaused())
        return false;
    game.Pause();
    return true;
}

bool RunningGamePause::ResumeIfPaused() {
    IRunningGamePause& game = Game();
    // False when there is no game or it is already running, so an extra call changes nothing.
    if (!game.HasGame() || !game.IsPaused())
        return false;
    game.Resume();
    return true;
}

} // namespace Quor::Tumbo
