/*
 * Tests the view itself and its camera overlay. The first tests cover holds, remembered state,
 * connection events and the memory map setting. The overlay tests send a camera image followed by
 * drawings and then read back pixels. An encoded image read in one frame shows in the next
 * together with its drawings, which is why PushAndShow() steps once more. Overlay rows count from
 * the bottom, while y in the messages counts from the top.
 */
#include "viz/VizTest.h"

#include "messages/commands/FaceCommands.h"
#include "messages/shared/SensorData.h"
#include "support/platform/Patience.h"

#include <semaphore>

namespace Quor::Tumbo::Testing {
namespace {

using namespace VizInterface;
using Viz::VizManager;

constexpr uint32_t kWhite = 0xFFFFFFFF;

Object Box(uint32_t id, uint32_t color = kWhite, float size = 0.04f) {
    return Object(id, VizObjectType::VIZ_OBJECT_CUBOID, color, size, size, size, 0.1f, 0, 0, 0, 0, 0, 1, {});
}

// Adds no hold in SetUp, so each test begins with a view that is off.
class ViewTest : public VizTest {};

TEST_F(ViewTest, WorksOnlyWhileAScreenHoldsIt) {
    EXPECT_FALSE(VizManager::Enabled());
    Push(Box(7));
    EXPECT_EQ(World().ObjectCount(), 0u) << "read and dropped";

    // The count of holds stops at zero. If this release took it to -1, the next hold would bring
    // it back to 0 and the view would stay off.
    VizManager::SetEnabled(false);
    VizManager::SetEnabled(true);
    EXPECT_TRUE(VizManager::Enabled()) << "a release without a hold leaves none";
    VizManager::SetEnabled(true);
    VizManager::SetEnabled(false);
    Push(Box(7));
    EXPECT_NE(World().FindObject(7), nullptr) << "one of two holds is left";

    VizManager::SetEnabled(false);
    Push(Box(8));
    EXPECT_EQ(World().FindObject(8), nullptr);
}

TEST_F(ViewTest, KeepsTheLatestMindAndIgnoresWhatItDoesNotDraw) {
    VizManager::SetEnabled(true);
    // The first four messages change what the view remembers, not the scene. The rest, from
    // CameraRect on, are read without effect, so the revision stays at 0.
    Push(RobotMood({0.5f, -1}, {"Fed"}), NewBehaviorSelected(BehaviorID::Wait), NewReactionTriggered("ReactToPickup"),
         RobotBehaviorSelectData({{0.3f, 0.5f, BehaviorID::Wait}}), CameraRect(kWhite, 1, 1, 5, 5, true),
         SetRobot(1, 1, 1, 1, 0, 0, 1, 0, 0), DefineColor(1, 1, 0, 0, 1), SetLabel());
    EXPECT_THAT(view->Emotions(), testing::ElementsAre(0.5f, -1));
    EXPECT_THAT(view->RecentMoodEvents(), testing::ElementsAre("Fed"));
    EXPECT_EQ(view->GetBehaviorID(), BehaviorID::Wait);
    EXPECT_EQ(view->Reaction(), "ReactToPickup");
    ASSERT_TRUE(view->BehaviorScoreData());
    EXPECT_EQ(view->BehaviorScoreData()->size(), 1u);
    EXPECT_EQ(view->RobotCameraOverlay(), nullptr);
    EXPECT_EQ(view->Revision(), 0u) << "nothing was drawn";
}

TEST_F(ViewTest, ASecondViewEndsItselfAndADisconnectionClearsTheScene) {
    Open<VizManager>(Bundled("debug_prefabs", "VizManager"));
    EXPECT_EQ(VizManager::Instance(), view);

    VizManager::SetEnabled(true);
    Push(Box(3));
    QStringList heard;
    view->DisconnectedFromClient += {&owner, [&](DisconnectionReason reason) { heard << EnumName(reason); }};
    view->ConnectedToClient += {&owner, [&](const QString& id) { heard << "connected " + id; }};
    // A disconnect tells its listeners and then connects again at once, with an empty id, so one
    // call brings both events in this order.
    view->Disconnect();
    EXPECT_EQ(heard, QStringList({"ConnectionLost", "connected "}));
    EXPECT_EQ(World().ObjectCount(), 0u);
    // Reading the reason resets it, which is why the second read gives None. A caller that needs
    // it twice has to keep the value.
    EXPECT_EQ(view->GetLastDisconnectionReason(), DisconnectionReason::ConnectionLost);
    EXPECT_EQ(view->GetLastDisconnectionReason(), DisconnectionReason::None);
    Push(Box(4));
    EXPECT_NE(World().FindObject(4), nullptr) << "listening again";
}

TEST_F(ViewTest, SendsTheMemoryMapSettingButNotItsFirstValue) {
    EXPECT_TRUE(view->RenderMemoryMap());
    // The view starts with the map on and sends nothing for that; a later change does go out.
    EXPECT_TRUE(Sent<ExternalInterface::SetMemoryMapRenderEnabled>().empty());
    view->SetRenderMemoryMap(false);
    const auto sent = Sent<ExternalInterface::SetMemoryMapRenderEnabled>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].enabled());
}

