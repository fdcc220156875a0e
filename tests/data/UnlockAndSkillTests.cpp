/*
 * Plays unlocks and skill levels through whole runs of the app: reports are delivered as the
 * engine would send them, game events are fired, and the saved profile, the messages sent and the
 * log are checked. The unlock tests must first create a manager, from the shipped content or from
 * a few descriptions written in the test. The skill tests start with the Tap game chosen and feed
 * it points one by one. Both restart the app to see what is restored before a robot connects and
 * what changes once it does.
 */
#include "ProgressionTest.h"
#include "data/features/FeatureGate.h"
#include "data/rewards/RewardedActionManager.h"
#include "data/segmentation/SegmentationService.h"
#include "data/skills/SkillSystem.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/console/DevFlags.h"
#include "engine/localization/Localization.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/EngineReports.h"
#include "messages/reports/ProgressReports.h"
#include "messages/reports/StorageReports.h"
#include "support/engine/ShippedContent.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum UnlockId;

class Unlocks : public ProgressionTest {
protected:
    // Dereferences the current instance, so a test calls StartShipped or StartWith first, and does
    // so again after Restart.
    static UnlockablesManager& Manager() { return *UnlockablesManager::Instance(); }

    void StartShipped() {
        UseLocale();
        LoadBundle(kGameMetadataBundle);
        Scene::Create<UnlockablesManager>();
    }

    // Takes the inside of the JSON array, one object or several separated by commas, and wraps it.
    // Unlock ids that are left out are then ids without a description, which some tests rely on.
    void StartWith(const QByteArray& descriptions) {
        Scene::Create<UnlockablesManager>(
            nullptr, FromJsonText<UnlockableInfoList>(R"({"UnlockableInfoData": [)" + descriptions + "]}"));
    }

    // Keeps the order of the infos, so an ElementsAre on the result checks the sorting as well as
    // the content.
    static std::vector<UnlockId> Ids(const UnlockableInfos& infos) {
        std::vector<UnlockId> ids;
        for (const UnlockableInfoPtr& info : infos)
            ids.push_back(info->Id.Value());
        return ids;
    }
};

TEST_F(Unlocks, AnUnlockReachesTheRobotAndComesBackInTheNextRun) {
    StartShipped();
    // The manager alone knows nothing yet; the state comes with the robot, or from the saved
    // profile in a later run.
    EXPECT_FALSE(Manager().UnlocksLoaded());
    ConnectRobot();
    Wait(1);
    EXPECT_TRUE(Manager().IsNewUnlock(RollCube));
    EXPECT_EQ(log.Named("robot.spark_unlock_status").back().value, "RollCube,");

    std::vector<UnlockId> announced;
    Manager().OnUnlockComplete += {&owner, [&](UnlockId id) { announced.push_back(id); }};
    // Both listeners write to the same list, so one unlock must appear twice: once from the
    // manager's own event and once from the game event. The cast to a reference throws if another
    // kind of game event is fired meanwhile.
    Bus().OnGameEvent += {&owner, [&](const GameEventWrapper& event) {
                              announced.push_back(dynamic_cast<const UnlockableGameEvent&>(event).Unlock);
                          }};
    Manager().TrySetUnlocked(FistBump, true);
    // A request to lock something that is not unlocked must add nothing to the announced list.
    Manager().TrySetUnlocked(PickupCube, false);
    // A request alone changes nothing; the unlock counts once the robot's answer has come during
    // the wait.
    EXPECT_FALSE(Manager().IsUnlocked(FistBump));
    Wait(1);
    EXPECT_TRUE(Manager().IsNewUnlock(FistBump));
    EXPECT_THAT(announced, ElementsAre(FistBump, FistBump));
    EXPECT_TRUE(SegmentationService::Instance().HasEverUnlockedTrick());

    Restart();
    // Clears the first run's entries, so that the count of zero below speaks of the second run
    // alone.
    log.Clear();
    StartShipped();
    // No robot is connected here, so the list can come from nowhere but the saved profile.
    ASSERT_TRUE(WaitUntil([] { return Manager().UnlocksLoaded(); }));
    EXPECT_THAT(Ids(Manager().GetUnlocked(UnlockableType::Action)), ElementsAre(RollCube, FistBump));
    EXPECT_EQ(log.Count("robot.spark_unlock_status"), 0) << "the backup is not reported";
    ConnectRobot();
    Wait(1);
    EXPECT_EQ(log.Named("robot.spark_unlock_status").back().value, "RollCube,FistBump,");
}

