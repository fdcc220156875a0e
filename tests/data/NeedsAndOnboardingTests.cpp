/*
 * Checks how the needs follow the engine's reports and how the onboarding phases are counted,
 * saved and skipped. In the first half a report is delivered to NeedsStateManager, the events it
 * raises are collected by name, and the commands it sends back are read from the link. The second
 * half drives OnboardingProgress directly, with a restart to show what was saved and a small
 * driver that plays the running phase. The star test joins the two, since an open onboarding phase
 * changes what a report may settle.
 */
#include "ProgressionTest.h"
#include "data/features/FeatureGate.h"
#include "data/needs/NeedsStateManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ProgressReports.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Needs : public ProgressionTest {
protected:
    // The handlers are added last, so nothing that the connection or the reset raises ends up in
    // the list.
    Needs() {
        Scene::Create<NeedsStateManager>();
        Wait(1);
        Saves().ResetSaveData(); // Whatever the engine has answered, a test begins with the default state.
        Manager().OnNeedsActionReceived += {&owner, [this] { raised << "action"; }};
        Manager().OnNeedsLevelChanged += {&owner, [this] { raised << "level"; }};
        Manager().OnNeedsBracketChanged += {&owner, [this](NeedsActionId, NeedId need) { raised << EnumName(need); }};
    }

    static NeedsStateManager& Manager() { return *NeedsStateManager::Instance(); }

    /// Gives the events that it raised.
    QStringList Report(std::vector<float> levels, std::vector<NeedBracketId> brackets, int stars = 0) {
        // Levels and brackets go by position: Repair, Energy, Play. Either list may be shorter or
        // longer than that.
        NeedsState state;
        state.curNeedLevel() = std::move(levels);
        state.curNeedBracket() = std::move(brackets);
        state.SetNumStarsAwarded(stars);
        // Cleared right before the delivery, so the list holds the events of this report alone.
        raised.clear();
        Deliver(state);
        return raised;
    }

    QStringList raised;
};

TEST_F(Needs, TheLatestValuesFollowTheEngineAndTheDisplayedOnesWaitToBePopped) {
    ConnectRobot();
    Wait(1);
    // Popping also moves the displayed value up to the latest one. That is why the display still
    // equals this value after the feeding below, while Play, which was never popped, shows the
    // default.
    const NeedsValue hungry = Manager().PopLatestEngineValue(NeedId::Energy);
    EXPECT_NEAR(hungry.Value, engine.ReadWorld().needLevels[1], 0.01);
    EXPECT_TRUE(Manager().PeekLatestEnginePartIsBroken(RepairablePartId::Head));

    Manager().RegisterNeedActionCompleted(NeedsActionId::Feed);
    ASSERT_TRUE(WaitUntil([&] { return Manager().PeekLatestEngineValue(NeedId::Energy).Value > hungry.Value; }));
    EXPECT_EQ(Manager().GetCurrentDisplayValue(NeedId::Energy), hungry);
    EXPECT_EQ(Manager().GetCurrentDisplayValue(NeedId::Play), NeedsValue());

    raised.clear();
    // A reset returns both the displayed and the latest values to the default and raises no event.
    Saves().ResetSaveData();
    EXPECT_EQ(Manager().GetCurrentDisplayValue(NeedId::Energy), NeedsValue());
    EXPECT_EQ(Manager().PeekLatestEngineValue(NeedId::Energy), NeedsValue());
    EXPECT_THAT(raised, IsEmpty());
}

TEST_F(Needs, AReportRaisesWhatChangedAndOneOfAnotherLengthIsReadAsFarAsItGoes) {
    using enum NeedBracketId;
    // Repair is not raised, since Critical is no change from its default state. The same report
    // again raises only "action", and a level that moves from 0.5 to 0.49 within its bracket adds
    // only "level".
    EXPECT_THAT(Report({0, 1, 0.5f}, {Critical, Full, Normal}), ElementsAre("action", "level", "Energy", "Play"));
    EXPECT_THAT(Report({0, 1, 0.5f}, {Critical, Full, Normal}), ElementsAre("action"));
    EXPECT_THAT(Report({0, 1, 0.49f}, {Critical, Full, Normal}), ElementsAre("action", "level"));
    // The fourth entry belongs to no need and is ignored. In the next report the missing levels
    // and brackets leave the old ones standing, so Play still has 0.49 and Normal at the end.
    EXPECT_THAT(Report({0, 1, 0.49f, 1}, {Critical, Full, Normal, Full}), ElementsAre("action"));
    EXPECT_THAT(Report({}, {Warning}), ElementsAre("action", "Repair"));
    EXPECT_EQ(Manager().PopLatestEngineValue(NeedId::Play), (NeedsValue{0.49f, Normal}));
    EXPECT_FALSE(Manager().PopLatestEnginePartIsBroken(RepairablePartId::Treads));
}

TEST_F(Needs, EducationModeKeepsThemPausedAlsoAfterAReset) {
    Manager().PauseExceptForNeed(NeedId::Energy);
    // The flags go by need, so only the middle one, Energy, stays unpaused.
    EXPECT_THAT(LastSent<SetNeedsPauseStates>().actionPause(), ElementsAre(true, false, true));
    Manager().ResumeAllNeeds();
    EXPECT_THAT(LastSent<SetNeedsPauseStates>().decayPause(), ElementsAre(false, false, false));

    FeatureGate::Instance().Initialize();
    FeatureGate::Instance().RequestData();
    // The wait leaves time for the reply to the request. Clearing afterwards makes the two
    // commands counted below the only ones.
    Wait(1);
    ClearSent();
    Saves().Data().DeviceSettings.SetEduModeActivated(true);
    // Both attempts to resume are answered with a full pause, and the states of the single needs
    // are not sent.
    Manager().SetFullPause(false);
    Manager().ResumeAllNeeds();
    EXPECT_THAT(Sent<SetNeedsPauseState>(), ElementsAre(SetNeedsPauseState{true}, SetNeedsPauseState{true}));
    EXPECT_THAT(Sent<SetNeedsPauseStates>(), IsEmpty());
}

