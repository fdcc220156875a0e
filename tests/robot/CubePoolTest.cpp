#include "messages/commands/CubePoolCommands.h"
#include "messages/reports/CubeReports.h"
#include "messages/shared/Accessories.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/pool/BlockPoolTracker.h"
#include "robot/world/LightCube.h"
#include "support/robot/RobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::uint32_t kFirstCube = Standin::kCubeFactoryIds[0];
// Cube numbers start at 1 and the array at 0, hence the subtraction. This constant is the factory
// id, whereas the one in Standin is the cube's number.
constexpr std::uint32_t kSpareCube = Standin::kCubeFactoryIds[Standin::kSpareCube - 1];
constexpr ObjectType kCubeType = ObjectType::Block_LIGHTCUBE1;

class CubePoolTest : public RobotTest {
protected:
    void SetUp() override {
        Connect();
        pool = Manager().BlockPoolTracker();
        pool->OnNumberAvailableObjectsChanged += {&owner, [this] { _heard << "count"; }};
        pool->OnBlockDataConnectionChanged += {&owner, [this] { _heard << "connection"; }};
        pool->OnBlockDataUnavailable += {&owner, [this] { _heard << "unavailable"; }};
        pool->OnBlockDataUpdated +=
            {&owner, [this](const BlockPoolDataPtr&, bool isNew) { _heard << (isNew ? "created" : "updated"); }};
    }

    template <class Report>
    QString EventsOf(const Report& report) {
        // Words left by earlier reports or by the connection are dropped first. An empty result
        // therefore means that this report raised nothing.
        _heard.clear();
        Deliver(report);
        return _heard.join(' ');
    }

    bool WaitForCube(std::uint32_t factoryID, bool isConnected = true) {
        // Asks the robot for the cube and not the pool, since a cube stays in the pool after it
        // disconnects.
        return WaitUntil([=] { return bool(CurrentRobot()->GetLightCubeWithFactoryID(factoryID)) == isConnected; }, 6);
    }

    BlockPoolTracker* pool = nullptr;

private:
    QStringList _heard;
};

TEST_F(CubePoolTest, SwapsACubeForTheSpareOne) {
    EXPECT_EQ(pool->GetObject(kFirstCube)->ToString(),
              "BlockPoolData: factoryId=C0BE0001 objectType=Block_LIGHTCUBE1 connectedState=Connected objectID=1 "
              "rssi=0 persistent=True");
    // The spare cube is not connected, so it enters the pool only once the engine reports the
    // available ones.
    pool->SendAvailableObjects(true);
    ASSERT_TRUE(WaitUntil([&] { return pool->GetObject(kSpareCube) != nullptr; }));
    EXPECT_TRUE(pool->GetObject(kSpareCube)->IsAvailable());

    pool->DisconnectFromSpecificCube(kSpareCube);
    EXPECT_THAT(Sent<DisconnectFromSpecificCube>(), IsEmpty()) << "it is not connected";
    // The spare cube has the same type as the first, so the first is let go before it connects.
    // Afterwards it holds the first saved slot.
    pool->DisconnectFromSpecificCube(kFirstCube);
    ASSERT_TRUE(WaitForCube(kFirstCube, false));
    pool->ConnectToSpecificCube(kSpareCube);
    ASSERT_TRUE(WaitForCube(kSpareCube));
    EXPECT_EQ(CurrentRobot()->SavedCubeIDs()[0], kSpareCube);

    std::vector<std::uint32_t> ofThatType;
    pool->ForEachObjectOfType(kCubeType, [&](const auto& data) { ofThatType.push_back(data->FactoryID()); });
    // Disconnecting does not take a cube out of the pool, so both are found.
    EXPECT_THAT(ofThatType, ElementsAre(kFirstCube, kSpareCube));
}

TEST_F(CubePoolTest, SelectingAndResettingShowTheirProgress) {
    // The entry is shared with the pool, so this one pointer also shows what the later reset does
    // to it.
    const BlockPoolDataPtr entry = pool->SetObjectInPool(kFirstCube, false);
    EXPECT_TRUE(entry->IsDisconnecting());
    ASSERT_TRUE(WaitForCube(kFirstCube, false));
    EXPECT_TRUE(pool->SetObjectInPool(kFirstCube, true)->IsConnecting());
    ASSERT_TRUE(WaitForCube(kFirstCube));
    EXPECT_EQ(pool->SetObjectInPool(99, true), nullptr);

    pool->ResetBlockPool();
    EXPECT_TRUE(entry->IsDisconnecting());
    EXPECT_FALSE(entry->IsPersistent());
    ASSERT_TRUE(WaitForCube(kFirstCube, false));
    // Nobody asks for the cube again; after a reset it has to come back by itself.
    EXPECT_TRUE(WaitForCube(kFirstCube));

    pool->SetAutoBlockPoolEnabled(false);
    pool->EnableAutoBlockPool(true, 7);
    // Only the second call sends a message, and its two arguments appear there in the opposite
    // order.
    EXPECT_THAT(Sent<BlockPoolEnabledMessage>(), ElementsAre(BlockPoolEnabledMessage(7, true)));
}