class OverlayTest : public VizTest {
protected:
    void SetUp() override {
        VizTest::SetUp();
        VizManager::SetEnabled(true);
    }
    Viz::CameraOverlay& Overlay() const { return *view->Overlay(); }
    /// The pixels that are not clear, as (column, row from the bottom).
    std::set<std::pair<int, int>> Painted() const {
        std::set<std::pair<int, int>> painted;
        for (int x = 0; x < Overlay().Width(); ++x)
            for (int row = 0; row < Overlay().Height(); ++row)
                if (Overlay().PixelAt(x, row).a > 0)
                    painted.emplace(x, row);
        return painted;
    }
    // One dot of the pen is a block of 2 × 2 pixels, named here by its lower left one. In an image
    // 240 high, a dot at (x, y) is Block(x - 1, 238 - y), so (10, 10) gives Block(9, 228).
    static std::set<std::pair<int, int>> Block(int x, int row) {
        return {{x, row}, {x + 1, row}, {x, row + 1}, {x + 1, row + 1}};
    }
    /// An image shows at the start of the frame after the one that read it, with the drawings that followed it.
    template <class... Messages>
    void PushAndShow(const Messages&... messages) {
        Push(messages...);
        Step();
    }
    bool ShowsRed() const {
        const Color pixel = view->RobotCameraImage()->GetPixel(0, 0);
        return pixel.r > 0.8f && pixel.g < 0.2f;
    }
};

TEST_F(OverlayTest, IsMadeByTheFirstImageAndClearedByEachOne) {
    Push(CameraLine(kWhite, 0, 0, 3, 0));
    EXPECT_EQ(view->RobotCameraOverlay(), nullptr) << "no overlay before the first image";

    StreamImage(320, 240);
    PushAndShow(CameraLine(kWhite, 10, 10, 10, 10));
    ASSERT_NE(view->RobotCameraOverlay(), nullptr);
    EXPECT_EQ(Overlay().Width(), 320);
    EXPECT_EQ(Overlay().Height(), 240);
    EXPECT_EQ(Painted(), Block(9, 228)) << "a line of no length is its one dot, rows counted from the bottom";

    StreamImage(160, 120);
    PushAndShow();
    EXPECT_EQ(Overlay().Width(), 320) << "the first image's size stays";
    EXPECT_TRUE(Painted().empty());
}

TEST_F(OverlayTest, AnImageOfEndlessChunksIsDroppedAndTheNextOneShows) {
    // 1000 chunks of 1200 bytes are 1.2 MB. At 128 KiB a frame, ten frames can read about 1.31 MB,
    // enough to get through them.
    for (int i = 0; i < 1000; ++i)
        Stream(
            ImageChunk(1, 9, 0, ImageEncoding::JPEGColor, ImageResolution::QVGA, 3, 1, 0, std::vector<uint8_t>(1200)));
    Step(10); // 128 KiB a frame
    EXPECT_EQ(view->RobotCameraImage(), nullptr);
    StreamImage(320, 240);
    Step(2);
    EXPECT_NE(view->RobotCameraImage(), nullptr);
}

