/*
 * Builds tasks as closures that hold their own progress, and combines them into larger ones that
 * pass each step's seconds down to their parts. Copying a task copies its progress too.
 */
#include "standin/engine/actions/Task.h"

#include <utility>

namespace Quor::Tumbo::Standin {

using Outcome = std::optional<ActionResult>;

Task Idle(float seconds) {
    return [left = seconds](float passed) mutable -> Outcome {
        // An infinite wait stays infinite after subtraction, so Idle(kForever) gives no result.
        return (left -= passed) > 0 ? std::nullopt : Outcome(ActionResult::SUCCESS);
    };
}

Task Until(std::function<bool()> done) {
    return [done = std::move(done)](float) { return done() ? Outcome(ActionResult::SUCCESS) : std::nullopt; };
}

Task Do(std::function<void()> deed) {
    return [deed = std::move(deed)](float) {
        deed();
        return ActionResult::SUCCESS;
    };
}

Task EndWith(ActionResult result) {
    return [result](float) { return result; };
}

Task Planned(std::function<Task()> plan) {
    return [plan = std::move(plan), task = Task()](float passed) mutable {
        // The plan runs once, on the first step, and must not return an empty Task, since calling
        // that throws.
        if (!task)
            task = plan();
        return task(passed);
    };
}

Task InTurn(std::vector<Task> tasks) {
    return [tasks = std::move(tasks), next = size_t{0}](float passed) mutable -> Outcome {
        for (; next < tasks.size(); ++next) {
            // The first task called in a step takes its seconds and later ones get 0, so no time
            // is counted twice. An unfinished task returns here too, and `next` stays on it.
            if (const Outcome outcome = tasks[next](std::exchange(passed, 0)); outcome != ActionResult::SUCCESS)
                return outcome;
        }
        return ActionResult::SUCCESS;
    };
}

Task Together(std::vector<Task> tasks) {
    return [tasks = std::move(tasks)](float passed) mutable -> Outcome {
        for (auto task = tasks.begin(); task != tasks.end();) {
            const Outcome outcome = (*task)(passed);
            if (outcome && outcome != ActionResult::SUCCESS)
                return outcome;
            // Finished tasks are erased so that they are not called again.
            task = outcome ? tasks.erase(task) : task + 1;
        }
        return tasks.empty() ? Outcome(ActionResult::SUCCESS) : std::nullopt;
    };
}

Task Regardless(Task task) {
    return
        [task = std::move(task)](float passed) { return task(passed) ? Outcome(ActionResult::SUCCESS) : std::nullopt; };
}

} // namespace Quor::Tumbo::Standin
