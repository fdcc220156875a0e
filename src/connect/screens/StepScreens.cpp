/*
 * Paces the steps of connecting with timers and reports the end of each through an event. The
 * search sets its timer anew after each silent check, while the connecting step waits for two
 * flags that may be set in either order.
 */
#include "connect/screens/StepScreens.h"

#include "connect/flow/ConnectionHistory.h"
#include "platform/scene/Timers.h"

namespace Quor::Tumbo {

void SearchForTumboScreen::ScheduleCheck() {
    Timers::After(ConnectionFlowDelay(), {this, &SearchForTumboScreen::CheckForConnection});
}

void SearchForTumboScreen::CheckForConnection() {
    if (!_pingStatus)
        return;
    const bool hasAnswered = _pingStatus->GetPingStatus();
    // The current check is counted first: with 6 attempts, the sixth silent check reports false
    // and no further one is scheduled.
    if (++_pingCheckAttempts >= _attemptsBeforeShowingFailScreen || hasAnswered)
        ShowScreenComplete(hasAnswered);
    else
        ScheduleCheck();
}

void SearchForTumboScreen::OnDisable() {
    Timers::CancelAll(this); // the flow has moved on, and would connect a second time
}

void ConnectingToTumboScreen::Start() {
    Timers::After(ConnectionFlowDelay(), {this, [this] { _minimumDelayMet = true; }});
}

void ConnectingToTumboScreen::Update() {
    if (_minimumDelayMet && _connectionComplete)
        ConnectionScreenComplete();
}

void SecuringConnectionScreen::Start() {
    Timers::After(ConnectionFlowDelay(), {this, [this] { OnScreenComplete(); }});
}

} // namespace Quor::Tumbo
