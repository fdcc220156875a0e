/*
 * Feeds drawing messages to the view and checks the nodes that come out: objects with labels,
 * quads, square vectors, paths and segments. Push hands over messages in order and lets the view
 * read them, after which a test looks a node up through World() and inspects its mesh, colour or
 * place. Meshes are plain triangle lists, with six vertices for a filled square or a line piece.
 */
#include "viz/VizTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace VizInterface;
using Viz::VizManager;

// Colours are packed with red in the top byte and alpha in the lowest, so 0xFF0000FF unpacks to
// Color(1, 0, 0, 1).
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0x00FF00FF;

Object Thing(uint32_t id, VizObjectType type = VizObjectType::VIZ_OBJECT_CUBOID, uint32_t color = kRed,
             float size = 0.04f) {
    return Object(id, type, color, size, size, size, 0.1f, 0.2f, 0, 90, 0, 0, 1, {});
}

SimpleQuad Square(float x) {
    return SimpleQuad(kGreen, 0.01f, {x, 0, 0});
}

class DrawingTest : public VizTest {
protected:
    void SetUp() override {
        VizTest::SetUp();
        // Without a hold the view reads messages and drops them, and the lookups here would find
        // nothing.
        VizManager::SetEnabled(true);
    }
    // A missing node counts as zero vertices too, so an expected 0 says nothing about whether the
    // node exists.
    static size_t Vertices(const Viz::VizMeshNode* node) { return node ? node->Mesh().vertices.size() : 0; }
};

TEST_F(DrawingTest, DrawsObjectsByTypeWithTheirLabels) {
    Push(Thing(1, VizObjectType::VIZ_OBJECT_ROBOT, kRed, 0.01f), Thing(2005), Thing(3, VizObjectType::VIZ_OBJECT_RAMP),
         Thing(4, VizObjectType::VIZ_OBJECT_HUMAN_HEAD), Thing(5, VizObjectType::VIZ_OBJECT_ROBOT, kRed, 1));
    EXPECT_EQ(World().FindObjectLabel(1)->Text(), "");
    EXPECT_EQ(World().FindObjectLabel(2005)->Text(), "5");
    // Five faces of six vertices make 30. The sizes 0.01 and 1 give the same mesh, since a robot's
    // size is not taken from the message.
    EXPECT_EQ(Vertices(World().FindObject(1)), 5u * 6) << "the robot is a filled pyramid";
    EXPECT_EQ(World().FindObject(1)->Mesh().vertices, World().FindObject(5)->Mesh().vertices) << "of one size";
    EXPECT_EQ(Vertices(World().FindObject(3)), 6u * 24) << "a ramp is a box of six outlines";
    EXPECT_EQ(Vertices(World().FindObject(4)), 18u * 24) << "a head is eighteen outlined strips";

    const Viz::VizQuad& box = *World().FindObject(3);
    EXPECT_EQ(box.LocalPosition(), QVector3D(0.1f, 0.2f, 0));
    EXPECT_TRUE(qFuzzyCompare(box.LocalRotation(), QQuaternion::fromAxisAndAngle(0, 0, 1, 90)));
    // Half of 0.04 is 0.02, so the unturned corner lies (+0.02, +0.02) from the middle. A quarter
    // turn about z takes (x, y) to (-y, x), which gives (-0.02, +0.02) and the label at (0.08,
    // 0.22).
    const QVector3D corner = World().FindObjectLabel(3)->Position();
    EXPECT_NEAR(corner.x(), 0.1f - 0.02f, 1e-5f) << "the box's corner, turned with it";
    EXPECT_NEAR(corner.y(), 0.2f + 0.02f, 1e-5f);
    EXPECT_EQ(World().FindObjectLabel(3)->GetColor(), Color(1, 0, 0, 1));
}

TEST_F(DrawingTest, RedrawsAnObjectOnlyWhenItsLookChanges) {
    Push(Thing(9));
    EXPECT_EQ(World().FindObject(9)->Mesh().colors.front(), Color(1, 0, 0, 1));
    Push(Thing(9, VizObjectType::VIZ_OBJECT_CUBOID, kGreen));
    EXPECT_EQ(World().FindObject(9)->Mesh().colors.front(), Color(0, 1, 0, 1));

    Push(Object(10, VizObjectType::VIZ_OBJECT_CUBOID, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, {}));
    EXPECT_EQ(Vertices(World().FindObject(10)), 0u) << "clear and of no size is what a new object shows already";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    Push(Object(11, VizObjectType::VIZ_OBJECT_CUBOID, kRed, 1, 1, 1, nan, 0, 0, 0, 0, 0, 1, {}));
    EXPECT_EQ(World().FindObject(11), nullptr) << "a non-finite pose draws nothing";
}

