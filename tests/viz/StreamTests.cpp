#include "viz/VizTest.h"

#include "messages/commands/FaceCommands.h"
#include "robot/IRobot.h"
#include "robot/world/LightCube.h"
#include "viz/scene/VizViewport.h"
#include "viz/screens/RobotCameraDebugDrawer.h"
#include "viz/screens/VizPane.h"

namespace Quor::Tumbo::Testing {
namespace {

using Viz::VizManager;

/// The view against the stand-in robot, which describes its own world as it plays.
class StreamTest : public VizTest {
protected:
    static int PaintedPixels(const Texture& texture) {
        int painted = 0;
        for (const Color& pixel : texture.GetPixels())
            painted += pixel.a > 0;
        return painted;
    }
};

TEST_F(StreamTest, TheViewFollowsTheRobotAsItPlays) {
    const RobotPtr robot = Connect();
    auto* pane = OpenPane<Viz::VizPane>("VizPaneView");
    // The map and the mood may arrive in different frames, hence the wait for both, at most 3 s,
    // before the objects are counted.
    ASSERT_TRUE(WaitUntil([&] { return World().FindSimpleQuadVector("MemMap_1") && !view->Emotions().empty(); }, 3));
    // What the view holds is what the tabletop holds, where it lies: the robot, the charger and the three cubes.
    const Standin::World table = engine.ReadWorld();
    EXPECT_EQ(World().ObjectCount(), 5u);
    const auto expectAt = [&](uint32_t id, const Standin::Accessory& item) {
        const Viz::VizQuad* object = World().FindObject(id);
        // ASSERT leaves just this lambda, which keeps a null object from being read below.
        ASSERT_NE(object, nullptr) << "object " << id;
        // A table pose of 250 is drawn at 0.25, and the margin of 1e-3 is one unit of the table.
        EXPECT_NEAR(object->LocalPosition().x(), item.pose.x / 1000, 1e-3) << "object " << id;
        EXPECT_NEAR(object->LocalPosition().y(), item.pose.y / 1000, 1e-3) << "object " << id;
    };
    ASSERT_NE(World().FindObject(1), nullptr);
    // Cubes and charger are drawn under 1000 plus their own number, so cube 2 is object 1002.
    for (int number = 1; number < Standin::kSpareCube; ++number)
        expectAt(1000 + number, table.Cube(number));
    expectAt(1000 + Standin::kChargerObjectId, table.charger);
    EXPECT_EQ(World().FindObjectLabel(1002)->Text(), "2");
    EXPECT_NE(World().FindQuad(5, 1), nullptr) << "the robot's footprint";
    EXPECT_NE(World().FindSegmentPrimitive("gaze"), nullptr);
    EXPECT_GT(World().FindSimpleQuadVector("MemMap_1")->Mesh().vertices.size(), 6u) << "the floor seen so far";
    ASSERT_TRUE(view->BehaviorScoreData());

    robot->PickupObject(Cube(2));
    ASSERT_TRUE(WaitUntil([&] { return World().FindPath(1) != nullptr; }, 5)) << "a path to the cube";
    const QVector3D before = World().FindObject(1)->LocalPosition();
    Wait(0.5);
    EXPECT_NE(World().FindObject(1)->LocalPosition(), before) << "the robot moves along it";
    CheckedScreenshot("viz-world");
    EXPECT_GT(Named<Viz::VizViewport>("VizViewport")->PaintedTriangles(), 100);

    Tap(Named("MemoryMapToggle"));
    EXPECT_FALSE(LastSent<ExternalInterface::SetMemoryMapRenderEnabled>().enabled());

    Destroy(pane);
    auto* drawer = OpenPane<Viz::RobotCameraDebugDrawer>("CameraDrawer");
    ASSERT_TRUE(WaitUntil([&] { return drawer->IsInitialized(); }, 2));
    Wait(0.3);
    EXPECT_GT(PaintedPixels(*view->RobotCameraOverlay()), 100) << "the horizon, the marks and the caption";
    CheckedScreenshot("viz-camera");

    Destroy(drawer);
    Step();
    EXPECT_FALSE(VizManager::Enabled());
    // The robot is still connected, so an equal revision after a second shows that closing the
    // last screen is what stops the drawing.
    const quint64 revision = view->Revision();
    Wait(1);
    EXPECT_EQ(view->Revision(), revision) << "after closing, the stream changes nothing";
}

TEST_F(StreamTest, AGarbledStreamCostsOnlyItsFrame) {
    Connect();
    VizManager::SetEnabled(true);
    log.ExpectError("VizDirectChannel.ReceiveMessages");
    // Two separate faults: one spoils the stream itself, the other a map's begin, so the cells
    // that follow find no open map and are logged. That count is checked as a lower bound, because
    // one map may bring several cell messages.
    engine.Fail("VizStream");
    engine.Fail("MemoryMapMessageDebugVizBegin");
    ASSERT_TRUE(WaitUntil([&] { return World().FindObject(1) != nullptr; }, 3));
    ASSERT_TRUE(WaitUntil([&] { return World().FindSimpleQuadVector("MemMap_1") != nullptr; }, 3))
        << "the next map has its begin";
    EXPECT_GE(log.Count("VizManager.MemoryMapMessageDebugViz.NotOpen"), 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
