#pragma once

#include "robot/model/RobotTypes.h"

#include <QString>

#include <optional>

class QQuickItem;

namespace Quor::Tumbo {

/// What the developer panes share beyond `DebugPane`: the robot, the canvas that outlives the menu, numbers that a
/// person typed, and the bare reset of the save data.
namespace DebugPanes {

/// The name of the canvas above every screen.
inline constexpr const char* kDebugCanvasName = "DebugMenuCanvas";

/// The current robot; null without one.
RobotPtr Robot();

/// `start` or its nearest ancestor named "DebugMenuCanvas"; null without one.
QQuickItem* FindDebugCanvasParent(QQuickItem* start);

/// A 32-bit whole number in decimal, blanks around it allowed; none for anything else, an empty text included.
std::optional<int> ParseInt(const QString& text);

/// With a robot: erases its enrolled faces and its stored skill levels, and unlocks the defaults.
void HandleResetRobot();

/// Puts new default save data in place of the old and saves, without the manager's reset and its event. The new
/// inventory still tells the engine of its sparks.
void ReplaceSaveData();

} // namespace DebugPanes
} // namespace Quor::Tumbo
