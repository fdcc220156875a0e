/*
 * Drives the analytics tracker through app sessions, a connection, games and birth dates, and
 * compares the events it leaves in the log. Pass shifts the wall clock, so durations come out as
 * known numbers without waiting. TakeEvents turns events into short strings and empties the log,
 * so each expectation sees only what was tracked since the one before.
 */
#include "robot/analytics/LumTracker.h"
#include "messages/reports/VisionReports.h"
#include "platform/core/Time.h"
#include "support/robot/RobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class Analytics : public RobotTest {
protected:
    static void Pass(int seconds) { Time::SetWallClock(Time::UtcNow().addSecs(seconds)); }

    /// The events with this prefix since the last call, as "name value extra".
    std::vector<std::string> TakeEvents(const QString& prefix = "app.") {
        std::vector<std::string> events;
        for (const LumEntry& entry : log.Entries()) {
            if (entry.level != LumLevel::Event || !entry.name.startsWith(prefix))
                continue;
            const QString extra = entry.keyValues.empty() ? QString() : entry.keyValues.front().second;
            events.push_back(QString("%1 %2 %3").arg(entry.name, entry.value, extra).trimmed().toStdString());
        }
        // This drops entries of other prefixes too, so a later call cannot ask for them.
        log.Clear();
        return events;
    }

    LumTracker& tracker = LumTracker::Instance();
};

TEST_F(Analytics, SessionsCountTheForegroundAndResumeOnlyAfterAShortBreak) {
    tracker.TrackAppStartup();
    Pass(30);
    tracker.TrackAppBackgrounded();
    Pass(120);
    tracker.TrackAppResumed();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("app.session.start", "app.entered_background", "app.session.end 30 30",
                            "app.became_active 1907755230000", "app.session.start", "app.session.resume"));
    Pass(10);
    tracker.TrackAppBackgrounded();
    Pass(900);
    tracker.TrackAppResumed();
    Pass(5);
    tracker.TrackAppQuit();
    // The run length adds the foreground stretches, 30 + 10 + 5 = 45, and leaves out the 120 and
    // 900 seconds in the background.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("app.entered_background", "app.session.end 10 10", StartsWith("app.became_active"),
                            "app.session.start", "app.terminated", "app.apprun.length 45"));
}

TEST_F(Analytics, QuittingFromTheBackgroundEndsTheSessionASecondTime) {
    tracker.TrackAppStartup();
    Pass(30);
    tracker.TrackAppBackgrounded();
    TakeEvents();
    Pass(40);
    tracker.TrackAppQuit();
    // The 40 seconds run from the move to the background and the 70 from startup. Here the run
    // length includes the background time.
    EXPECT_THAT(TakeEvents(), ElementsAre("app.session.end 40 70", "app.terminated", "app.apprun.length 70"));
}

TEST_F(Analytics, FollowsAConnectionFromItsFlowToItsLoss) {
    Manager();
    tracker.TrackSearchForTumboFailed();
    tracker.TrackFirstTimeConnectStarted();
    tracker.TrackConnectFlowStarted();
    // This ends before the connection is made, yet the later connect events still carry the 1.
    tracker.TrackFirstTimeConnectEnded();
    Pass(12);
    tracker.TrackSearchForTumboFailed();
    // The clock now stands 48 seconds before the start of the flow. The success and exit events
    // report 0 rather than a negative duration.
    Pass(-60);
    engine.SetBatteryVoltage(3.9f);
    Connect();
    tracker.TrackConnectFlowEnded();
    EXPECT_THAT(TakeEvents("app.connect"), ElementsAre("app.connect.start 1", "app.connect.fail 12 1",
                                                       "app.connect.success 0 1", "app.connect.exit 0 1"));

    tracker.TrackAppQuit();
    EXPECT_THAT(TakeEvents("tumbo_engine"), ElementsAre(::testing::EndsWith("AppTerminated 3.90,50.00")));

    Pass(90);
    DropRobot();
    tracker.TrackRobotDisconnected(1);
    EXPECT_THAT(TakeEvents(), ElementsAre(::testing::MatchesRegex("app.connected_session.end 9. 9."),
                                          "app.connection_lost disconnected 0A1B2C3D"));
}

TEST_F(Analytics, ReportsAnObjectOncePerGame) {
    ExternalInterface::RobotObservedObject seen;
    seen.SetObjectType(ObjectType::Block_LIGHTCUBE2);
    // Each round has one sighting before the game and two in it, but gives a single event. The
    // second round gives it again, so what was reported is forgotten between games.
    for (int game = 0; game < 2; ++game) {
        tracker.TrackObjectObserved(seen);
        tracker.TrackGameStarted();
        tracker.TrackObjectObserved(seen);
        tracker.TrackObjectObserved(seen);
        tracker.TrackGameEnded();
        EXPECT_THAT(TakeEvents("game."), ElementsAre("game.object_recognized Block_LIGHTCUBE2"));
    }
}

TEST_F(Analytics, AnAgeCountsTheBirthdaysThatHavePassed) {
    // The first two dates lie on either side of today's day in June, hence 10 and 9. A birth date
    // in the future counts as 0.
    for (const DateTime born : {DateTime(2020, 6, 14), DateTime(2020, 6, 17), DateTime(2031, 1, 1), DateTime()})
        tracker.TrackBirthDateEntered(born);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("app.age_gate.age 10", "app.age_gate.age 9", "app.age_gate.age 0", "app.age_gate.age 200"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
