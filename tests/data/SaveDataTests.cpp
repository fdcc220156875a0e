#include "data/features/FeatureGate.h"
#include "data/inventory/ItemDataConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "data/segmentation/Segmenter.h"
#include "engine/console/DebugConsoleData.h"
#include "messages/commands/ProgressCommands.h"
#include "messages/reports/EngineReports.h"
#include "platform/files/Files.h"
#include "platform/scene/FrameLoop.h"
#include "support/engine/EngineTest.h"
#include "support/platform/DamagedFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class SavedProgress : public EngineTest {
protected:
    static DataPersistenceManager& Saves() { return DataPersistenceManager::Instance(); }
    static Inventory& Items() { return Saves().Profile().Inventory; }

    QString Path() { return phone().Device().persistentFolder + "/SaveData.json"; }
    QString BackupPath() { return Path() + ".bak"; }

    QString DigestPath() { return Path() + ".sha256"; }

    /// A file put there by hand, which the list of what the app wrote does not know.
    void StartWith(const QByteArray& saveFile) {
        RestartRun();
        QFile::remove(DigestPath());
        WriteFileSafely(Path(), saveFile);
    }

    void StartWithRobot() {
        CreateLink();
        FeatureGate::Instance().Initialize();
        ItemDataConfig::SetInstance(FromJsonText<std::shared_ptr<ItemDataConfig>>(
            R"({"_ItemMap":[{"_ItemId":"spark","_StartingAmount":100}]})"));
        Saves().InitSaveData();
        StartLink();
        ConnectRobot();
        Items().ForceEngineValueSync();
        Wait(1);
    }
};

TEST_F(SavedProgress, TheFileHasItsExactFormAndReadsBackTheSame) {
    Time::SetZone(QTimeZone("America/Los_Angeles"));
    Saves().Profile().Sessions.push_back({.Date = {2017, 5, 3}, .SparkCount = {{UnlockId::FistBump, 1}}});
    Saves().Profile().BlockyardProjects.emplace_back("Dance", "{}", true);
    Saves().Data().DeviceSettings.VolumePreferences[VolumeType::Music] = 0.8f;
    Saves().AddNewStarLevel({1, 3, {NeedsReward(NeedsRewardType::Sparks, "25", false)}});

    const std::string text = ReadFile(Path()).toStdString();
    EXPECT_THAT(text, StartsWith(R"({"DefaultProfile":{"FirstTimeUserFlow":true,"DataCollectionEnabled":true,)"
                                 R"("ProfileCreated":false,"ProfileName":null,"Birthdate":-62135596800000,"Sessions":[)"
                                 R"({"Date":20170503,"PlayTime":0.0,"HasConnectedToTumbo":false,)"
                                 R"("CompletedChallenges":[],"TotalWins":{},"SparkCount":{"FistBump":1}}],)"));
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

TEST_F(SavedProgress, OlderFilesMigrateAndNullKeepsTheDefault) {
    StartWith(R"({"DefaultProfile":{"SaveVersion":0,"TotalSessions":1,"TotalGamesPlayed":{"DroneModeGame":2},
        "Sessions":[{"Date":20161220,"HasConnectedToTumbo":true},{"Date":20161231},{"Date":20170101}]}})");
    EXPECT_EQ(Saves().Profile().TotalSessions, 3);
    EXPECT_EQ(Saves().Profile().CurrentStreak, 2);
    EXPECT_EQ(Saves().Profile().DaysWithTumbo, 1);
    EXPECT_TRUE(Saves().Profile().DroneModeInstructionsSeen);

    StartWith(R"({"DebugPrefs":null,"DefaultProfile":{"SaveVersion":1,"DroneModeInstructionsSeen":true,
        "Inventory":null,"Sessions":[{"Date":20170101}],"OnboardingStages":{"initialsetup":4}}})");
    EXPECT_FALSE(Saves().Profile().DroneModeInstructionsSeen);
    EXPECT_EQ(Saves().Profile().TotalSessions, 0);
    EXPECT_EQ(Saves().Profile().SaveVersion, 2);
    EXPECT_EQ(Saves().Profile().OnboardingStages.value(OnboardingPhases::InitialSetup), 4);
}

