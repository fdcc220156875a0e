/*
 * Queues robot actions under tags and reads back what became of them, on a robot that is connected
 * before the test body starts. `Queue` sends an action, the test lets time run, and `Completed`
 * gives the tags and results in the order they arrived, to be compared as a whole list. Reading
 * takes the messages out of the inbox, so each call tells only what came since the one before.
 */
#pragma once

// The fixture of the stand-in robot's tests: the stand-in engine with the robot and its cubes connected, as
// the app connects them.

#include "standin/StandinEngineTest.h"

#include "messages/actions/ExpressionActions.h"
#include "messages/actions/MotionActions.h"
#include "messages/actions/ObjectActions.h"
#include "messages/actions/WaitingActions.h"
#include "messages/commands/ActionQueueCommands.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/CubePoolCommands.h"
#include "messages/commands/FaceCommands.h"
#include "messages/commands/ImageCommands.h"
#include "messages/commands/LightCommands.h"
#include "messages/reports/ActionReports.h"
#include "messages/reports/AnimationReports.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/CubeReports.h"
#include "messages/reports/RobotStateReport.h"
#include "messages/reports/VisionReports.h"
#include "messages/reports/WorldReports.h"
#include "messages/shared/Accessories.h"
#include "messages/shared/SensorData.h"
#include "messages/viz/VizCamera.h"
#include "platform/graphics/imaging/MinimizedJpeg.h"
#include "standin/engine/robot/Geometry.h"

#include <variant>

namespace Quor::Tumbo::Testing {

inline constexpr ActionResult kDone = ActionResult::SUCCESS;
// Stands also for an action cancelled while still in the queue.
inline constexpr ActionResult kCancelled = ActionResult::CANCELLED_WHILE_RUNNING;

class StandinRobot : public StandinEngineTest {
protected:
    using Completions = std::vector<std::pair<uint32_t, ActionResult>>;

    StandinRobot() { Connect(); }

    template <class Action>
    void Queue(uint32_t idTag, const Action& action, QueueActionPosition position = QueueActionPosition::AT_END) {
        Send(QueueSingleAction(idTag, 0, position, RobotActionUnion(action)));
    }

    Completions Completed() {
        Completions completions;
        for (const RobotCompletedAction& action : Take<RobotCompletedAction>())
            completions.emplace_back(action.idTag(), action.result());
        return completions;
    }

    int cueCount = 0;

    /// The cubes that connected, by their numbers; those that disconnected are negative.
    std::vector<int> CubeChanges() {
        // The first factory id gives 1, the next 2; the same cubes leaving give -1 and -2.
        // Counting from 1 lets each number bear a sign, and the ids must follow one another.
        std::vector<int> changes;
        for (const ObjectConnectionState& change : Take<ObjectConnectionState>()) {
            // The charger reports itself by the same message, but has no cube number.
            if (change.object_type() != ObjectType::Charger_Basic)
                changes.push_back((change.factoryID() - Standin::kCubeFactoryIds[0] + 1) *
                                  (change.connected() ? 1 : -1));
        }
        return changes;
    }
};

} // namespace Quor::Tumbo::Testing