TEST_F(Unlocks, AllThatTheEngineCanUnlockIsDescribedWithTextsAndAnIcon) {
    StartShipped();
    ConnectRobot();
    Manager().TrySetUnlocked(All, true);
    Wait(1);
    EXPECT_THAT(Manager().GetAvailableAndLocked(), IsEmpty());
    EXPECT_EQ(Manager().GetUnlockableInfo(FistBump)->RequestTrickCostAmount(), 6);

    for (const UnlockableInfoPtr& info : Manager().GetUnlocked()) {
        SCOPED_TRACE(info->LumName().toStdString());
        QStringList keys{info->TitleKey, info->DescriptionKey};
        // The two spark texts are demanded just of infos that can be sparked.
        if (info->IsSparkable)
            keys << info->SparkButtonDescription << info->SparkedStateDescription;
        // A key that comes back unchanged counts as a missing text.
        for (const QString& key : keys)
            EXPECT_NE(Localization::Get(key), key);
        // The leading colon makes it a Qt resource path; the image is null if the icon is not
        // built in or cannot be decoded.
        EXPECT_FALSE(QImage(':' + info->UpgradeIcon().path()).isNull());
    }
}

TEST_F(Unlocks, ReportsAndRequestsThatDoNotFitChangeNothing) {
    // FistBump is the one described unlock, which makes Workout an invalid id further down.
    StartWith(R"({"Id": {"Value": "FistBump"}})");
    log.ExpectError("robot was null! id=FistBump unlocked=True");
    Manager().TrySetUnlocked(FistBump, true);
    EXPECT_THAT(Sent<RequestSetUnlock>(), IsEmpty());

    ConnectRobot();
    Wait(1);
    log.ExpectError("Invalid unlockable id Workout");
    Deliver(RequestSetUnlockResult{Workout, true});
    // With a robot connected, a status whose flag is true is not applied. The list test below
    // delivers one with false, and that one is.
    Deliver(UnlockStatus{std::vector{FistBump}, true});
    EXPECT_FALSE(Manager().IsUnlocked(Workout));
    EXPECT_FALSE(Manager().IsUnlocked(FistBump));

    // Resetting the save also takes back the loaded state, so even RollCube, with which a new
    // robot starts, reads as locked.
    Saves().ResetSaveData();
    EXPECT_FALSE(Manager().UnlocksLoaded());
    EXPECT_FALSE(Manager().IsUnlocked(RollCube));
}

TEST_F(Unlocks, ANewMarkLastsUntilItsChallengeIsCompleted) {
    StartWith(R"({"Id": {"Value": "QuickTapGame"}})");
    Link().hasRobot = true;
    // MeetTumboGame has no description here and is marked as new all the same.
    Deliver(UnlockedDefaults{std::vector{QuickTapGame, MeetTumboGame}});
    // Neither event may clear a mark: the end of a round is not the end of the challenge, and Meet
    // does not count as completed while the robot knows nobody.
    Bus().FireGameEvent(GameEvent::OnChallengeRoundEnd, {"Tap"});
    Bus().FireGameEvent(GameEvent::OnChallengeComplete, {"Meet"});
    EXPECT_THAT(Profile().NewUnlocks, ElementsAre(QuickTapGame, MeetTumboGame));

    Link().knowsSomebody = true;
    Bus().FireGameEvent(GameEvent::OnChallengeComplete, {"Meet"});
    EXPECT_THAT(Profile().NewUnlocks, ElementsAre(QuickTapGame));

    // QuickTapGame was still marked before this, so the empty list shows that demo mode adds no
    // mark and that the old one is gone too.
    DevFlags::Instance().SetDemoMode(true);
    Deliver(UnlockedDefaults{std::vector{QuickTapGame}});
    Deliver(RequestSetUnlockResult{QuickTapGame, true});
    EXPECT_THAT(Profile().NewUnlocks, IsEmpty());
}