TEST_F(SavedProgress, ADamagedFileFallsBackToTheBackupAndNeverReplacesIt) {
    log.ExpectError("Error Loading Saved Data: ");
    log.ExpectError("A value could not be read and takes its default: DefaultProfile/DisplayedStars");
    log.ExpectError("Files.KeepAside");
    log.AllowQtWarning("DataPersistenceManager.Constructor.SaveDataNull");
    const QByteArray backup = R"({"DefaultProfile":{"DisplayedStars":7}})";
    WriteFileSafely(BackupPath(), backup);

    for (const char* damaged : {"", "null", R"({"DefaultProfile":{"Displ)", "\xff\x01garbage", "[]",
                                R"({"DefaultProfile":{"DisplayedStars":"many"}})"}) {
        SCOPED_TRACE(damaged);
        StartWith(damaged);
        EXPECT_EQ(Saves().DisplayedStars(), 7);
        Saves().Save();
        EXPECT_EQ(ReadFile(BackupPath()), backup);
    }
}

TEST_F(SavedProgress, AHostileFileIsKeptAsideWholeAndTheBackupOrAFreshStartTakesItsPlace) {
    log.AllowError("Error Loading Saved Data: ");
    log.AllowError("A value could not be read and takes its default");
    log.AllowError("Files.KeepAside");
    log.ExpectError("it is kept as SaveData.json.damaged and the app goes on without it");
    const QByteArray sound = R"({"DefaultProfile":{"DisplayedStars":7,"ProfileName":"Ada"}})";
    std::vector<DamagedFile> files = DamagedJson(sound);
    files.push_back({"wrong types", R"({"DefaultProfile":{"DisplayedStars":"many","Sessions":{"a":1}}})"});
    files.push_back({"a path for a project's id",
                     R"({"DefaultProfile":{"BlockyardProjects":[{"ProjectUUID":"../../../etc/passwd"}]}})"});

    for (const bool hasBackup : {true, false}) {
        for (const DamagedFile& file : files) {
            SCOPED_TRACE(qPrintable(file.kind + (hasBackup ? " beside a backup" : " alone")));
            RestartRun();
            for (const QString& name : QDir(QFileInfo(Path()).path()).entryList({"SaveData.json*"}))
                QFile::remove(QFileInfo(Path()).path() + '/' + name);
            if (hasBackup)
                WriteFileSafely(BackupPath(), sound);
            file.WriteTo(Path());

            EXPECT_EQ(Saves().DisplayedStars(), hasBackup ? 7 : 0);
            Saves().Save();
            EXPECT_EQ(QFileInfo(Path() + ".damaged").size(), std::max(file.size, file.bytes.size()));
            QFile aside(Path() + ".damaged");
            ASSERT_TRUE(aside.open(QFile::ReadOnly));
            EXPECT_EQ(aside.read(file.bytes.size()), file.bytes);
            EXPECT_EQ(TryReadFile(BackupPath()), hasBackup ? std::optional(sound) : std::nullopt);
            RestartRun();
            EXPECT_EQ(Saves().DisplayedStars(), hasBackup ? 7 : 0) << "what took its place is sound";
        }
    }
    // A second damaged file does not take the first one's place.
    WriteFileSafely(Path(), "{");
    RestartRun();
    Saves().Save();
    EXPECT_EQ(ReadFile(Path() + ".damaged-2"), "{");
}

