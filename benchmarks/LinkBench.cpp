// What the app's side of the engine link allocates. The engine here does nothing but repeat one pull, because the
// stand-in's own records would be counted too.

#include "benchmarks/support/Allocations.h"
#include "benchmarks/support/Limit.h"
#include "engine/analytics/EngineLumTarget.h"
#include "engine/link/EngineLink.h"
#include "messages/commands/DebugConsoleCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/RobotStateReport.h"
#include "platform/core/Runtime.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "standin/phone/StandinPhone.h"

#include <benchmark/benchmark.h>

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

/// A message that is not logged, one that is, and one that the link answers.
uint32_t PullThreeMessages(uint8_t* buffer, size_t capacity) {
    // The messages are packed back to back into the buffer that the caller passed in, and the
    // writer's final position is the number of bytes pulled. Nothing is kept between calls, so
    // each pull delivers the same three messages.
    Plix::Writer writer({buffer, capacity});
    Plix::PackAs<MessageEngineToGame>(writer, ExternalInterface::RobotState{});
    Plix::PackAs<MessageEngineToGame>(writer, EngineLoadingDataStatus{1});
    Plix::PackAs<MessageEngineToGame>(writer, Ping{});
    return static_cast<uint32_t>(writer.Position());
}

// Needs a live Runtime, which both benchmarks make first. The phone and the engine's functions are
// installed before the link is created and connected. The scene creates the link, and callers only
// borrow the reference.
EngineLink& ConnectToIdleEngine() {
    // One generic lambda fits each of these entries whatever its parameters, and being empty it
    // adds nothing to the count.
    const auto ignore = [](auto...) {};
    Phone::Install(std::make_shared<Standin::StandinPhone>());
    EngineLibrary::Install({.tumbo_transmit_engine_to_game = PullThreeMessages,
                            .tumbo_transmit_game_to_engine = ignore,
                            .App_Lum_Event = ignore,
                            .App_Lum_LogI = ignore,
                            .App_Lum_LogD = ignore});
    Lum::AddTarget(std::make_shared<EngineLumTarget>());
    EngineLink& link = *Scene::Create<EngineLink>();
    link.Connect(EngineLink::kEngineIP);
    return link;
}

// Runs the work once uncounted, then counts around each run alone, so the benchmark's own loop
// stays out of the figure. The counter holds the sum over all iterations, so a single stray
// allocation is enough to exceed a limit of zero.
template <class Work>
void CountAllocations(benchmark::State& state, const Work& work) {
    work(); // Tables are made on first use.
    std::size_t allocations = 0;
    for (auto _ : state) {
        const AllocationCounter counter;
        work();
        allocations += counter.Count();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

void SendMessages(benchmark::State& state) {
    const Runtime runtime;
    EngineLink& link = ConnectToIdleEngine();
    // A hundred characters do not fit in a std::string's inline buffer, so a fresh copy made on
    // the way out would show up as an allocation. The message itself is built before the counting
    // starts.
    const SetDebugConsoleVarMessage withTexts{std::string(100, 'n'), std::string(100, 'v')};
    CountAllocations(state, [&] {
        // Both ways of sending are covered: a finished message handed over, and the link's own
        // message filled in place and then sent. The flush belongs to the work, so its allocations
        // count as well.
        link.Send(withTexts);
        link.Message().SetPing({});
        link.SendMessage();
        link.FlushChannelMessages();
    });
}
BENCHMARK(SendMessages)->Iterations(100'000);

const Limit kSendAllocations{"allocations in sending and logging messages", 0,
                             CounterOf("SendMessages", "allocations")};

void DispatchMessages(benchmark::State& state) {
    const Runtime runtime;
    EngineLink& link = ConnectToIdleEngine();
    benchmark::IterationCount handled = 0;
    link.AddCallback<ExternalInterface::RobotState>({&link, [&] { ++handled; }});
    link.AddCallback<EngineLoadingDataStatus>({&link, [&] { ++handled; }});
    CountAllocations(state, [] { FrameLoop::Step(); });
    // Without this check, a link that dispatched nothing would pass with zero allocations. Two of
    // the three messages in a pull have a handler here, so 100,000 iterations must bring at least
    // 200,000 calls; the uncounted first step can only add to them.
    if (handled < 2 * state.iterations())
        state.SkipWithError("the messages did not reach their handlers");
}
BENCHMARK(DispatchMessages)->Iterations(100'000);

const Limit kDispatchAllocations{"allocations in frames that dispatch fixed-size messages", 0,
                                 CounterOf("DispatchMessages", "allocations")};

} // namespace
} // namespace Quor::Tumbo::Testing