TEST_F(OverlayTest, DrawsLinesOvalsAndShapesInBlocks) {
    StreamImage(320, 240);
    PushAndShow(CameraLine(kWhite, 0, 0, 3, 0));
    std::set<std::pair<int, int>> line;
    // Dots at x = 0 to 3 cover columns -1 to 3. Column -1 is cut off, which leaves the blocks at
    // 0, 1 and 2.
    for (int x : {0, 1, 2})
        line.merge(Block(x, 238));
    EXPECT_EQ(Painted(), line);

    StreamImage(320, 240);
    PushAndShow(CameraOval(kWhite, 50, 50, 0, 0));
    EXPECT_EQ(Painted(), Block(49, 188));

    StreamImage(320, 240);
    // The box starts at (100, 100) and is 40 by 20, so the oval's middle is (120, 110) with radii
    // 20 and 10. Its right end (140, 110) becomes Block(139, 128) and its top (120, 100) becomes
    // Block(119, 138).
    PushAndShow(FaceDetection(100, 100, 40, 20, false));
    const auto face = Painted();
    EXPECT_TRUE(face.contains({139, 128})) << "the right end of the oval around (119, 128)";
    EXPECT_TRUE(face.contains({119, 138})) << "its top";
    EXPECT_EQ(Overlay().PixelAt(139, 128), Color(0, 0, 1, 1)) << "a face is blue";

    StreamImage(320, 240);
    PushAndShow(VisionMarker(10, 10, 30, 10, 30, 30, 10, 30, 0));
    EXPECT_EQ(Overlay().PixelAt(9, 228), Color(1, 0, 0, 1)) << "a marker is red";
    EXPECT_EQ(Overlay().PixelAt(29, 208), Color(1, 0, 0, 1));
}

TEST_F(OverlayTest, LeavesOutWhatReachesFarBeyondTheImage) {
    StreamImage(320, 240);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Shapes with NaN or huge values are left out whole, even the line that crosses the image,
    // since walking its 2e9 steps would hold up the frame. The last line is cut instead: columns
    // 317 to 319 in two rows make 6 pixels.
    PushAndShow(CameraLine(kWhite, nan, 0, 3, 0), CameraLine(kWhite, -1e9f, 5, 1e9f, 5),
                CameraOval(kWhite, 5, 5, 1e9f, 3), CameraOval(kWhite, 5, 5, 3, nan), CameraOval(kWhite, 5, 5, -1e9f, 3),
                CameraLine(kWhite, 318, 0, 330, 0));
    EXPECT_EQ(Painted().size(), 6u) << "only the columns of the last line that are inside";
}

TEST_F(OverlayTest, WritesTextLineByLine) {
    StreamImage(320, 240);
    PushAndShow(CameraText(kWhite, 10, 20, "H"));
    const auto first = Painted();
    ASSERT_FALSE(first.empty());
    EXPECT_GE(first.begin()->first, 10) << "from column 10";
    const auto rowsOf = [](const std::set<std::pair<int, int>>& pixels) {
        std::set<int> rows;
        for (const auto& [x, row] : pixels)
            rows.insert(row);
        return rows;
    };
    EXPECT_LT(*rowsOf(first).rbegin(), 240 - 20) << "below the box's top at row 20";

    StreamImage(320, 240);
    PushAndShow(CameraText(kWhite, 10, 20, "H\nH"));
    std::set<std::pair<int, int>> second;
    // The first line is the same in both texts, so the difference is the second letter alone. Both
    // inputs are sets and therefore sorted, as set_difference requires.
    std::ranges::set_difference(Painted(), first, std::inserter(second, second.end()));
    ASSERT_FALSE(second.empty());
    const int lineHeight = *rowsOf(first).rbegin() - *rowsOf(second).rbegin();
    EXPECT_GT(lineHeight, 10);
    std::set<std::pair<int, int>> shifted;
    for (const auto& [x, row] : first)
        shifted.emplace(x, row - lineHeight);
    EXPECT_EQ(second, shifted) << "the same letter, one line lower, from the same column";
}

TEST_F(OverlayTest, CutsATextAtEachEdge) {
    StreamImage(320, 240);
    PushAndShow(CameraText(kWhite, 10, 20, "H"));
    const auto whole = Painted();
    ASSERT_FALSE(whole.empty());
    // minmax needs at least one element, hence the assertion above.
    const auto [left, right] = std::ranges::minmax(whole | std::views::keys);
    const auto [bottom, top] = std::ranges::minmax(whole | std::views::values);
    const int middleX = (left + right) / 2, middleRow = (bottom + top) / 2;
    // Moves that leave half of the letter outside, to the left, the right, the top and the bottom.
    for (const auto& [dx, dy] : {std::pair(-middleX, 0), std::pair(319 - middleX, 0), std::pair(0, middleRow - 239),
                                 std::pair(0, middleRow)}) {
        StreamImage(320, 240);
        PushAndShow(CameraText(kWhite, 10 + dx, 20 + dy, "H"));
        std::set<std::pair<int, int>> inside;
        for (const auto& [x, row] : whole)
            if (x + dx >= 0 && x + dx < 320 && row - dy >= 0 && row - dy < 240)
                inside.emplace(x + dx, row - dy);
        EXPECT_EQ(Painted(), inside) << "moved by " << dx << ", " << dy;
    }
}

