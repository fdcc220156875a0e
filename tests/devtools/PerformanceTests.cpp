/*
 * Feeds frames of chosen length and made-up engine messages to the frame rate meter and the
 * warning panel, then checks their figures, log entries and visibility. Time moves by stepping the
 * frame loop, so the rates follow from the numbers given and not from the speed of the machine.
 * The last test works the performance pane, which sends commands to the engine's recorder and
 * opens a counter that stays after the menu has closed.
 */
#include "data/save/DataPersistenceManager.h"
#include "devtools/performance/FPSCalculator.h"
#include "devtools/performance/PerfWarningDisplay.h"
#include "engine/profiling/PerformanceManager.h"
#include "messages/commands/DebugConsoleCommands.h"
#include "messages/reports/DebugReports.h"
#include "messages/shared/EngineEnums.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "support/devtools/DebugMenuTest.h"
#include "ui/buttons/ButtonBase.h"

namespace Quor::Tumbo::Testing {
namespace {

using ExternalInterface::DebugPerformanceTick;
using ExternalInterface::LatencyMessage;
using ExternalInterface::PerfMetricCommand;
using ExternalInterface::PerfMetricCommandType;
using ExternalInterface::PerfMetricStatus;

class Performance : public DebugMenuTest {
protected:
    // Searched from the window's content item and not from the scene root. The result is
    // dereferenced at once, so the meter must already be there.
    static FPSCalculator& Meter() { return *FindInChildren<FPSCalculator>(Scene::Root()->window()->contentItem()); }
    static PerfWarningDisplay& Warnings() {
        return *FindInChildren<PerfWarningDisplay>(Scene::Root()->window()->contentItem());
    }
    static void Frame(double seconds) { FrameLoop::Step(seconds); }
    static LatencyMessage Latency(float average) {
        LatencyMessage message;
        message.wifiLatency().SetAvgTime_ms(average);
        return message;
    }
};

TEST_F(Performance, CountsFramesPerSecondAndAveragesOnlyWhatItHas) {
    const std::size_t before = Meter().Samples().size();
    EXPECT_GE(Time::TargetFrameRate(), 1000);
    // 24 frames of a quarter second make six seconds at four frames each, hence the rate of 4.
    // Asking for two new samples leaves room for the mixed first second.
    for (int i = 0; i < 24; ++i) // the first second also holds the frames before these
        Frame(0.25);
    ASSERT_GE(Meter().Samples().size(), before + 2);
    EXPECT_EQ(Meter().CurrentFPS(), 4);

    EXPECT_FLOAT_EQ(Meter().CalculateAvgFPS(), 4);

    // A meter without samples must answer 0 and not divide by their number.
    const FPSCalculator fresh;
    EXPECT_EQ(fresh.CalculateAvgFPS(), 0) << "no second is complete yet";
    EXPECT_EQ(fresh.CalculateAvgFramesPerMinute(), 0);
}

TEST_F(Performance, TheAppSectionWarnsOnceAboveItsThresholdAndOnceBelowIt) {
    PerfWarningSection& app = *Warnings().Section("App");
    EXPECT_FALSE(Warnings().IsPanelShown());
    // Thirty frames of 60 ms hold the average above the threshold for many frames, yet the log may
    // gain one entry only: it marks the crossing, not the state.
    for (int i = 0; i < 30; ++i)
        Frame(0.06);
    EXPECT_TRUE(app.IsWarning());
    EXPECT_EQ(log.Count("PerfWarning.AboveThreshold.App"), 1);
    EXPECT_TRUE(Warnings().IsPanelShown());
    EXPECT_TRUE(app.isVisible());
    Screenshot("debug-perf-warning");
    // Frames of about 16.7 ms bring the average down bit by bit. The loop ends with the frame that
    // clears the warning, and after 40 frames at the latest.
    for (int i = 0; i < 40 && app.IsWarning(); ++i)
        Frame(1.0 / 60);
    EXPECT_FALSE(app.IsWarning());
    EXPECT_EQ(log.Count("PerfWarning.BelowThreshold.App"), 1);
    EXPECT_TRUE(app.isVisible()) << "a section stays shown after its average falls back";
}

TEST_F(Performance, LatencyAndEngineTicksFillTheirSections) {
    // Three averages above the threshold make two log entries, so not every message adds one.
    for (const float average : {70.0f, 70.0f, 75.0f})
        Deliver(Latency(average));
    EXPECT_EQ(log.Count("PerfWarning.AboveThreshold.Latency"), 2);
    Deliver(Latency(60));
    EXPECT_FALSE(Warnings().Section("Latency")->IsWarning()) << "the threshold itself is no warning";
    Deliver(DebugPerformanceTick("Engine", 100));
    // Fetched while the section is still hidden. The same label is read again once the display is
    // always on, which shows that the text is filled in on showing, without a new tick.
    const auto* last = Warnings().Section("Engine")->property("lastLabel").value<QQuickItem*>();
    EXPECT_EQ(last->property("text").toString(), "") << "a hidden section lays out no text";
    Warnings().SetPerfWarningDisplayState(PerfWarningDisplayMode::AlwaysOn, false);
    EXPECT_EQ(last->property("text").toString(), "Last: 100.00ms");
    EXPECT_EQ(Warnings().GetEngineSectionData(),
              QString::number(Warnings().Section("Engine")->Average(), 'f', 2) + "ms");
}

TEST_F(Performance, ThePaneShowsTheRatesAndDrivesTheEnginesRecorder) {
    OpenPane("Performance");
    Step(3);
    EXPECT_FALSE(TextOf("performance_battery").isEmpty());
    EXPECT_EQ(TextOf("performance_status"), "Idle");
    TapControl("performance_start");
    Step(2);
    EXPECT_EQ(LastSent<PerfMetricCommand>().command(), PerfMetricCommandType::Start);
    EXPECT_FALSE(Control("performance_start")->isEnabled());
    EXPECT_TRUE(Control("performance_stop")->isEnabled());
    Wait(2);
    EXPECT_FALSE(TextOf("performance_fps").isEmpty());
    EXPECT_EQ(TextOf("performance_average").count('.'), 1);
    Screenshot("debug-performance");
    Control("performance_quality")->setProperty("currentIndex", 1);
    EXPECT_EQ(PerformanceManager::Instance()->GetQualitySetting(), 1);

    // The second tap must not add a second counter.
    TapControl("performance_overlay");
    TapControl("performance_overlay");
    Step();
    const auto counters = FindAllInChildren<SimpleFPSCounterLabel>(Scene::Root()->window()->contentItem());
    ASSERT_EQ(counters.size(), 1u);
    // The two items have different parents, so both rectangles are brought into scene coordinates
    // before they are compared.
    const auto onScreen = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    EXPECT_FALSE(onScreen(counters[0]).intersects(onScreen(Screen::FindButton("debug_menu_close_button"))))
        << "the menu's close button stays free";
    Screenshot("debug-fps-counter-over-menu");
    Tap("debug_menu_close_button");
    // Longer than a second, because a rate is known only once a full second has been counted.
    Wait(1.5);
    EXPECT_FALSE(TextOf("fps_counter_now").isEmpty()) << "the counter outlives the menu";
    Screenshot("debug-fps-counter");
    TapControl("fps_counter_close");
    Step();
    EXPECT_TRUE(FindAllInChildren<SimpleFPSCounterLabel>(Scene::Root()->window()->contentItem()).empty());
}

} // namespace
} // namespace Quor::Tumbo::Testing
