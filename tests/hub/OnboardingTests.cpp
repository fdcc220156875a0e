/*
 * Runs the tutorial against small wrappers written as QML text, and checks which stages are shown,
 * what is stored as progress and what is sent to the engine. A test describes its phases as a map;
 * the fixture turns this into stage counts for the progress store and a matching wrapper for the
 * manager, and records each stage that starts. From there the manager is moved on by starting,
 * skipping or advancing phases. The counts and the wrapper must agree, because progress is
 * measured by one and stages are created from the other. Restarting shows what was saved, and
 * dropping the robot shows what must not be.
 */
#include "data/needs/NeedsStateManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/console/DevFlags.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/onboarding/OnboardingBaseStage.h"
#include "hub/onboarding/OnboardingManager.h"
#include "hub/onboarding/OnboardingSkipInput.h"
#include "hub/onboarding/OnboardingUIWrapper.h"
#include "messages/commands/AnimationCommands.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ActivityReports.h"
#include "platform/scene/PhoneScreen.h"
#include "support/games/TestChallenges.h"
#include "support/hub/HubTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/meters/NeedsMeter.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using enum OnboardingPhases;
using ::testing::ElementsAre;

class Onboarding : public HubTest {
protected:
    // Set in the constructor because GoogleTest calls SetUp after it, so the base fixture already
    // finds the tutorial undone when it prepares the test.
    Onboarding() { hasDoneTutorial = false; }

    static OnboardingManager& Tutorial() { return *OnboardingManager::Instance(); }
    static OnboardingProgress& Progress() { return OnboardingProgress::Instance(); }
    static PlayerProfile& Profile() { return DataPersistenceManager::Instance().Profile(); }

    // Leaves out objects that are marked as destroyed but still hang in the tree, so a null result
    // means that no live one is left.
    template <class T>
    static T* Find() {
        auto all = FindAllInChildren<T>(PhoneScreen::Get().Canvas());
        std::erase_if(all, &Scene::IsDestroyed);
        return all.empty() ? nullptr : all.front();
    }

    /// Sets the counts of a tutorial whose stages have these properties, and gives its wrapper.
    Template Author(const std::map<OnboardingPhases, QStringList>& phases) {
        QList<int> counts;
        QStringList lists;
        // Both lists are indexed by the phase's number, so every value up to the last phase gets
        // an entry, and a phase missing from the map gets an empty one. Leaving it out would shift
        // the stages of all later phases.
        for (int value = 0; value <= int(FeedRepair_2018); ++value) {
            const auto found = phases.find(OnboardingPhases(value));
            QStringList files;
            for (const QString& properties : found == phases.end() ? QStringList() : found->second)
                files << '"' +
                             TemplateFrom("import Tumbo.Hub; OnboardingBaseStage {" + properties + "}")
                                 .File()
                                 .toString() +
                             '"';
            // GameRequests counts one stage even with no file, since it is completed by the first
            // request and not by a stage on the screen. With two stages given for InitialSetup
            // alone, the counts are 2 there, 1 for GameRequests and 0 elsewhere.
            counts << (value == int(GameRequests) ? 1 : int(files.size()));
            lists << "OnboardingPhasePrefabList { onboardingPrefab: [" + files.join(',') + "] }";
        }
        Progress().SetNumOnboardingStages(counts);
        Tutorial().OnOnboardingStageStarted += {&owner, [this](OnboardingPhases phase, int stage) {
                                                    shown << EnumName(phase) + ' ' + QString::number(stage);
                                                }};
        return TemplateFrom("import Tumbo.Hub; OnboardingUIWrapper { nurtureStagesPrefabs: [" + lists.join(',') +
                            "] }");
    }

    void Install(const std::map<OnboardingPhases, QStringList>& phases) {
        // The wrapper comes first because connecting asks for the shipped one, which must not take
        // its place.
        Tutorial().CreateUIWrapper(Author(phases));
        Connect();
    }

    // A stage that leaves the hub screen visible. With no properties at all a stage keeps the
    // screen hidden, which other tests here rely on.
    static inline const QString kPlain = "activeMenuContent: true";
    QStringList shown;
};