// A save that a newer version or a hand wrote loses no more than the values that this one cannot read, where there is
// no backup that reads whole.
TEST_F(SavedProgress, AValueThatCannotBeReadCostsThatValueAloneAndTheFileIsKeptBeside) {
    log.ExpectError("A value could not be read and takes its default: DefaultProfile/");
    log.ExpectError("Files.KeepAside");
    struct Case {
        const char* kind;
        QByteArray from, to;
        const char* named; ///< What the log names.
    };
    const QByteArray sound = R"({"DefaultProfile":{"ProfileName":"Ada","DisplayedStars":7,"TotalSessions":3,)"
                             R"("HighScores":{"QuickTap0":12,"QuickTap1":15},"OnboardingStages":{"End":1}}})";
    const Case cases[] = {
        {"an onboarding stage of a newer version", R"("End":1)", R"("End":1,"NewStage2030":1)",
         "DefaultProfile/OnboardingStages/NewStage2030"},
        {"stars as text", R"("DisplayedStars":7)", R"("DisplayedStars":"7")", "DefaultProfile/DisplayedStars"},
        {"stars beyond any number", R"("DisplayedStars":7)", R"("DisplayedStars":1e308)",
         "DefaultProfile/DisplayedStars"},
        {"a float among the high scores", R"("QuickTap1":15)", R"("QuickTap1":15.5)",
         "DefaultProfile/HighScores/QuickTap1"},
        {"the most sessions of 64 bits", R"("TotalSessions":3)", R"("TotalSessions":9223372036854775807)",
         "DefaultProfile/TotalSessions"},
        {"a name that is a number", R"("ProfileName":"Ada")", R"("ProfileName":12)", "DefaultProfile/ProfileName"},
    };
    for (const auto& [kind, from, to, named] : cases) {
        SCOPED_TRACE(kind);
        QByteArray file = sound;
        ASSERT_TRUE(file.contains(from));
        file.replace(from, to);
        for (const QString& name : QDir(QFileInfo(Path()).path()).entryList({"SaveData.json*"}))
            QFile::remove(QFileInfo(Path()).path() + '/' + name);
        StartWith(file);
        const PlayerProfile& profile = Saves().Profile();
        EXPECT_TRUE(log.Mentions(QString("takes its default: ") + named));
        EXPECT_EQ(profile.ProfileName,
                  QString(named).endsWith("ProfileName") ? std::nullopt : std::optional<QString>("Ada"));
        EXPECT_EQ(Saves().DisplayedStars(), QString(named).endsWith("DisplayedStars") ? 0 : 7);
        EXPECT_EQ(profile.TotalSessions, QString(named).endsWith("TotalSessions") ? 0 : 3);
        EXPECT_EQ(profile.HighScores.value("QuickTap0"), 12);
        EXPECT_EQ(profile.OnboardingStages.value(OnboardingPhases::End), 1) << "the first run comes again";
        EXPECT_EQ(ReadFile(Path() + ".damaged"), file) << "the file as it was is kept beside";
        Saves().Save();
        EXPECT_EQ(ReadFile(Path() + ".damaged"), file);
        EXPECT_FALSE(QFile::exists(BackupPath())) << "what could not be read whole is no backup";
    }
}

TEST_F(SavedProgress, ASaveThatCouldNotBeWrittenBackIsRefusedOnReading) {
    log.ExpectError("more than a save may");
    log.AllowError("Files.KeepAside");
    // Small records that are written back with every member: 300,000 of them would take some 70 MiB.
    QByteArray projects;
    for (int index = 0; index < 300'000; ++index)
        projects += QByteArray(index ? "," : "") + R"({"ProjectUUID":")" +
                    QUuid::createUuidV5(QUuid(), QByteArray::number(index)).toString(QUuid::WithoutBraces).toLatin1() +
                    R"("})";
    const QByteArray large = R"({"DefaultProfile":{"DisplayedStars":3,"BlockyardProjects":[)" + projects + "]}}";
    ASSERT_LE(large.size(), kLargestDataFile);
    WriteFileSafely(BackupPath(), R"({"DefaultProfile":{"DisplayedStars":7}})");
    StartWith(large);
    EXPECT_EQ(Saves().DisplayedStars(), 7) << "the backup comes in its place";
    EXPECT_EQ(QFileInfo(Path() + ".damaged").size(), large.size());
    Saves().SetDisplayedStars(8);
    RestartRun();
    EXPECT_EQ(Saves().DisplayedStars(), 8) << "what the run changed is saved";
}

TEST_F(SavedProgress, ASaveThatCannotBeReadAtAllIsSaidToBeUnreadable) {
    log.AllowError("Error Loading Saved Data: ");
    log.AllowError("Files.KeepAside");
    struct Case {
        const char* kind;
        void (*make)(const QString& path);
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", [](const QString& path) { QFile::remove(path), QDir().mkpath(path + "/inner"); },
         "It is no plain file"},
        {"a file that may not be read", [](const QString& path) { ::chmod(QFile::encodeName(path), 0); },
         "Permission denied"},
    };
    for (const auto& [kind, make, reason] : cases) {
        SCOPED_TRACE(kind);
        if (geteuid() == 0 && QByteArray(reason) == "Permission denied")
            continue; // the superuser may read every file
        StartWith(R"({"DefaultProfile":{}})");
        Saves().SetDisplayedStars(1);
        Saves().SetDisplayedStars(2);
        make(Path());
        RestartRun();
        EXPECT_EQ(Saves().DisplayedStars(), 1) << "the backup";
        EXPECT_TRUE(log.Mentions(QString("Error Loading Saved Data: ") + Path() + ": " + reason));
        EXPECT_FALSE(log.Mentions("not what the app saved"));
        QDir(Path() + ".damaged").removeRecursively() || QFile::remove(Path() + ".damaged");
    }
}

