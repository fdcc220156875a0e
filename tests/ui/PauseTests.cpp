/*
 * Drives the pause manager through an app's life: going to the background and back, falling asleep
 * by consent, an offer of sleep, a sleep called off and a weak battery. The hub double and the
 * event handlers all append to one list, `heard`, so its contents and order show how the manager
 * reacted inside the app, while the engine's side is read from the messages that went out. SetUp
 * needs its order: the robot is connected and the hub loaded before the manager opens, and the
 * messages of that preparation are cleared last, so that they can't pass for a test's own.
 */
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/scene/FrameLoop.h"
#include "robot/HubWorldBase.h"
#include "robot/audio/AudioNames.h"
#include "support/ui/UiTest.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

/// A hub with a game running, which notes what it is told.
class NotingHub : public HubWorldBase {
public:
    explicit NotingHub(QStringList& heard) : _heard(heard) {}

    void LoadHubWorld() override { BecomeInstance(); }
    void DestroyHubWorld() override { Destroy(this); }
    bool RunsScriptedTrick() const override { return false; }
    // Returns whether a game was running and clears the flag in the same step, so a second call
    // reports that there was nothing to close.
    bool CloseChallengeImmediately() override { return std::exchange(isPlaying, false); }
    void StartFreeplay() override { _heard << "free play"; }
    void StopFreeplay() override { _heard << "no free play"; }
    void StartLoadNeedsHubView(bool, NeedId) override { _heard << "hub screen"; }

    // Set by a test to stand for a running game; it is still true afterwards unless the manager
    // closed the game.
    bool isPlaying = false;

private:
    // Refers to the fixture's list, which therefore has to outlive the hub.
    QStringList& _heard;
};

class PauseTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Connect();
        hub = Scene::Create<NotingHub>(nullptr, heard);
        hub->LoadHubWorld();
        pause = Open<PauseManager>(Bundled("basic_ui_prefabs", "PauseService"));
        pause->OnTumboSleepCancelled += {&owner, [this] { heard << "sleep cancelled"; }};
        PauseManager::ForceBootRequested += {&owner, [this] { heard << "boot"; }};
        ClearSent();
    }

    // The time passes while the frame loop is paused, and resuming is part of the call, so the
    // manager has already handled the return when this ends.
    void StayAway(double seconds) {
        FrameLoop::SetPaused(true);
        Wait(seconds);
        FrameLoop::SetPaused(false);
    }

    void OfferSleep() {
        Deliver(GoingToSleep(false));
        Settle();
    }

    // Asks the engine, not the manager, so messages still queued have to arrive first: hence the
    // flush and the frame before the count. A call therefore moves the app on.
    bool AreReactionsLocked() {
        SentNames(); // flushes
        Step();
        return std::ranges::count(engine.HeldLocks(), "pause_manager") > 0;
    }

    QStringList heard;
    NotingHub* hub;
    PauseManager* pause;
};

TEST_F(PauseTest, GoingToTheBackgroundSavesAndTellsTheEngineWithoutAnotherFrame) {
    hub->isPlaying = true;
    pause->OnPauseStateChanged += {&owner, [this](bool isPaused) { heard << (isPaused ? "paused" : "resumed"); }};
    // Without this an earlier save could satisfy the check below.
    QFile::remove(Folder() + "/SaveData.json");
    FrameLoop::SetPaused(true);
    // Reports the pause a second time by hand; the message to the engine and the "paused" event
    // must still come once.
    pause->HandleApplicationPause(true);

    // No Step has run since the pause, so whatever the engine has received by now was pushed out
    // during the pause itself.
    EXPECT_THAT(engine.ReceivedNames(), Contains("SetGameBeingPaused").Times(1));
    EXPECT_EQ(LastSent<SetRobotDisconnectReason>().robotDisconnectReason(), RobotDisconnectReason::SleepBackground);
    EXPECT_EQ(LastSent<StartIdleTimeout>(), StartIdleTimeout(20, 40));
    EXPECT_TRUE(AreReactionsLocked());
    EXPECT_FALSE(hub->isPlaying);
    EXPECT_TRUE(QFile::exists(Folder() + "/SaveData.json"));

    // After 22 seconds no wake animation is queued, while the 23.1 of the next test bring one; the
    // two tests hold the limit between them.
    Wait(22);
    FrameLoop::SetPaused(false);
    // The hub screen is asked for because a game was closed. Where none was, the other tests
    // expect free play alone.
    EXPECT_THAT(heard, ElementsAre("paused", "resumed", "hub screen", "free play"));
    EXPECT_THAT(Queued<PlayAnimationTrigger>(), IsEmpty());
    EXPECT_FALSE(AreReactionsLocked());
    Wait(30);
    EXPECT_TRUE(CurrentRobot());
}

