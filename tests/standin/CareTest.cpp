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
#include "support/platform/DamagedFiles.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Quor::Tumbo::Testing {
namespace {

using namespace testing;

// In seconds, 86400; ComeBack takes it as the length of an absence.
constexpr double kDay = 24 * 3600;

class StandinCare : public StandinEngineTest {
protected:
    // GoogleTest builds a fresh fixture for each test, so tests do not share this connection.
    StandinCare() { Connect(); }
};

TEST_F(StandinCare, ANewRobotIsGreetedOnceAndRemembersUntilErased) {
    constexpr auto kSkills = NVStorage::NVEntryTag::NVEntry_GameSkillLevels;
    // One of each message makes 2. A greeting given twice makes 4, and so fails just as a missing
    // one does.
    const auto isNew = [this] { return Take<RequestDefaultSparks>().size() + Take<UnlockedDefaults>().size() == 2; };
    // Gathers three separate kinds of memory: sparks, an unlock and the size of a stored entry.
    // The read request has to go out first, because its answer supplies the size.
    const auto remembers = [&] {
        Send(NVStorageReadEntry(kSkills));
        const bool unlocked = std::ranges::count(Last<UnlockStatus>().unlocks(), UnlockId::FistBump);
        return std::tuple(engine->ReadWorld().sparks, unlocked, Last<NVStorageOpResult>().data().size());
    };
    EXPECT_TRUE(isNew());
    // More than the robot keeps: of these 5000 sparks, 999 are expected after the restart.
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

    // No command in this test asks for a backup, so the one at index 0 is the engine's own. It has
    // to hold the state from before the wipe, with 999 sparks, the unlock and the three stored
    // bytes.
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
    // Compared exactly and after the pause is lifted: the 130 seconds may neither drain the levels
    // during the pause nor be made up for at its end.
    EXPECT_EQ(engine->ReadWorld().needLevels, fresh);

    ComeBack(kDay);
    EXPECT_THAT(Last<NeedsState>().curNeedBracket(), Not(Contains(NeedBracketId::Critical)));
    ComeBack(30 * kDay);
    NeedsState state = Last<NeedsState>();
    EXPECT_THAT(state.curNeedBracket(), Each(NeedBracketId::Critical));
    EXPECT_THAT(state.partIsDamaged(), ElementsAre(true, true, true));

    for (NeedsActionId repair : {NeedsActionId::RepairLift, NeedsActionId::RepairHead, NeedsActionId::RepairTreads}) {
        Send(RegisterNeedsActionCompleted(repair));
        // The exchange stores the newest state and hands back the previous one, so "before" is the
        // level that this repair started from.
        const float before = std::exchange(state, Last<NeedsState>()).curNeedLevel()[0];
        EXPECT_EQ(state.actionCausingTheUpdate(), repair);
        EXPECT_GT(state.curNeedLevel()[0], before);
        // Holds from the first repair on, while two parts are still to be mended; Full is asked
        // for only after the third.
        EXPECT_NE(state.curNeedBracket()[0], NeedBracketId::Critical);
    }
    EXPECT_EQ(state.curNeedBracket()[0], NeedBracketId::Full);
}

TEST_F(StandinCare, AShakenCubeFeedsItEvenWhenFullButANudgedOneDoesNot) {
    // Drops only repeats that stand next to each other: 1, 1, 3, 4, 4, 0 becomes 1, 3, 4, 0, while
    // a stage that is entered again later still shows up.
    const auto stages = [this] {
        std::vector<uint8_t> all = FieldOf(&FeedingSFXStageUpdate::stage);
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    };
    Send(ActivateHighLevelActivity(HighLevelActivity::Feeding));
    engine->MoveCube(1, 100, 100);
    Run(3);
    // The nudged cube gets as far as stage 2; stages 3 and 4 appear only in the meals below.
    EXPECT_THAT(stages(), ElementsAre(0, 1, 2));

    for (int meal = 0; meal < 3; ++meal) {
        inbox.clear();
        engine->ShakeCube(2);
        Run(9);
        EXPECT_THAT(stages(), ElementsAre(1, 3, 4, 0));
        // The meter's update has to come before a behavior transition. If no NeedsState arrived,
        // the search starts at the end of the inbox, finds nothing and fails as well.
        const auto fed = std::ranges::find(inbox, MessageEngineToGame::Tag::NeedsState, &MessageEngineToGame::GetTag);
        EXPECT_TRUE(std::any_of(fed, inbox.end(),
                                [](const auto& later) { return later.template GetIf<BehaviorTransition>(); }));
        // A single update for each meal, even when the level has no room left to rise.
        EXPECT_THAT(FieldOf(&NeedsState::actionCausingTheUpdate), ElementsAre(NeedsActionId::Feed));
    }
    EXPECT_EQ(engine->ReadWorld().needLevels[1], 1);
}

TEST_F(StandinCare, AMealThatLeavesTheMeterLookingFullFillsIt) {
    for (const float start : {0.28f, 0.3f, 0.6f}) {
        engine->SetNeedLevel(NeedId::Energy, start);
        Run(1);
        for (int meal = 0; meal < 2; ++meal)
            Send(RegisterNeedsActionCompleted(NeedsActionId::Feed));
        Run(1);
        const float level = engine->ReadWorld().needLevels[1];
        // Levels from 0.9 up to just under 1 are refused: a meter there looks full without being
        // so. The comparison with 1 is exact, so a level of 0.999 fails.
        EXPECT_TRUE(level == 1 || level < 0.9f) << start << " ends at " << level;
    }
}

TEST_F(StandinCare, AStarADayMakesALevelInThree) {
    for (int day = 0; day < 3; ++day) {
        ComeBack(kDay);
        for (int game = 0; game < 5; ++game)
            Send(RegisterNeedsActionCompleted(NeedsActionId::QuickTapWin));
        // Five wins on one day still give a single star, so the days report 1, 2 and 3.
        EXPECT_THAT(FieldOf(&StarUnlocked::currentStars), ElementsAre(day + 1));
    }
    const std::vector<StarLevelCompleted> levels = Take<StarLevelCompleted>();
    // An assertion that ends the test, since front() on an empty vector is undefined.
    ASSERT_THAT(levels, SizeIs(1));
    std::vector<NeedsRewardType> types;
    for (const NeedsReward& reward : levels.front().rewards())
        types.push_back(reward.rewardType());
    // The order matters here: the check below takes the unlock from index 1.
    EXPECT_THAT(types, ElementsAre(NeedsRewardType::Sparks, NeedsRewardType::Unlock, NeedsRewardType::Song));
    // A new robot knows the tutorial's trick alone, so the first crate brings and names lifting a cube.
    EXPECT_EQ(levels.front().rewards()[1].data(), "PickupCube");
    EXPECT_THAT(FieldOf(&RequestSetUnlockResult::unlockID), Contains(UnlockId::PickupCube));
}

TEST_F(StandinCare, LeftToItselfItLeavesTheChargerPlaysAndDoesATrickOnRequest) {
    Send(ActivateHighLevelActivity(HighLevelActivity::Freeplay));
    std::set<Standin::Caption> captions;
    // The caption is sampled once a second, so one that comes and goes between two samples is not
    // collected. Other captions than the three expected ones do no harm.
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

class StandinMemory : public StandinCare {
protected:
    /// Starts a new run on this memory.
    void StartOn(const QByteArray& state) {
        // Shut down before the files are touched, so that the running engine cannot write its own
        // state over the new one.
        Call<int>("tumbo_shutdown");
        const QString folder = QString::fromStdString(PathOf(""));
        // The pattern also matches copies set aside, such as state.json.damaged, so a new run does
        // not find those of an earlier one.
        for (const QString& name : QDir(folder).entryList({"state.json*"}))
            QFile::remove(folder + name);
        DamagedFile{"", state}.WriteTo(folder + "state.json");
        ComeBackOn();
    }
    /// Starts a new run on the memory that is there.
    void ComeBackOn() {
        inbox.clear();
        // Noted before connecting, so that warnings given while the state loads count as part of
        // the new run.
        _logSeen = engine->Log().size();
        Connect();
    }
    bool IsNew() { return !Take<RequestDefaultSparks>().empty(); }
    /// Since the run began.
    bool Warns(const std::string& words) {
        // Kept in a local so that both iterators below belong to the same vector.
        const std::vector<Standin::LogEntry> log = engine->Log();
        return std::any_of(log.begin() + qsizetype(_logSeen), log.end(),
                           [&](const auto& entry) { return entry.value.starts_with(words); });
    }

private:
    // Index of the first log entry of the current run; entries before it belong to earlier runs.
    size_t _logSeen = 0;
};

// Each value is valid JSON but has the wrong type, is too long or is out of range. 1e39, for one,
// exceeds the largest float, about 3.4e38, and a need level of 2 lies above the top of 1.
TEST_F(StandinMemory, AMemberThatCannotBeReadFallsBackAlone) {
    // NaN is written as null.
    const std::pair<const char*, std::string> members[] = {
        {"deviceId", "3"},
        {"deviceId", '"' + std::string(256, 'a') + '"'},
        {"demoMode", R"("yes")"},
        {"cubePool", R"([1, "two"])"},
        {"backups", "{}"},
        {"backups", R"([{"needLevels": [0.5, 7, 0.5]}])"},
        {"robot.needLevels", "[0.5, null, 0.5]"},
        {"robot.needLevels", "[0.5, 1e39, 0.5]"},
        {"robot.needLevels", "[0.5, 2, 0.5]"},
        {"robot.faces", "7"},
        {"robot.faces", R"([[1, {"person": 1, "name": ")" + std::string(256, 'a') + R"("}]])"},
        {"robot.unlocks", R"({"FistBump": true})"},
        {"robot.nextFaceId", R"("7")"},
    };
    for (const auto& [name, value] : members) {
        SCOPED_TRACE(name);
        // The part after the last dot: "robot.faces" gives "faces", while "deviceId" stays whole.
        // A key equal to its name therefore marks a member outside the robot.
        const QString key = QString(name).section('.', -1);
        const QString member = QString(R"("%1": %2)").arg(key, QString::fromStdString(value));
        const QString robot = key == name ? "" : member + ", ";
        // For robot.faces and 7 this gives {"robot": {"faces": 7, "isNew": false, "sparks": 500}};
        // deviceId would stand before "robot" instead.
        const QString state =
            QString(R"({%1"robot": {%2"isNew": false, "sparks": 500}})").arg(key == name ? member + ", " : "", robot);
        StartOn(state.toUtf8());
        EXPECT_EQ(engine->ReadWorld().sparks, 500);
        EXPECT_FALSE(IsNew());
        EXPECT_TRUE(Warns(std::string("Cannot read ") + name + " in "));
    }
    Send(InventoryRequestAdd(InventoryType::Sparks, 5));
    Call<int>("tumbo_shutdown");
    // Not StartOn, which would delete the file just saved. The last bad member must be gone from
    // it, so this run loads without a warning.
    ComeBackOn();
    EXPECT_EQ(engine->ReadWorld().sparks, 505);
    EXPECT_FALSE(Warns("Cannot read"));
}

TEST_F(StandinMemory, FacesBeyondTheAlbumAreLeftOutWithANoteAlsoInABackup) {
    QByteArray faces;
    for (int face = 1; face <= 12; ++face)
        faces += (face > 1 ? "," : "") + QByteArray("[") + QByteArray::number(face) + R"(,{"person":1,"name":"Ada"}])";
    const QByteArray robot = R"({"isNew": false, "sparks": 500, "faces": [)" + faces + "]}";
    StartOn(R"({"robot": )" + robot + R"(, "backups": [)" + robot + "]}");
    // Twelve faces against room for ten leave out two in the robot and two in its backup, hence 4
    // in one note.
    EXPECT_TRUE(Warns("4 faces in " + PathOf("state.json") + " do not fit in the album of 10"));
    EXPECT_EQ(engine->ReadWorld().sparks, 500);

    Send(InventoryRequestAdd(InventoryType::Sparks, 5));
    Call<int>("tumbo_shutdown");
    const auto saved = nlohmann::json::parse(ReadFile(QString::fromStdString(PathOf("state.json"))).toStdString());
    EXPECT_EQ(saved["robot"]["faces"].size(), 10u);
    EXPECT_EQ(saved["robot"]["faces"].back()[0], 10) << "the first ones are kept";
    EXPECT_EQ(saved["backups"][0]["faces"].size(), 10u);
}

TEST_F(StandinMemory, AFileThatCannotBeReadIsKeptAsideWholeAndGivesANewRobot) {
    const QByteArray sound = R"({"robot": {"isNew": false, "sparks": 500}})";
    std::vector<DamagedFile> files = DamagedJson(sound);
    files.push_back({"not an object", "[1, 2]"});
    files.push_back({"NaN as a number", R"({"robot": {"isNew": false, "sparks": NaN}})"});
    for (const DamagedFile& file : files) {
        SCOPED_TRACE(qPrintable(file.kind));
        Call<int>("tumbo_shutdown");
        const QString path = QString::fromStdString(PathOf("state.json"));
        // Removed on each pass, since a file already set aside keeps its name and the next one
        // would get a numbered name.
        QFile::remove(path + ".damaged");
        file.WriteTo(path);
        ComeBackOn();
        EXPECT_TRUE(IsNew());
        EXPECT_EQ(engine->ReadWorld().sparks, 0);
        EXPECT_TRUE(Warns("Cannot read " + PathOf("state.json") + " ("));
        QFile aside(path + ".damaged");
        ASSERT_TRUE(aside.open(QFile::ReadOnly));
        // A file can be longer than the bytes listed for it, so the whole length is checked here
        // and only the listed bytes are compared below.
        EXPECT_EQ(aside.size(), std::max(file.size, file.bytes.size()));
        EXPECT_EQ(aside.read(file.bytes.size()), file.bytes);
    }
    // A second damaged file does not take the first one's place.
    StartOn("{");
    Call<int>("tumbo_shutdown");
    // The temporary stream closes at the end of this statement, so the byte is written before the
    // engine starts again.
    std::ofstream(PathOf("state.json")) << "[";
    // StartOn would delete the first file set aside, and the second would then not need another
    // name.
    ComeBackOn();
    EXPECT_EQ(ReadFile(QString::fromStdString(PathOf("state.json.damaged-2"))), "[");
}

} // namespace
} // namespace Quor::Tumbo::Testing
