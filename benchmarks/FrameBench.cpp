/*
 * Checks that a frame in which nothing changes costs no allocation and no repaint. It fills a
 * scene with a hundred objects that keep a routine, a timer and a tween pending, steps a few
 * frames so that start-up work is over, and captures the screen once. Only then does it count,
 * over 10,000 further steps, and the two limits hold both totals to zero.
 */
#include "benchmarks/support/Allocations.h"
#include "benchmarks/support/Limit.h"
#include "platform/core/Runtime.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Timers.h"
#include "platform/tween/Tween.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace Quor::Tumbo::Testing {
namespace {

/// Busy in every way that the frame loop knows, without changing anything.
class Idler : public SceneObject {
    void Start() override {
        StartRoutine(WaitForEver());
        Timers::Every(1, 1, {this, [] {}});
        // So long a delay keeps the tween pending for the whole run, so it is tracked but never
        // fades anything.
        Tween::Fade(this, 0, 1).SetDelay(1e6f);
    }

    void Update() override { benchmark::DoNotOptimize(Time::Now()); }

    static Routine WaitForEver() {
        while (true)
            co_await NextFrame();
    }
};

void StillFrames(benchmark::State& state) {
    const Runtime runtime;
    for (int i = 0; i < 100; ++i)
        Scene::Create<Idler>();
    for (int i = 0; i < 3; ++i) {
        FrameLoop::Step();
        QCoreApplication::processEvents();
    }
    PhoneScreen::Get().Capture();

    std::size_t allocations = 0;
    int repaints = 0;
    const QObject watcher;
    // The watcher is declared after the count it guards, so it goes first and ends the connection
    // while the count still exists.
    QObject::connect(&PhoneScreen::Get(), &PhoneScreen::changed, &watcher, [&] { ++repaints; });
    for (auto _ : state) {
        const AllocationCounter counter;
        FrameLoop::Step();
        allocations += counter.Count();
    }
    // A total, not an average: one allocation in 10,000 frames breaks the limit.
    state.counters["allocations"] = double(allocations);
    state.counters["repaints"] = repaints;
}
BENCHMARK(StillFrames)->Iterations(10'000);

const Limit kAllocations{"allocations in frames in which nothing changes", 0, CounterOf("StillFrames", "allocations")};
const Limit kRepaints{"repaints in those frames", 0, CounterOf("StillFrames", "repaints")};

} // namespace
} // namespace Quor::Tumbo::Testing
