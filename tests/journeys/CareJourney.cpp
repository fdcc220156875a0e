/*
 * Plays repairs and meals at the hub through the app's own buttons, while a scripted engine sets
 * need levels, shakes or removes cubes and drops the link. The helpers in CareJourney bring the
 * app to the hub, push a need down and play one repair round or one meal. Arrive comes first,
 * because the meters and cards that the other helpers use belong to the hub. The plain tests then
 * check the messages sent and whether the cards unlock, while CareScreens walks the same screens
 * once per device to take pictures.
 */
#include "data/needs/NeedsStateManager.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/care/feeding/NeedsEnergyModal.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "support/app/Journey.h"
#include "support/hub/RepairScreen.h"
#include "ui/meters/NeedsMeter.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

class CareJourney : public Journey {
protected:
    static NeedsValue Need(NeedId need) { return NeedsStateManager::Instance()->PeekLatestEngineValue(need); }
    // WhyUntappable gives a reason as text, so an empty one means that the tricks button can be
    // tapped.
    static bool AreCardsOpen() { return Screen::WhyUntappable("open_tricks_button").isEmpty(); }

    /// On the hub, with the robot off its charger.
    void Arrive() {
        ConnectToHub();
        Wait(4);
    }

    // Waits until the cards are really locked, so that a later wait for unlocked cards cannot pass
    // on the state from before the need fell.
    void MakeCritical(NeedId need) {
        engine.SetNeedLevel(need, 0.1f);
        WaitFor("locked cards", [] { return !AreCardsOpen(); });
    }

    void WaitForTuneUp(TuneUp::TuneUpState state) {
        WaitFor("the tune-up's next state", [state] { return RepairScreen::IsIn(state); });
    }

    // Waits for ENTER_SYMBOLS before asking for the right buttons. The list is fetched once for
    // the loop, so the taps follow the pattern as it stood at the first tap. The last tap hands
    // the pattern in.
    void PlayRound() {
        WaitForTuneUp(TuneUp::ENTER_SYMBOLS);
        for (const QString& button : RepairScreen::RightButtons())
            Tap(button);
        Tap("repair_callibrate_button");
    }

    void ServeMeal() {
        engine.ShakeCube(1);
        const QObject listener;
        bool hasEaten = false;
        // The handler writes to a local by reference, so it is tied to a listener of this same
        // call. With |= a different action that follows the Feed cannot set the flag back to
        // false.
        NeedsStateManager::Instance()->OnNeedsActionReceived +=
            {&listener, [&](NeedsActionId action) { hasEaten |= action == NeedsActionId::Feed; }};
        WaitFor("the meal", [&] { return hasEaten; });
        Wait(3);
    }
};

TEST_F(CareJourney, ARepairWithOneMistakeUnlocksTheCards) {
    Arrive();
    MakeCritical(NeedId::Repair);
    Tap("repair_need_meter_button");
    WaitForText("#care.repair.pickPart");
    EXPECT_FALSE(Screen::Shows("#hub.button.feed")) << "the hub's care buttons wait beneath the repair";
    Tap("repair_lift_button0");

    WaitForTuneUp(TuneUp::ENTER_SYMBOLS);
    Tap(RepairScreen::OtherButton(RepairScreen::RightButtons().first()));
    WaitForText("#care.repair.hint.oops");
    // The mistake does not count as a round: two right ones are still needed before the screen
    // asks for a part again.
    PlayRound();
    PlayRound();
    WaitForText("#care.repair.pickPart");

    const auto repairs = Sent<RegisterNeedsActionCompleted>();
    // Stops the test on an empty list, where repairs[0] would read past the end.
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].actionCompleted(), NeedsActionId::RepairLift);
    EXPECT_EQ(log.Count("activity.repair.pattern_mismatched"), 1);
    Tap("default_close_view_button");
    WaitFor("unlocked cards", AreCardsOpen);
    EXPECT_TRUE(Screen::Shows("#hub.button.feed"));
}

TEST_F(CareJourney, ShakenCubesFeedTheRobotUntilItHasTheHiccups) {
    Arrive();
    Tap("energy_need_meter_button");
    WaitForText("#care.feed.step.shake");
    Wait(1);
    const float before = Need(NeedId::Energy).Value;
    ServeMeal();
    EXPECT_GT(Need(NeedId::Energy).Value, before);
    auto* modal = qobject_cast<NeedsEnergyModal*>(Ui().CurrentModal());
    ASSERT_NE(modal, nullptr);
    engine.ShakeCube(1);
    WaitFor("the words that it is full", [&] { return modal->ShowsFull(); });
    const NeedsMeter* meter = FindInChildren<NeedsMetersWidget>(modal)->Meter(NeedId::Energy);
    // The meter may trail the engine by up to 0.02 of the scale when the words appear.
    EXPECT_GE(meter->CurrentValue(), Need(NeedId::Energy).Value - 0.02f) << "the meter shows full with the words";
    WaitForText("#care.feed.full.title");

    // Feeds until the hiccups push the feeding modal off the top. The limit of 40 meals keeps a
    // robot that never overeats from looping forever; the wait below then fails instead.
    for (int meal = 0; meal < 40 && TopModalName() == "needs_energy_modal"; ++meal)
        ServeMeal();
    WaitForText("#needs.FeedingOverfedHiccups.Title");
    EXPECT_EQ(Sent<NotifyOverfeedingShouldTriggerHiccups>().size(), 1u);
    Screenshot("care-overfed");
    Tap("text_close_button");
}

