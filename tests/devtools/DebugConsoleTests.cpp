/*
 * Drives the debug console pane through its on-screen controls and checks the outcome against the
 * DebugConsoleData singleton behind it. Lines are built over several frames, so a test opens the
 * pane, steps until the lines it needs exist, then types, taps and reads by object name. Some
 * entries are registered by a test with its own locals and lambdas. Others are found already
 * there, and of these some change values in the app while others send messages to the engine.
 */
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
    /// A line that the filter hides may not have been made.
    static bool IsShown(const QString& objectName) {
        // Null and invisible give the same answer, so a check that a line is hidden also holds for
        // a name that no line has.
        const QQuickItem* item = FindByName(objectName);
        return item && item->isVisible();
    }

    /// The lines below the view come in the frames after the opening.
    void StepUntilEveryLineIsMade() {
        // A hundred frames is the cap, so a console that never finishes ends in a failure and not
        // in an endless loop. The assertion returns from this helper alone; the calling test
        // carries on after it.
        for (int frame = 0; frame < 100 && DebugConsoleData::Instance().NeedsUIUpdate(); ++frame)
            Step();
        ASSERT_FALSE(DebugConsoleData::Instance().NeedsUIUpdate()) << "the console never made all of its lines";
    }

    /// Each made line, from the top down.
    static std::vector<QQuickItem*> MadeLines() {
        std::vector<QQuickItem*> lines;
        for (const QString& category : DebugConsoleData::Instance().GetSortedCategories()) {
            for (const DebugConsoleData::Entry& entry : DebugConsoleData::Instance().GetSortedEntries(category)) {
                // An entry whose line is not made yet yields null from the cast and is skipped, so
                // the size of the result tells how far the building has come.
                if (auto* line = qobject_cast<QQuickItem*>(entry->UIAdded.data()))
                    lines.push_back(line);
            }
        }
        return lines;
    }
};

// A console of many lines opens in a frame: the first makes the lines that fill the view, and the lines below follow
// in the next frames, each in its sorted place.
TEST_F(DebugConsole, OpensWithTheLinesInViewAndMakesTheRestInTheFramesAfter) {
    for (int i = 0; i < 80; ++i)
        DebugConsoleData::Instance().AddConsoleFunction(QString("Line %1").arg(i, 2, 10, QChar('0')), "Many",
                                                        {&owner, [](const QString&) {}});
    const QQuickItem* pane = OpenPane("Console");
    ASSERT_FALSE(MadeLines().empty()) << "the opening made the lines in view";
    const qreal lineHeight = MadeLines().front()->height();
    int frames = 0;
    // Starts from the count after the opening, so only lines added by later frames are measured.
    // Their joint height may exceed the pane by one line at most: a pane of 600 with lines of 40
    // allows 16 new lines in a frame.
    for (std::size_t made = MadeLines().size(); DebugConsoleData::Instance().NeedsUIUpdate() && frames < 100;
         ++frames) {
        Step();
        EXPECT_LE((MadeLines().size() - made) * lineHeight, pane->height() + lineHeight) << "in frame " << frames;
        made = MadeLines().size();
    }
    EXPECT_GT(frames, 1) << "the lines below the view came in later frames";
    StepUntilEveryLineIsMade();
    std::size_t entries = 0;
    for (const QString& category : DebugConsoleData::Instance().GetSortedCategories())
        entries += DebugConsoleData::Instance().GetSortedEntries(category).size();
    const std::vector<QQuickItem*> lines = MadeLines();
    EXPECT_EQ(lines.size(), entries);
    // Lines come in the sorted order of the data, so comparing each with its neighbour is enough
    // to prove the order on screen. Equal heights fail too, which catches two lines laid on top of
    // each other.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_LT(lines[i - 1]->mapToScene({}).y(), lines[i]->mapToScene({}).y()) << "line " << i;
}

TEST_F(DebugConsole, ATickedEngineVariableIsToggledByTheEngineAndFollowsItsVerification) {
    OpenPane("Console");
    Step(2);
    TypeInto("console_filter", "demo");
    Step();
    Screenshot("debug-console-filtered");
    EXPECT_FALSE(IsShown("console_text_TapIntensityMin"));
    // Forgets what was sent earlier, so that the count at the end covers the tap alone.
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
    // Speed has bounds and gets a slider, Count has none and gets a text field, and the function
    // gets an argument field with a run button. The console writes straight into these locals, so
    // they must live as long as the pane is used.
    DebugConsoleData::Instance().AddConsoleVar("Speed", "App", &owner, speed, 0, 10);
    DebugConsoleData::Instance().AddConsoleVar("Count", "App", &owner, count);
    DebugConsoleData::Instance().AddConsoleFunction("Hello", "App", {&owner, [&](const QString& text) { ran = text; }});
    OpenPane("Console");
    StepUntilEveryLineIsMade();
    Screenshot("debug-console");
    EXPECT_EQ(TextOf("console_text_TapIntensityMin"), "70");
    EXPECT_EQ(Control("console_slider_Speed")->property("value").toDouble(), 2.5);
    EXPECT_EQ(Control("console_slider_CubeLightBrightness")->property("value").toDouble(), 0.8);

    TypeInto("console_text_Count", "12");
    EXPECT_EQ(count, 12);
    // Text that is no number leaves the variable at its last good value, here 12.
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
    StepUntilEveryLineIsMade();
    EXPECT_EQ(TextOf("console_filter"), "cube");
    // "TapIntensityMin" has no "cube" in it, so the filter must look at more than the name of an
    // entry.
    EXPECT_TRUE(IsShown("console_text_TapIntensityMin"));
    EXPECT_FALSE(IsShown("console_text_Count"));
}

TEST_F(DebugConsole, TheAppsOwnEntriesSetTheTimeScaleAndTheCalibration) {
    OpenPane("Console");
    TypeInto("console_filter", "dev");
    // The order matters: "-1" and "fast" are refused and leave the scale at 1, while "0" is
    // accepted and stops time. With "0" first, the refused values would leave the scale at 0 and
    // the check for 1 would fail.
    for (const char* argument : {"-1", "fast", "0"}) {
        TypeInto("console_argument_App Time Scale", argument);
        TapControl("console_run_App Time Scale");
        EXPECT_EQ(Time::Scale(), QString(argument) == "0" ? 0.0f : 1.0f) << argument;
    }
    // The scale is shared by the whole process, so it goes back to 1 before the test goes on.
    Time::SetScale(1);

    TypeInto("console_filter", "calibration");
    // The doubled underscore is the prefix "console_text_" followed by a name that itself begins
    // with one. 512.5 has an exact float value, so the plain comparison below holds.
    TypeInto("console_text__CalibrationFocalX", "512.5");
    EXPECT_EQ(ConsoleInitAppData::Instance()._CalibrationFocalX, 512.5f);
}

} // namespace
} // namespace Quor::Tumbo::Testing
