/*
 * Checks three layers of progression: events built from loose argument lists, goal conditions that
 * judge an event or the saved state, and rewards grouped by the event that earns them. The tests
 * share the engine, link and challenges that ProgressionTest sets up. Conditions are parsed from
 * JSON text, so their type names and member names are tested along with their logic. The reward
 * tests put a document in place before they create its manager, then read the manager's map or
 * what it left in the profile.
 */
#include "ProgressionTest.h"
#include "data/events/GameEventWrapperFactory.h"
#include "data/goals/GoalCondition.h"
#include "data/rewards/GenericRewardsConfig.h"
#include "data/rewards/RewardedActionManager.h"
#include "data/settings/DefaultSettingsValuesConfig.h"
#include "data/unlocks/UnlockablesManager.h"
#include "platform/core/Time.h"
#include "platform/files/Files.h"
#include "support/engine/ShippedContent.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum GameEvent;

using GameEvents = ProgressionTest;

// An argument of the wrong type leaves its field at the default and does not shift the ones after
// it. Here 2.0f stands where Difficulty wants an int and gives 0, the int 1 stands where
// HighIntensity wants a bool and gives false, and the 4 at the end still arrives as OldHighScore.
TEST_F(GameEvents, ArgumentsAreTakenByPositionAndOnlyWithTheirExactType) {
    const auto made = GameEventWrapperFactory::Create(OnNewHighScore, {"Tap", 2.0f, true, 5, 3, 1, {}, 4});
    const auto& event = dynamic_cast<const NewHighScoreGameEvent&>(*made);
    EXPECT_EQ(std::tie(event.GameID, event.Difficulty, event.PlayerWin, event.PlayerScore, event.TumboScore,
                       event.HighIntensity, event.GameSpecificValues, event.OldHighScore),
              std::tuple("Tap", 0, true, 5, 3, false, nullptr, 4));

    const auto started = GameEventWrapperFactory::Create(OnChallengeStarted, {"Tap", true});
    EXPECT_TRUE(dynamic_cast<const ChallengeStartedGameEvent&>(*started).RequestedGame);
    // An event can also be made with no arguments at all.
    EXPECT_EQ(GameEventWrapperFactory::Create(OnMeetNewPerson)->GameEventEnum(), OnMeetNewPerson);
}

// SDK mode silences the announcement but not the count. Day one announces 1, day two passes in
// silence, and day three announces 3.
TEST_F(GameEvents, EachNewDayIsAnnouncedWithItsStreakExceptInSdkMode) {
    std::vector<int> streaks;
    // The cast is to a reference, so an event of another type on the bus would throw std::bad_cast
    // and fail the test.
    Bus().OnGameEvent += {&owner, [&](const GameEventWrapper& event) {
                              streaks.push_back(dynamic_cast<const SessionStartedGameEvent&>(event).CurrentStreak);
                          }};
    for (const bool isSdkMode : {false, true, false}) {
        Saves().SetIsSDKEnabled(isSdkMode);
        Saves().StartNewSession();
        // The clock moves on only after the session has started, so each pass of the loop falls on
        // the day after the last.
        Time::SetWallClock(Time::UtcNow().addDays(1));
    }
    EXPECT_THAT(streaks, ElementsAre(1, 3));
}

class Goals : public ProgressionTest {
protected:
    // The name is the condition's class without its "Condition" ending, and members is JSON text
    // that is pasted in as it stands.
    struct Case {
        const char* name;
        const char* members;
        bool isMet;
    };

    // "ChallengeID" becomes the type "Quor.Tumbo.ChallengeIDCondition", from which the parser
    // picks the class. The event may be null, as it is for conditions that look at the saved
    // state.
    static void Check(const GameEventWrapper* event, std::initializer_list<Case> cases) {
        for (const auto& [name, members, isMet] : cases) {
            const QString json =
                QString(R"({"$type": "Quor.Tumbo.%1Condition, Assembly-Script", %2})").arg(name, members);
            const auto condition = FromJsonText<std::shared_ptr<GoalCondition>>(json.toUtf8());
            EXPECT_EQ(condition->ConditionMet(event), isMet) << json.toStdString();
        }
    }

    static void Check(GameEvent event, const GameEventArgs& args, std::initializer_list<Case> cases) {
        // The event is a temporary that lives until this statement ends, so the plain pointer
        // stays valid for every case.
        Check(GameEventWrapperFactory::Create(event, args).get(), cases);
    }
};

