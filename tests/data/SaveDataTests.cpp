// The saved progress: the save file's form, what it keeps of what it does not know, and the records that it holds
// (days, sparks, the inventory, listeners, segmentation).

#include "data/SavedProgressTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Sets records of several kinds, writes them and compares the text itself, since the order of
// members and the form of numbers belong to the format. The restart then proves that loading and
// writing again gives the same text.
TEST_F(SavedProgress, TheFileHasItsExactFormAndReadsBackTheSame) {
    // A zone away from UTC would show up as a shifted day or time if a date were converted on its
    // way to the file.
    Time::SetZone(QTimeZone("America/Los_Angeles"));
    Saves().Profile().Sessions.push_back({.Date = {2017, 5, 3}, .SparkCount = {{UnlockId::FistBump, 1}}});
    Saves().Profile().BlockyardProjects.emplace_back("Dance", "{}", true);
    Saves().Data().DeviceSettings.VolumePreferences[VolumeType::Music] = 0.8f;
    // The lines above change records in memory only. This call also saves, and the file read next
    // must hold all of them.
    Saves().AddNewStarLevel({1, 3, {NeedsReward(NeedsRewardType::Sparks, "25", false)}});

    const std::string text = ReadFile(Path()).toStdString();
    EXPECT_THAT(text, StartsWith(R"({"DefaultProfile":{"FirstTimeUserFlow":true,"DataCollectionEnabled":true,)"
                                 R"("ProfileCreated":false,"ProfileName":null,"Birthdate":-62135596800000,"Sessions":[)"
                                 R"({"Date":20170503,"PlayTime":0.0,"HasConnectedToTumbo":false,)"
                                 R"("CompletedChallenges":[],"TotalWins":{},"SparkCount":{"FistBump":1}}],)"));
    // 0.8f has to be written as 0.8. Widened to a double first, it would come out as
    // 0.800000011920929.
    for (const char* piece :
         {R"("Inventory":{"_ItemIdToCount":{},"InventoryCap":999})", R"("TrickStatistics":{})",
          R"("rewards":[{"rewardType":"Sparks","data":"25","inventoryIsFull":false,"Size":)",
          R"("IsIPhoneX":false},"DebugPrefs":{"PerfInfoDisplayMode":"TurnsOnWhenWarning",)",
          R"("VolumePreferences":{"Music":0.8},"LastTumboSerial":0,"_EduModeActivated":false},"SegmentationData")"})
        EXPECT_THAT(text, HasSubstr(piece));

    RestartRun();
    EXPECT_EQ(Saves().GetSaveJSON().toStdString(), text);
    EXPECT_FALSE(SegmentationService::Instance().HasEverConnectedToRobot());
}

// The first file has version 0. Its three sessions are counted anew, so the stored 1 becomes 3.
// December 31 and January 1 follow each other and make a streak of 2, with December 20 too far
// back; one session had a connection, which gives 1 day.
TEST_F(SavedProgress, OlderFilesMigrateAndNullKeepsTheDefault) {
    StartWith(R"({"DefaultProfile":{"SaveVersion":0,"TotalSessions":1,"TotalGamesPlayed":{"DroneModeGame":2},
        "Sessions":[{"Date":20161220,"HasConnectedToTumbo":true},{"Date":20161231},{"Date":20170101}]}})");
    EXPECT_EQ(Saves().Profile().TotalSessions, 3);
    EXPECT_EQ(Saves().Profile().CurrentStreak, 2);
    EXPECT_EQ(Saves().Profile().DaysWithTumbo, 1);
    EXPECT_TRUE(Saves().Profile().DroneModeInstructionsSeen);

    // Version 1 takes a shorter way: the one session is not counted, so the total stays 0. The
    // stored true for the drone instructions becomes false, as no such game was played here, while
    // the first file had 2. The stage's key is matched without regard to case.
    StartWith(R"({"DebugPrefs":null,"DefaultProfile":{"SaveVersion":1,"DroneModeInstructionsSeen":true,
        "Inventory":null,"Sessions":[{"Date":20170101}],"OnboardingStages":{"initialsetup":4}}})");
    EXPECT_FALSE(Saves().Profile().DroneModeInstructionsSeen);
    EXPECT_EQ(Saves().Profile().TotalSessions, 0);
    EXPECT_EQ(Saves().Profile().SaveVersion, 2);
    EXPECT_EQ(Saves().Profile().OnboardingStages.value(OnboardingPhases::InitialSetup), 4);
}