TEST_F(SavedProgress, ASaveThatIsNotWhatWasWrittenGivesWayToTheBackup) {
    log.ExpectError("it is not what the app saved");
    log.AllowError("Files.KeepAside");
    struct Change {
        const char* kind;
        QByteArray from, to;
    };
    for (const auto& [kind, from, to] : {Change{"a member's name", R"("DisplayedStars":2)", R"("DisplayedStarz":2)"},
                                         Change{"a key", R"("KeepawayGame":5)", R"("KeapawayGame":5)"},
                                         Change{"a digit", R"("DisplayedStars":2)", R"("DisplayedStars":3)"}}) {
        SCOPED_TRACE(kind);
        StartWith(R"({"DefaultProfile":{"TotalGamesPlayed":{"KeepawayGame":5}}})");
        Saves().SetDisplayedStars(1);
        Saves().SetDisplayedStars(2);
        QByteArray changed = ReadFile(Path());
        ASSERT_TRUE(changed.contains(from));
        changed.replace(from, to);
        WriteFileSafely(Path(), changed);

        RestartRun();
        EXPECT_EQ(Saves().DisplayedStars(), 1) << "the backup is what the app wrote";
        EXPECT_EQ(Saves().Profile().TotalGamesPlayed.value("KeepawayGame"), 5);
        EXPECT_EQ(ReadFile(Path() + ".damaged"), changed);
        QFile::remove(Path() + ".damaged");
    }
}

TEST_F(SavedProgress, ADamagedListOfDigestsLosesNoProgress) {
    log.ExpectError("Files.KeepAside");
    for (const QByteArray& list : {QByteArray("not a digest\n"), QByteArray(64, 'a') + '\n'}) {
        SCOPED_TRACE(list.toStdString());
        StartWith(R"({"DefaultProfile":{}})");
        Saves().SetDisplayedStars(1);
        Saves().SetDisplayedStars(2);
        WriteFileSafely(DigestPath(), list);
        RestartRun();
        EXPECT_EQ(Saves().DisplayedStars(), 2);
        Saves().SetDisplayedStars(3);
        RestartRun();
        EXPECT_EQ(Saves().DisplayedStars(), 3) << "the next save writes a sound list";
        for (const QString& name : QDir(QFileInfo(Path()).path()).entryList({"SaveData.json*.damaged*"}))
            QFile::remove(QFileInfo(Path()).path() + '/' + name);
    }
}