TEST_F(PauseTest, ARobotThatHasFallenAsleepWakesBeforeItPlaysOn) {
    StayAway(23.1);
    EXPECT_EQ(LastQueued<PlayAnimationTrigger>().trigger(), AnimationTrigger::GoToSleepGetOut);
    // Free play has to wait for the wake animation, so nothing is heard at first and it follows
    // some frames later.
    EXPECT_THAT(heard, IsEmpty());
    ASSERT_TRUE(WaitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_THAT(heard, ElementsAre("free play"));
}

TEST_F(PauseTest, TheSwitchesKeepTheRobotAwakeAndTheGameRunning) {
    hub->isPlaying = true;
    pause->SetIsIdleTimeOutEnabled(false);
    pause->SetExitChallengeOnPause(false);
    StayAway(60);
    EXPECT_THAT(SentNames(), Not(Contains("StartIdleTimeout")));
    EXPECT_FALSE(AreReactionsLocked());
    EXPECT_TRUE(hub->isPlaying);
    EXPECT_THAT(heard, ElementsAre("free play"));
}

TEST_F(PauseTest, ComingBackWithoutARobotStartsOverAndNothingPutsItToSleep) {
    DropRobot();
    StayAway(1);
    EXPECT_THAT(heard, ElementsAre("boot"));
    pause->StartPlayerInducedSleep(RobotDisconnectReason::SleepSettings);
    OfferSleep();
    EXPECT_FALSE(Ui().AreAnyModalsOpen());
}

TEST_F(PauseTest, ConfirmedSleepBlocksTheScreenUntilTheRobotHasGone) {
    // A modal already lies beneath the sleep dialogs, so the final check that none is open covers
    // this one too.
    OpenModal(TemplateFrom("BaseModal { lumEventDialogName: 'settings' }"));
    pause->OpenConfirmSleepTumboDialog(false);
    Settle();
    EXPECT_EQ(TopModalName(), "sleep_tumbo_from_settings_alert");
    Tap("confirm_sleep_button");
    Settle();
    EXPECT_EQ(LastSent<SetRobotDisconnectReason>().robotDisconnectReason(), RobotDisconnectReason::SleepSettings);
    EXPECT_EQ(LastSent<StartIdleTimeout>(), StartIdleTimeout(0, 2));

    // A tap elsewhere, a second request and a short pause must all leave the blocking dialog on
    // top.
    Tap(QPointF(40, 1000));
    pause->OpenConfirmSleepTumboDialog(false);
    StayAway(0.1);
    EXPECT_EQ(TopModalName(), "tumbo_going_to_sleep_alert");

    ASSERT_TRUE(WaitUntil([&] { return !Ui().AreAnyModalsOpen(); }));
    EXPECT_FALSE(CurrentRobot());
    std::vector<MusicState> music;
    for (const auto& posted : Sent<AudioEngine::Multiplexer::PostAudioMusicState>())
        music.push_back(MusicState(posted.stateValue()));
    EXPECT_THAT(music, ElementsAre(MusicState::Sleep, MusicState::Freeplay));
}

TEST_F(PauseTest, AnOfferOfSleepEndsByItsButtonOrByARealReaction) {
    OfferSleep();
    EXPECT_EQ(TopModalName(), "sleep_tumbo_on_charger_alert");
    Tap("cancel_sleep_button");
    Settle();
    EXPECT_THAT(heard, ElementsAre("sleep cancelled"));

    OfferSleep();
    // Arriving on the charger goes together with the offer and leaves it open; being picked up
    // ends it and counts as a cancelled sleep.
    Deliver(ReactionTriggerTransition(ReactionTrigger::NoneTrigger, ReactionTrigger::PlacedOnCharger));
    EXPECT_TRUE(pause->IsConfirmSleepDialogOpen());
    Deliver(ReactionTriggerTransition(ReactionTrigger::PlacedOnCharger, ReactionTrigger::RobotPickedUp));
    Settle();
    EXPECT_FALSE(Ui().AreAnyModalsOpen());
    EXPECT_THAT(heard, ElementsAre("sleep cancelled", "sleep cancelled"));
    EXPECT_EQ(Sent<CancelIdleTimeout>().size(), 2u);

    OfferSleep();
    Tap("confirm_sleep_button");
    EXPECT_EQ(LastSent<SetRobotDisconnectReason>().robotDisconnectReason(),
              RobotDisconnectReason::SleepPlacedOnCharger);
}

TEST_F(PauseTest, SleepIsNotOfferedWhileItWouldDisturb) {
    // Each entry switches one reason on or off and is undone before the next, so each is tried
    // alone. In the last, the bool becomes the value of all 32 stages, 1 or 0.
    const std::function<void(bool)> kReasons[] = {
        [&](bool on) { pause->SetSleepDialogDisabled(on); },
        [](bool on) { DataPersistenceManager::Instance().SetIsSDKEnabled(on); },
        [](bool on) { OnboardingProgress::Instance().SetNumOnboardingStages(QList<int>(32, on)); },
    };
    for (const auto& setReason : kReasons) {
        setReason(true);
        OfferSleep();
        EXPECT_FALSE(Ui().AreAnyModalsOpen());
        setReason(false);
    }
}

TEST_F(PauseTest, ASleepThatAGameHasCalledOffDoesNotPreventTheNext) {
    OfferSleep();
    Tap("confirm_sleep_button");
    pause->PreventRobotSleep();
    Wait(5);
    EXPECT_TRUE(CurrentRobot());
    EXPECT_FALSE(Ui().AreAnyModalsOpen());
    EXPECT_FALSE(AreReactionsLocked());

    // The call above must not linger: a later pause sends its usual timeout again.
    FrameLoop::SetPaused(true);
    EXPECT_EQ(LastSent<StartIdleTimeout>(), StartIdleTimeout(20, 40));
}

TEST_F(PauseTest, ALowBatteryIsFilteredAndShownOncePerConnection) {
    // Counts the frames until the alert opens; 400 means that it did not open in that time.
    const auto framesUntilAlert = [&](float volts) {
        engine.SetBatteryVoltage(volts);
        // The new voltage has to reach the robot before listening starts, or its delivery would be
        // counted too.
        EXPECT_TRUE(WaitUntil([&] { return CurrentRobot()->BatteryVoltage() == volts; }));
        pause->ListeningForBatteryLevel = true;
        int frames = 0;
        for (; frames < 400 && !pause->IsLowBatteryDialogOpen(); ++frames)
            Step();
        pause->ListeningForBatteryLevel = false;
        return frames;
    };
    EXPECT_EQ(framesUntilAlert(4.9f), 400);
    EXPECT_EQ(framesUntilAlert(3.4f), 207);
    Settle();
    Tap("default_close_view_button");
    Settle();
    EXPECT_EQ(framesUntilAlert(3.4f), 400);

    DropRobot();
    Connect();
    EXPECT_EQ(framesUntilAlert(3.4f), 207);
    // The alert has opened on two connections by now, yet it is logged once.
    EXPECT_EQ(log.Count("robot.low_battery"), 1);
    OfferSleep();
    EXPECT_FALSE(pause->IsLowBatteryDialogOpen());
}

} // namespace
} // namespace Quor::Tumbo::Testing
