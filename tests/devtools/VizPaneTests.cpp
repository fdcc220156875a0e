/*
 * Runs the visualization's tabs against a playing robot and judges the result by what is drawn.
 * The fixture opens the visualization next to the debug menu, and opening a tab switches it on.
 * World and camera contents arrive some time later, so tests wait for them before looking. The two
 * camera tests classify the overlay's pixels by colour, gather them into bounding rectangles and
 * compare where these lie for several head angles.
 */
#include "support/devtools/DebugMenuTest.h"

#include "platform/scene/PhoneScreen.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Testing {
namespace {

using Viz::VizManager;

/// The visualization's tabs of the debug menu, while the stand-in robot plays.
class VizPane : public DebugMenuTest {
protected:
    void SetUpUi(const QString& locale) override {
        // The base builds the UI first; the visualization is then opened on top of it and kept for
        // the tests.
        DebugMenuTest::SetUpUi(locale);
        view = Open<VizManager>(Bundled("debug_prefabs", "VizManager"));
    }
    VizManager* view = nullptr;
};

TEST_F(VizPane, ShowsTheWorldAndTheCameraInTheirTabsAndLetsGoWhenClosed) {
    OpenPane("Viz");
    EXPECT_TRUE(VizManager::Enabled());
    // An assertion, because the screenshots below are of use only once the memory map has been
    // drawn.
    ASSERT_TRUE(WaitUntil([&] { return view->World().FindSimpleQuadVector("MemMap_1") != nullptr; }, 3));
    // A 4:3 and a 20:9 screen, so the layout is pictured both compact and very wide.
    for (const QSize size : {QSize(960, 720), QSize(1200, 540)}) {
        PhoneScreen::Get().Resize(size);
        Step(2);
        Screenshot(QString("debug-viz-%1x%2").arg(size.width()).arg(size.height()));
    }
    EXPECT_EQ(TextOf("MemoryMapToggle"), "Toggle Memory Map Viz : True");

    OpenPane("Viz Camera");
    ASSERT_TRUE(WaitUntil([&] { return view->RobotCameraImage() != nullptr; }, 2));
    Wait(0.3);
    Screenshot("debug-viz-camera");

    Tap("debug_menu_close_button");
    Step(30);
    EXPECT_FALSE(VizManager::Enabled());
}

TEST_F(VizPane, TheWordsOverTheCameraCoverNoFrameWhereverTheHeadLooks) {
    OpenPane("Viz Camera");
    for (const float head : {0.2f, -1.0f}) { // up a little, and as low as it goes
        SCOPED_TRACE(head);
        RobotEngineManager::Instance()->CurrentRobot()->SetHeadAngle(head);
        // Gives the head time to reach its angle and the overlay time to be redrawn from there.
        Wait(2);
        const Viz::CameraOverlay& overlay = *view->Overlay();
        // Both start as null rectangles. Uniting a null rectangle with a pixel yields that pixel,
        // so each grows into the bounding box of its colour.
        QRect words, frames;
        for (int x = 0; x < overlay.Width(); ++x) {
            for (int row = 0; row < overlay.Height(); ++row) {
                const Color pixel = overlay.PixelAt(x, row);
                // Strong red with hardly any green is a cube's frame; opaque and nearly black is
                // the backing of the words.
                if (pixel.a > 0.5f && pixel.r > 0.9f && pixel.g < 0.1f)
                    frames |= QRect(x, row, 1, 1);
                else if (pixel.a > 0.5f && pixel.r < 0.3f && pixel.g < 0.3f && pixel.b < 0.4f)
                    words |= QRect(x, row, 1, 1);
            }
        }
        ASSERT_FALSE(frames.isEmpty()) << "the cubes are framed";
        ASSERT_FALSE(words.isEmpty());
        // Bounding boxes are compared, not pixels, so words placed in a gap between two frames
        // would fail as well.
        EXPECT_FALSE(words.intersects(frames));
    }
    Screenshot("debug-viz-camera-head-down");
}

TEST_F(VizPane, TheFacesCircleStandsAboveTheTableAndItsCubesWhereverTheHeadLooks) {
    OpenPane("Viz Camera");
    engine.ShowFace();
    for (const float head : {0.2f, 0.0f, -0.2f, -0.35f, -1.0f}) {
        SCOPED_TRACE(head);
        RobotEngineManager::Instance()->CurrentRobot()->SetHeadAngle(head);
        Wait(2);
        const Viz::CameraOverlay& overlay = *view->Overlay();
        // Rows count from the picture's foot.
        QRect circle, frames;
        // Below any row, so a picture without a horizon sets no limit to the circle.
        int horizon = -1;
        for (int x = 0; x < overlay.Width(); ++x) {
            for (int row = 0; row < overlay.Height(); ++row) {
                const Color pixel = overlay.PixelAt(x, row);
                if (pixel.a < 0.5f)
                    continue;
                if (pixel.r > 0.9f && pixel.g < 0.1f && pixel.b < 0.1f)
                    frames |= QRect(x, row, 1, 1);
                else if (pixel.r < 0.1f && pixel.g < 0.1f && pixel.b > 0.9f)
                    circle |= QRect(x, row, 1, 1);
                else if (pixel.b > 0.9f && pixel.g > 0.6f && pixel.r < 0.4f)
                    horizon = std::max(horizon, row);
            }
        }
        if (head >= 0) {
            ASSERT_FALSE(circle.isEmpty()) << "a face before a level head is seen";
        }
        // With the head lowered the face may be out of sight, and then there is nothing to
        // compare.
        if (circle.isEmpty())
            continue;
        // As rows count upwards here, top() is the circle's lowest row, and bottom() below is the
        // highest row of the frames. The whole circle must therefore clear both.
        EXPECT_GT(circle.top(), horizon) << "the face stands on the wall, above the table's far edge";
        if (!frames.isEmpty()) {
            EXPECT_GT(circle.top(), frames.bottom()) << "the face stands above the cubes";
        }
        if (head == -0.2f)
            Screenshot("debug-viz-camera-face-head-down");
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
