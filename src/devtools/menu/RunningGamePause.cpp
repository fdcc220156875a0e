#include "devtools/menu/RunningGamePause.h"

#include "platform/core/Runtime.h"

namespace Quor::Tumbo::RunningGamePause {

bool PauseIfRunning() {
    IRunningGamePause* game = Runtime::Find<IRunningGamePause>();
    if (!game || !game->HasGame() || game->IsPaused())
        return false;
    game->Pause();
    return true;
}

bool ResumeIfPaused() {
    IRunningGamePause* game = Runtime::Find<IRunningGamePause>();
    if (!game || !game->HasGame() || !game->IsPaused())
        return false;
    game->Resume();
    return true;
}

} // namespace Quor::Tumbo::RunningGamePause
