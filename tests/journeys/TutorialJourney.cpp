#include "data/inventory/Inventory.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/rewards/RewardedActionManager.h"
#include "data/save/DataPersistenceManager.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/home/NeedsHubView_2018.h"
#include "hub/onboarding/scripted/OnboardingScriptedStageReward.h"
#include "hub/sparks/tricks/TricksView.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/DebugConsoleReports.h"
#include "messages/shared/ObjectEnums.h"
#include "robot/HubWorldBase.h"
#include "robot/RobotEngineManager.h"
#include "standin/engine/robot/Geometry.h"
#include "support/app/Journey.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/meters/NeedsMeter.h"
#include "ui/pickers/EndlessWheel.h"
#include "ui/walkthrough/OnboardingBalloon.h"
#include "ui/walkthrough/OnboardingScriptedStageAsset.h"

namespace Quor::Tumbo::Testing {
namespace {

using enum OnboardingPhases;
using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

/// A new child meets the robot: from the first launch through every step of the tutorial to a hub that is free.
class TutorialJourney : public Journey {
protected:
    static bool IsRequired(OnboardingPhases phase) {
        return OnboardingProgress::Instance().IsOnboardingRequired(phase);
    }
    void Picture(const QString& name) {
        Wait(0.5);
        Screenshot("tutorial-journey-" + name);
    }

    void PassFirstLaunch() {
        BeFreshInstall();
        Boot();
        Tap("start_button");
        Tap("play_sound_button");
        WaitForButton("sounds_good_button", 8);
        Tap("sounds_good_button");
        WaitFor("the birthday", [] { return TopModalName() == "profile_creation_modal"; });
        Settle();
        const QPointF years = CenterOf(FindAllInChildren<EndlessWheel>(Ui().CurrentModal()).back());
        for (int turn = 0; turn < 2; ++turn) {
            Drag(years - QPointF(0, 200), years + QPointF(0, 200), 1.5);
            Wait(1.5);
        }
        Tap("continue_button");
        WaitFor("the charger", [] { return TopModalName() == "place_tumbo_on_charger_modal"; });
        Tap("continue_button");
        Tap("connect_button");
    }

    /// The robot charges, says hello and learns about the play space.
    void PassSetUp() {
        WaitForText("#onboarding.TumboNeedsCharge.title");
        Picture("charge");
        Wait(181);
        Tap("Onboarding.ChargeTumboStage(Clone)");
        Tap("Onboarding.SkipOrContinueStage(Clone)");
        WaitForText("#onboarding.GreatPlaySpace1Header");
        Tap("Onboarding.OnboardingInstructionsView(Clone)");
        WaitForText("#onboarding.GreatPlaySpace2Header");
        Tap("Onboarding.OnboardingInstructionsView(Clone)");
        WaitForText("#onboarding.WakeUp.title");
    }

    /// The robot is shown a cube, which it finds and looks at.
    void PassShowCube() {
        WaitForText("#onboarding.Phase3.Header1");
        int moved = 0;
        const QObject watcher;
        EngineLink::Instance().AddCallback<ExternalInterface::OnboardingState>(
            {&watcher, [&](const ExternalInterface::OnboardingState& state) {
                 moved += state.stateNum() == ExternalInterface::OnboardingStateEnum::ErrorCubeMoved;
             }});
        PutCubeAhead();
        WaitForText("#onboarding.Phase3.Body2");
        EXPECT_EQ(moved, 0) << "the cube slid into view and lay still there";
        Tap("Onboarding.ShowCubeStage(Clone)");
        WaitForText("#onboarding.Phase3.Body3");
    }

    /// As a hand slides it there from where it lies, over a few frames: the robot looks once it is let go.
    void PutCubeAhead(float distance = 140) {
        const Standin::TablePose ahead = Standin::Ahead(engine.ReadWorld().pose, distance);
        const Standin::TablePose from = engine.ReadWorld().Cube(1).pose;
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step) {
            const float share = float(step) / kSteps;
            engine.MoveCube(1, std::lerp(from.x, ahead.x, share), std::lerp(from.y, ahead.y, share));
            Wait(0.05);
        }
    }