// Whatever stands in the place of the save or one of its companions, the progress is still there once loaded, or in a
// file kept aside under a name that the log gives, and the next save is written.
TEST_F(SavedProgress, NothingInTheSavesPlaceStopsTheSavingOrLosesTheProgress) {
    log.AllowError("Error Loading Saved Data: ");
    log.AllowError("Error Loading Backup Saved Data: ");
    log.AllowError("Files.KeepAside");
    log.AllowQtWarning("DataPersistenceManager.Constructor.SaveDataNull");
    const QString folder = QFileInfo(Path()).path();
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + "/outside.txt";
    const auto pipe = [](const QString& path) {
        QFile::remove(path);
        ::mkfifo(QFile::encodeName(path), 0600);
    };
    const auto link = [](const QString& target, const QString& path) {
        QFile::remove(path);
        QFile::link(target, path);
    };
    const auto folderAt = [](const QString& path) {
        QFile::remove(path);
        QDir().mkpath(path + "/inner");
    };
    const auto text = [](const QString& path, const QByteArray& bytes) {
        QFile::remove(path);
        QFile file(path);
        file.open(QFile::WriteOnly);
        file.write(bytes);
    };
    const QByteArray twice = R"({"DefaultProfile":{"ProfileName":"Eve"},"DefaultProfile":{"ProfileName":"Ada"}})";
    struct Case {
        const char* kind;
        std::function<void()> plant;
        const char* logged; ///< What the log says of it.
    };
    const Case cases[] = {
        {"a folder as the digest list", [&] { folderAt(DigestPath()); }, "SaveData.json.sha256.damaged"},
        {"a folder as the backup", [&] { folderAt(BackupPath()); }, "SaveData.json.bak.damaged"},
        {"a folder as the temporary file", [&] { folderAt(Path() + ".tmp"); }, "SaveData.json.tmp.damaged"},
        {"a folder as the digest list's temporary file", [&] { folderAt(DigestPath() + ".tmp"); },
         "SaveData.json.sha256.tmp.damaged"},
        {"a link out as the temporary file", [&] { link(outside, Path() + ".tmp"); }, "SaveData.json.tmp.damaged"},
        {"a pipe as the save", [&] { pipe(Path()); }, "SaveData.json.damaged"},
        {"a pipe as the digest list", [&] { pipe(DigestPath()); }, "SaveData.json.sha256.damaged"},
        {"zeros without end as the save", [&] { link("/dev/zero", Path()); }, "SaveData.json.damaged"},
        {"zeros without end as the digest list", [&] { link("/dev/zero", DigestPath()); },
         "SaveData.json.sha256.damaged"},
        {"a sparse digest list of 300 MB",
         [&] {
             DamagedFile{"sparse", "0", 300LL * 1024 * 1024}.WriteTo(DigestPath());
         },
         "SaveData.json.sha256.damaged"},
        {"an empty save with no digest list",
         [&] {
             QFile::remove(DigestPath());
             text(Path(), "{}");
         },
         "SaveData.json.damaged"},
        {"a profile twice, with no digest list",
         [&] {
             QFile::remove(DigestPath());
             text(Path(), twice);
         },
         "SaveData.json.damaged"},
    };
    WriteFileSafely(outside, "not the app's");
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.kind);
        RestartRun();
        for (const QFileInfo& left : QDir(folder).entryInfoList({"SaveData.json*"}, QDir::AllEntries | QDir::System)) {
            if (left.isDir() && !left.isSymLink())
                QDir(left.filePath()).removeRecursively();
            else
                QFile::remove(left.filePath());
        }
        StartWith(R"({"DefaultProfile":{"ProfileName":"Ada","DisplayedStars":7}})");
        Saves().Save();
        Saves().Save();
        entry.plant();

        RestartRun();
        log.ExpectError(entry.logged);
        EXPECT_EQ(Saves().Profile().ProfileName, "Ada");
        EXPECT_EQ(Saves().DisplayedStars(), 7);
        Saves().SetDisplayedStars(8);
        Saves().SetDisplayedStars(9);
        RestartRun();
        EXPECT_EQ(Saves().Profile().ProfileName, "Ada") << "the saving goes on";
        EXPECT_EQ(Saves().DisplayedStars(), 9);
        EXPECT_EQ(ReadFile(outside), "not the app's");
    }
}

