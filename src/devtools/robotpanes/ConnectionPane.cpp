/*
 * Wires debug buttons to connection actions: ending the robot connection, disconnecting its cubes
 * one by one, and feeding made-up image quality codes into the app's own message handling. The
 * handlers look up the managers and the robot at the moment of the click and skip the action when
 * one is absent.
 */
#include "devtools/robotpanes/ConnectionPane.h"

#include "connect/root/NeedsConnectionManager.h"
#include "devtools/panes/PaneSupport.h"
#include "messages/reports/EngineReports.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/pool/BlockPoolTracker.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

void ConnectionPane::Start() {
    PlainButton(_disconnectButton).OnClick({this, &ConnectionPane::HandleDisconnect});
    PlainButton(_disconnectAllCubesButton).OnClick({this, &ConnectionPane::HandleDisconnectAllCubes});
    // What a low battery would look like to the app is still open, so this button does nothing.
    PlainButton(_tooDarkButton).OnClick({this, [] { FakeErrorCode(EngineErrorCode::ImageQualityTooDark); }});
    PlainButton(_tooBrightButton).OnClick({this, [] { FakeErrorCode(EngineErrorCode::ImageQualityTooBright); }});
    PlainButton(_goodLightButton).OnClick({this, [] { FakeErrorCode(EngineErrorCode::ImageQualityGood); }});
}

void ConnectionPane::HandleDisconnect() {
    // The menu closes before the check, so it goes away even when there is no connection manager
    // to act on.
    CloseDebugMenu();
    if (auto* connection = NeedsConnectionManager::Instance())
        connection->ForceBoot(RobotDisconnectReason::DebugForceDisconnect);
}

void ConnectionPane::HandleDisconnectAllCubes() {
    CloseDebugMenu();
    auto* link = RobotEngineManager::Instance();
    const RobotPtr robot = DebugPanes::Robot();
    if (!link || !robot || !link->BlockPoolTracker())
        return;
    // The loop runs over a local map, so it doesn't depend on the robot's own map staying
    // unchanged while cubes are being disconnected.
    const LightCubeMap cubes = robot->LightCubes();
    for (const auto& [id, cube] : cubes)
        link->BlockPoolTracker()->DisconnectFromSpecificCube(cube->FactoryID());
}

void ConnectionPane::FakeErrorCode(EngineErrorCode code) {
    if (auto* link = RobotEngineManager::Instance())
        link->MockCallback(ExternalInterface::MessageEngineToGame(ExternalInterface::EngineErrorCodeMessage(code)), 0);
}

} // namespace Quor::Tumbo
