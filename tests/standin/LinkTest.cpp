/*
 * Checks the link between app and engine: startup and handshake, the transfer of messages through
 * a byte buffer, the log file, idle timeouts, firmware updates, injected faults and a flood of
 * random messages. The tests start from an engine that is not yet running, so each calls Startup
 * or Connect itself. Time stands in the variable "now", which a test can move forward without
 * running the engine.
 */
#include "standin/StandinEngineTest.h"

#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/StorageReports.h"
#include "wire/RandomMessages.h"

#include <fstream>

namespace Quor::Tumbo::Testing {
namespace {

using namespace testing;
using StandinLink = StandinEngineTest;

TEST_F(StandinLink, ShakesHandsAndLoads) {
    Send(RequestFeatureToggles());
    EXPECT_THAT(inbox, IsEmpty()) << "an engine that was not started is silent";
    // The fault is used up by one call: the first startup returns this code and the second returns
    // 0.
    engine->Fail("tumbo_startup", 0x1000000);
    EXPECT_EQ(Startup(), 0x1000000);
    ASSERT_EQ(Startup(), 0);

    Pull();
    // The handshake answers with the device ID that the engine announced, so the announcement has
    // to be pulled first.
    Send(ConnectToUiDevice(UiConnectionType::UI, Last<UiDeviceAvailable>().deviceID()));
    const auto accepted = Last<UiDeviceConnected>();
    EXPECT_EQ(accepted.toGamePlixHash(), MessageEngineToGameHash);
    EXPECT_EQ(accepted.toEnginePlixHash(), MessageGameToEngineHash);

    Send(SetFeatureToggle(FeatureType::Laser, false));
    Send(RequestFeatureToggles());
    EXPECT_THAT(Last<FeatureToggles>().features(),
                IsSupersetOf({FeatureToggle("edumode", true), FeatureToggle("laser", false)}));

    Send(StartEngine(0, "de-DE"));
    Run(1);
    EXPECT_EQ(Last<EngineLoadingDataStatus>().ratioComplete(), 1);
    EXPECT_EQ(Standin::Received<StartEngine>(*engine).at(0).locale(), "de-DE");
}

TEST_F(StandinLink, HandsOverOnlyWholeMessages) {
    Startup();
    Pull();
    const Ping ping(7, 0, false);
    Standin::Inject(*engine, ping);
    Standin::Inject(*engine, ping);

    const size_t oneMessage = MessageEngineToGame(ping).Size();
    // One byte short of two messages: if one took 10 bytes, this would hold 19. The second message
    // must wait whole for the next call, and a third call returns 0.
    std::vector<uint8_t> small(2 * oneMessage - 1);
    for (size_t expected : {oneMessage, oneMessage, size_t{0}})
        EXPECT_EQ(Call<uint32_t>("tumbo_transmit_engine_to_game", small.data(), small.size()), expected);
}

TEST_F(StandinLink, WritesEachLogEntryOnALineAlsoThoseFromBeforeStartup) {
    const char* keys[] = {"$data", nullptr};
    const char* values[] = {"7", nullptr};
    // Logged before startup, yet it must open the file. Its line break becomes a space, so the
    // entry stays on one line.
    Call<void>("App_Lum_Event", "early", "two\nlines", keys, values, 1u);
    Startup();
    Call<void>("App_Lum_Ch_LogI", "Audio", "app.late", "text", nullptr, nullptr, 0u);

    std::stringstream log;
    log << std::ifstream(PathOf("engine.log")).rdbuf();
    EXPECT_THAT(log.str(),
                AllOf(StartsWith("[Event] early: two lines {$data=7}\n"), EndsWith("[Info] [Audio] app.late: text\n")));
    EXPECT_GT(Call<int>("App_Lum_GetGlobalSize", "$player_id"), 0);
    EXPECT_EQ(Call<int>("App_Lum_GetGlobalSize", "$phys"), 0);
}

TEST_F(StandinLink, IdleTimeoutDisconnectsWhileTheAppIsAwayUnlessCancelled) {
    Connect();
    Send(StartIdleTimeout(20, 40));
    now += 25;
    Send(CancelIdleTimeout());
    // Now 50 after the first start, past both of its limits, so a cancel that had no effect would
    // show as a disconnect.
    now += 25;
    Send(StartIdleTimeout(20, 40));
    EXPECT_THAT(Take<RobotDisconnected>(), IsEmpty());

    now += 45;
    // This cancel comes too late: 45 have passed, and the overdue disconnect must still be
    // reported, although nothing ran in between.
    Send(CancelIdleTimeout());
    EXPECT_THAT(Take<RobotDisconnected>(), SizeIs(1));
}

TEST_F(StandinLink, OutdatedFirmwareStandsUntilAnUpdateSucceeds) {
    Startup();
    engine->Fail("ConnectToRobot", RobotConnectionResult::OutdatedFirmware, Standin::kAlways);
    // Fails once, unlike the fault above, which is set for always. The second update therefore
    // succeeds and must also end the outdated answer.
    engine->Fail("UpdateFirmware");
    for (const bool succeeds : {false, true}) {
        Send(ConnectToRobot());
        EXPECT_EQ(Last<RobotConnectionResponse>().result(), RobotConnectionResult::OutdatedFirmware);
        Send(UpdateFirmware());
        Run(6);
        EXPECT_EQ(Last<FirmwareUpdateComplete>().result() == FirmwareUpdateResult::Success, succeeds);

        Send(StartIdleTimeout(-1, 0));
        Send(StartIdleTimeout(0, 0));
        EXPECT_THAT(Take<RobotDisconnected>(), SizeIs(1)) << "once for each attempt";
    }
    Send(ConnectToRobot());
    EXPECT_EQ(Last<RobotConnectionResponse>().result(), RobotConnectionResult::Success);
}

TEST_F(StandinLink, TakesFaultsFromItsFolderAndSurvivesADamagedState) {
    Startup();
    Call<int>("tumbo_shutdown");
    std::ofstream(PathOf("faults.json")) << R"({"ConnectToRobot": {"code": 2}})";
    std::ofstream(PathOf("state.json")) << R"({"robot": {"sparks": )";

    // The fault from the file rejects the first connection only. The cut-off state.json must not
    // stop either attempt.
    Connect();
    Connect();
    EXPECT_THAT(FieldOf(&RobotConnectionResponse::result),
                ElementsAre(RobotConnectionResult::ConnectionRejected, RobotConnectionResult::Success));
}

TEST_F(StandinLink, NoWellFormedMessageUpsetsIt) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    RandomMessages random(1);
    for (int round = 0; round < 300; ++round) {
        // Connects anew each round, because a random message may have ended the connection.
        Connect();
        for (int message = 0; message < 30; ++message)
            SendBytes(random.Framed(RandomMessages::kGameToEngine));
        Run(0.2);
        inbox.clear();
    }
    EXPECT_THAT(engine->Log(), Not(Contains(Field(&Standin::LogEntry::level, Standin::LogLevel::Error))));
    const Standin::World world = engine->ReadWorld();
    EXPECT_LE(std::abs(world.pose.x), Standin::kTableHalfWidth);
    // A NaN fails here too, since comparing it with 0 or 1 gives false.
    EXPECT_THAT(world.needLevels, Each(AllOf(Ge(0), Le(1))));
}

} // namespace
} // namespace Quor::Tumbo::Testing
