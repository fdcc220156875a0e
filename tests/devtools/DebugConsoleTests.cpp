#include "devtools/console/ConsoleInitAppData.h"
#include "engine/console/DebugConsoleData.h"
#include "engine/console/DevFlags.h"
#include "messages/commands/DebugConsoleCommands.h"
#include "platform/core/Time.h"
#include "support/devtools/DebugMenuTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ExternalInterface::RunDebugConsoleFuncMessage;
using ExternalInterface::SetDebugConsoleVarMessage;

class DebugConsole : public DebugMenuTest {
protected:
    static bool IsShown(const QString& objectName) { return Control(objectName)->isVisible(); }
};

TEST_F(DebugConsole, ATickedEngineVariableIsToggledByTheEngineAndFollowsItsVerification) {
    OpenPane("Console");
    Step(2);
    TypeInto("console_filter", "demo");
    Step();
    Screenshot("debug-console-filtered");
    EXPECT_FALSE(IsShown("console_text_TapIntensityMin"));
    ClearSent();
    TapControl("console_toggle_DemoMode");
    Step(2);
    EXPECT_EQ(LastSent<SetDebugConsoleVarMessage>().tryValue(), "");
    EXPECT_TRUE(DevFlags::Instance().DemoMode());
    EXPECT_TRUE(Control("console_toggle_DemoMode")->property("checked").toBool());
    EXPECT_EQ(TextOf("console_status"), "DemoMode is set");
    EXPECT_EQ(Sent<SetDebugConsoleVarMessage>().size(), 1u) << "a refresh sent the change back";
}

TEST_F(DebugConsole, ChoosesALineByKindAndBoundsAndKeepsTheFilterForTheNextPane) {
    float speed = 2.5f;
    int count = 3;
    QString ran;
    DebugConsoleData::Instance().AddConsoleVar("Speed", "App", &owner, speed, 0, 10);
    DebugConsoleData::Instance().AddConsoleVar("Count", "App", &owner, count);
    DebugConsoleData::Instance().AddConsoleFunction("Hello", "App", {&owner, [&](const QString& text) { ran = text; }});
    OpenPane("Console");
    Step(2);
    Screenshot("debug-console");
    EXPECT_EQ(TextOf("console_text_TapIntensityMin"), "70");
    EXPECT_EQ(Control("console_slider_Speed")->property("value").toDouble(), 2.5);
    EXPECT_EQ(Control("console_slider_CubeLightBrightness")->property("value").toDouble(), 0.8);

    TypeInto("console_text_Count", "12");
    EXPECT_EQ(count, 12);
    TypeInto("console_text_Count", "twelve");
    EXPECT_EQ(count, 12);
    TypeInto("console_argument_Hello", "world");
    TapControl("console_run_Hello");
    EXPECT_EQ(ran, "world");
    TypeInto("console_filter", "needs");
    ClearSent();
    TypeInto("console_argument_DebugSetPlayLevel", "0.5");
    TapControl("console_run_DebugSetPlayLevel");
    EXPECT_EQ(LastSent<RunDebugConsoleFuncMessage>().funcArgs(), "0.5");

    TypeInto("console_filter", "cube");
    Tap("debug_menu_back_button");
    OpenPane("Console");
    Step(2);
    EXPECT_EQ(TextOf("console_filter"), "cube");
    EXPECT_TRUE(IsShown("console_text_TapIntensityMin"));
    EXPECT_FALSE(IsShown("console_text_Count"));
}

TEST_F(DebugConsole, TheAppsOwnEntriesSetTheTimeScaleAndTheCalibration) {
    OpenPane("Console");
    TypeInto("console_filter", "dev");
    for (const char* argument : {"-1", "fast", "0"}) {
        TypeInto("console_argument_App Time Scale", argument);
        TapControl("console_run_App Time Scale");
        EXPECT_EQ(Time::Scale(), QString(argument) == "0" ? 0.0f : 1.0f) << argument;
    }
    Time::SetScale(1);

    TypeInto("console_filter", "calibration");
    TypeInto("console_text__CalibrationFocalX", "512.5");
    EXPECT_EQ(ConsoleInitAppData::Instance()._CalibrationFocalX, 512.5f);
}

} // namespace
} // namespace Quor::Tumbo::Testing