TEST_F(SavedProgress, AnUnknownMemberTooLargeToKeepIsLeftOutAndTheSaveShrinks) {
    QByteArray floats = "[";
    // Makes 300,001 numbers of some 1.2 MB in all, so a saved file below 64 KiB proves that the
    // member was dropped and not just shortened.
    for (int index = 0; index < 300'000; ++index)
        floats += "1e5,";
    floats += "1e5]";
    StartWith(R"({"DefaultProfile":{"ProfileName":"Ada","Floats":)" + floats + R"(,"Small":[1e5]}})");
    Saves().Save();
    const QByteArray saved = ReadFile(Path());
    EXPECT_LT(saved.size(), 64 * 1024);
    EXPECT_FALSE(saved.contains("Floats"));
    // The small array keeps its spelling. Written as 100000, each number would take twice the
    // room, and the file could grow with a rewrite.
    EXPECT_TRUE(saved.contains(R"("Small":[1e5])")) << "kept as it was read";
    Saves().Save();
    EXPECT_EQ(ReadFile(Path()).size(), saved.size()) << "a rewrite does not grow it";
}

TEST_F(SavedProgress, MembersThatTheReaderDoesNotKnowAreKeptThroughTheNextSave) {
    // There is an unknown member at each level: in the profile, the inventory, a session, a
    // project and the root. Each has to be written back into the object it came from.
    StartWith(R"({"DefaultProfile":{"DisplayedStarz":7,"Inventory":{"_ItemIdToCount":{},"Pockets":[1,2]},)"
              R"("Sessions":[{"Date":20170503,"Mood":"happy"}],"BlockyardProjects":[{"ProjectName":"Dance",)"
              R"("Colour":"red"}]},"Later":{"a":1}})");
    Saves().Save();
    const std::string text = ReadFile(Path()).toStdString();
    for (const char* kept : {R"("DisplayedStarz":7)", R"("Pockets":[1,2])", R"("Mood":"happy")", R"("Colour":"red")",
                             R"("Later":{"a":1})"})
        EXPECT_THAT(text, HasSubstr(kept));
    EXPECT_THAT(text, HasSubstr(R"("IsIPhoneX":false,"DisplayedStarz":7})")) << "once, after the known members";
}

TEST_F(SavedProgress, MarkupInANameIsJustText) {
    const QString name = R"(<img src="file:///etc/passwd"><b>Ada</b> & "friends")";
    // The text is built through JsonValue because the name holds quotes, which have to be escaped
    // for the file to be valid.
    StartWith(JsonValue(JsonValue::Object{{"DefaultProfile", JsonValue::Object{{"ProfileName", name}}}}).ToText());
    EXPECT_EQ(Saves().Profile().ProfileName, name);
    EXPECT_FALSE(QFile::exists(Path() + ".damaged"));
}

TEST_F(SavedProgress, AStoredProjectKeepsNoFieldBeyondItsBound) {
    log.ExpectError("DataPersistenceManager.Load.ProjectOutOfBounds");
    // The emoji takes two UTF-16 units, so the name is 1,001 units long. A cut at 1,000 would
    // leave half a character, so 999 remain.
    const QString longName = QString(999, 'a') + QString::fromUtf8("😀");
    StartWith(
        JsonValue(JsonValue::Object{
                      {"DefaultProfile",
                       JsonValue::Object{{"BlockyardProjects",
                                          JsonValue::Array{JsonValue::Object{
                                              {"ProjectName", longName},
                                              {"BaseLumProjectName", QString(1001, 'b')},
                                              {"ProjectXML", QString(BlockyardProject::kMaximumBodyLength + 1, 'x')},
                                              {"ProjectJSON", R"({"targets":[]})"}}}}}}})
            .ToText());
    const BlockyardProject& project = Saves().Profile().BlockyardProjects.at(0);
    EXPECT_EQ(project.ProjectName, QString(999, 'a')) << "cut whole characters";
    // Only the name is shortened. The other two fields are one step beyond their bounds and are
    // dropped whole, while the project itself and its sound JSON stay.
    EXPECT_FALSE(project.BaseLumProjectName);
    EXPECT_FALSE(project.ProjectXML);
    EXPECT_EQ(project.ProjectJSON, R"({"targets":[]})");
}

// A day runs from 04:00 to 04:00. 03:59 on January 1 still belongs to December 31 and adds
// nothing; a minute later the second day begins and the streak is 2. January 3 skips a day, so the
// streak starts again at 1. A clock set back to December 25 counts as a further day and also gives
// 1.
TEST_F(SavedProgress, DaysTurnAtFourAndAGapEndsTheStreak) {
    struct Visit {
        const char* time;
        int streak, sessions;
    };
    for (const auto& [time, streak, sessions] :
         {Visit{"2030-12-31T23:30Z", 1, 1}, Visit{"2031-01-01T03:59Z", 1, 1}, Visit{"2031-01-01T04:00Z", 2, 2},
          Visit{"2031-01-03T12:00Z", 1, 3}, Visit{"2030-12-25T12:00Z", 1, 4}}) {
        SCOPED_TRACE(time);
        RestartRun();
        // The clock is set after the restart and before the first call of Saves(), so the load
        // already sees the visit's time.
        Time::SetWallClock(QDateTime::fromString(time, Qt::ISODate));
        Saves().SetHasConnectedWithTumbo(true);
        Saves().Save();
        EXPECT_EQ(Saves().Profile().CurrentStreak, streak);
        EXPECT_EQ(Saves().Profile().TotalSessions, sessions);
        EXPECT_EQ(Saves().Profile().DaysWithTumbo, sessions);
    }
    EXPECT_EQ(Saves().Profile().MaximumStreak, 2);
    // Four days were counted, yet the list holds three sessions: the totals do not depend on the
    // list's length.
    EXPECT_EQ(Saves().Profile().Sessions.size(), 3u);
}

// 100 less 30 leaves 70, which is saved; the 5 added afterwards are known to the engine alone.
// Without the robot the restart shows 70, and once it is connected the engine's 75 wins.
TEST_F(SavedProgress, SparksStayInStepWithTheEngineAcrossARestart) {
    StartWithRobot();
    EXPECT_EQ(Items().GetItemAmount("spark"), 100);
    EXPECT_TRUE(Items().RemoveItemAmount("spark", 30));
    Items().AddItemAmount("spark", 5); // not saved: only the engine remembers it
    Step(2);

    RestartRun();
    EXPECT_EQ(Items().GetItemAmount("spark"), 70);
    StartWithRobot();
    EXPECT_EQ(Items().GetItemAmount("spark"), 75);
}

TEST_F(SavedProgress, TheInventoryKeepsItsCapAndNeverGoesNegative) {
    log.ExpectError("CanAdd expects positive arguments. count=-3");
    StartLink();
    Items().AddItemAmount("spark", -3);
    // The negative amount is refused before anything is sent to the engine.
    EXPECT_TRUE(Sent<InventoryRequestAdd>().empty());

    // 997 and INT_MAX together do not fit an int, so the sum has to be bounded before it can
    // overflow. The result is the cap of 999.
    Items().AddItemAmounts({{"spark", 997}, {"spark", INT_MAX}, {"treat", 10}});
    EXPECT_EQ(Items().GetItemAmount("spark"), 999);
    // The request carries the amount that was asked for, not the 2 that still fitted under the
    // cap.
    EXPECT_EQ(LastSent<InventoryRequestAdd>().delta(), INT_MAX);

    // Each 6 alone could be taken from 10 treats, but together they are 12, so the whole request
    // is refused and nothing is taken. 6 and 4 then bring the count to exactly 0.
    EXPECT_FALSE(Items().RemoveItemAmounts({{"treat", 6}, {"treat", 6}}));
    EXPECT_TRUE(Items().RemoveItemAmounts({{"treat", 6}, {"treat", 4}}));
    EXPECT_EQ(Items().GetItemAmount("treat"), 0);
}

TEST_F(SavedProgress, ListenersAndConsoleEntriesFollowAReset) {
    StartWithRobot();
    std::vector<bool> toggles;
    DeviceProfile::OnEduModeActivatedChanged += {&owner, [&](bool isOn) { toggles.push_back(isOn); }};
    Saves().Profile().OSNotificationsPermissionsPromptShown = false;
    Deliver(RobotErrorPassThrough(7));

    // Replaces the records while listeners and console entries exist. Those must act on the new
    // records afterwards, as anything still tied to the old ones would be missing from the next
    // save.
    Saves().ResetSaveData();
    Deliver(RobotErrorPassThrough(7));
    Saves().Data().DeviceSettings.ToggleEduMode();
    FeatureGate::Instance().SetFeatureEnabled(FeatureType::EduMode, false);
    Saves().Data().DeviceSettings.ToggleEduMode();
    auto& console = DebugConsoleData::Instance();
    console.SetAppValue(*console.GetExistingLineUI("UseFastConnectivityFlow"), true);

    // The listener was added before the reset and still hears both changes made after it, each
    // once.
    EXPECT_EQ(toggles, (std::vector{true, false}));
    RestartRun();
    EXPECT_FALSE(Saves().Profile().OSNotificationsPermissionsPromptShown);
    EXPECT_TRUE(Saves().Data().DebugPrefs.UseFastConnectivityFlow);
    // The error was delivered once before the reset and once after it. A count of 1 means that the
    // first went with the old records and the second was not counted twice.
    EXPECT_EQ(Saves().Profile().RobotErrorStatistics.LifetimeErrorHistory().value(7), 1);
}

TEST_F(SavedProgress, SegmentationFactsAreFilledKeptAndSent) {
    StartLink();
    SegmentationService& service = SegmentationService::Instance();
    service.UpdateAppInstallTime(1'500'000'000);
    service.Init();
    service.UpdateLastUnlockedTrickDate(DateTime(2020, 1, 1, DateTimeKind::Utc), UnlockId::FistBump);
    // A second date for the same trick must not replace the first: the value sent below is still
    // 1,577,836,800, which is January 1, 2020 in UTC.
    service.UpdateLastUnlockedTrickDate(DateTime::Now(), UnlockId::FistBump);
    service.UpdateLastSparkedTrickDate(DateTime::Today(), UnlockId::Invalid);
    service.UpdateUnlockHasPlayedMap(UnlockId::DroneModeGame);
    service.SendDataToEngine();

    const auto sent = LastSent<SetDeterminantData>();
    // The install time travels in the last place of the same list that holds the tricks' times by
    // their id.
    EXPECT_EQ(sent.unlockTimestampMap().back(), 1'500'000'000);
    EXPECT_EQ(sent.unlockTimestampMap()[int(UnlockId::FistBump)], 1'577'836'800);
    EXPECT_EQ(std::ranges::count(sent.unlockHasPlayedMap(), true), 1);

    // As long as no age is given, the player counts as under 13.
    EXPECT_TRUE(service.Facts().IsPlayerUnder13);
    // 4,748 days are 13 years of 365 days and three leap days.
    service.UpdatePlayerAge(DateTime::Today().AddDays(-4748));
    EXPECT_FALSE(service.Facts().IsPlayerUnder13);
}

TEST_F(SavedProgress, AQueryIsTrueWhenEveryStepIs) {
    SegmentationService& service = SegmentationService::Instance();
    service.UpdateLastConnectedToRobotDate(DateTime::Today().AddDays(-7));
    for (const char* version : {"1.0.0", "1.0.0", "1.1.0", "1.1.0"})
        service.UpdateNumLaunchesForAppVersion(version);

    // The range is given with the older bound first: 7 days ago lies within 30 to 7, bounds
    // included. The same bounds the other way round match nothing.
    EXPECT_TRUE(Segmenter().IsFirstConnectedToRobotDateWithinRange(30, 7).NumLaunchesGreaterThan(1).GetResult());
    EXPECT_FALSE(Segmenter().IsFirstConnectedToRobotDateWithinRange(7, 30).GetResult());
    // There were launches, so fewer than 1 is false, and one false step makes the whole query
    // false whatever the version says.
    EXPECT_FALSE(Segmenter().IsAppVersion("1.1.0").NumLaunchesLesserThan(1).GetResult());

    log.ExpectError("InstallDateOlderThan has already been used in this query.");
    // Both steps ask about the install date, and a query takes each question once. The exception
    // comes while the query is built, before any GetResult().
    EXPECT_THROW(Segmenter().IsInstallDateOlderThan(7).IsInstallDateWithinRange(9, 1), SegmenterConflictException);
}

} // namespace
} // namespace Quor::Tumbo::Testing