TEST_F(OverlayTest, DrawsAMissingCharacterAsAQuestionMark) {
    StreamImage(320, 240);
    PushAndShow(CameraText(kWhite, 10, 20, "?"));
    const auto question = Painted();
    StreamImage(320, 240);
    // Three bytes of UTF-8 make one character, which must give one question mark and not three.
    PushAndShow(CameraText(kWhite, 10, 20, "\xe2\x98\x83")); // a snowman
    EXPECT_EQ(Painted(), question);
}

TEST_F(OverlayTest, TheDrawingsAfterAnImageShowWithItAndNeverOnTheOneBefore) {
    StreamImage(320, 240);
    Push(CameraLine(kWhite, 10, 10, 10, 10));
    EXPECT_EQ(view->RobotCameraOverlay(), nullptr) << "the first image is still decoding";
    Step();
    EXPECT_EQ(Painted(), Block(9, 228)) << "the first image, which makes the overlay, keeps its drawings";

    StreamImage(320, 240, Qt::red);
    Push(CameraLine(kWhite, 50, 50, 50, 50));
    EXPECT_FALSE(ShowsRed());
    EXPECT_EQ(Painted(), Block(9, 228)) << "the grey image shows with its own drawing while the red one decodes";
    Step();
    EXPECT_TRUE(ShowsRed());
    EXPECT_EQ(Painted(), Block(49, 188));

    // Both images and their drawings are read in one frame. The older image is replaced before it
    // shows, so the dot at (10, 10) goes with it.
    StreamImage(320, 240);
    Stream(CameraLine(kWhite, 10, 10, 10, 10));
    StreamImage(320, 240, Qt::red);
    PushAndShow(CameraLine(kWhite, 70, 70, 70, 70));
    EXPECT_EQ(Painted(), Block(69, 168))
        << "a newer image in the same frame takes the older one's place, drawings and all";

    // A raw image needs no decoding, so it shows within the same Push and no Step follows.
    Stream(ImageChunk(1, 0, 0, ImageEncoding::RawGray, ImageResolution::QVGA, 1, 0, 0, std::vector<uint8_t>(320)));
    Push(CameraLine(kWhite, 10, 10, 10, 10));
    EXPECT_FALSE(ShowsRed()) << "a raw image shows at once";
    EXPECT_EQ(Painted(), Block(9, 228)) << "and so do the drawings after it";
}

TEST_F(OverlayTest, AnImageDroppedUnseenTakesItsDrawingsWithIt) {
    StreamImage(320, 240, Qt::red);
    PushAndShow(CameraLine(kWhite, 50, 50, 50, 50));
    StreamImage(320, 240);
    Push(CameraLine(kWhite, 10, 10, 10, 10));
    // Drops the grey image before it has shown, along with the dot at (10, 10). The next dot then
    // joins the one at (50, 50) on the red image.
    view->CameraImages().Dispose();
    Push(CameraLine(kWhite, 100, 100, 100, 100));
    EXPECT_TRUE(ShowsRed());
    std::set<std::pair<int, int>> painted = Block(49, 188);
    painted.merge(Block(99, 138));
    EXPECT_EQ(Painted(), painted) << "what follows goes on the image that shows, and nothing waits for the dropped one";
}

TEST_F(OverlayTest, TheFrameThatCompletesAnImageGoesOnWhileItDecodes) {
    StreamImage(320, 240);
    Step(2);
    // Holds the decoder's one thread until the frame has returned. A frame that waited for the image would wait until
    // the holder gave up.
    std::binary_semaphore frameReturned{0};
    // Atomic because the worker writes it and the test reads it. The holder sets it before the one
    // thread can take up the image, so a frame that waited for that image would return with it
    // already true.
    std::atomic<bool> gaveUp = false;
    view->CameraImages().Decoder().Worker().start([&] { gaveUp = !Patience::Acquire(frameReturned); });
    StreamImage(320, 240, Qt::red);
    Push(CameraLine(kWhite, 50, 50, 50, 50));
    // Has to come after Push has returned; released earlier, the decoder could finish in time and
    // hide a frame that waits for it.
    frameReturned.release();
    EXPECT_FALSE(gaveUp) << "the frame waited for the image to decode";
    Step();
    EXPECT_TRUE(ShowsRed());
    EXPECT_EQ(Painted(), Block(49, 188));
}

} // namespace
} // namespace Quor::Tumbo::Testing