TEST_F(Onboarding, TheShippedTutorialAgreesWithItsWrapperAndEndsOnlyItsOwnPhases) {
    for (const OnboardingPhases phase : {InitialSetup, MeetTumbo, PlayIntro, GameRequests, NotificationsPermission,
                                         PlayMeter_2018, Trick_2018, RewardBox_2018, FeedRepair_2018, End})
        EXPECT_TRUE(Progress().IsOnboardingRequired(phase)) << EnumName(phase).toStdString();
    for (const OnboardingPhases phase : {NurtureIntro, FeedIntro, RewardBox, DiscoverIntro})
        EXPECT_FALSE(Progress().IsOnboardingRequired(phase))
            << EnumName(phase).toStdString(); // or they would stay due for ever
    EXPECT_TRUE(Progress().IsAnyOnboardingRequired());

    Tutorial().CreateUIWrapper(Bundled("onboarding_ui_prefabs", "OnboardingUIWrapper"));
    // Nothing is compared here: the call itself checks the stored count against the wrapper
    // created above, so the wrapper has to exist first.
    for (const OnboardingPhases phase : EnumValues<OnboardingPhases>())
        Progress().GetMaxStageInPhase(phase); // logs an error where they differ
    Tutorial().ToggleOnboardingDebugDisplay();
    Tap("debug_skip_all_button");
    EXPECT_FALSE(Progress().IsOnboardingRequired(GameRequests));
}

TEST_F(Onboarding, RunsThePhasesInTheirOrderAndReportsEach) {
    const FakeChallengeRunner& runner = InstallTestChallenges();
    Install({{InitialSetup, {kPlain, kPlain}},
             {MeetTumbo, {kPlain}},
             {PlayMeter_2018, {kPlain}}, // or else the hub screen would send the player to the tricks at once
             {Trick_2018, {kPlain}},
             {RewardBox_2018, {kPlain}},
             {FeedRepair_2018, {kPlain}},
             {NotificationsPermission, {kPlain}}});
    // Without this the set-up would begin at stage 1, and "InitialSetup 0" would be missing from
    // the list below.
    Tutorial().FirstTime = true;
    LoadHub();
    WaitForHubScreen();
    Settle();
    EXPECT_FALSE(PauseManager::Instance()->IsIdleTimeOutEnabled());
    EXPECT_THAT(LastSent<SetOverrideGameRequestWeights>().unlockIDs(), ElementsAre(UnlockId::QuickTapGame));

    // Two skips end the two stages of the set-up. The manager then goes on to MeetTumbo by itself,
    // which shows in the challenge being loaded.
    Tutorial().SkipPressed();
    Tutorial().SkipPressed();
    EXPECT_TRUE(PauseManager::Instance()->IsIdleTimeOutEnabled());
    EXPECT_TRUE(WaitUntil([&] { return runner.loaded.contains("FaceEnrollmentTest"); }));
    Progress().CompletePhase(MeetTumbo);
    Progress().CompletePhase(PlayMeter_2018); // not running: stored, and not reported
    // These two phases do not follow by themselves: the current phase is None until each is
    // started by hand.
    for (const OnboardingPhases phase : {Trick_2018, RewardBox_2018}) {
        EXPECT_EQ(Tutorial().GetCurrentPhase(), None);
        Tutorial().StartPhase(phase);
        Tutorial().GoToNextStage();
    }
    // One call ends FeedRepair_2018 and the other NotificationsPermission. Both had begun without
    // StartPhase, each after the phase before it was done.
    Tutorial().GoToNextStage();
    Tutorial().GoToNextStage();

    EXPECT_THAT(shown, ElementsAre("InitialSetup 0", "InitialSetup 1", "MeetTumbo 0", "Trick_2018 0",
                                   "RewardBox_2018 0", "FeedRepair_2018 0", "NotificationsPermission 0"));
    // The second argument is true for Trick_2018 alone.
    const auto report = [](OnboardingPhases phase) {
        return RegisterOnboardingComplete(int(phase), phase == Trick_2018, false);
    };
    // PlayMeter_2018 is absent although it is complete, because it was not the running phase when
    // it was completed.
    EXPECT_THAT(Sent<RegisterOnboardingComplete>(),
                ElementsAre(report(InitialSetup), report(MeetTumbo), report(Trick_2018), report(RewardBox_2018),
                            report(FeedRepair_2018), report(NotificationsPermission)));
    EXPECT_EQ(Find<OnboardingUIWrapper>(), nullptr);
    // After a restart the values can come only from what was saved. End has no stage of its own
    // and still must be stored as done.
    Restart();
    EXPECT_EQ(Progress().GetCurrStageInPhase(End), 1);
    EXPECT_EQ(Progress().GetCurrStageInPhase(NotificationsPermission), 1);
}

