/*
 * Checks how a memory map sent as a flat list of quadtree leaves becomes drawn squares. A begin
 * opens a map for an origin and gives the root, cell messages add leaves, and the end draws the
 * result as a square vector named MemMap_ plus the origin. Drawn() turns that mesh back into
 * centres and sides, so that tests can compare it with hand-made lists.
 */
#include "viz/VizTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace VizInterface;
using ExternalInterface::MemoryMapInfo;
using ExternalInterface::MemoryMapQuadInfoDebugViz;
using Content = ExternalInterface::ENodeContentTypeDebugVizEnum;
using Viz::VizManager;

// The root has a size of 1000 and is centred on zero; it is drawn with a side of 1.
MemoryMapMessageDebugVizBegin Begin(int rootDepth, uint32_t origin = 1) {
    return {origin, MemoryMapInfo(rootDepth, 1000, 0, 0, 0, "map")};
}

// Depth counts up from the smallest cell: with a root depth of 2, a leaf of depth 1 has half the
// root's side and one of depth 0 a quarter.
MemoryMapMessageDebugViz Cells(std::vector<int> depths, uint32_t origin = 1) {
    std::vector<MemoryMapQuadInfoDebugViz> cells;
    for (int depth : depths)
        cells.emplace_back(Content::ClearOfObstacle, uint8_t(depth));
    return {origin, cells};
}

/// Each square of the drawn map, as its centre and side, in the order drawn.
struct Square {
    QPointF center;
    float side;
    bool operator==(const Square&) const = default;
    friend void PrintTo(const Square& s, std::ostream* out) {
        *out << "(" << s.center.x() << ", " << s.center.y() << ") side " << s.side;
    }
};

class MemoryMapTest : public VizTest {
protected:
    void SetUp() override {
        VizTest::SetUp();
        VizManager::SetEnabled(true);
    }
    // Six vertices make a square: the first and third are opposite corners, and the second lies
    // beside the first along x. A map that does not exist gives the same empty list as one without
    // squares.
    std::vector<Square> Drawn(uint32_t origin = 1) const {
        std::vector<Square> squares;
        const Viz::VizQuad* map = World().FindSimpleQuadVector("MemMap_" + std::to_string(origin));
        if (!map)
            return squares;
        const auto& v = map->Mesh().vertices;
        // Written as i + 5 < size, since size - 5 would wrap round for an empty mesh.
        for (size_t i = 0; i + 5 < v.size(); i += 6)
            squares.push_back({QPointF((v[i].x() + v[i + 2].x()) / 2, (v[i].y() + v[i + 2].y()) / 2),
                               std::round((v[i + 1].x() - v[i].x()) * 1000) / 1000});
        return squares;
    }
};

TEST_F(MemoryMapTest, RebuildsTheSquaresFromTheLeavesInDepthFirstOrder) {
    struct Case {
        int rootDepth;
        std::vector<int> depths;
        std::vector<Square> squares;
    };
    // Children come in the order (+x, +y), (+x, -y), (-x, +y), (-x, -y). In the last case the
    // second quarter, around (0.25, -0.25), is split once more, so its four leaves lie 0.125 from
    // that centre on each axis.
    const std::vector<Case> cases{
        {0, {0}, {{{0, 0}, 1}}},
        {1, {0, 0, 0, 0}, {{{0.25, 0.25}, 0.5}, {{0.25, -0.25}, 0.5}, {{-0.25, 0.25}, 0.5}, {{-0.25, -0.25}, 0.5}}},
        {2,
         {1, 0, 0, 0, 0, 1, 1},
         {{{0.25, 0.25}, 0.5},
          {{0.375, -0.125}, 0.25},
          {{0.375, -0.375}, 0.25},
          {{0.125, -0.125}, 0.25},
          {{0.125, -0.375}, 0.25},
          {{-0.25, 0.25}, 0.5},
          {{-0.25, -0.25}, 0.5}}},
    };
    for (const Case& c : cases) {
        Push(Begin(c.rootDepth), Cells(c.depths), MemoryMapMessageDebugVizEnd(1));
        EXPECT_EQ(Drawn(), c.squares) << "root depth " << c.rootDepth;
    }
    EXPECT_EQ(World().FindSimpleQuadVector("MemMap_1")->objectName(), "SimpleQuadVectorMemMap_1");
    EXPECT_EQ(World().FindSimpleQuadVector("MemMap_1")->Mesh().colors.front(), Color(0, 1, 0, 0.5f));
}

