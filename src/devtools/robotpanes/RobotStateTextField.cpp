/*
 * Refreshes an overlay label on each update from the robot's current behaviour or animation text;
 * a run-wide flag, shared by every overlay, picks which.
 */
#include "devtools/robotpanes/RobotStateTextField.h"

#include "devtools/panes/PaneSupport.h"
#include "platform/core/Runtime.h"
#include "robot/IRobot.h"
#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo {
namespace {

struct Statics {
    bool useAnimString = false;
};

Statics& Shared() {
    return Runtime::Service<Statics>();
}

} // namespace

void RobotStateTextField::UseAnimString(bool enable) {
    Shared().useAnimString = enable;
}

bool RobotStateTextField::IsAnimString() {
    return Shared().useAnimString;
}

void RobotStateTextField::Update() {
    const RobotPtr robot = DebugPanes::Robot();
    // Without a robot the label keeps its last text.
    if (!robot)
        return;
    PlainLabel label(_robotStateLabel);
    // The animation text is written on every update, the behaviour text only when it differs from
    // the label.
    if (IsAnimString())
        label.SetText("Anim: " + robot->CurrentDebugAnimationString());
    else if (label.Text() != robot->CurrentBehaviorString())
        label.SetText(robot->CurrentBehaviorString());
}

} // namespace Quor::Tumbo