// Five starts give four stages. A known player begins at 1, a first-time one at 0, one for whom
// the engine wants the needs part at 1 again, and demo mode at 2; with the SDK enabled nothing is
// shown.
TEST_F(Onboarding, TheSetUpBeginsLaterForThoseWhoKnowIt) {
    Install({{InitialSetup, {kPlain, kPlain, kPlain}}});
    Tutorial().StartPhase(InitialSetup);
    Tutorial().FirstTime = true;
    Tutorial().StartPhase(InitialSetup);
    Deliver(WantsNeedsOnboarding(1));
    Tutorial().StartPhase(InitialSetup);
    DevFlags::Instance().SetDemoMode(true);
    Tutorial().StartPhase(InitialSetup);
    DataPersistenceManager::Instance().SetIsSDKEnabled(true);
    Tutorial().StartPhase(InitialSetup);

    EXPECT_THAT(shown, ElementsAre("InitialSetup 1", "InitialSetup 0", "InitialSetup 1", "InitialSetup 2"));
    // Starting the phase over and passing over its early stages must not be logged as completing
    // them.
    EXPECT_EQ(log.Count("onboarding.checkpoint.completed"), 0);
}

TEST_F(Onboarding, APhaseThatWaitsForTheWrapperBeginsAtItsFirstStage) {
    const Template wrapper = Author({{InitialSetup, {kPlain, kPlain}}});
    Connect();
    Tutorial().StartPhase(InitialSetup);
    log.ExpectError("Onboarding Asset Bundle load not completed");
    // There is no stage to leave yet, so the call must log its error and change nothing. Had it
    // advanced the phase, the wrapper would bring up stage 1 and not stage 0.
    Tutorial().GoToNextStage();
    Tutorial().CreateUIWrapper(wrapper);
    Wait(0.2);
    EXPECT_THAT(shown, ElementsAre("InitialSetup 0"));
}

TEST_F(Onboarding, NothingIsCompletedBetweenPhasesOrByADisconnection) {
    // The values forced at the end act as a tracer: if the stage were ever completed, a
    // ForceSetNeedsLevels message would give it away.
    const Template wrapper = Author({{PlayMeter_2018, {"forceNeedValuesOnEnd: [1, 1, 1]"}}});
    // This wrapper comes only after the robot is gone: the shipped one, asked for on connecting, would come before.
    Tutorial().setProperty("onboardingUIPrefabData",
                           QVariant::fromValue(AssetBundleAssetLink(AssetBundleNames::onboarding_ui_prefabs, "None")));
    log.AllowError("Couldn't load asset None from asset bundle onboarding_ui_prefabs");
    Connect();
    Tutorial().StartPhase(PlayMeter_2018); // no stage is shown yet
    DropRobot();
    // The phase was waiting for this wrapper when the robot left. Its late arrival must not bring
    // the phase back.
    Tutorial().CreateUIWrapper(wrapper);
    EXPECT_EQ(Tutorial().GetCurrentPhase(), None);

    Connect();
    // No phase is running here, so neither advancing nor restarting has anything to act on, and
    // neither may complete or report a phase.
    Tutorial().GoToNextStage();
    Tutorial().RestartPhaseAtStage(1);
    Tutorial().StartPhase(PlayMeter_2018);
    // This time a stage is on the screen. It must go away with the robot, and its phase must stay
    // due so that it can be played again.
    DropRobot();

    EXPECT_EQ(Find<OnboardingBaseStage>(), nullptr);
    EXPECT_TRUE(Progress().IsOnboardingRequired(PlayMeter_2018));
    EXPECT_TRUE(Sent<ForceSetNeedsLevels>().empty());
    EXPECT_TRUE(Sent<RegisterOnboardingComplete>().empty());
    EXPECT_EQ(log.Count("onboarding.checkpoint.completed"), 0);
}