TEST_F(SavedProgress, AnUnknownMemberTooLargeToKeepIsLeftOutAndTheSaveShrinks) {
    QByteArray floats = "[";
    for (int index = 0; index < 300'000; ++index)
        floats += "1e5,";
    floats += "1e5]";
    StartWith(R"({"DefaultProfile":{"ProfileName":"Ada","Floats":)" + floats + R"(,"Small":[1e5]}})");
    Saves().Save();
    const QByteArray saved = ReadFile(Path());
    EXPECT_LT(saved.size(), 64 * 1024);
    EXPECT_FALSE(saved.contains("Floats"));
    EXPECT_TRUE(saved.contains(R"("Small":[1e5])")) << "kept as it was read";
    Saves().Save();
    EXPECT_EQ(ReadFile(Path()).size(), saved.size()) << "a rewrite does not grow it";
}

TEST_F(SavedProgress, MembersThatTheReaderDoesNotKnowAreKeptThroughTheNextSave) {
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
    StartWith(JsonValue(JsonValue::Object{{"DefaultProfile", JsonValue::Object{{"ProfileName", name}}}}).ToText());
    EXPECT_EQ(Saves().Profile().ProfileName, name);
    EXPECT_FALSE(QFile::exists(Path() + ".damaged"));
}

TEST_F(SavedProgress, ASaveThatFailsAtAnyStepLeavesThePreviousProgress) {
    log.ExpectError("Exception backing up save file: ");
    Saves().SetDisplayedStars(1);
    for (const WriteStep step :
         {WriteStep::CreateTemporary, WriteStep::WriteTemporary, WriteStep::FlushTemporary, WriteStep::Replace}) {
        for (const WriteFault& fault : {WriteFault{step, Path(), true}, WriteFault{step, BackupPath(), true},
                                        WriteFault{step, Path(), false}, WriteFault{step, BackupPath(), false}}) {
            Runtime::Install(std::make_shared<WriteFault>(fault));
            Saves().SetDisplayedStars(2);
            RestartRun();
            EXPECT_EQ(Saves().DisplayedStars(), 1);
        }
    }
    Saves().SetDisplayedStars(3);
    EXPECT_THAT(ReadFile(BackupPath()).toStdString(), HasSubstr(R"("DisplayedStars":1)"));
}

TEST_F(SavedProgress, ASaveTooLargeToLoadAgainIsNotWrittenAndTheBackupStays) {
    log.ExpectError("would be larger than a file that the app reads");
    Saves().SetDisplayedStars(1);
    Saves().SetDisplayedStars(2);
    const QByteArray saved = ReadFile(Path());
    const QByteArray backup = ReadFile(BackupPath());
    Saves().Profile().ProfileName = QString(kLargestDataFile, 'a');
    Saves().SetDisplayedStars(3);
    EXPECT_EQ(ReadFile(Path()), saved);
    EXPECT_EQ(ReadFile(BackupPath()), backup);
    RestartRun();
    EXPECT_EQ(Saves().DisplayedStars(), 2);
}

TEST_F(SavedProgress, AStoredProjectKeepsNoFieldBeyondItsBound) {
    log.ExpectError("DataPersistenceManager.Load.ProjectOutOfBounds");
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
    EXPECT_FALSE(project.BaseLumProjectName);
    EXPECT_FALSE(project.ProjectXML);
    EXPECT_EQ(project.ProjectJSON, R"({"targets":[]})");
}

TEST_F(SavedProgress, SavesInTheBackgroundEndWithTheLastAndTellTheirFailureLater) {
    const auto volumes = []() -> auto& {
        return Saves().Data().DeviceSettings.VolumePreferences;
    };
    for (int step = 1; step <= 100; ++step) {
        volumes()[VolumeType::Music] = float(step) / 100;
        Saves().SaveInBackground();
    }
    RestartRun();
    EXPECT_EQ(volumes()[VolumeType::Music], 1);

    Runtime::Install(std::make_shared<WriteFault>(WriteFault{WriteStep::Replace, Path()}));
    volumes()[VolumeType::Music] = 0.5f;
    Saves().SaveInBackground();
    log.ExpectError("Exception backing up save file: ");
    RestartRun();
    EXPECT_EQ(volumes()[VolumeType::Music], 1);
}

// While the writer is held in the middle of a save, a slider's steps ask for more: they merge into one save of the
// records as they stand once it is free, written whole, in the same form as a save on the main thread.
TEST_F(SavedProgress, SavesAskedForWhileOneIsWrittenMergeIntoOneAndAKillLeavesAWholeSave) {
    const auto music = []() -> float& { return Saves().Data().DeviceSettings.VolumePreferences[VolumeType::Music]; };
    Saves().Profile().BlockyardProjects.emplace_back("Rocket", R"({"targets":[]})", false);
    Saves().CurrentSession().CompletedChallenges.push_back({.ChallengeId = "QuickTapGame", .Won = true});
    const auto hold = std::make_shared<SaveHold>();
    Runtime::Install(hold);
    music() = 0.01f;
    Saves().SaveInBackground();
    for (int step = 2; step <= 100; ++step) {
        music() = float(step) / 100;
        Saves().SaveInBackground();
        Wait(FrameLoop::kFixedStepSeconds);
    }
    music() = 0.5f; // after the last step, but before the writer is free
    Saves().Profile().ProfileName = "Ada";
    const QString expected = Saves().GetSaveJSON();
    Runtime::Remove<SaveHold>();
    hold->Open();
    RestartRun();
    EXPECT_EQ(QString::fromUtf8(ReadFile(Path())), expected);
    EXPECT_THAT(ReadFile(BackupPath()).toStdString(), HasSubstr(R"("Music":0.01)"))
        << "the steps while the first save was written made one save more, not 99";

    log.ExpectError("Exception backing up save file: ");
    for (const WriteStep step :
         {WriteStep::CreateTemporary, WriteStep::WriteTemporary, WriteStep::FlushTemporary, WriteStep::Replace}) {
        for (const QString& path : {Path(), BackupPath(), DigestPath()}) {
            Runtime::Install(std::make_shared<WriteFault>(WriteFault{step, path, true}));
            music() = 0.25f;
            Saves().SaveInBackground();
            RestartRun();
            EXPECT_EQ(music(), 0.5f) << "killed at step " << int(step) << " of " << path.toStdString();
            EXPECT_EQ(Saves().Profile().ProfileName, "Ada");
            EXPECT_EQ(Saves().Profile().BlockyardProjects.size(), 1u);
        }
    }
    EXPECT_FALSE(log.Mentions("Files.KeepAside")) << "every save that loaded was whole and listed";
}

// The writer looks for what stands in the way on its own thread, but the log hears of it on the main thread.
TEST_F(SavedProgress, WhatStandsInTheWayOfASaveInTheBackgroundIsMovedAsideAndToldByTheFlush) {
    log.ExpectError("Files.KeepAside");
    ASSERT_TRUE(QDir().mkpath(Path() + ".tmp"));
    Saves().Data().DeviceSettings.VolumePreferences[VolumeType::Music] = 0.25f;
    Saves().SaveInBackground();
    RestartRun();
    EXPECT_EQ(Saves().Data().DeviceSettings.VolumePreferences.value(VolumeType::Music), 0.25f);
    EXPECT_TRUE(QFileInfo(Path() + ".tmp.damaged").isDir());
    EXPECT_TRUE(std::ranges::any_of(log.Entries(), [](const LumEntry& entry) {
        return entry.value.contains("SaveData.json.tmp could not be read (it is no plain file)");
    }));
}

TEST_F(SavedProgress, ARunOfSavesThatFailIsToldOnceAndTheLastSoundSaveStays) {
    int raised = 0;
    const QObject listener;
    DataPersistenceManager::SavingFailed += {&listener, [&] { ++raised; }};
    const auto failing = [&](bool isFailing) {
        if (isFailing)
            Runtime::Install(std::make_shared<WriteFault>(WriteFault{WriteStep::CreateTemporary, Path()}));
        else
            Runtime::Remove<WriteFault>();
    };
    const auto save = [&](const char* name, bool isInBackground = false) {
        Saves().Profile().ProfileName = name;
        isInBackground ? Saves().SaveInBackground() : Saves().Save();
    };
    const auto told = [] {
        const bool isUntold = Saves().IsSaveFailureUntold();
        Saves().MarkSaveFailureTold();
        return isUntold;
    };
    log.AllowError("Exception backing up save file: ");

    save("Ada");
    EXPECT_FALSE(told());
    failing(true);
    save("Bo");
    save("Cy");
    EXPECT_TRUE(told());
    save("Di");
    EXPECT_FALSE(told()) << "the same run of failures";
    EXPECT_EQ(raised, 1);

    failing(false);
    save("Ed");
    failing(true);
    save("Flo", true);
    EXPECT_FALSE(told()) << "not known before the writer is done";
    save("Gus");
    EXPECT_TRUE(told()) << "a new run";
    EXPECT_EQ(raised, 2);

    save("Hal");
    failing(false);
    save("Ida", true);
    save("Jo");
    failing(true);
    save("Kim");
    EXPECT_TRUE(told()) << "the sound saves in between ended the run";
    EXPECT_EQ(raised, 3);

    failing(false);
    save("Lu");
    failing(true);
    save("Max");
    failing(false);
    save("Ned");
    EXPECT_FALSE(told()) << "a run that ended before it was told is over";
    failing(true);
    save("Oz");
    RestartRun();
    EXPECT_EQ(Saves().Profile().ProfileName, "Ned");
}

TEST_F(SavedProgress, TheShownSparksAreSavedWithoutWaitingOnTheDisk) {
    Saves().SetDisplayedSparks(7);
    RestartRun();
    EXPECT_EQ(Saves().DisplayedSparks(), 7);

    Runtime::Install(std::make_shared<WriteFault>(WriteFault{WriteStep::Replace, Path()}));
    Saves().SetDisplayedSparks(8);
    EXPECT_FALSE(log.Mentions("Exception backing up save file")) << "the failure is told once the writer is done";
    log.ExpectError("Exception backing up save file: ");
    RestartRun();
    EXPECT_EQ(Saves().DisplayedSparks(), 7);
}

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
        Time::SetWallClock(QDateTime::fromString(time, Qt::ISODate));
        Saves().SetHasConnectedWithTumbo(true);
        Saves().Save();
        EXPECT_EQ(Saves().Profile().CurrentStreak, streak);
        EXPECT_EQ(Saves().Profile().TotalSessions, sessions);
        EXPECT_EQ(Saves().Profile().DaysWithTumbo, sessions);
    }
    EXPECT_EQ(Saves().Profile().MaximumStreak, 2);
    EXPECT_EQ(Saves().Profile().Sessions.size(), 3u);
}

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
    EXPECT_TRUE(Sent<InventoryRequestAdd>().empty());

    Items().AddItemAmounts({{"spark", 997}, {"spark", INT_MAX}, {"treat", 10}});
    EXPECT_EQ(Items().GetItemAmount("spark"), 999);
    EXPECT_EQ(LastSent<InventoryRequestAdd>().delta(), INT_MAX);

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

    Saves().ResetSaveData();
    Deliver(RobotErrorPassThrough(7));
    Saves().Data().DeviceSettings.ToggleEduMode();
    FeatureGate::Instance().SetFeatureEnabled(FeatureType::EduMode, false);
    Saves().Data().DeviceSettings.ToggleEduMode();
    auto& console = DebugConsoleData::Instance();
    console.SetAppValue(*console.GetExistingLineUI("UseFastConnectivityFlow"), true);

    EXPECT_EQ(toggles, (std::vector{true, false}));
    RestartRun();
    EXPECT_FALSE(Saves().Profile().OSNotificationsPermissionsPromptShown);
    EXPECT_TRUE(Saves().Data().DebugPrefs.UseFastConnectivityFlow);
    EXPECT_EQ(Saves().Profile().RobotErrorStatistics.LifetimeErrorHistory().value(7), 1);
}

