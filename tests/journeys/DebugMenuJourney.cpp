/*
 * Works the developer menu by tap, drag and typing, then checks what it brings about: a console
 * flag goes on, the visualization starts and stops, a recorded hub tour plays back, and the log
 * pane fills. Options are set before the app boots or connects, and only then is the menu opened.
 * The helpers look controls up by object name and wait until they are there, so each step may
 * follow the last at once. Outcomes are read from the app's own singletons, the pane's labels or a
 * results file.
 */
#include "devtools/automation/Automation.h"
#include "devtools/automation/AutomationFileIO.h"
#include "devtools/menu/DebugMenuManager.h"
#include "engine/console/DevFlags.h"
#include "support/app/Journey.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Testing {
namespace {

class DebugMenuJourney : public Journey {
protected:
    void TapControl(const QString& objectName) {
        // The name is looked up afresh at every poll and once more for the tap, so a control that
        // does not exist yet simply keeps the wait going, and no pointer is kept across frames.
        WaitFor(objectName, [&] { return FindByName(objectName) && FindByName(objectName)->isVisible(); });
        UiTest::Tap(FindByName(objectName));
    }
    void TypeInto(const QString& objectName, const QString& text) {
        TapControl(objectName);
        // The tap comes first to give the field the focus, and the old text is emptied so that the
        // typed text replaces it. Otherwise a "2" typed after a "1" would read "12".
        FindByName(objectName)->setProperty("text", "");
        Type(text);
    }
    /// A developer picks from the list; the journey sets the drop-down to the option that a finger would have chosen.
    void Choose(const QString& dropdown, const std::function<bool(const QString&)>& isWanted) {
        WaitFor(dropdown, [&] { return FindByName(dropdown) && FindByName(dropdown)->isVisible(); });
        const QStringList options = FindByName(dropdown)->property("model").toStringList();
        const auto found = std::find_if(options.begin(), options.end(), isWanted);
        if (found == options.end())
            Fail(dropdown + " offers nothing suitable: " + options.join(", "));
        // The distance from the start is the index: a match on the third option gives 2. With no
        // match it would equal the number of options, one past the last, hence the check above.
        FindByName(dropdown)->setProperty("currentIndex", int(found - options.begin()));
        Wait(0.1);
    }
    /// Drags the list of tabs up, as a finger would, until the tab is inside it, then taps the tab.
    void TapTab(const QString& tabName) {
        const QString id = "debug_tab_" + tabName;
        WaitFor(id, [&] { return FindByName(id) && FindByName("DebugMenuTabs"); });
        // A tab that is already inside needs no drag. Otherwise each turn moves the list by up to
        // 240 units and lets it come to rest before the tab is measured again; ten turns bound the
        // search.
        for (int drag = 0; drag < 10 && !IsInsideTabs(FindByName(id)); ++drag) {
            const QPointF middle = CenterOf(FindByName("DebugMenuTabs"));
            Drag(middle + QPointF(0, 120), middle - QPointF(0, 120));
            Wait(0.5);
        }
        TapControl(id);
    }
    // Judges a tab by its middle, in the list's own coordinates. A tab 40 high whose top is at -10
    // has its middle at 10 and counts as inside; with its top at -20 the middle is 0 and it does
    // not.
    bool IsInsideTabs(const QQuickItem* tab) {
        const QQuickItem* list = FindByName("DebugMenuTabs");
        const qreal middle = tab->mapToItem(list, QPointF(0, tab->height() / 2)).y();
        return middle > 0 && middle < list->height();
    }
    void OpenRecordingPane() {
        Tap("debug_menu_button");
        TapTab("Recording");
    }
    static QStringList Results(const QString& script) {
        // Blank lines are dropped because the caller expects every line that is left to report a
        // successful event.
        QStringList lines = ReadLines(AutomationPath(script + "_Results.log"));
        lines.removeAll(QString());
        return lines;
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

TEST_F(DebugMenuJourney, ADeveloperWatchesTheRobotsWorldAndCameraInTheVisualization) {
    options.showsDebugMenu = true;
    BeReturningUser();
    ConnectToHub();
    Tap("debug_menu_button");
    TapTab("Viz");
    WaitFor("the robot's world", [] { return Viz::VizManager::Enabled() && FindByName("MemoryMapToggle"); });
    Wait(2);
    Screenshot("journey-debug-viz");
    TapTab("Viz Camera");
    Wait(2);
    Screenshot("journey-debug-viz-camera");
    Tap("debug_menu_close_button");
    WaitFor("the visualization to let go", [] { return !Viz::VizManager::Enabled(); });
    EXPECT_TRUE(IsHubOpen());
}

TEST_F(DebugMenuJourney, TwoTapsAndACheckAreRecordedOnTheHubAndPlayedTwice) {
    options.showsDebugMenu = true;
    BeReturningUser();
    ConnectToHub();
    OpenRecordingPane();
    TypeInto("recording_name", "hubtour");
    TapControl("recording_toggle");
    WaitFor("the recording to start", [] { return Automation::Instance()->IsRecording(); });
    Tap("help_button");
    WaitForText("#hub.help.title");
    Tap("default_close_view_button");
    WaitFor("the help to close", [] { return !Screen::Shows("#hub.help.title"); });

    OpenRecordingPane();
    // Picks the first object with a name that is not blank, as the check to record. It must be
    // chosen while the recording still runs, since the next tap on the same toggle ends it.
    Choose("recording_objects", [](const QString& text) { return !text.trimmed().isEmpty(); });
    TapControl("recording_toggle");
    WaitFor("the recording to be saved", [] { return Automation::Instance()->IsIdle(); });
    Tap("debug_menu_close_button");
    WaitFor("the menu to close", [] { return !DebugMenuManager::Instance()->IsDialogOpen(); });

    OpenRecordingPane();
    // The count has to be in place before the script is chosen, because no tap follows that
    // choice.
    TypeInto("recording_count", "2");
    Choose("recording_scripts", [](const QString& path) { return path.endsWith("hubtour.txt"); });
    WaitFor(
        "the script to play twice", [] { return Automation::Instance()->IsIdle(); }, 60);
    EXPECT_TRUE(IsHubOpen());
    const QStringList results = Results("hubtour");
    // Without this, a missing or empty results file would pass, as the loop below would have
    // nothing to look at.
    EXPECT_FALSE(results.isEmpty());
    for (const QString& line : results)
        EXPECT_TRUE(line.startsWith("RanEvent: True")) << line.toStdString();
}

TEST_F(DebugMenuJourney, TheLogPaneGrowsAsTheEngineLogsWhatTheHandsDoToTheCubes) {
    options.showsDebugMenu = true;
    options.showsTabletop = true;
    BeReturningUser();
    ConnectToHub();
    Tap("debug_menu_button");
    TapTab("Log");
    // Joins the raw text of the labels in the pane, and gives an empty text while the pane has no
    // lines, so it can be polled from the start.
    const auto logged = [] {
        QString text;
        if (const QQuickItem* lines = FindByName("log_lines"))
            for (const QQuickItem* label : lines->childItems())
                text += label->property("rawText").toString();
        return text;
    };
    WaitFor("the connection's line", [&] { return logged().contains("[Info] Robot connected"); });
    UiTest::Tap(CubeOnTabletop(2));
    UiTest::Tap(OnTabletop("tabletop_shake"));
    WaitFor("a line for each",
            [&] { return logged().contains("[Event] Cube 2 tapped") && logged().contains("[Event] Cube 2 shaken"); });
    Screenshot("journey-debug-log");
}

TEST_F(DebugMenuJourney, AReleaseBuildHidesTheButtonUnlessAsked) {
#ifndef NDEBUG
    GTEST_SKIP() << "A debug build always shows it.";
#endif
    BeReturningUser();
    Boot();
    // The manager has to exist, or the missing button would prove nothing about the setting that
    // hides it.
    ASSERT_TRUE(DebugMenuManager::Instance());
    EXPECT_FALSE(Screen::FindButton("debug_menu_button"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