    /// From the tutorial's last step to the name screen, frame by frame, the hub's own face never shows: its screen is
    /// covered by the step, then by the word on what comes, until it has gone. Nor is the screen ever blank: the word
    /// on what comes stays in sight, however long the robot takes to get ready, until the meeting's screen covers it.
    void WatchTheHubMakeWayForTheMeeting() {
        for (int frame = 0; !Screen::Shows("#faceEnrollment.enterName.title"); ++frame) {
            ASSERT_LT(frame, 60 * 30) << "the name screen never came";
            const auto* hub = qobject_cast<NeedsHubView_2018*>(Ui().CurrentView());
            const QQuickItem* step = FindByName("ShowCubeStage(Clone)");
            ASSERT_TRUE((step && step->isVisible()) || !Screen::ViewsInSight().isEmpty())
                << "nothing in sight at frame " << frame;
            EXPECT_FALSE(hub && hub->isVisible() && hub->opacity() > 0 && !hub->IsMakingWay() &&
                         !(step && step->isVisible()))
                << "the hub is in sight at frame " << frame;
            Step();
        }
    }

    /// The robot learns the child's face and name.
    void PassMeetTumbo() {
        WatchTheHubMakeWayForTheMeeting();
        Wait(1);
        Type("Mia");
        Tap("enter_name_done");
        WaitForText("#faceEnrollment.instructions.title");
        engine.ShowFace(1);
        WaitForText("#faceEnrollment.firstTimeCompleteAlert.title");
        Tap("continue_button");
        WaitForText("Mia");
        Wait(1);
        Tap("game_done_button");
        engine.HideFace();
    }

    /// The trick is paid for when it ends, which an interruption may see: from the tap on its card, the journey spends.
    void StartTheTrick() {
        keepsProgress = false;
        Tap("spark_cell_onboarding");
    }
    void WatchTheTrick() {
        WaitFor(
            "the trick", [] { return !IsRequired(Trick_2018); }, 60);
        keepsProgress = true;
    }

    /// Taps a balloon's continue button once it has popped up. The next balloon's button has the same id, so the
    /// next wait begins when this one has gone.
    void ReadBalloon(const QString& button, const QString& picture) {
        WaitForButton(button);
        Picture(picture);
        Tap(button);
        Wait(0.5);
    }

    /// The lower half of the trick's card, with its name and price, lies clear of the balloon.
    static void ExpectTheBalloonLeavesTheTricksNameInSight() {
        const auto* tricks = qobject_cast<TricksView*>(Ui().CurrentView());
        ASSERT_TRUE(tricks && tricks->OnboardingTrickCardTransform());
        const QQuickItem* card = tricks->OnboardingTrickCardTransform();
        QRectF lower = card->mapRectToScene(card->boundingRect());
        lower.setTop(lower.center().y());
        for (auto* balloon : FindAllInChildren<OnboardingBalloon>(Ui().GetUICanvas())) {
            const QQuickItem* bubble = FindByName("balloon_bubble", balloon);
            EXPECT_FALSE(balloon->isVisible() && bubble->mapRectToScene(bubble->boundingRect()).intersects(lower));
        }
    }

