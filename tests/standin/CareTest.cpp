#include "standin/StandinEngineTest.h"

#include "messages/commands/BackupCommands.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/commands/ProgressCommands.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/NeedsReports.h"
#include "messages/reports/ProgressReports.h"
#include "messages/reports/StorageReports.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace testing;

constexpr double kDay = 24 * 3600;

class StandinCare : public StandinEngineTest {
protected:
    StandinCare() { Connect(); }
};

TEST_F(StandinCare, ANewRobotIsGreetedOnceAndRemembersUntilErased) {
    constexpr auto kSkills = NVStorage::NVEntryTag::NVEntry_GameSkillLevels;
    const auto isNew = [this] { return Take<RequestDefaultSparks>().size() + Take<UnlockedDefaults>().size() == 2; };
    const auto remembers = [&] {
        Send(NVStorageReadEntry(kSkills));
        const bool unlocked = std::ranges::count(Last<UnlockStatus>().unlocks(), UnlockId::FistBump);
        return std::tuple(engine->ReadWorld().sparks, unlocked, Last<NVStorageOpResult>().data().size());
    };
    EXPECT_TRUE(isNew());
    Send(InventoryRequestAdd(InventoryType::Sparks, 5000));
    Send(RequestSetUnlock(UnlockId::All, true));
    Send(NVStorageWriteEntry(kSkills, {1, 2, 3}, 0, 1));

    ComeBack();
    EXPECT_FALSE(isNew());
    EXPECT_EQ(remembers(), std::tuple(999, true, 3));

    Send(WipeRobotGameData());
    Run(2);
    ComeBack();
    EXPECT_TRUE(isNew());
    EXPECT_EQ(remembers(), std::tuple(0, false, 0));

    Send(RestoreRobotFromBackup(0));
    Run(2);
    ComeBack();
    EXPECT_EQ(remembers(), std::tuple(999, true, 3));
}

TEST_F(StandinCare, NeedsSinkSlowlyUnlessPausedAndEachRepairRaisesTheLevel) {
    const std::array fresh = engine->ReadWorld().needLevels;
    Send(SetNeedsPauseStates({true, true, true}, {}, {true, true, true}));
    Run(130);
    Send(SetNeedsPauseStates({false, false, false}, {true, true, true}, {false, false, false}));
    EXPECT_EQ(engine->ReadWorld().needLevels, fresh);

    ComeBack(kDay);
    EXPECT_THAT(Last<NeedsState>().curNeedBracket(), Not(Contains(NeedBracketId::Critical)));
    ComeBack(30 * kDay);
    NeedsState state = Last<NeedsState>();
    EXPECT_THAT(state.curNeedBracket(), Each(NeedBracketId::Critical));
    EXPECT_THAT(state.partIsDamaged(), ElementsAre(true, true, true));

    for (NeedsActionId repair : {NeedsActionId::RepairLift, NeedsActionId::RepairHead, NeedsActionId::RepairTreads}) {
        Send(RegisterNeedsActionCompleted(repair));
        const float before = std::exchange(state, Last<NeedsState>()).curNeedLevel()[0];
        EXPECT_EQ(state.actionCausingTheUpdate(), repair);
        EXPECT_GT(state.curNeedLevel()[0], before);
        EXPECT_NE(state.curNeedBracket()[0], NeedBracketId::Critical);
    }
    EXPECT_EQ(state.curNeedBracket()[0], NeedBracketId::Full);
}

TEST_F(StandinCare, AShakenCubeFeedsItEvenWhenFullButANudgedOneDoesNot) {
    const auto stages = [this] {
        std::vector<uint8_t> all = FieldOf(&FeedingSFXStageUpdate::stage);
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    };
    Send(ActivateHighLevelActivity(HighLevelActivity::Feeding));
    engine->MoveCube(1, 100, 100);
    Run(3);
    EXPECT_THAT(stages(), ElementsAre(0, 1, 2));

    for (int meal = 0; meal < 3; ++meal) {
        inbox.clear();
        engine->ShakeCube(2);
        Run(9);
        EXPECT_THAT(stages(), ElementsAre(1, 3, 4, 0));
        const auto fed = std::ranges::find(inbox, MessageEngineToGame::Tag::NeedsState, &MessageEngineToGame::GetTag);
        EXPECT_TRUE(std::any_of(fed, inbox.end(),
                                [](const auto& later) { return later.template GetIf<BehaviorTransition>(); }));
        EXPECT_THAT(FieldOf(&NeedsState::actionCausingTheUpdate), ElementsAre(NeedsActionId::Feed));
    }
    EXPECT_EQ(engine->ReadWorld().needLevels[1], 1);
}

TEST_F(StandinCare, AStarADayMakesALevelInThree) {
    for (int day = 0; day < 3; ++day) {
        ComeBack(kDay);
        for (int game = 0; game < 5; ++game)
            Send(RegisterNeedsActionCompleted(NeedsActionId::QuickTapWin));
        EXPECT_THAT(FieldOf(&StarUnlocked::currentStars), ElementsAre(day + 1));
    }
    const std::vector<StarLevelCompleted> levels = Take<StarLevelCompleted>();
    ASSERT_THAT(levels, SizeIs(1));
    std::vector<NeedsRewardType> types;
    for (const NeedsReward& reward : levels.front().rewards())
        types.push_back(reward.rewardType());
    EXPECT_THAT(types, ElementsAre(NeedsRewardType::Sparks, NeedsRewardType::Unlock, NeedsRewardType::Song));
    EXPECT_EQ(levels.front().rewards()[1].data(), "FistBump");
    EXPECT_THAT(FieldOf(&RequestSetUnlockResult::unlockID), Contains(UnlockId::FistBump));
}

TEST_F(StandinCare, LeftToItselfItLeavesTheChargerPlaysAndDoesATrickOnRequest) {
    Send(ActivateHighLevelActivity(HighLevelActivity::Freeplay));
    std::set<Standin::Caption> captions;
    for (int second = 0; second < 40; ++second) {
        Run(1);
        captions.insert(engine->ReadWorld().caption);
    }
    EXPECT_FALSE(engine->ReadWorld().onCharger);
    EXPECT_THAT(captions,
                IsSupersetOf({Standin::Caption::LookingAround, Standin::Caption::Driving, Standin::Caption::Cheering}));

    Send(BehaviorManagerMessage(BehaviorManagerMessageUnion(DoATrickRequest())));
    Run(6);
    EXPECT_THAT(Take<HardSparkStartedByEngine>(), SizeIs(1));
    EXPECT_THAT(FieldOf(&HardSparkEndedByEngine::success), ElementsAre(true));
}

} // namespace
} // namespace Quor::Tumbo::Testing