TEST_F(DrawingTest, ErasesByIdRangeAndAll) {
    for (uint32_t id = 9; id <= 20; ++id)
        Stream(Thing(id));
    // An id of 0xFFFFFFFE selects the range in the next two arguments, here 10 up to but not
    // including 20. The 0xFFFFFFFF below selects all objects and ignores the range.
    Push(VizInterface::EraseObject(0xFFFFFFFE, 10, 20));
    EXPECT_NE(World().FindObject(9), nullptr);
    EXPECT_EQ(World().FindObject(10), nullptr);
    EXPECT_EQ(World().FindObjectLabel(19), nullptr);
    EXPECT_NE(World().FindObject(20), nullptr) << "the upper bound is left";
    Push(VizInterface::EraseObject(0xFFFFFFFF, 0, 0));
    EXPECT_EQ(World().ObjectCount(), 0u);

    const auto quad = [](VizQuadType type, uint32_t id) {
        return Quad(type, id, kRed, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0);
    };
    // Both quads have id 1 and are kept apart by type, 0 and 3. The value that means a range for
    // objects has no such meaning for quads, while 0xFFFFFFFF as the type clears both types
    // whatever the id.
    Push(quad(VizQuadType::VIZ_QUAD_GENERIC_2D, 1), quad(VizQuadType::VIZ_QUAD_PLANNER_OBSTACLE, 1),
         VizInterface::EraseQuad(3, 0xFFFFFFFE));
    EXPECT_NE(World().FindQuad(3, 1), nullptr) << "a range erases no quad";
    EXPECT_EQ(World().FindQuad(0, 1)->LocalPosition(), QVector3D(0.5f, 0.5f, 0)) << "placed at its middle";
    EXPECT_EQ(Vertices(World().FindQuad(0, 1)), 24u) << "an outline only";
    Push(VizInterface::EraseQuad(0xFFFFFFFF, 0));
    EXPECT_EQ(World().FindQuad(0, 1), nullptr);
    EXPECT_EQ(World().FindQuad(3, 1), nullptr);
}

TEST_F(DrawingTest, ASquareVectorShowsWhatCameBetweenItsBeginAndEnd) {
    Push(SimpleQuadVectorMessageBegin("a"), SimpleQuadVectorMessage("a", {Square(0), Square(1), Square(2)}),
         SimpleQuadVectorMessage("a", {Square(3), Square(4), Square(5)}));
    EXPECT_EQ(Vertices(World().FindSimpleQuadVector("a")), 0u) << "nothing before the end";
    // Begin, data and end are matched by name. The six squares of a appear at its end as 36
    // vertices, and a later begin for a starts from nothing without touching b.
    Push(SimpleQuadVectorMessageEnd("a"), SimpleQuadVectorMessageBegin("b"), SimpleQuadVectorMessage("b", {Square(0)}),
         SimpleQuadVectorMessageEnd("b"));
    EXPECT_EQ(Vertices(World().FindSimpleQuadVector("a")), 6u * 6);
    Push(SimpleQuadVectorMessageBegin("a"), SimpleQuadVectorMessage("a", {Square(9)}), SimpleQuadVectorMessageEnd("a"));
    EXPECT_EQ(Vertices(World().FindSimpleQuadVector("a")), 6u);
    EXPECT_EQ(Vertices(World().FindSimpleQuadVector("b")), 6u);

    log.ExpectError("VizManager.SimpleQuadVector.IdentifierNotFoundError");
    Push(SimpleQuadVectorMessage("c", {Square(0)}));
    EXPECT_EQ(log.Named("VizManager.SimpleQuadVector.IdentifierNotFoundError").at(0).value,
              "Could not find SimpleQuadVector with identifier c");
}

