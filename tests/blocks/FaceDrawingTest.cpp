// Drawing on the robot's face: the shapes, the text, and the picture that the robot gets.

#include "blocks/face/BlockyardTumboFaceDisplay.h"
#include "messages/actions/ExpressionActions.h"
#include "support/robot/RobotTest.h"

#include <random>

namespace Quor::Tumbo::Testing {
namespace {

using Face = BlockyardTumboFaceDisplay;
using AlignX = SessionState::AlignmentX;
using AlignY = SessionState::AlignmentY;

/// The line as the plain step-by-step walk draws it, every step visited.
std::set<std::pair<int, int>> WalkedLine(int x1, int y1, int x2, int y2) {
    // The loops insert a point only after moving, so the start goes in here. A line whose ends are
    // equal enters neither loop and stays this one point.
    std::set<std::pair<int, int>> points{{x1, y1}};
    // Doubled distances let the error start at half a step without leaving whole numbers.
    const int dx2 = 2 * std::abs(x2 - x1), dy2 = 2 * std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int x = x1, y = y1;
    if (dx2 > dy2) {
        // From (0,0) to (4,1), dx2 is 8, dy2 is 2 and f starts at -2. The first step stays in row
        // 0 and lifts f to 0, the second goes to row 1 and drops f to -6, and the last two stay
        // there: (1,0), (2,1), (3,1), (4,1).
        for (int f = dy2 - dx2 / 2; x != x2;) {
            x += sx;
            const bool step = f >= 0;
            y += step ? sy : 0;
            points.insert({x, y});
            f += dy2 - (step ? dx2 : 0);
        }
    } else {
        // Exact diagonals come here too, as the test above is strict. With both distances 3, f
        // stays at 3 and x moves on every step.
        for (int f = dx2 - dy2 / 2; y != y2;) {
            const bool step = f >= 0;
            x += step ? sx : 0;
            y += sy;
            points.insert({x, y});
            f += dx2 - (step ? dy2 : 0);
        }
    }
    return points;
}

// A set makes pictures comparable whatever the order in which pixels were drawn and however often.
std::set<std::pair<int, int>> Lit(const Face& face) {
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < Face::kFaceScreenHeight; ++y) {
        for (int x = 0; x < Face::kFaceScreenWidth; ++x) {
            if (face.Pixel(x, y))
                lit.insert({x, y});
        }
    }
    return lit;
}

// Points are dropped only after the whole line has been walked, so the visible part keeps the
// slope and rounding of the full line.
std::set<std::pair<int, int>> OnScreen(const std::set<std::pair<int, int>>& points) {
    std::set<std::pair<int, int>> visible;
    for (const auto& [x, y] : points) {
        if (x >= 0 && x < 128 && y >= 0 && y < 64)
            visible.insert({x, y});
    }
    return visible;
}

// Rows follow each other at 128 bits, or 16 bytes, and the leftmost pixel is a byte's highest bit.
// For x 5 and row 63 the index is 8069: byte 1008, shifted right by 2.
bool Bit(const Face::FaceBytes& bytes, int x, int row) {
    const int index = x + 128 * row;
    return (bytes[static_cast<std::size_t>(index / 8)] >> (7 - index % 8)) & 1;
}

class FaceDrawing : public RobotTest {
protected:
    Face face;
};

TEST_F(FaceDrawing, LinesMatchTheStepByStepWalkAlsoWhenTheyReachFarOffTheScreen) {
    // The fixed seed repeats the same lines on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-300, 300);
    for (int i = 0; i < 400; ++i) {
        const int x1 = coordinate(random), y1 = coordinate(random), x2 = coordinate(random), y2 = coordinate(random);
        face.ClearScreen(0);
        face.DrawLineInt(x1, y1, x2, y2, 1);
        ASSERT_EQ(Lit(face), OnScreen(WalkedLine(x1, y1, x2, y2))) << x1 << "," << y1 << " to " << x2 << "," << y2;
    }

    // A line a trillion pixels long draws its row across the screen, and no value that is not finite draws at all.
    face.ClearScreen(0);
    // These ends lie far beyond the range of int, so the line has to be cut to the screen before
    // its coordinates become whole numbers.
    face.DrawLine(-1e12f, 32, 1e12f, 32, 1);
    EXPECT_EQ(Lit(face).size(), 128u);
    face.ClearScreen(0);
    for (const float bad : {NAN, INFINITY, -INFINITY}) {
        face.DrawLine(bad, 1, 5, 5, 1);
        face.FillRect(0, 0, 5, bad, 1);
        face.DrawCircle(10, 10, bad, 1);
        face.FillCircle(bad, 10, 3, 1);
        face.DrawText(bad, 0, 1, AlignX::Left, AlignY::Top, "10", 1);
    }
    // The square of 3e30 is past the largest float, about 3.4e38. The disc must still cover all
    // 128 * 64 = 8192 pixels, while the outline of the same size lies wholly off the screen.
    face.FillCircle(64, 32, 3e30f, 1);
    face.DrawCircle(64, 32, 3e30f, 1);
    EXPECT_EQ(Lit(face).size(), 8192u) << "only the filled circle around the whole screen draws";
}

TEST_F(FaceDrawing, DarkeningClearsWholeRowPairs) {
    face.ClearScreen(1);
    // Rows pair up as 0 and 1, 2 and 3, and so on. Darkening row 10 also clears row 11, its
    // partner, but not row 9, which belongs to row 8. Lighting, checked next, touches its own row
    // only.
    face.DrawLine(0, 10, 20, 10, 0);
    EXPECT_EQ(face.Pixel(5, 10), 0);
    EXPECT_EQ(face.Pixel(5, 11), 0);
    EXPECT_EQ(face.Pixel(5, 9), 1);

    face.ClearScreen(0);
    face.DrawLine(0, 10, 20, 10, 1);
    EXPECT_EQ(face.Pixel(5, 11), 0);

    face.ClearScreen(1);
    // Rows 3 and 4 belong to two different pairs, so rows 2 to 5 all go dark.
    face.FillRect(0, 3, 10, 4, 0);
    for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(face.Pixel(5, row), 0) << row;
    EXPECT_EQ(face.Pixel(5, 1), 1);
    EXPECT_EQ(face.Pixel(5, 6), 1);
}

TEST_F(FaceDrawing, ShapesAreClippedAndRounded) {
    // The four numbers are two corners, not a corner and a size: the right edge is at column 20.
    // The left edge at -5 is cut off and not moved to column 0.
    face.DrawRect(-5, 10, 20, 30, 1);
    EXPECT_EQ(face.Pixel(0, 20), 0) << "the left edge lies off the screen";
    EXPECT_EQ(face.Pixel(0, 10), 1);
    EXPECT_EQ(face.Pixel(20, 10), 1);
    EXPECT_EQ(face.Pixel(21, 10), 0);
    EXPECT_EQ(face.Pixel(20, 20), 1);

    face.ClearScreen(0);
    // Radius 1 is a single pixel. Radius 2 is a ring of eight around a centre that stays dark.
    face.DrawCircleInt(10, 10, 1, 1);
    EXPECT_EQ(Lit(face), (std::set<std::pair<int, int>>{{10, 10}}));
    face.ClearScreen(0);
    face.DrawCircleInt(10, 10, 2, 1);
    EXPECT_EQ(Lit(face).size(), 8u);
    EXPECT_EQ(face.Pixel(10, 10), 0);

    face.ClearScreen(0);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The second point falls
    // left of the screen and adds nothing.
    face.DrawLine(2.5f, 3.5f, 2.5f, 3.5f, 1);
    face.DrawLine(-2.5f, 0, -2.5f, 0, 1);
    EXPECT_EQ(Lit(face), (std::set<std::pair<int, int>>{{2, 4}}));
}

TEST_F(FaceDrawing, TextIsDrawnFromTheFontAndAligned) {
    float width = 0, height = 0;
    face.CalculateTextBounds(1, "10", width, height);
    EXPECT_GT(width, 10);
    EXPECT_GT(height, 20);

    face.DrawText(100, 0, 1, AlignX::Right, AlignY::Top, "10", 1);
    const auto lit = Lit(face);
    // The smallest and largest column below exist only if something was drawn.
    ASSERT_FALSE(lit.empty());
    const auto [left, right] = std::ranges::minmax(lit | std::views::keys);
    EXPECT_LE(right, 100);
    // The text may begin at most its own width left of column 100, with one pixel allowed for
    // rounding.
    EXPECT_GT(left, 100 - width - 1);

    face.ClearScreen(0);
    face.DrawText(64, 32, 1, AlignX::Center, AlignY::Center, "ア", 1);
    EXPECT_FALSE(Lit(face).empty()) << "kana come from the second font";

    face.ClearScreen(0);
    face.DrawText(0, 0, 0, AlignX::Left, AlignY::Top, "10", 1);
    EXPECT_LE(Lit(face).size(), 2u) << "nothing but the glyphs' corners at scale 0";
}

TEST_F(FaceDrawing, TheRobotGetsThePictureUpsideDownWithRowPairsMergedAndTheDrawingStaysAsItWas) {
    Connect();
    face.DrawPixel(5, 0, 1);
    face.Display();
    const Face::FaceBytes first = face.LastSentBytes();
    // Only the rows are turned over: the pixel at (5, 0) arrives in row 63 with its column still
    // 5. Its pair partner, row 62, is lit along with it.
    EXPECT_TRUE(Bit(first, 5, 63));
    EXPECT_TRUE(Bit(first, 5, 62));
    // The picture is 1024 bytes, and the two lit bits lie in different rows and so in different
    // bytes, which leaves 1022 zeros.
    EXPECT_EQ(std::count(first.begin(), first.end(), 0), 1022);
    EXPECT_EQ(face.Pixel(5, 0), 1);
    EXPECT_EQ(face.Pixel(5, 63), 0);

    // If Display() turned the drawing itself over, the second picture would come out the other way
    // up.
    face.Display();
    EXPECT_EQ(face.LastSentBytes(), first) << "showing it again sends the same picture";

    const auto shown = Queued<ExternalInterface::DisplayFaceImage>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().duration_ms(), 30000u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), shown.back().faceData().begin()));
}

} // namespace
} // namespace Quor::Tumbo::Testing
