/*
 * Creates a tray for the simulated robot under the debug canvas when its button is clicked, and
 * binds the tray to that robot.
 */
#include "devtools/hubpanes/HubWorldPane.h"

#include "devtools/panes/PaneSupport.h"
#include "devtools/playtest/MockRobotTray.h"
#include "platform/scene/Scene.h"
#include "robot/mock/MockRobot.h"

namespace Quor::Tumbo {

void HubWorldPane::Start() {
    PlainButton(_createMockTrayButton).OnClick({this, &HubWorldPane::HandleCreateMockTray});
}

void HubWorldPane::HandleCreateMockTray() {
    // The cast gives null both without a robot and with a real one, so either case creates no
    // tray.
    const auto robot = std::dynamic_pointer_cast<MockRobot>(DebugPanes::Robot());
    if (!robot)
        return;
    auto* tray =
        Scene::Instantiate<MockRobotTray>(Template(_mockTrayTemplate), DebugPanes::FindDebugCanvasParent(this));
    if (tray)
        tray->Initialize(*robot);
}

} // namespace Quor::Tumbo