TEST_F(Needs, AnotherRobotsFirstReportSettlesTheStarsUnlessTheTutorialIsStillToShowThem) {
    Deliver(StarUnlocked{0, 3, 1});
    EXPECT_EQ(Manager().GetLatestStarAwardedFromEngine(), 1);
    Deliver(StarLevelCompleted{});

    // Every phase now has a stage to go through, so the reward box phase is still open when the
    // first report comes. The star level therefore stays to be shown.
    OnboardingProgress::Instance().SetNumOnboardingStages(QList<int>(13, 1));
    Deliver(RobotChangedFromLastSession{});
    Report({}, {}, 2);
    EXPECT_TRUE(Saves().StarLevelToDisplay());

    OnboardingProgress::Instance().CompletePhase(OnboardingProgress::RewardBoxPhase);
    // The phase is done, but the first report after the change of robot has already passed, so
    // this one settles nothing. Only a new change of robot lets the next report set the displayed
    // stars to 2 and clear the star level.
    Report({}, {}, 2);
    EXPECT_EQ(Saves().DisplayedStars(), 0) << "only the first report counts";

    Deliver(RobotChangedFromLastSession{});
    Report({}, {}, 2);
    EXPECT_EQ(Saves().DisplayedStars(), 2);
    EXPECT_FALSE(Saves().StarLevelToDisplay());
}

TEST_F(Needs, ASecondManagerGoesAndTheFirstHearsEachReportOnce) {
    NeedsStateManager* first = &Manager();
    EXPECT_TRUE(Scene::Create<NeedsStateManager>()->IsDestroyed());
    // Hiding and showing the manager must not subscribe it twice, or the report below would raise
    // "action" two times.
    first->setVisible(false);
    first->setVisible(true);
    EXPECT_EQ(&Manager(), first);
    EXPECT_THAT(Report({}, {}), ElementsAre("action"));
}

using enum OnboardingPhases;

class Onboarding : public ProgressionTest {
protected:
    // Ends its phase by falling back to None. An empty loaded means that it knows no stage count,
    // so the configured one applies.
    struct Driver : QObject, IOnboardingDriver {
        OnboardingPhases GetCurrentPhase() const override { return running; }
        std::optional<int> LoadedStageCount(OnboardingPhases) const override { return loaded; }
        void CompleteRunningPhase(bool) override { running = None; }

        OnboardingPhases running = MeetTumbo;
        std::optional<int> loaded;
    };

    // Gives each of the 13 phases two stages, so that a phase can be begun without being complete.
    Onboarding() { Progress().SetNumOnboardingStages(QList<int>(13, 2)); }
    static OnboardingProgress& Progress() { return OnboardingProgress::Instance(); }
};

TEST_F(Onboarding, ACompletedPhaseIsSavedAndOlderProfilesSkipWhatTheyHaveSeen) {
    Progress().SetCurrStageInPhase(1, InitialSetup);
    Progress().CompletePhase(FeedRepair_2018);
    // Completing None must leave no trace: the saved stages after the restart list only the two
    // real phases.
    Progress().CompletePhase(None);
    EXPECT_FALSE(Progress().AllowFreeplayOnHubEnter());
    EXPECT_TRUE(Progress().IsAnyOnboardingRequired());

    Restart();
    // The new run needs the stage counts set again, as the constructor did for the first.
    Progress().SetNumOnboardingStages(QList<int>(13, 2));
    EXPECT_THAT(Profile().OnboardingStages, ElementsAre(std::pair(InitialSetup, 1), std::pair(FeedRepair_2018, 2)));

    // A profile that had begun Home may play freely after the migration but still has the tricks
    // to learn. One that had begun PlayIntro then lacks only NotificationsPermission.
    Progress().SetCurrStageInPhase(1, Home);
    Progress().MigrateOlderFlow();
    EXPECT_TRUE(Progress().AllowFreeplayOnHubEnter());
    EXPECT_TRUE(Progress().IsTrickOnboardingRequired());

    Progress().SetCurrStageInPhase(1, PlayIntro);
    Progress().MigrateOlderFlow();
    EXPECT_FALSE(Progress().AreRequiredPhasesComplete());
    Progress().CompletePhase(NotificationsPermission);
    EXPECT_TRUE(Progress().AreRequiredPhasesComplete());
}

TEST_F(Onboarding, TheDriverEndsTheRunningPhaseAndItsTemplatesDecideTheCount) {
    auto driver = std::make_unique<Driver>();
    Progress().SetDriver(driver.get());
    EXPECT_TRUE(Progress().IsAnyOnboardingActive());
    Progress().CompletePhase(MeetTumbo);
    EXPECT_EQ(driver->running, None);

    // The driver's 3 stages disagree with the 2 configured. The mismatch is logged and the
    // driver's count wins, though End has 1 stage regardless.
    log.ExpectError("MeetTumbo prefabs: 3 manager: 2");
    driver->loaded = 3;
    EXPECT_EQ(Progress().GetMaxStageInPhase(MeetTumbo), 3);
    EXPECT_EQ(Progress().GetMaxStageInPhase(End), 1);

    // The driver is destroyed while still set, and the count must fall back to the configured 2.
    driver.reset();
    EXPECT_EQ(Progress().GetMaxStageInPhase(MeetTumbo), 2);
    EXPECT_FALSE(Progress().IsOnboardingRequired(Loot));
}

} // namespace
} // namespace Quor::Tumbo::Testing