TEST_F(DrawingTest, PathsGrowByLinesAndArcsInTheirColour) {
    // 0.5 rad is about 28.6°, cut into pieces of 10°, 10° and 8.6°. The sign of the sweep changes
    // the direction and not the count, and a sweep of 0 adds nothing.
    Push(AppendPathSegmentArc(1, 0, 0, 0.1f, 0, 0.5f), AppendPathSegmentArc(2, 0, 0, 0.1f, 0, -0.5f),
         AppendPathSegmentArc(3, 0, 0, 0.1f, 0, 0));
    EXPECT_EQ(Vertices(World().FindPath(1)), 3u * 6) << "10°, 10° and the rest";
    EXPECT_EQ(Vertices(World().FindPath(2)), 3u * 6);
    EXPECT_EQ(Vertices(World().FindPath(3)), 0u);
    // Distances are rounded to ten-thousandths, so that float noise does not split one radius into
    // several. With r = 0.1 the edges at 0.099 and 0.101 become 990 and 1010.
    const auto radii = [&](uint32_t id) {
        std::set<int> found;
        for (const QVector3D& v : World().FindPath(id)->Mesh().vertices)
            found.insert(int(std::lround(v.toVector2D().length() * 10000)));
        return found;
    };
    EXPECT_EQ(radii(1), std::set<int>({990, 1010})) << "a band of radii r − w to r + w";
    EXPECT_EQ(radii(2), radii(1));

    Push(SetPathColor(1, kGreen), AppendPathSegmentLine(1, 0, 0, 0, 1, 0, 0));
    EXPECT_EQ(Vertices(World().FindPath(1)), 4u * 6) << "a path only grows";
    EXPECT_EQ(World().FindPath(1)->Mesh().colors.front(), Color(0, 1, 0, 1)) << "all of it recoloured";

    // A sweep of 1e30 rad would take more 10° pieces than could be built, so the arc has to be
    // turned down before its pieces are made.
    Push(SetPathColor(7, kGreen), VizInterface::ErasePath(1), AppendPathSegmentArc(4, 0, 0, 1, 0, 1e30f));
    EXPECT_EQ(log.Named("VizManager.SetPathColor.CouldNotSetColor").at(0).value, "Could not set color for path 7");
    EXPECT_EQ(World().FindPath(1), nullptr);
    EXPECT_EQ(Vertices(World().FindPath(4)), 0u) << "an arc of endless pieces is refused";
}

TEST_F(DrawingTest, APathErasedAndDrawnAgainInOnePullStartsAfresh) {
    Push(AppendPathSegmentLine(1, 0, 0, 0, 1, 0, 0), SetPathColor(1, kGreen),
         AppendPathSegmentLine(2, 0, 0, 0, 1, 0, 0));
    // QPointer turns null when its object is deleted, which tells a deleted path from one that is
    // merely hidden.
    const QPointer<Viz::VizPath> second = World().FindPath(2);
    Push(VizInterface::ErasePath(1), AppendPathSegmentLine(1, 0, 0, 0, 0, 1, 0), VizInterface::ErasePath(2));
    const Viz::VizPath* path = World().FindPath(1);
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->isVisible());
    EXPECT_EQ(Vertices(path), 6u) << "only the new line";
    EXPECT_EQ(path->Mesh().colors.front(), Color(1, 0, 0, 1)) << "in the first colour";
    EXPECT_EQ(path->parentItem()->childItems().constLast(), path) << "drawn last, as a new path would be";
    EXPECT_EQ(World().FindPath(2), nullptr);
    EXPECT_TRUE(second.isNull()) << "one that is not drawn again goes with the frame";
}

TEST_F(DrawingTest, ASegmentKeepsThePathsColourUntilOneClearsIt) {
    Push(SegmentPrimitive("s", kGreen, {0, 0, 0}, {1, 0, 0}, false));
    EXPECT_EQ(World().FindSegmentPrimitive("s")->Mesh().colors.front(), Color(1, 0, 0, 1))
        << "its own colour is not used";
    // The flag set to true clears the mesh and takes the message's colour; false adds a line in
    // the colour already held. So the kRed of the second message is ignored, and the 2 × 6 = 12
    // vertices are green.
    Push(SegmentPrimitive("s", kGreen, {0, 0, 0}, {0, 1, 0}, true),
         SegmentPrimitive("s", kRed, {0, 0, 0}, {0, 0, 1}, false));
    const auto& mesh = World().FindSegmentPrimitive("s")->Mesh();
    EXPECT_EQ(mesh.vertices.size(), 12u) << "cleared, then one more";
    EXPECT_EQ(mesh.colors.back(), Color(0, 1, 0, 1));
    Push(EraseSegmentPrimitives("s"), EraseSegmentPrimitives("none"));
    EXPECT_EQ(World().FindSegmentPrimitive("s"), nullptr);
}

TEST_F(DrawingTest, HidesAndShowsObjects) {
    // ShowObjects is a lasting setting: object 3 arrives after the hide and starts hidden, label
    // included.
    Push(Thing(2), ShowObjects(0), Thing(3));
    EXPECT_FALSE(World().FindObject(2)->isVisible());
    EXPECT_FALSE(World().FindObjectLabel(3)->isVisible());
    Push(ShowObjects(1));
    EXPECT_TRUE(World().FindObject(3)->isVisible());
}

} // namespace
} // namespace Quor::Tumbo::Testing