TEST_F(SavedProgress, SegmentationFactsAreFilledKeptAndSent) {
    StartLink();
    SegmentationService& service = SegmentationService::Instance();
    service.UpdateAppInstallTime(1'500'000'000);
    service.Init();
    service.UpdateLastUnlockedTrickDate(DateTime(2020, 1, 1, DateTimeKind::Utc), UnlockId::FistBump);
    service.UpdateLastUnlockedTrickDate(DateTime::Now(), UnlockId::FistBump);
    service.UpdateLastSparkedTrickDate(DateTime::Today(), UnlockId::Invalid);
    service.UpdateUnlockHasPlayedMap(UnlockId::DroneModeGame);
    service.SendDataToEngine();

    const auto sent = LastSent<SetDeterminantData>();
    EXPECT_EQ(sent.unlockTimestampMap().back(), 1'500'000'000);
    EXPECT_EQ(sent.unlockTimestampMap()[int(UnlockId::FistBump)], 1'577'836'800);
    EXPECT_EQ(std::ranges::count(sent.unlockHasPlayedMap(), true), 1);

    EXPECT_TRUE(service.Facts().IsPlayerUnder13);
    service.UpdatePlayerAge(DateTime::Today().AddDays(-4748));
    EXPECT_FALSE(service.Facts().IsPlayerUnder13);
}

TEST_F(SavedProgress, AQueryIsTrueWhenEveryStepIs) {
    SegmentationService& service = SegmentationService::Instance();
    service.UpdateLastConnectedToRobotDate(DateTime::Today().AddDays(-7));
    for (const char* version : {"1.0.0", "1.0.0", "1.1.0", "1.1.0"})
        service.UpdateNumLaunchesForAppVersion(version);

    EXPECT_TRUE(Segmenter().IsFirstConnectedToRobotDateWithinRange(30, 7).NumLaunchesGreaterThan(1).GetResult());
    EXPECT_FALSE(Segmenter().IsFirstConnectedToRobotDateWithinRange(7, 30).GetResult());
    EXPECT_FALSE(Segmenter().IsAppVersion("1.1.0").NumLaunchesLesserThan(1).GetResult());

    log.ExpectError("InstallDateOlderThan has already been used in this query.");
    EXPECT_THROW(Segmenter().IsInstallDateOlderThan(7).IsInstallDateWithinRange(9, 1), SegmenterConflictException);
}

} // namespace
} // namespace Quor::Tumbo::Testing