TEST_F(Goals, ConditionsOnTheEvent) {
    const GameValues values = std::make_shared<std::map<QString, float>>(std::map<QString, float>{{"lives", 2}});
    // The score is a tie at 3, so nobody leads and "IsPlayerWinning": false is met. Without a
    // compareType an equal score does not reach the target; GREATER_INCLUSIVE accepts it. The
    // value "lives" is 2 and so less than 3, whereas a key that the event lacks meets nothing, not
    // even LESS.
    Check(OnNewHighScore, {"Tap", 1, true, 3, 3, true, values},
          {{"ChallengeID", R"("ChallengeID": "Tap")", true},
           {"ChallengeDifficulty", R"("Difficulty": 0)", false},
           {"ChallengeEndedIntensity", R"("IsHighIntensity": true)", true},
           {"ChallengeWinner", R"("PlayerWin": false)", false},
           {"ChallengeLeader", R"("IsPlayerWinning": false)", true},
           {"ChallengeScore", R"("TargetScore": 3)", false},
           {"ChallengeScore", R"("TargetScore": 3, "compareType": "GREATER_INCLUSIVE")", true},
           {"ChallengeScore", R"("TargetScore": 3, "compareType": 6)", false},
           {"ChallengeSpecificGame", R"("ConditionKey": "lives", "TargetValue": 3, "compareType": "LESS")", true},
           {"ChallengeSpecificGame", R"("ConditionKey": "other", "TargetValue": 3, "compareType": "LESS")", false},
           {"UnlockID", R"("Unlocked": "Invalid")", false}});
    // The event does carry "Tap", yet the condition is not met by a challenge that merely starts.
    Check(OnChallengeStarted, {"Tap"}, {{"ChallengeID", R"("ChallengeID": "Tap")", false}});
    Check(OnChallengeComplete, {}, {{"ChallengeSpecificGame", R"("ConditionKey": "lives")", false}});
    Check(OnChallengeDifficultyUnlock, {"Tap", 0}, {{"ChallengeDifficultyUnlocked", R"("ChallengeID": "Tap")", false}});
    // Unlocking level 2 also meets a condition that names level 1.
    Check(OnChallengeDifficultyUnlock, {"Tap", 2},
          {{"ChallengeDifficultyUnlocked", R"("ChallengeID": "Tap", "Difficulty": 1)", true}});
    Check(OnConnectedInterval, {61.0f}, {{"TimedInterval", R"("TargetTime": 60)", true}});
    Check(OnUnlockableEarned, {UnlockId::FistBump}, {{"UnlockID", R"("Unlocked": "FistBump")", true}});
    // Without an event, a condition on the winner is not met even if it asks for a loss. The plain
    // GoalCondition is met, and a member it does not know does no harm.
    Check(nullptr, {{"ChallengeWinner", R"("PlayerWin": false)", false}, {"Goal", R"("Other": 1)", true}});
}

TEST_F(Goals, ConditionsOnTheState) {
    // No UnlockablesManager has been created by this test yet, and the condition must answer false
    // instead of failing.
    Check(nullptr, {{"CurrentUnlock", R"("Unlocked": "FistBump")", false}});

    // FistBump is listed but stays locked in the state, which makes it "Available". QuickTapGame
    // is set in the state, which makes it "Unlocked" and no longer "Available".
    auto* unlocks = Scene::Create<UnlockablesManager>(
        nullptr, FromJsonText<UnlockableInfoList>(R"({"UnlockableInfoData": [{"Id": {"Value": "FistBump"}}]})"));
    UnlockablesManager::State state = UnlockablesManager::AllLocked();
    state[UnlockId::QuickTapGame] = true;
    unlocks->OnConnectLoad(state, true);
    Profile().CurrentStreak = 2;
    Profile().TotalSessions = 9;
    Profile().GameDifficulty["Tap"] = 1;
    Profile().Inventory.AddItemAmount("treat", 4);
    // At 23:00 UTC on this Monday it is already 08:00 on Tuesday in Tokyo. The cases below expect
    // Monday, so the weekday follows UTC and not the phone's zone.
    Time::SetZone(QTimeZone("Asia/Tokyo"));
    Time::SetWallClock(QDateTime({2030, 6, 17}, {23, 0}, Qt::UTC));

    // A limit counts only with its Use flag: the streak of 2 passes although MinSession is 5,
    // because UseMinSession is absent. Limits include their own value, so 2 passes a maximum of 2,
    // while 9 sessions exceed 8. A challenge without a configuration and an unknown one both fail
    // quietly.
    Check(nullptr,
          {{"CurrentDailyStreak", R"("MinSession": 5, "UseMaxSession": true, "MaxSession": 2)", true},
           {"CurrentTotalSessions", R"("UseMaxSession": true, "MaxSession": 8)", false},
           {"CurrentTotalChallengePlayed", R"("ChallengeID": "Tap", "UseMinGames": true, "MinGames": 1)", false},
           {"CurrentDifficultyUnlocked", R"("ChallengeID": "Tap", "UseMinDiff": true, "MinDiff": 1)", true},
           {"CurrentDifficultyUnlocked", R"("ChallengeID": "Meet")", false},
           {"CurrentDifficultyUnlocked", R"("ChallengeID": "Unknown")", false},
           {"CurrentInventory", R"("ItemType": "treat", "ItemCount": 4)", true},
           {"CurrentUnlock", R"("Unlocked": "FistBump", "State": "Available")", true},
           {"CurrentUnlock", R"("Unlocked": "FistBump", "State": "Locked")", false},
           {"CurrentUnlock", R"("Unlocked": "QuickTapGame", "State": "Available")", false},
           {"CurrentUnlock", R"("Unlocked": "QuickTapGame", "State": "Unlocked")", true},
           {"CurrentWeekday", R"("_DayName": "Monday")", true},
           {"CurrentWeekday", R"("_DayName": "Tuesday")", false}});
}

