#include "support/devtools/DebugMenuTest.h"

#include "platform/scene/PhoneScreen.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Testing {
namespace {

using Viz::VizManager;

/// The visualization's tabs of the debug menu, while the stand-in robot plays.
class VizPane : public DebugMenuTest {
protected:
    void SetUpUi(const QString& locale) override {
        DebugMenuTest::SetUpUi(locale);
        view = Open<VizManager>(Bundled("debug_prefabs", "VizManager"));
    }
    VizManager* view = nullptr;
};

TEST_F(VizPane, ShowsTheWorldAndTheCameraInTheirTabsAndLetsGoWhenClosed) {
    OpenPane("Viz");
    EXPECT_TRUE(VizManager::Enabled());
    ASSERT_TRUE(WaitUntil([&] { return view->World().FindSimpleQuadVector("MemMap_1") != nullptr; }, 3));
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

} // namespace
} // namespace Quor::Tumbo::Testing
