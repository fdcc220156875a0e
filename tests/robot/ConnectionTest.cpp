// The robot's life, from the engine's report of a connection to that of its end.

#include "data/events/GameEventManager.h"
#include "data/save/DataPersistenceManager.h"
#include "data/skills/SkillSystem.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/EngineReports.h"
#include "messages/reports/RobotEventReports.h"
#include "messages/shared/Accessories.h"
#include "robot/pool/BlockPoolTracker.h"
#include "robot/world/LightCube.h"
#include "support/robot/RobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;

using RobotConnection = RobotTest;

// The serial is the only field that tells two successful responses apart, so tests use it to see
// which one made the robot.
RobotConnectionResponse Response(RobotConnectionResult result, std::uint32_t serial = 7) {
    return {result, 1, serial, 2, BodyColor::BODY_STYLE_2};
}

TEST_F(RobotConnection, BringsThreeCubesAndTheChargerAndRemembersTheRobot) {
    const RobotPtr robot = Connect();

    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(Cube(number)->FactoryID(), engine.ReadWorld().Cube(number).factoryId);
    EXPECT_EQ(robot->Charger()->ID(), Standin::kChargerObjectId);
    EXPECT_EQ(robot->SerialNumber(), Standin::kRobotSerialNumber);
    EXPECT_TRUE(robot->IsOnOrVeryNearCharger());
    EXPECT_FALSE(robot->IsSparked());
    EXPECT_EQ(robot->SparkUnlockId(), UnlockId::Count);

    // The serial is read after a restart, so it must have been saved and not just held in memory.
    RestartRun();
    EXPECT_EQ(DataPersistenceManager::Instance().Data().DeviceSettings.LastTumboSerial, Standin::kRobotSerialNumber);
}

TEST_F(RobotConnection, HandlersFindTheRobotAlreadyThereOrAlreadyGone) {
    std::vector<RobotPtr> seen;
    // Each handler notes which robot is current at the moment it runs, which shows whether the
    // manager updates its robot before or after it calls them.
    Manager().AddCallback<RobotConnectionResponse>({&owner, [&] { seen.push_back(CurrentRobot()); }});
    Manager().AddCallback<RobotDisconnected>({&owner, [&] { seen.push_back(CurrentRobot()); }});

    Deliver(Response(RobotConnectionResult::OutdatedFirmware));
    Deliver(Response(RobotConnectionResult::Success));
    const RobotPtr robot = CurrentRobot();
    // A second success while a robot is connected replaces nothing: the handler sees the same
    // robot, and its serial stays 7, not 8.
    Deliver(Response(RobotConnectionResult::Success, 8));
    Deliver(RobotDisconnected{});

    ASSERT_TRUE(robot);
    EXPECT_THAT(seen, ElementsAre(nullptr, robot, robot, nullptr));
    EXPECT_EQ(robot->SerialNumber(), 7u);
}

TEST_F(RobotConnection, AfterTheChannelDropsOnlyTheFirstResponseReplacesTheRobot) {
    Manager();
    Deliver(Response(RobotConnectionResult::Success));
    const RobotPtr first = CurrentRobot();
    Manager().Disconnect();
    // Losing the channel alone does not remove the robot; the next successful response does.
    EXPECT_EQ(CurrentRobot(), first);

    Manager().Connect(EngineLink::kEngineIP);
    Deliver(Response(RobotConnectionResult::Success, 8));
    // Only the first response after the reconnection builds a new robot, so the serial stays 8.
    Deliver(Response(RobotConnectionResult::Success, 9));
    EXPECT_EQ(CurrentRobot()->SerialNumber(), 8u);
}

TEST_F(RobotConnection, ReconnectingDoublesNoHandlerAndLeavesNothingBehind) {
    int taps = 0;
    int completions = 0;
    LightCube::TappedAction += {&owner, [&] { ++taps; }};
    std::vector<std::weak_ptr<void>> dropped;
    for (int round = 0; round < 3; ++round) {
        const RobotPtr robot = Connect();
        dropped.insert(dropped.end(), {robot, Cube(1)});
        // The callback holds the robot that holds the callback. Unless dropping the robot releases
        // its callbacks, this circle keeps it alive and the weak pointers below never expire.
        robot->WaitAction(60, {&owner, [&, robot] { ++completions; }});
        Step();
        DropRobot();
    }

    Connect()->WaitAction(0.1f);
    engine.TapCube(2);
    Wait(1);
    // After four connections one tap must count once; a handler left behind by each round would
    // raise it further.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(std::ranges::all_of(dropped, &std::weak_ptr<void>::expired));
}

TEST_F(RobotConnection, AKeptRobotStaysReadableAndHearsNothingMore) {
    const RobotPtr old = Connect();
    int cubeEvents = 0;
    old->OnNumBlocksConnectedChanged += {&owner, [&] { ++cubeEvents; }};
    DropRobot();
    // Dropping the robot may itself change the number of cubes, so counting starts again only once
    // it is gone.
    cubeEvents = 0;
    const RobotPtr current = Connect();
    Deliver(RobotHiccupsChanged{true});

    EXPECT_TRUE(current->HasHiccups());
    EXPECT_FALSE(old->HasHiccups());
    EXPECT_EQ(cubeEvents, 0);

    EndRun();
    // These calls have no expectation: a robot that someone kept must still accept them when the
    // run, and the manager with it, has ended.
    old->StopAllMotors();
    old->Dispose();
}