class Rewards : public ProgressionTest {
protected:
    // The configuration and the file must be in place before the manager is created. An empty
    // document writes no file, which is how a test gets the missing one; "{}" does write a file,
    // one without actions.
    RewardedActionManager& StartWith(const QByteArray& document) {
        GenericRewardsConfig::SetInstance(
            std::make_shared<GenericRewardsConfig>(GenericRewardsConfig{.RewardConfigFilename = "Test.json"}));
        if (!document.isEmpty())
            WriteFileSafely(RewardedActionManager::RewardedActionsDirectory() + "/Test.json", document);
        auto* manager = Scene::Create<RewardedActionManager>();
        Step();
        return *manager;
    }
};

TEST_F(Rewards, TheDocumentIsGroupedByEventAndACopyKeepsItsConditions) {
    auto& actions = StartWith(R"({"RewardedActions": [
        {"Id": 1, "RewardEvent": {"Value": "OnChallengeComplete"},
         "EventConditions": [{}, {"$type": "Quor.Tumbo.ChallengeWinnerCondition, Assembly-Script", "PlayerWin": true}]},
        {"Id": 2},
        {"Id": 3, "RewardEvent": {"Value": "OnChallengeComplete"}}]})")
                        .RewardEventMap;
    ASSERT_EQ(actions[OnChallengeComplete].size(), 2u);
    EXPECT_EQ(actions[OnChallengeComplete][1]->Id, 3u);
    // An action that names no event, here Id 2, is filed under GameEvent::Count, and its reward
    // defaults to "experience".
    EXPECT_EQ(actions[GameEvent::Count].at(0)->Reward.ItemID, "experience");

    const RewardedActionData copy = actions[OnChallengeComplete][0]->Copy();
    // The copy gives up its Id but must still tell a win from a loss. The empty condition beside
    // the winner's does not stand in the way.
    EXPECT_EQ(copy.Id, 0u);
    for (const bool won : {false, true}) {
        const auto event = GameEventWrapperFactory::Create(OnChallengeComplete, {"Tap", 0, won});
        EXPECT_EQ(RewardedActionManager::RewardConditionsMet(copy, event.get()), won);
    }

    // Two rewards tie at 7. The expected one comes first and is also the only one with an action.
    const std::vector<RewardedActionManager::ActionReward> rewards{
        {nullptr, 3}, {actions[OnChallengeComplete][0], 7}, {nullptr, 7}};
    RewardedActionManager::ActionReward best;
    EXPECT_TRUE(RewardedActionManager::TryGetHighestValueReward(rewards, best));
    EXPECT_EQ(best, rewards[1]);
}

TEST_F(Rewards, AMissingOrFaultyDocumentIsLoggedAndGivesNoActions) {
    log.ExpectError("No Reward Data to load in");
    EXPECT_THAT(StartWith({}).RewardEventMap, IsEmpty());

    // One unknown condition type costs the whole document: the valid first action is not kept
    // either.
    Restart();
    log.ExpectError("NoSuchCondition");
    EXPECT_THAT(
        StartWith(R"({"RewardedActions": [{}, {"EventConditions": [{"$type": "NoSuchCondition"}]}]})").RewardEventMap,
        IsEmpty());
}

TEST_F(Rewards, WhatIsPendingWhenTheAppQuitsIsSaved) {
    RewardedActionManager& manager = StartWith("{}");
    manager.FakeRewardPending(5);
    manager.FakeRewardPending(5);
    EXPECT_EQ(manager.TotalPendingEnergy(), 10);

    // Restarting ends the run in which the manager lives, so the reference must not be used from
    // here on. The two pending fives must by then be in the saved inventory.
    Restart();
    EXPECT_EQ(Profile().Inventory.GetItemAmount("experience"), 10);
}

TEST_F(Rewards, TheShippedConfigurationLoadsWithoutAnError) {
    ExtractResources();
    GenericRewardsConfig::SetInstance(
        Bundled<std::shared_ptr<GenericRewardsConfig>>(kGameMetadataBundle, "GenericRewardsConfig"));
    // No error is announced to the log beforehand, unlike in the test of the faulty document.
    Scene::Create<RewardedActionManager>();
    Step();
    EXPECT_TRUE(
        Bundled<std::shared_ptr<DefaultSettingsValuesConfig>>(kGameMetadataBundle, "DefaultSettingsValuesConfig"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