TEST_F(Unlocks, ListsLeaveOutWhatThePhoneOrTheEngineRulesOutAndSortByOrderThenTitle) {
    // Sorting compares titles, which need the locale's texts behind the keys.
    UseLocale();
    FeatureGate::Instance().Initialize();
    StartWith(R"({"Id": {"Value": "Workout"}, "TitleKey": "unlockable.Workout.Title"},
                 {"Id": {"Value": "TrackLaser"}, "TitleKey": "unlockable.TrackLaser.Title"},
                 {"Id": {"Value": "BuildPyramid"}, "AndroidSDKVersion": 26},
                 {"Id": {"Value": "PeekABoo"}},
                 {"Id": {"Value": "FistBump"}, "AndroidSDKVersion": 25, "SortOrder": 1})");
    Wait(1);
    // Set after the manager was created, and it still counts. At level 25 FistBump, which asks for
    // 25, stays in, while BuildPyramid with 26 drops out.
    phone().State().sdkLevel = 25;
    Deliver(FeatureToggles{std::vector{FeatureToggle{"peekaboo", false}}});

    UnlockableInfos locked = Manager().GetAvailableAndLocked();
    // FistBump leads through its SortOrder; TrackLaser and Workout have none and are ordered by
    // title, the reverse of their order in the JSON.
    SortUnlockables(locked);
    EXPECT_THAT(Ids(locked), ElementsAre(FistBump, TrackLaser, Workout));

    // Once unlocked, BuildPyramid is listed in spite of the phone's level, but PeekABoo stays out
    // because the engine has switched its feature off.
    Deliver(UnlockStatus{std::vector{BuildPyramid, PeekABoo}, false});
    EXPECT_THAT(Ids(Manager().GetUnlocked()), ElementsAre(BuildPyramid));
    EXPECT_TRUE(Manager().IsUnlockableAvailable(BuildPyramid));
}

class Skills : public ProgressionTest {
protected:
    // Runs before the test body, so each test begins with Tap chosen and no robot connected.
    Skills() { Start(); }

    static SkillSystem& System() { return SkillSystem::Instance(); }
    static GameSkillData& Record(const QString& id = "Tap") { return Profile().TumboSkillLevels[id]; }
    static void Choose(const QString& id) {
        System().StartGame(ChallengeDataList::Instance()->GetChallengeDataById(id));
    }

    // Needed again after Restart, since the new run has neither an initialized system nor a chosen
    // game.
    static void Start() {
        System().Initialize();
        Choose("Tap");
    }

    // The robot's points come first: Play(2, 8) sends false for i = 0 and 1 and true for 2 to 9.
    // The events name Tap whatever was chosen, yet the points count for the game given to Choose,
    // as the Patient test shows.
    static void Play(int robotPoints, int playerPoints) {
        for (int i = 0; i < robotPoints + playerPoints; ++i)
            Bus().FireGameEvent(GameEvent::OnChallengePointScored, {"Tap", 0, i >= robotPoints});
        Bus().FireGameEvent(GameEvent::OnChallengeComplete, {"Tap"});
    }

    static int RobotLevel() {
        int last = 0, highest = 0, robot = 0;
        System().GetDebugSkillsForGame(last, highest, robot);
        return robot;
    }
};

TEST_F(Skills, ALevelReachesTheRobotAndComesBackInTheNextRun) {
    ConnectRobot();
    Wait(1);
    // The table has one byte per game, and the second belongs to Tap.
    EXPECT_THAT(LastSent<NVStorageWriteEntry>().data(), ElementsAre(0, 0, 0)) << "a new robot gets the app's table";
    EXPECT_EQ(System().GetSkillVal("Delay"), 3);

    int newHighest = 0;
    System().OnLevelUp += {&owner, [&](int level) { newHighest = level; }};
    // The robot wins 2 of 10 points, too few, so the player rises from level 0 to 1.
    Play(2, 8);
    EXPECT_EQ(newHighest, 1);
    EXPECT_EQ(log.Named("game.tumboskill.levelup").back().keyValues, (LumData{{"$data", "0,1"}}));

    Restart();
    Start();
    // The saved player level is 1, but without a robot the value is still that of level 0;
    // connecting brings level 1 and a delay of 2.
    EXPECT_EQ(System().GetSkillVal("Delay"), 3) << "no robot has reached the player's level yet";
    ConnectRobot();
    Wait(1);
    EXPECT_EQ(System().GetSkillVal("Delay"), 2);
}