TEST_F(MemoryMapTest, TakesCellsOverSeveralMessagesAndReplacesTheMapAtEachEnd) {
    Push(Begin(1), Cells({0, 0}), Cells({0}));
    Push(Cells({0}), MemoryMapMessageDebugVizEnd(1));
    EXPECT_EQ(Drawn().size(), 4u);
    Push(Begin(0), Cells({0}), MemoryMapMessageDebugVizEnd(1));
    EXPECT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(World().OpenMemoryMaps(), 0u);
}

TEST_F(MemoryMapTest, AMapSentAgainShowsItselfWhateverItsVectorShowedInBetween) {
    const auto sendMap = [this](std::vector<int> depths) {
        Push(Begin(1), Cells(depths), MemoryMapMessageDebugVizEnd(1));
    };
    sendMap({0, 0, 0, 0});
    sendMap({0, 0, 0, 0});
    EXPECT_EQ(Drawn().size(), 4u);
    const std::string key = "MemMap_1";
    // Map and vector share one name, so this replaces the map's squares. The map sent next has the
    // same cells as the one before and must be drawn even so; comparing it with the last map alone
    // would leave the single square standing.
    Push(SimpleQuadVectorMessageBegin(key), SimpleQuadVectorMessage(key, {SimpleQuad(0x00FF00FFu, 0.1f, {0, 0, 0})}),
         SimpleQuadVectorMessageEnd(key));
    ASSERT_EQ(Drawn().size(), 1u) << "a square vector of the same name";
    sendMap({0, 0, 0, 0});
    EXPECT_EQ(Drawn().size(), 4u);
    sendMap({1});
    EXPECT_EQ(Drawn(), std::vector<Square>({{{0, 0}, 1}}));
}

TEST_F(MemoryMapTest, GoesOnAfterAProtocolFault) {
    // The first two messages find nothing open. The second begin for origin 1 throws away the two
    // cells gathered so far, so the one cell after it takes the first quarter.
    Push(MemoryMapMessageDebugVizEnd(1), Cells({0}, 2), Begin(1), Cells({0, 0}), Begin(1), Cells({0}),
         MemoryMapMessageDebugVizEnd(1), Begin(0, 3), Cells({0}, 3), MemoryMapMessageDebugVizEnd(3));
    EXPECT_EQ(Drawn(), std::vector<Square>({{{0.25, 0.25}, 0.5}})) << "a second begin starts the origin again";
    EXPECT_EQ(Drawn(3).size(), 1u) << "the rest of the batch is drawn";
    EXPECT_EQ(log.Count("VizManager.EndMemoryMapMessageDebugViz.NotOpen"), 1);
    EXPECT_EQ(log.Count("VizManager.MemoryMapMessageDebugViz.NotOpen"), 1);
    EXPECT_EQ(log.Count("VizManager.BeginMemoryMapMessageDebugViz.AlreadyOpen"), 1);
}

TEST_F(MemoryMapTest, LeavesOutCellsThatHaveNoPlace) {
    // Of the seven cells, the 2 is larger than the root, and the last two come after four quarters
    // have filled it.
    Push(Begin(1), Cells({2, 0, 0, 0, 0, 0, 0}), MemoryMapMessageDebugVizEnd(1));
    EXPECT_EQ(Drawn().size(), 4u) << "deeper than the root, and beyond a full root";
    // A root depth of 1000000 would need that many halvings to reach a cell of depth 0.
    Push(Begin(-1), Cells({0}), MemoryMapMessageDebugVizEnd(1), Begin(1000000), Cells({0}),
         MemoryMapMessageDebugVizEnd(1));
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(log.Count("VizManager.EndMemoryMapMessageDebugViz.CellsDoNotFit"), 1) << "told once";
}

} // namespace
} // namespace Quor::Tumbo::Testing
