#pragma once

#include "messages/shared/ActionEnums.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace Quor::Tumbo::Standin {

/// Something that takes time. It is called once a step with the seconds that have passed, until it gives a result.
/// A task leaves nothing switched on between its steps, so dropping it is all it takes to cancel it.
using Task = std::function<std::optional<ActionResult>(float seconds)>;

inline constexpr float kForever = std::numeric_limits<float>::infinity();

Task Idle(float seconds);
Task Until(std::function<bool()> done);
Task Do(std::function<void()> deed);
Task EndWith(ActionResult result);
/// Makes its task only when its turn comes, from the world as it is then.
Task Planned(std::function<Task()> plan);
/// One after the other, or all at once. The first failure ends them all.
Task InTurn(std::vector<Task> tasks);
Task Together(std::vector<Task> tasks);
/// Succeeds however `task` ends.
Task Regardless(Task task);

} // namespace Quor::Tumbo::Standin