    /// The play meter, a first trick, its crate, and feeding and repairing.
    void PassHubTour() {
        ReadBalloon("Onboarding.PlayMeter_2018", "play-meter");
        ReadBalloon("Onboarding.PlayMeter_2018", "games-and-tricks");
        Wait(1);
        Picture("ask-for-a-trick");
        Tap("open_tricks_button");

        ReadBalloon("Onboarding.Trick_2018", "trick");
        Wait(1);
        Picture("tap-the-trick");
        ExpectTheBalloonLeavesTheTricksNameInSight();
        StartTheTrick();
        Wait(1);
        Picture("doing-the-trick");
        WatchTheTrick();

        WaitForButton("Onboarding.RewardBox_2018");
        const auto meters = FindAllInChildren<NeedsMetersWidget>(Ui().GetUICanvas());
        ASSERT_FALSE(meters.empty());
        EXPECT_GE(meters.front()->Meter(NeedId::Play)->CurrentValue(), OnboardingScriptedStageReward::kFullMeter)
            << "the balloon says that the play meter is full";
        ReadBalloon("Onboarding.RewardBox_2018", "reward-box");
        for (int tap = 0; tap < 4; ++tap) // the crate, then each of its three rewards
            Tap("rewards_continue_button", 20);
        ReadBalloon("Onboarding.FeedRepair_2018", "feed-repair");
        ReadBalloon("Onboarding.FeedRepair_2018", "ready");
        WaitFor("the free hub", [] { return !OnboardingProgress::Instance().IsAnyOnboardingRequired(); });
    }
};

TEST_F(TutorialJourney, AFirstTimeUserIsLedFromTheLaunchToAFreeHub) {
    PassFirstLaunch();
    PassSetUp();
    PassShowCube();
    PassMeetTumbo();
    // From the trick to the crate, the robot's log of the sparks follows them as the child sees them change.
    std::vector<int> seen;
    std::vector<int> logged;
    const QObject watcher;
    for (Inventory::ValueChanged* changed : Inventory::ChangeEvents())
        *changed += {&watcher, [&](const QString& item, int, int total) {
                         if (item == RewardedActionManager::SparkID() && (seen.empty() || seen.back() != total))
                             seen.push_back(total);
                     }};
    EngineLink::Instance().AddCallback<ExternalInterface::DebugAppendConsoleLogLine>(
        {&watcher, [&](const ExternalInterface::DebugAppendConsoleLogLine& line) {
             static const QRegularExpression kSparks(R"(Sparks: (\d+))");
             if (const auto match = kSparks.match(QString::fromStdString(line.line())); match.hasMatch())
                 logged.push_back(match.captured(1).toInt());
         }});
    PassHubTour();
    EXPECT_EQ(logged, seen);
    EXPECT_GE(seen.size(), 2u) << "the trick's price and the crate's sparks";
    WaitFor("the status line to say what the robot does", [] {
        const QQuickItem* line = FindByName("behavior_label");
        return line && !line->property("displayText").toString().isEmpty();
    });
    Picture("free-hub");

    EXPECT_FALSE(DataPersistenceManager::Instance().Profile().FirstTimeUserFlow);
    const auto storage = Sent<ExternalInterface::NVStorageWriteEntry>();
    EXPECT_TRUE(std::ranges::any_of(storage, [](const auto& write) {
        return std::uint32_t(write.tag()) == 0x181000u && write.data() == std::vector<std::uint8_t>{1};
    }));
    std::vector<int> reported;
    for (const auto& done : Sent<ExternalInterface::RegisterOnboardingComplete>())
        reported.push_back(done.onboardingStage());
    for (const OnboardingPhases phase :
         {InitialSetup, MeetTumbo, PlayMeter_2018, Trick_2018, RewardBox_2018, FeedRepair_2018})
        EXPECT_THAT(reported, Contains(int(phase))) << EnumName(phase).toStdString();
    EXPECT_FALSE(Screen::FindButton("yes_notifications_button")); // a new profile is not asked
}

TEST_F(TutorialJourney, EachStageSaysHowToPutTheRobotOrItsCubeRightAndGoesOnOnceItIs) {
    PassFirstLaunch();
    WaitForText("#onboarding.TumboNeedsCharge.title");
    engine.PutOnTable(0, 0);
    WaitForText("#onboarding.TumboNeedsCharge.PutBackOnCharger");
    Picture("off-charger");
    Wait(200); // time off the charger does not count
    EXPECT_FALSE(Screen::FindButton("Onboarding.ChargeTumboStage(Clone)"));
    engine.PutOnCharger();
    WaitForText("#onboarding.TumboNeedsCharge.KeepOnCharger");
    Wait(181);
    Tap("Onboarding.ChargeTumboStage(Clone)");
    Tap("Onboarding.SkipOrContinueStage(Clone)");
    Tap("Onboarding.OnboardingInstructionsView(Clone)");
    WaitForText("#onboarding.GreatPlaySpace2Header");
    Tap("Onboarding.OnboardingInstructionsView(Clone)");

    WaitForText("#onboarding.Phase3.Header1");
    engine.LiftRobot();
    WaitForText("#onboarding.Phase3.ErrorTumbo");
    Picture("show-cube-lifted");
    engine.PutRobotDown();
    Tap("Onboarding.ShowCubeStage(Clone)");
    WaitForText("#onboarding.Phase3.Header1");
    engine.TurnCube(1, UpAxis::ZNegative);
    PutCubeAhead();
    WaitForText("#onboarding.Phase3.ErrorCubeRightSideUp");
    Picture("show-cube-upside-down");
    engine.TurnCube(1, UpAxis::ZPositive);
    WaitForText("#onboarding.Phase3.Body2");
    Tap("Onboarding.ShowCubeStage(Clone)");
    WaitForText("#onboarding.Phase3.Body3");
    PassMeetTumbo();

    ReadBalloon("Onboarding.PlayMeter_2018", "play-meter");
    ReadBalloon("Onboarding.PlayMeter_2018", "games-and-tricks");
    Tap("open_tricks_button");
    ReadBalloon("Onboarding.Trick_2018", "trick");
    engine.LiftRobot();
    Wait(0.5);
    StartTheTrick();
    WaitForText("#challengeDetails.tumboNotOnTreads.description");
    Picture("trick-lifted");
    engine.PutRobotDown();
    Tap("text_close_button");
    WatchTheTrick();
}

TEST_F(TutorialJourney, ARobotThatGoesAwayDuringThePlayMeterStartsItAgainWithNothingLeftOver) {
    BeFreshInstall();
    WriteDataFile("SaveData.json", R"({"DefaultProfile": {"FirstTimeUserFlow": false, "ProfileCreated": true,
        "OnboardingStages": {"InitialSetup": 99, "MeetTumbo": 99}}})");
    ConnectToHub();
    ReadBalloon("Onboarding.PlayMeter_2018", "before-the-drop");
    WaitForText("#onboarding.playNeed2018.games_tricks_fills_meter");

    engine.DropLink();
    WaitForButton("connect_button");
    EXPECT_TRUE(IsRequired(PlayMeter_2018));
    EXPECT_TRUE(FindAllInChildren<OnboardingScriptedStageAsset>(UIManager::GetUICanvas()).empty() ||
                std::ranges::all_of(FindAllInChildren<OnboardingScriptedStageAsset>(UIManager::GetUICanvas()),
                                    &Scene::IsDestroyed));
    EXPECT_FALSE(ButtonPressedDimmer::OnboardingControlsDimmer());

    ConnectToHub();
    WaitForText("#onboarding.playNeed2018.this_is_play_meter");
    EXPECT_FALSE(Screen::Shows("#onboarding.playNeed2018.games_tricks_fills_meter"));
    auto kits = FindAllInChildren<OnboardingScriptedStageAsset>(UIManager::GetUICanvas());
    std::erase_if(kits, &Scene::IsDestroyed);
    EXPECT_EQ(kits.size(), 1u);
    const std::vector<std::string> locks = engine.HeldLocks();
    EXPECT_EQ(std::ranges::count_if(locks, [](const std::string& lock) { return lock.find("onboarding") == 0; }), 1)
        << ::testing::PrintToString(locks);
    ReadBalloon("Onboarding.PlayMeter_2018", "after-the-drop");
    ReadBalloon("Onboarding.PlayMeter_2018", "after-the-drop-tricks");
    Tap("open_tricks_button");
    WaitForButton("Onboarding.Trick_2018");
}

} // namespace
} // namespace Quor::Tumbo::Testing
