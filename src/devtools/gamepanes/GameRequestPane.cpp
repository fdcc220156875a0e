/*
 * Lets one button ask the robot for a random game, and keeps that button's state in step with the
 * robot's behavior. A click disables it, and the next behavior transition works the state out
 * again.
 */
#include "devtools/gamepanes/GameRequestPane.h"

#include "devtools/panes/PaneSupport.h"
#include "messages/reports/BehaviorReports.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {

void GameRequestPane::Start() {
    UpdateRequestRandomGameButtonState(true);
    PlainButton(_requestRandomGameButton).OnClick({this, &GameRequestPane::HandleRequestRandomGame});
    if (auto* link = RobotEngineManager::Instance())
        link->AddCallback<ExternalInterface::BehaviorTransition>({this, &GameRequestPane::HandleBehaviorTransition});
}

void GameRequestPane::UpdateRequestRandomGameButtonState(bool enable) {
    // Fetched anew on every update, so the click handler uses the robot that the button's state
    // was based on.
    _robot = DebugPanes::Robot();
    PlainButton(_requestRandomGameButton)
        .SetInteractable(_robot && enable && _robot->CurrentBehaviorClass() != BehaviorClass::RequestGameSimple);
}

void GameRequestPane::HandleRequestRandomGame() {
    if (!_robot)
        return;
    _robot->RequestRandomGame();
    // Disabled at once, without waiting for the robot's behavior to change, so a second click does
    // not repeat the request.
    UpdateRequestRandomGameButtonState(false);
    CloseDebugMenu();
}

void GameRequestPane::HandleBehaviorTransition(const ExternalInterface::BehaviorTransition&) {
    UpdateRequestRandomGameButtonState(true);
}

} // namespace Quor::Tumbo
