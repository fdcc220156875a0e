/*
 * Loads the engine library and speaks to it through its entry points, with a clock that moves only
 * as `now` is raised. Commands go in as bytes, and a pull appends the replies to an inbox, where
 * they stay until a test takes them. `Run` moves the clock one frame before each pull, so timed
 * work advances in small steps.
 */
#include "standin/StandinEngineTest.h"

#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/CubePoolCommands.h"

namespace Quor::Tumbo::Testing {

using Standin::EngineControl;

StandinEngineTest::StandinEngineTest()
    : engine(EngineControl::Load(EngineControl::BuiltLibraryPath())),
      _library(dlopen(EngineControl::BuiltLibraryPath().c_str(), RTLD_NOW)) {
    constexpr double kOneMorning = 1'700'035'200;
    engine->Reset();
    engine->SetQuiet(true);
    engine->SetClock([this] { return Standin::ClockReading{now, kOneMorning + now}; });
}

StandinEngineTest::~StandinEngineTest() {
    engine->Reset();
    dlclose(_library);
}

int StandinEngineTest::Startup() {
    const std::string configuration = R"({"DataPlatformFilesPath":")" + _folder.path().toStdString() + R"("})";
    return Call<int>("tumbo_startup", configuration.c_str());
}

void StandinEngineTest::ComeBack(double secondsAway) {
    Call<int>("tumbo_shutdown");
    now += secondsAway;
    inbox.clear();
    Connect();
}

void StandinEngineTest::Connect() {
    if (!engine->ReadWorld().running)
        Startup();
    Send(ConnectToRobot());
    Send(GetBlockPoolMessage());
}

void StandinEngineTest::SendBytes(std::span<const uint8_t> bytes) {
    Call<void>("tumbo_transmit_game_to_engine", bytes.data(), bytes.size());
}

void StandinEngineTest::Pull() {
    const auto size = Call<uint32_t>("tumbo_transmit_engine_to_game", _buffer.data(), _buffer.size());
    // One pull can bring several messages packed end to end; with none, the size is 0 and the loop
    // does not start.
    for (Plix::Reader reader({_buffer.data(), size}); !reader.AtEnd();)
        inbox.emplace_back(reader);
}

void StandinEngineTest::PullViz() {
    const auto size = Call<uint32_t>("tumbo_transmit_viz_to_game", _buffer.data(), _buffer.size());
    for (Plix::Reader reader({_buffer.data(), size}); !reader.AtEnd();)
        vizInbox.emplace_back(reader);
}

void StandinEngineTest::Run(double seconds) {
    constexpr double kFrame = 1.0 / 30;
    // Rounding keeps 0.5 seconds at 15 frames whatever the division leaves over. Below half a
    // frame, nothing is pulled at all.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        now += kFrame;
        Pull();
    }
}

} // namespace Quor::Tumbo::Testing