TEST_F(CareJourney, WithoutACubeOneQuickSnackUnlocksTheCards) {
    Arrive();
    for (const int cube : {1, 2, 3})
        engine.RemoveCube(cube);
    MakeCritical(NeedId::Energy);
    Tap("energy_need_meter_button");
    Tap("cube_help_feed_button");
    Tap("quick_snack_button");
    WaitForText("#cubeHelpStrings.Instructions.FeedPopup.Title");
    Tap("okay_button");
    // A robot that has just had its snack is refused a second one, so the count below stays at 1
    // after two taps.
    Tap("quick_snack_button");
    WaitForText("#cubeHelpStrings.Instructions.DontNeedToFeedPopup.Title");
    Tap("okay_button");
    EXPECT_EQ(Sent<RegisterNeedsActionCompleted>().size(), 1u);

    // Both views close with a button of the same name, so the screen has to settle before each tap
    // for it to reach the right one.
    Settle();
    Tap("default_close_view_button");
    Settle();
    Tap("default_close_view_button");
    WaitFor("unlocked cards", AreCardsOpen);
}

TEST_F(CareJourney, TheRobotOrTheAppMayGoInTheMiddleOfARepair) {
    for (const bool quits : {false, true}) {
        Arrive();
        Tap("repair_need_meter_button");
        Tap("repair_head_button0");
        // One round of the two that a repair takes, which leaves the repair half done.
        PlayRound();
        Wait(1);
        if (quits) {
            Quit();
        } else {
            engine.DropLink();
            WaitFor("the modal to close", [] { return !RepairScreen::Modal(); });
            // Brings the app back up for the second pass, which ends with Quit instead.
            Boot();
        }
    }
}

struct Device {
    const char* locale;
    QSize size;
};

class CareScreens : public CareJourney, public testing::WithParamInterface<Device> {
protected:
    // Locale and size have to be set before Arrive, which brings the app up with them.
    void SetUp() override {
        options.locale = GetParam().locale;
        options.size = GetParam().size;
        Arrive();
    }

    // Builds names such as care-repair-done-de-DE, so the devices do not overwrite each other's
    // pictures.
    void Look(const QString& state, double after = 0.5) {
        Wait(after);
        Screenshot("care-" + state + "-" + GetParam().locale);
    }
};

TEST_P(CareScreens, Repair) {
    Tap("repair_need_meter_button");
    Look("repair-scanning", 1.4);
    WaitForText("#care.repair.pickPart");
    Look("repair-scanned");
    Tap("repair_head_button1");
    WaitForText("#care.repair.hint.watch");
    Look("repair-reveal", 1);

    WaitForTuneUp(TuneUp::ENTER_SYMBOLS);
    Tap(RepairScreen::RightButtons()[0]);
    Look("repair-enter");
    Tap(RepairScreen::OtherButton(RepairScreen::RightButtons()[1]));
    Look("repair-mistake");
    PlayRound();
    Look("repair-response", 2.6);

    // Tapped here instead of through PlayRound, to get a picture between the last right symbol and
    // the calibrate button.
    WaitForTuneUp(TuneUp::ENTER_SYMBOLS);
    for (const QString& button : RepairScreen::RightButtons())
        Tap(button);
    Look("repair-matched");
    Tap("repair_callibrate_button");
    WaitForText("#care.repair.done.title");
    Look("repair-done");
    Tap("repair_continue_button");
}

TEST_P(CareScreens, Feeding) {
    Tap("energy_need_meter_button");
    Look("feed-hungry", 1);
    engine.ShakeCube(1);
    Look("feed-shaking", 1.2);
    Look("feed-charged", 1.4);
    engine.SetNeedLevel(NeedId::Energy, 1);
    Look("feed-full", 1);

    for (const int cube : {1, 2, 3})
        engine.RemoveCube(cube);
    // Energy was just set to 1, and a full robot is refused the snack, so it has to be hungry
    // again.
    engine.SetNeedLevel(NeedId::Energy, 0.1f);
    Look("feed-no-cube", 1);
    Tap("cube_help_feed_button");
    Look("feed-cube-help");
    Tap("quick_snack_button");
    Look("feed-snack");
}

// Test names may hold only letters, digits and underscores, so "en-US" is cut to "en". Two devices
// whose locales start with the same two letters would clash.
INSTANTIATE_TEST_SUITE_P(On, CareScreens,
                         testing::Values(Device{"en-US", {1280, 720}}, Device{"de-DE", {1024, 768}},
                                         Device{"fr-FR", {1280, 720}}, Device{"ja-JP", {1200, 540}}),
                         [](const auto& info) { return std::string(info.param.locale, 2); });

} // namespace
} // namespace Quor::Tumbo::Testing
