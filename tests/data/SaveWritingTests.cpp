// Writing the save: a write that fails or would be too large, and the saves that run in the background.

#include "data/SavedProgressTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::HasSubstr;

// Sixteen passes: four steps, each for the save and for the backup, with the fault's last field
// both ways. Whichever write breaks, the 1 saved at the start must load again and never the 2.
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
    // No fault is removed by hand, so this save succeeds only because a restart also ends the
    // fault. The backup then holds 1, which shows that no failed 2 ever reached it.
    Saves().SetDisplayedStars(3);
    EXPECT_THAT(ReadFile(BackupPath()).toStdString(), HasSubstr(R"("DisplayedStars":1)"));
}

TEST_F(SavedProgress, ASaveTooLargeToLoadAgainIsNotWrittenAndTheBackupStays) {
    log.ExpectError("would be larger than a file that the app reads");
    Saves().SetDisplayedStars(1);
    Saves().SetDisplayedStars(2);
    const QByteArray saved = ReadFile(Path());
    const QByteArray backup = ReadFile(BackupPath());
    // The name alone is as long as the largest file allowed, so with the rest of the records the
    // save must exceed the limit.
    Saves().Profile().ProfileName = QString(kLargestDataFile, 'a');
    Saves().SetDisplayedStars(3);
    // The size has to be checked before the first file is touched. If the backup were renewed
    // first, the refused save would already have cost the progress in it.
    EXPECT_EQ(ReadFile(Path()), saved);
    EXPECT_EQ(ReadFile(BackupPath()), backup);
    RestartRun();
    EXPECT_EQ(Saves().DisplayedStars(), 2);
}

TEST_F(SavedProgress, SavesInTheBackgroundEndWithTheLastAndTellTheirFailureLater) {
    // Looks the map up on every call, because a restart loads new records and a reference kept
    // from before would point to the old ones.
    const auto volumes = []() -> auto& {
        return Saves().Data().DeviceSettings.VolumePreferences;
    };
    for (int step = 1; step <= 100; ++step) {
        volumes()[VolumeType::Music] = float(step) / 100;
        Saves().SaveInBackground();
    }
    RestartRun();
    // The restart waits for the writer, so the last of the hundred values, 100 / 100, is the one
    // on disk.
    EXPECT_EQ(volumes()[VolumeType::Music], 1);

    Runtime::Install(std::make_shared<WriteFault>(WriteFault{WriteStep::Replace, Path()}));
    volumes()[VolumeType::Music] = 0.5f;
    Saves().SaveInBackground();
    // The expectation may follow the request because the failure is logged only when the restart
    // waits for the writer.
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
    // Holds the writer inside the first save, the one with 0.01, so that the 99 later requests all
    // arrive while it is busy.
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
    // Taken before the writer is freed, since the merged save must show the records as they stand
    // at that point, with 0.5 and the new name.
    const QString expected = Saves().GetSaveJSON();
    // The hold is removed before it is opened, so the save that follows is not stopped as well.
    Runtime::Remove<SaveHold>();
    hold->Open();
    RestartRun();
    EXPECT_EQ(QString::fromUtf8(ReadFile(Path())), expected);
    // The merged save moves the one before it into the backup. Had any step in between been
    // written on its own, the backup would hold that step's value instead of 0.01.
    EXPECT_THAT(ReadFile(BackupPath()).toStdString(), HasSubstr(R"("Music":0.01)"))
        << "the steps while the first save was written made one save more, not 99";

    log.ExpectError("Exception backing up save file: ");
    for (const WriteStep step :
         {WriteStep::CreateTemporary, WriteStep::WriteTemporary, WriteStep::FlushTemporary, WriteStep::Replace}) {
        // Twelve passes, as the digest list is now broken off too. A break between the save and
        // its list must not make the sound save look changed.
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
    // A folder at this path keeps the writer from creating its temporary file until the folder is
    // moved away.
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
    // The fault stays until it is removed, so several saves in a row can fail as one run.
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
    // Reads the mark and clears it, so a second call gives true only if a new run of failures has
    // begun.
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
    // Three saves failed, but the listener was called for the first alone.
    EXPECT_EQ(raised, 1);

    failing(false);
    save("Ed");
    failing(true);
    save("Flo", true);
    EXPECT_FALSE(told()) << "not known before the writer is done";
    // Bo's run ended with Ed. Flo fails in the background and Gus on the main thread, and together
    // they are one new run, so the count goes to 2 and not to 3.
    save("Gus");
    EXPECT_TRUE(told()) << "a new run";
    EXPECT_EQ(raised, 2);

    save("Hal");
    failing(false);
    save("Ida", true);
    // A save on the main thread follows the one in the background, so that Ida is written before
    // the fault comes back.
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
    // Oz was never written, so the restart finds Ned, the last save that succeeded.
    RestartRun();
    EXPECT_EQ(Saves().Profile().ProfileName, "Ned");
}

TEST_F(SavedProgress, TheShownSparksAreSavedWithoutWaitingOnTheDisk) {
    Saves().SetDisplayedSparks(7);
    RestartRun();
    EXPECT_EQ(Saves().DisplayedSparks(), 7);

    Runtime::Install(std::make_shared<WriteFault>(WriteFault{WriteStep::Replace, Path()}));
    Saves().SetDisplayedSparks(8);
    // The call has returned without an entry in the log, so it did not wait for the result. The
    // restart brings the failure to light, and the 7 from before is still there.
    EXPECT_FALSE(log.Mentions("Exception backing up save file")) << "the failure is told once the writer is done";
    log.ExpectError("Exception backing up save file: ");
    RestartRun();
    EXPECT_EQ(Saves().DisplayedSparks(), 7);
}

} // namespace
} // namespace Quor::Tumbo::Testing