TEST_F(CubePoolTest, EachReportRaisesWhatItChanged) {
    // A ghost cube never enters the pool, so its disappearance raises nothing either.
    EXPECT_EQ(EventsOf(ObjectAvailable(7, ObjectType::Block_LIGHTCUBE_GHOST, 10)), "");
    EXPECT_EQ(EventsOf(ObjectUnavailable(7)), "");
    EXPECT_EQ(EventsOf(ObjectAvailable(7, kCubeType, 10)), "count created connection");
    // The same signal again is no change; a signal of 20 in place of 10 is, and raises just
    // "updated".
    EXPECT_EQ(EventsOf(ObjectAvailable(7, kCubeType, 10)), "");
    EXPECT_EQ(EventsOf(ObjectAvailable(7, kCubeType, 20)), "updated");
    EXPECT_EQ(EventsOf(ObjectUnavailable(7)), "count connection updated unavailable");
    // Object 9 is the cube with factory id 7, which the pool still knew after it became
    // unavailable, so it is updated and not created.
    EXPECT_EQ(EventsOf(ObjectConnectionState(9, 7, kCubeType, true)), "connection updated");

    // A pool report forgets the object id even of a connected cube, and silently unmarks those that it leaves out.
    EXPECT_EQ(EventsOf(BlockPoolDataMessage(1, {BlockPoolBlockData(7, kCubeType)})), "updated");
    EXPECT_EQ(pool->GetObject(7)->ObjectID(), -1);
    EXPECT_FALSE(pool->GetObject(kFirstCube)->IsPersistent());

    // With its object id forgotten, the cube counts as available again in the pool, while the
    // robot keeps its own cube 9.
    EXPECT_EQ(EventsOf(ObjectAvailable(7, kCubeType, 20)), "count connection updated");
    EXPECT_TRUE(CurrentRobot()->LightCubes().contains(9)) << "advertising does not remove a cube";
}

TEST_F(CubePoolTest, SortsAndGradesBySignal) {
    using enum BlockConnectionStrength;
    // A lower value is the stronger signal: up to 49 is High, 50 to 99 Medium, and 100 Low. The
    // entries lie on both sides of each limit.
    const struct {
        std::uint32_t id;
        std::int8_t rssi;
        BlockConnectionStrength strength;
    } cubes[] = {{1, 100, Low}, {3, 50, Medium}, {2, 50, Medium}, {4, -128, High}, {5, 49, High}, {6, 99, Medium}};
    for (const auto& [id, rssi, strength] : cubes) {
        Deliver(ObjectAvailable(id, kCubeType, rssi));
        EXPECT_EQ(pool->GetObject(id)->BlockConnectionStrength(), strength) << id;
    }

    std::vector<std::uint32_t> ids{1, 90, 3, 2, 80, 4, 85};
    // Ids that the pool does not know come first, in rising order: 80, 85, 90. The known ones
    // follow by signal: 4 at -128, then 2 and 3, which tie at 50 and go by id, then 1 at 100.
    EXPECT_THAT(pool->SortBlockStatesByRSSI(ids), ElementsAre(80, 85, 90, 4, 2, 3, 1));
    pool->SortBlockStatesByRSSI();
    EXPECT_EQ(pool->Blocks().front()->FactoryID(), 4u);
    EXPECT_EQ(pool->Blocks().back()->FactoryID(), 1u);
}

TEST_F(CubePoolTest, FollowsTheRobotWithoutDoublingItsHandlers) {
    DropRobot();
    // With no robot, reports of available cubes are ignored and the pool stays empty.
    EXPECT_EQ(EventsOf(ObjectAvailable(7, kCubeType, 10)), "");
    EXPECT_THAT(pool->Blocks(), IsEmpty());

    Connect();
    Deliver(ObjectPowerLevel(77, 0, 120));
    // The tracker logs each power report once. Had the second connection added its handler to the
    // first one's, the line would appear twice.
    EXPECT_EQ(std::ranges::count(log.Named("BlockPoolTracker"), "BlockPoolTracker, factoryID = 77 , batteryLevel = 120",
                                 &LumEntry::value),
              1);
}

TEST_F(CubePoolTest, StaysEmptyWhenAHandlerRemovesTheRobot) {
    // The handler runs while the tracker is still going through the two entries of the report. The
    // second must not refill the pool that the removal has just emptied.
    pool->OnBlockDataUpdated += {&owner, [this] { Manager().RemoveRobot(1); }};
    Deliver(BlockPoolDataMessage(1, {BlockPoolBlockData(7, kCubeType), BlockPoolBlockData(8, kCubeType)}));
    EXPECT_THAT(pool->Blocks(), IsEmpty());
}

TEST_F(CubePoolTest, WithoutARobotChoosingACubeSendsNothing) {
    Manager().RemoveRobot(1);
    pool->InitBlockPool();
    // Waits until the pool knows the cube, so that the commands below stay silent for want of a
    // robot and not because the id is unknown.
    ASSERT_TRUE(WaitUntil([&] { return pool->GetObject(kFirstCube) != nullptr; }));
    ClearSent();
    pool->ConnectToSpecificCube(kFirstCube);
    pool->DisconnectFromSpecificCube(kFirstCube);
    EXPECT_THAT(SentNames(), IsEmpty());
}

} // namespace
} // namespace Quor::Tumbo::Testing
