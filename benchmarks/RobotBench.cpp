// What the robot's model adds to unpacking its most frequent report. The engine here only repeats one full pull.

#include "benchmarks/support/Limit.h"
#include "engine/analytics/EngineLumTarget.h"
#include "engine/native/EngineLibrary.h"
#include "messages/reports/RobotStateReport.h"
#include "platform/core/Runtime.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "standin/phone/StandinPhone.h"

#include <benchmark/benchmark.h>

namespace Quor::Tumbo::Testing {
namespace {

using ExternalInterface::MessageEngineToGame;

constexpr std::size_t kPullSize = 1 << 20;
// Written into every report and compared with the model's value at the end. A float holds 50
// exactly, so the comparison needs no tolerance.
constexpr float kLiftHeight = 50;

// Built on the first call and shared by both benchmarks afterwards, so the bare unpacking and the
// model work on the same bytes.
const std::vector<std::uint8_t>& FullPull() {
    static const auto kBytes = [] {
        ExternalInterface::RobotState state;
        state.SetAccel({10, 300, 9800});
        state.SetLiftHeight_mm(kLiftHeight);
        state.SetStatus(std::uint32_t(RobotStatusFlag::IS_ON_CHARGER));
        const std::vector<std::uint8_t> message = Plix::Packed(MessageEngineToGame(state));
        std::vector<std::uint8_t> bytes;
        // Only whole messages go in, so a reader that starts at the front ends exactly at the end.
        // With 111 bytes to a message, 9,446 of them make 1,048,506 bytes, and the 70 left over
        // are too few for another.
        while (bytes.size() + message.size() <= kPullSize)
            bytes.insert(bytes.end(), message.begin(), message.end());
        return bytes;
    }();
    return kBytes;
}

uint32_t PullRobotStates(uint8_t* buffer, size_t /*capacity*/) {
    std::ranges::copy(FullPull(), buffer);
    return static_cast<uint32_t>(FullPull().size());
}

// The yardstick for the model: the same pull unpacked into one reused message, with nothing done
// to the result. DoNotOptimize keeps the compiler from dropping the unpacking as unused.
void UnpackFullPull(benchmark::State& state) {
    MessageEngineToGame message;
    for (auto _ : state) {
        for (Plix::Reader reader(FullPull()); !reader.AtEnd();) {
            message.Unpack(reader);
            benchmark::DoNotOptimize(message.GetState());
        }
    }
}
BENCHMARK(UnpackFullPull)->MinTime(0.1)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The engine's functions are in place before the manager connects, and the robot is added before
// the first step, so that the reports have a model to land in. All of this is outside the timed
// loop.
void ModelFullPull(benchmark::State& state) {
    const Runtime runtime;
    const auto ignore = [](auto...) {};
    Phone::Install(std::make_shared<Standin::StandinPhone>());
    EngineLibrary::Install({.tumbo_transmit_engine_to_game = PullRobotStates,
                            .tumbo_transmit_game_to_engine = ignore,
                            .App_Lum_Event = ignore,
                            .App_Lum_LogW = ignore,
                            .App_Lum_LogI = ignore,
                            .App_Lum_LogD = ignore});
    Lum::AddTarget(std::make_shared<EngineLumTarget>());
    auto* manager = Scene::Create<RobotEngineManager>();
    manager->Connect(EngineLink::kEngineIP);
    manager->AddRobot(1);

    for (auto _ : state)
        FrameLoop::Step();
    // Reports that were dropped on the way would make the model look cheap, so the benchmark fails
    // unless the height from the pull has arrived.
    if (CurrentRobot()->LiftHeight() != kLiftHeight)
        state.SkipWithError("the reports did not reach the model");
}
BENCHMARK(ModelFullPull)->MinTime(0.1)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// A ratio of two times taken on the same machine: if a bare unpacking took 300 microseconds, a
// whole frame with the model could take up to 3 milliseconds.
const Limit kModelTime{"a 1 MiB pull of RobotState through the model, in bare unpackings of it", 10,
                       TimeOf("ModelFullPull"), TimeOf("UnpackFullPull")};

} // namespace
} // namespace Quor::Tumbo::Testing
