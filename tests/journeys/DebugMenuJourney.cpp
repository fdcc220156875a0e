#include "devtools/menu/DebugMenuManager.h"
#include "engine/console/DevFlags.h"
#include "support/app/Journey.h"

namespace Quor::Tumbo::Testing {
namespace {

class DebugMenuJourney : public Journey {
protected:
    void TapControl(const QString& objectName) {
        WaitFor(objectName, [&] { return FindByName(objectName) && FindByName(objectName)->isVisible(); });
        UiTest::Tap(FindByName(objectName));
    }
};

TEST_F(DebugMenuJourney, ADeveloperTurnsOnDemoModeFromTheHub) {
    keepsProgress = false; // a demonstration forgets its visitor as soon as it is on
    options.showsDebugMenu = true;
    BeReturningUser();
    ConnectToHub();
    EXPECT_FALSE(DevFlags::Instance().DemoMode());
    Screenshot("journey-debug-button");
    Tap("debug_menu_button");
    TapControl("debug_tab_Console");
    TapControl("console_filter");
    Type("demo");
    TapControl("console_toggle_DemoMode");
    WaitFor("demo mode", [] { return DevFlags::Instance().DemoMode(); });
    Screenshot("journey-debug-console");
    Tap("debug_menu_close_button");
    WaitFor("the menu to close", [] { return !DebugMenuManager::Instance()->IsDialogOpen(); });
    EXPECT_TRUE(IsHubOpen());
}

TEST_F(DebugMenuJourney, AReleaseBuildHidesTheButtonUnlessAsked) {
#ifndef NDEBUG
    GTEST_SKIP() << "A debug build always shows it.";
#endif
    BeReturningUser();
    Boot();
    ASSERT_TRUE(DebugMenuManager::Instance());
    EXPECT_FALSE(Screen::FindButton("debug_menu_button"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
