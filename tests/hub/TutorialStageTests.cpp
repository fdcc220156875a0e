#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "hub/onboarding/OnboardingManager.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/NeedsReports.h"
#include "messages/shared/UnlockEnums.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/text/LumUtil.h"
#include "support/games/TestChallenges.h"
#include "support/hub/HubTest.h"
#include "ui/text/TumboText.h"
#include "ui/walkthrough/OnboardingScriptedStageAsset.h"

#include <set>

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using enum OnboardingPhases;

/// The shipped stages, shown one at a time where a test wants them.
class TutorialStage : public HubTest {
protected:
    TutorialStage() { hasDoneTutorial = false; }

    static OnboardingManager& Tutorial() { return *OnboardingManager::Instance(); }
    static OnboardingProgress& Progress() { return OnboardingProgress::Instance(); }

    void ShowShipped(OnboardingPhases phase, int stage) {
        Tutorial().CreateUIWrapper(Bundled("onboarding_ui_prefabs", "OnboardingUIWrapper"));
        Tutorial().StartPhase(phase);
        Tutorial().RestartPhaseAtStage(stage);
        Wait(0.1);
    }
    template <class T>
    static std::vector<T*> Shown() {
        auto all = FindAllInChildren<T>(PhoneScreen::Get().Canvas());
        std::erase_if(all, &Scene::IsDestroyed);
        return all;
    }
};

TEST_F(TutorialStage, AnEndedStageNeverMovesTheTutorialOnAgain) {
    InstallTestChallenges();
    OpenHub();
    ShowShipped(InitialSetup, 3); // the greeting
    Tutorial().SkipPressed();
    Wait(3); // the cancelled animation's end comes after the skip, and greets nobody
    EXPECT_EQ(Progress().GetCurrStageInPhase(InitialSetup), 4);
    EXPECT_EQ(log.Count("DEV onboarding stage.started"), 3); // the first stage, the greeting and the cube

    // Two of the engine's steps in one frame: the first ends the stage and the set-up, and the second must not end
    // the phase that begins after it.
    Deliver(OnboardingState(OnboardingStateEnum::WaitForFinalContinue));
    Deliver(OnboardingState(OnboardingStateEnum::Inactive));
    Wait(0.5);
    EXPECT_FALSE(Progress().IsOnboardingRequired(InitialSetup));
    EXPECT_EQ(Tutorial().GetCurrentPhase(), MeetTumbo);
    EXPECT_TRUE(Progress().IsOnboardingRequired(MeetTumbo));
}

TEST_F(TutorialStage, AScriptSkipsWhatItsScreenLacks) {
    OpenHub();
    // The trick's script without the tricks page: its balloons stand in the middle, and its continue still goes on.
    ShowShipped(Trick_2018, 0);
    Wait(3);
    EXPECT_TRUE(Screen::Shows("#onboarding.tricks2018.tumbo_will_do_this_trick_for"));
    Tap("Onboarding.Trick_2018", 3);
    Wait(1);
    EXPECT_TRUE(Screen::Shows("#onboarding.tricks2018.tap_here"));

    // A script that ends before its first frame has no timer or kit to stop.
    Tutorial().StartPhase(PlayMeter_2018);
    Tutorial().GoToNextStage();
    Wait(0.1);
    EXPECT_TRUE(Shown<OnboardingScriptedStageAsset>().empty());
    EXPECT_FALSE(Progress().IsOnboardingRequired(PlayMeter_2018));
}

TEST_F(TutorialStage, TheChargeCountsOnlyTimeOnTheChargerAndASkipEndsTheCountdown) {
    Connect();
    Tutorial().FirstTime = true;
    LoadHub();
    WaitForHubScreen();
    Wait(1);
    EXPECT_TRUE(Screen::Shows("180") || Screen::Shows("179"));
    // Off the charger on the table, or lifted off it: neither counts.
    const std::pair<std::function<void()>, std::function<void()>> aways[] = {
        {[&] { engine.PutOnTable(0, 0); }, [&] { engine.PutOnCharger(); }},
        {[&] { engine.LiftRobot(); }, [&] { engine.PutRobotDown(); }}};
    int counted = 1;
    for (const auto& [leave, comeBack] : aways) {
        leave();
        Wait(60);
        EXPECT_TRUE(Screen::Shows("#onboarding.TumboNeedsCharge.PutBackOnCharger"));
        EXPECT_TRUE(Screen::Shows(QString::number(180 - counted)) || Screen::Shows(QString::number(179 - counted)));
        comeBack();
        Wait(10);
        counted += 10;
        EXPECT_TRUE(Screen::Shows("#onboarding.TumboNeedsCharge.KeepOnCharger"));
    }
    EXPECT_FALSE(Screen::FindButton("Onboarding.ChargeTumboStage(Clone)"));

    Tutorial().SkipPressed(); // the developers' skip ends the countdown, and a second one the stage
    Wait(0.2);
    EXPECT_TRUE(Screen::FindButton("Onboarding.ChargeTumboStage(Clone)"));
    Tutorial().SkipPressed();
    Wait(0.2);
    EXPECT_EQ(Progress().GetCurrStageInPhase(InitialSetup), 1);
}

/// In German, whose tips take one line or two.
class GermanTutorialStage : public TutorialStage {
protected:
    QString Locale() const override { return "de-DE"; }
};

TEST_F(GermanTutorialStage, TheChargeCardsTitleStaysInPlaceAsTheTipsTakeTurns) {
    Connect();
    Tutorial().FirstTime = true;
    LoadHub();
    WaitForHubScreen();
    const auto titleY = [] {
        for (const TumboText* text : FindAllInChildren<TumboText>(PhoneScreen::Get().Canvas()))
            if (text->Key() == "onboarding.TumboNeedsCharge.title" && text->isVisible())
                return std::lround(text->mapToScene({0, 0}).y());
        return -1L;
    };
    std::set<long> places;
    for (int tip = 0; tip < 4; ++tip) {
        Wait(15);
        places.insert(titleY());
    }
    EXPECT_EQ(places.size(), 1u);
    EXPECT_FALSE(places.contains(-1));
}

TEST_F(TutorialStage, ARobotThatKnowsTheTutorialAndTakesItAgainStartsFromFreshNeeds) {
    OpenHub();
    Deliver(WantsNeedsOnboarding(1)); // it has been through the tutorial with another phone
    ShowShipped(InitialSetup, 1);
    ASSERT_TRUE(Screen::Shows("#onboarding.SkipOrContinue.oldTitle"));
    Wait(0.5);
    Screenshot("tutorial-old-robot");
    ClearSent();
    log.Clear();

    Tap("Onboarding.SkipOrContinueStage(Clone)");
    EXPECT_EQ(Progress().GetCurrStageInPhase(InitialSetup), 2);
    const std::vector<LumEntry> status = log.Named("onboarding.skip_status");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].value, "1");
    EXPECT_EQ(status[0].keyValues, LumUtil::FormatExtraData("0"));
    EXPECT_EQ(Sent<WipeRobotNeedsData>().size(), 1u);
    const std::vector<WipeDeviceNeedsData> wipes = Sent<WipeDeviceNeedsData>();
    ASSERT_EQ(wipes.size(), 1u);
    EXPECT_FALSE(wipes[0].reinitializeNeeds());
    const std::vector<float> fresh{0.68f, 0.75f, 0.70f};
    EXPECT_THAT(Sent<ForceSetNeedsLevels>(),
                ::testing::Contains(::testing::Property(&ForceSetNeedsLevels::newNeedLevel, fresh)));
}

} // namespace
} // namespace Quor::Tumbo::Testing