// Each provocation makes a different event of the robot or its cube call `remove`, so the robot is
// removed while its own code is still on the call stack. It must live until that code has returned
// and be gone once the frame is over.
TEST_F(RobotConnection, ARobotRemovedFromItsOwnHandlerLivesToTheEndOfTheFrame) {
    using Provoke = std::function<void(IRobot&, const Callback<void()>&)>;
    const Provoke provocations[] = {
        [&](IRobot& robot, const auto& remove) {
            robot.WaitAction(0.1f, {&owner, remove});
        },
        [&](IRobot& robot, const auto& remove) {
            robot.OnLightCubeRemoved += {&owner, remove};
            engine.RemoveCube(3);
        },
        [&](IRobot& robot, const auto& remove) {
            robot.OnCarryingObjectSet += {&owner, remove};
            engine.SetCarriedCube(1);
        },
        [&](IRobot&, const auto& remove) {
            Cube(1)->OnLightsChanged += remove;
            Cube(1)->SetLEDs(Color::Red());
            // A second changed cube gives the light update more to go through than the one whose
            // handler removes the robot.
            Cube(2)->SetLEDs(Color::Red());
        },
    };
    for (const Provoke& provoke : provocations) {
        const std::weak_ptr<IRobot> robot = Connect();
        bool outlivedRemoval = false;
        provoke(*CurrentRobot(), {&owner, [&] {
                                      Manager().RemoveRobot(1);
                                      // Read inside the handler, straight after the removal, which
                                      // is the moment at which an immediate deletion would show.
                                      outlivedRemoval = !robot.expired();
                                  }});
        ASSERT_TRUE(WaitUntil([&] { return !CurrentRobot(); }));
        EXPECT_TRUE(outlivedRemoval);
        EXPECT_TRUE(robot.expired());

        // Puts back what a provocation changed and drops the link, so that the next round connects
        // from the same start.
        engine.ReturnCube(3);
        engine.SetCarriedCube(0);
        engine.DropLink();
        Step(2);
    }
}

TEST_F(RobotConnection, ARobotThatTheEngineSimulatesHoldsALockForItsLife) {
    // The type has to be set before Connect, because the lock is taken as the robot arrives.
    Manager().SetRobotConnectionType(EngineLink::ConnectionType::Sim);
    Connect();
    EXPECT_THAT(engine.HeldLocks(), ElementsAre("sim"));
    DropRobot();
    EXPECT_EQ(LastSent<RemoveDisableReactionsLock>().lockID(), "sim");
}

TEST_F(RobotConnection, ASecondMockConnectionReplacesTheFirstRobot) {
    int responses = 0;
    Manager().AddCallback<RobotConnectionResponse>({&owner, [&] { ++responses; }});
    Manager().MockConnect();
    const std::weak_ptr<IRobot> first = CurrentRobot();
    Manager().MockConnect();
    Step();

    EXPECT_EQ(responses, 2);
    // The weak pointer shows that the first robot is really destroyed and not merely replaced as
    // the current one.
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(CurrentRobot());
}

TEST_F(RobotConnection, ASecondManagerGoesWithoutHarmingTheFirst) {
    const RobotPtr robot = Connect();
    // A QPointer turns null when its object is deleted. The second manager must delete itself
    // within a Step without taking along the skill system that the first one still uses.
    const QPointer<QObject> skills = &SkillSystem::Instance();
    const QPointer<RobotEngineManager> second = CreateLink<RobotEngineManager>();
    Step();

    EXPECT_FALSE(second);
    EXPECT_TRUE(skills);
    EXPECT_EQ(CurrentRobot(), robot);
    EXPECT_TRUE(Manager().IsConnectedToEngine());
}

TEST_F(RobotConnection, PassesReportsAndSettingsBetweenTheEngineAndThePlayersData) {
    Connect();
    std::vector<BehaviorObjective> objectives;
    GameEventManager::Instance().OnGameEvent +=
        {&owner, [&](const GameEventWrapper& event) {
             // The cast to a reference throws for an event of another type, so a stray game event
             // fails the test too.
             objectives.push_back(dynamic_cast<const BehaviorSuccessGameEvent&>(event).Behavior);
         }};
    Inject(BehaviorObjectiveAchieved{BehaviorObjective(3)});
    // Both reports have arrived by the time this returns, so the injected objective needs no Step
    // of its own.
    Deliver(SupportInfo{"device-1"});
    EXPECT_THAT(objectives, ElementsAre(BehaviorObjective(3)));
    EXPECT_EQ(DataPersistenceManager::Instance().DeviceId(), "device-1");

    DeviceProfile::OnEduModeActivatedChanged(true);
    EXPECT_FALSE(LastSent<CanTumboRequestGame>().canRequest());

    ClearSent();
    // Changing the setting during a connection acts at once, with these three messages in this
    // order.
    DebugProfile::NoFreeplayOnStartChanged(true);
    EXPECT_THAT(SentNames(),
                ElementsAre("ActivateHighLevelActivity", "ExecuteBehaviorByExecutableType", "PushIdleAnimation"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