TEST_F(Skills, TheWinRatioMovesTheLevel) {
    struct Case {
        int playerLevel, robotLevel, robotPoints;
        int newPlayerLevel, newRobotLevel, pointsKept, skillChange;
    };
    // Each row plays ten points. The robot may win 3 to 7 of them without a change; 2 raises the
    // level and 8 lowers it. A lowered player leaves the robot's level where it was. The tally is
    // cleared after a game except where the player should rise but is already at the top, which
    // keeps all 10 points.
    const Case cases[] = {
        {1, 1, 2, 2, 2, 0, +1},  // wins too rarely
        {1, 1, 3, 1, 1, 0, 0},   // on the lower bound
        {1, 1, 7, 1, 1, 0, 0},   // on the upper bound
        {1, 1, 8, 0, 1, 0, -1},  // wins too often
        {2, 2, 0, 2, 2, 10, 0},  // at the top
        {0, 0, 10, 0, 0, 0, 0},  // at the bottom
        {2, 0, 0, 2, 1, 10, +1}, // a robot that is behind the player catches up
        {0, 2, 0, 1, 2, 0, +1},  // and so does a player
    };
    auto* rewards = Scene::Create<RewardedActionManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Drops what the previous row left behind, so that NewSkillChange tells of this row alone.
        rewards->ResetPendingRewards();
        Bus().FireGameEvent(GameEvent::OnChallengeStarted);
        System().SetDebugSkillsForGame(c.playerLevel, c.playerLevel, c.robotLevel);
        Play(c.robotPoints, 10 - c.robotPoints);
        EXPECT_EQ(Record().LastLevel, c.newPlayerLevel);
        EXPECT_EQ(RobotLevel(), c.newRobotLevel);
        EXPECT_EQ(Record().WinPointsTotal + Record().LossPointsTotal, c.pointsKept);
        EXPECT_EQ(rewards->NewSkillChange, c.skillChange);
    }
}

TEST_F(Skills, NothingMovesWhileLevelingIsOffOrPointsAreTooFew) {
    System().SetLevelingEnabled(false);
    Play(0, 10);
    EXPECT_EQ(Record().LossPointsTotal + Record().LastLevel, 0);

    System().SetLevelingEnabled(true);
    Choose("Patient");
    // Four points are too few to judge. The tally outlives the end of the game, so the single
    // point of the next one makes five and moves the level.
    Play(0, 4);
    EXPECT_EQ(Record("Patient").LastLevel, 0);
    Play(0, 1);
    EXPECT_EQ(Record("Patient").LastLevel, 1);
}

TEST_F(Skills, AShortEntryKeepsTheRestAndAnyFailedReadWritesTheTable) {
    using namespace NVStorage;
    const auto answer = [&](NVResult result, NVOperation op, const std::vector<std::uint8_t>& data) {
        Deliver(NVStorageOpResult{NVEntryTag::NVEntry_GameSkillLevels, result, op, 0, data});
    };
    // Sets the second byte, Tap's, to 2. The read of one byte then replaces the first with 7 and
    // keeps the rest, the answer to a write is ignored with its nines, and the failed read makes
    // the app write 7, 2, 0.
    System().SetDebugSkillsForGame(2, 2, 2);
    answer(NVResult::NV_OKAY, NVOperation::NVOP_READ, {7});
    answer(NVResult::NV_OKAY, NVOperation::NVOP_WRITE, {9, 9, 9});
    answer(NVResult::NV_ERROR, NVOperation::NVOP_READ, {});
    EXPECT_THAT(LastSent<NVStorageWriteEntry>().data(), ElementsAre(7, 2, 0));

    // The fourth byte belongs to no game this table knows; it must survive the next write, which
    // changes Tap's byte alone.
    answer(NVResult::NV_OKAY, NVOperation::NVOP_READ, {1, 1, 1, 5});
    System().SetDebugSkillsForGame(0, 0, 0);
    EXPECT_THAT(LastSent<NVStorageWriteEntry>().data(), ElementsAre(1, 0, 1, 5)) << "a newer app's games are kept";
}

TEST_F(Skills, AnOverrideForcesTheLevelAndAGameWithoutConfigurationHasNone) {
    System().SetSkillOverride(SkillSystem::SkillOverrideLevel::Max);
    // The delays are 3, 2 and 1 for levels 0, 1 and 2, so the top level gives 1.
    EXPECT_EQ(System().GetSkillVal("Delay"), 1);
    EXPECT_EQ(System().GetSkillVal("Unknown"), 0);

    Choose("Meet");
    Play(0, 10);
    EXPECT_FALSE(System().HasSkillVal("Delay"));
    // Set while Meet is chosen, which has no levels, this replaces the earlier override with none.
    // The 3 below is therefore Tap's level 0, and it also shows that the points played under Meet
    // did not raise Tap.
    System().SetSkillOverride(SkillSystem::SkillOverrideLevel::Max);
    Choose("Tap");
    EXPECT_EQ(System().GetSkillVal("Delay"), 3) << "the top of no ladder is no override";
}

} // namespace
} // namespace Quor::Tumbo::Testing