TEST_F(Onboarding, TheFirstGameRequestCompletesItsPhaseAndSendsNothing) {
    Connect();
    Deliver(RequestGameStart(UnlockId::DroneModeGame)); // one that no request names, so that no alert opens
    EXPECT_FALSE(Progress().IsOnboardingRequired(GameRequests));
    // Each also holds for an empty list, so the check does not depend on whether a ping was sent.
    EXPECT_THAT(SentNames(), ::testing::Each("Ping"));
}

TEST_F(Onboarding, AStageHoldsTheRobotTheNeedsAndTheScreenUntilItEnds) {
    Install({{PlayMeter_2018, {R"(activeMenuContent: true; dimBackground: true; dimNeedsMeters: ["Repair"]
        buttonStateFeed: OnboardingBaseStage.Disabled; buttonStateRepair: OnboardingBaseStage.Hidden
        reactionsEnabled: false; customIdle: "OnboardingIdle"; overrideTickerKey: "button.help"
        whiteListedActions: ["Feed"]; unPausedNeedMeter: "Energy"; forceNeedValuesOnEventId: "Feed"
        forceNeedValuesOnStart: [0.5, -1, 0.5]; forceNeedValuesOnEvent: [1, 1, 0.5]; forceNeedValuesOnEnd: [0.75, 0.5, 1])"}}});
    QStringList ticker;
    Tutorial().OnOverrideTickerString +=
        {&owner, [&](const std::optional<QString>& text) { ticker << text.value_or("none"); }};
    NeedsHubView_2018* screen = OpenHub();
    // Restarting ends the running stage and begins it anew, so the start and end effects happen
    // twice in this test: the ticker goes from "Help" to none two times, and two idle animations
    // are removed.
    Tutorial().RestartPhaseAtStage(0);
    Step(2);

    // Read after the restart, because the lock is named after the stage object that holds it.
    // Finding exactly one lock also proves that the first run released its own.
    const QString name = Find<OnboardingBaseStage>()->objectName();
    EXPECT_TRUE(Tutorial().IsOnboardingOverridingNavButtons());
    EXPECT_TRUE(screen->OnboardingBlockoutImage()->isVisible());
    EXPECT_FALSE(screen->RepairButton()->isVisible());
    EXPECT_FALSE(screen->FeedButton()->Interactable());
    EXPECT_EQ(LastSent<SetNeedsActionWhitelist>(), SetNeedsActionWhitelist(true, {NeedsActionId::Feed}));
    EXPECT_THAT(engine.HeldLocks(), ElementsAre("onboarding_update_stage" + name.toStdString()));
    CheckedScreenshot("hub-tutorial-stage");
    NeedsStateManager::Instance()->RegisterNeedActionCompleted(NeedsActionId::Feed);
    Step(3);

    Tutorial().SkipPressed();
    Step(2);
    // One message comes from the Feed event and one from the end. Neither the start values nor the
    // restart adds a message of this kind.
    EXPECT_THAT(Sent<ForceSetNeedsLevels>(),
                ElementsAre(ForceSetNeedsLevels({1, 1, 0.5f}), ForceSetNeedsLevels({0.75f, 0.5f, 1})));
    EXPECT_FALSE(LastSent<SetNeedsActionWhitelist>().enable());
    EXPECT_TRUE(engine.HeldLocks().empty());
    EXPECT_EQ(Sent<RemoveIdleAnimation>().size(), 2u);
    EXPECT_THAT(ticker, ElementsAre("Help", "none", "Help", "none"));
    EXPECT_FALSE(screen->OnboardingBlockoutImage()->isVisible());
    // Each call gives the reason why a button cannot be tapped, so two empty strings mean that
    // both are usable again.
    EXPECT_EQ(Screen::WhyUntappable("energy_need_meter_button") + Screen::WhyUntappable("repair_need_meter_button"),
              "");
    Wait(2);
    CheckedScreenshot("hub-after-tutorial");
}

TEST_F(Onboarding, AScreenThatAStageKeptHiddenComesToLifeAfterwards) {
    // Neither stage asks for the menu content, so the screen is created but stays invisible.
    Install({{InitialSetup, {"", ""}}});
    LoadHub();
    NeedsHubView_2018* screen = WaitForHubScreen();
    EXPECT_FALSE(screen->isVisible());

    Tutorial().DebugCompleteAllOnboarding();
    Wait(4);
    EXPECT_NEAR(screen->MetersWidget()->Meter(NeedId::Play)->CurrentValue(), 1, 0.01f)
        << "the tutorial's trick fills it";
    // Set after the screen has appeared, to show that its buttons now follow the needs even though
    // it began hidden.
    SetNeed(NeedId::Energy, 0);
    EXPECT_FALSE(screen->GamesButton()->IsComponentEnabled());
}

TEST_F(Onboarding, SkippingLeavesTheSetUpAndTheNotificationsExceptInEducationMode) {
    std::map<OnboardingPhases, QStringList> phases;
    for (const OnboardingPhases phase : OnboardingProgress::kRequiredPhases)
        phases[phase] = {kPlain};
    Install(phases);
    OnboardingManager::SkipOnBoarding();
    for (const OnboardingPhases phase : OnboardingProgress::kRequiredPhases)
        EXPECT_EQ(Progress().IsOnboardingRequired(phase), phase == InitialSetup || phase == NotificationsPermission);

    // Education mode completes the two phases that skipping left due. No stage may be shown on the
    // way, hence the empty list at the end.
    DataPersistenceManager::Instance().Data().DeviceSettings.SetEduModeActivated(true);
    OpenHub();
    EXPECT_TRUE(Progress().AreRequiredPhasesComplete());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Onboarding, AsksAboutNotificationsAgainAfterAWeekAndAtMostThreeTimes) {
    const struct {
        bool wasPrompted;
        int reminders;
        double days;
        bool asks;
    } cases[] = {{false, 2, 7.5, true}, {false, 3, 7.5, false}, {false, 0, 6.9, false}, {true, 0, 30, false}};
    // Two reminders and 7.5 days lead to a question, and the count rises to 3. Three reminders,
    // only 6.9 days, or a system prompt already shown each prevent it.
    for (const auto& each : cases) {
        Restart();
        Install({{NotificationsPermission, {kPlain}}});
        // The phase has one stage, so stage 1 marks it as done. A phase that runs now is therefore
        // a reminder and not its first showing.
        Progress().SetCurrStageInPhase(1, NotificationsPermission);
        Profile().OSNotificationsPermissionsPromptShown = each.wasPrompted;
        Profile().NumTimesNotificationPermissionReminded = each.reminders;
        Profile().LastTimeAskedAboutNotifications = DateTime::Now() - TimeSpan::FromDays(each.days);
        LoadHub();
        WaitForHubScreen();
        EXPECT_EQ(Tutorial().GetCurrentPhase(), each.asks ? NotificationsPermission : None);
        // The flag adds 1 when the question is asked and 0 when it is not.
        EXPECT_EQ(Profile().NumTimesNotificationPermissionReminded, each.reminders + each.asks);
    }
}

TEST_F(Onboarding, FiveQuickTapsInsideTheHiddenAreaToggleTheSkip) {
    auto* area =
        Open<OnboardingSkipInput>(TemplateFrom("import Tumbo.Hub; OnboardingSkipInput { width: 200; height: 200 }"));
    int toggles = 0;
    area->OnToggleSkipOnboarding += {&owner, [&] { ++toggles; }};
    const auto tap = [&](int times, QPointF point = {100, 100}) {
        for (int i = 0; i < times; ++i) {
            Tap(point);
            Wait(0.1);
        }
    };
    tap(4);
    // The pause makes the first four taps lapse, or the next one would be the fifth. The point at
    // x = 300 lies outside the area, which is 200 wide, so it does not complete the second four.
    Wait(0.8);
    tap(4);
    tap(1, {300, 100});
    EXPECT_EQ(toggles, 0);
    tap(5);
    EXPECT_EQ(toggles, 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
