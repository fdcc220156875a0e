// A save that is damaged, hostile or in the way: what of the progress is kept, and where the rest goes.

#include "data/SavedProgressTest.h"

namespace Quor::Tumbo::Testing {
namespace {

// Each of the six contents must yield the backup's 7 stars and leave the backup byte for byte as
// it was, even after a save. An ordinary save puts the progress of the previous file in the
// backup; here that previous file is the damaged one, so the step must not happen.
TEST_F(SavedProgress, ADamagedFileFallsBackToTheBackupAndNeverReplacesIt) {
    log.ExpectError("Error Loading Saved Data: ");
    log.ExpectError("A value could not be read and takes its default: DefaultProfile/DisplayedStars");
    log.ExpectError("Files.KeepAside");
    log.AllowQtWarning("DataPersistenceManager.Constructor.SaveDataNull");
    const QByteArray backup = R"({"DefaultProfile":{"DisplayedStars":7}})";
    // Written once, before the loop. Every later pass therefore also relies on the earlier saves
    // not having touched it.
    WriteFileSafely(BackupPath(), backup);

    // The contents fail at different depths: no bytes, a JSON null, text cut inside a member's
    // name, bytes that are no text, an array as the root, and a well-formed object whose star
    // count is text. The escape \x01 ends before "garbage" because g is no hex digit; a word that
    // starts with a to f would be drawn into it.
    for (const char* damaged : {"", "null", R"({"DefaultProfile":{"Displ)", "\xff\x01garbage", "[]",
                                R"({"DefaultProfile":{"DisplayedStars":"many"}})"}) {
        SCOPED_TRACE(damaged);
        StartWith(damaged);
        EXPECT_EQ(Saves().DisplayedStars(), 7);
        Saves().Save();
        EXPECT_EQ(ReadFile(BackupPath()), backup);
    }
}

// Every damaged file is tried twice, beside a sound backup and alone. The stars tell which source
// was used: 7 come from the backup, 0 from a fresh start.
TEST_F(SavedProgress, AHostileFileIsKeptAsideWholeAndTheBackupOrAFreshStartTakesItsPlace) {
    log.AllowError("Error Loading Saved Data: ");
    log.AllowError("A value could not be read and takes its default");
    log.AllowError("Files.KeepAside");
    log.ExpectError("it is kept as SaveData.json.damaged and the app goes on without it");
    const QByteArray sound = R"({"DefaultProfile":{"DisplayedStars":7,"ProfileName":"Ada"}})";
    std::vector<DamagedFile> files = DamagedJson(sound);
    files.push_back({"wrong types", R"({"DefaultProfile":{"DisplayedStars":"many","Sessions":{"a":1}}})"});
    // This one is well-formed JSON with a string where a string belongs, so only a check of the
    // id's content can refuse it.
    files.push_back({"a path for a project's id",
                     R"({"DefaultProfile":{"BlockyardProjects":[{"ProjectUUID":"../../../etc/passwd"}]}})"});

    for (const bool hasBackup : {true, false}) {
        for (const DamagedFile& file : files) {
            SCOPED_TRACE(qPrintable(file.kind + (hasBackup ? " beside a backup" : " alone")));
            // The restart comes before the files are laid out, and the first call of Saves() after
            // it does the loading. A call of Saves() between here and WriteTo would load the wrong
            // state.
            RestartRun();
            // The pattern also takes the backup and the copies kept aside. A SaveData.json.damaged
            // left from the previous file would push this one's copy to another name, and the
            // checks below would then compare the wrong file.
            for (const QString& name : QDir(QFileInfo(Path()).path()).entryList({"SaveData.json*"}))
                QFile::remove(QFileInfo(Path()).path() + '/' + name);
            if (hasBackup)
                WriteFileSafely(BackupPath(), sound);
            file.WriteTo(Path());

            EXPECT_EQ(Saves().DisplayedStars(), hasBackup ? 7 : 0);
            Saves().Save();
            // A damaged file may be longer than the bytes it lists: one with the single byte "0"
            // and a size of 300 * 1024 * 1024 has to be 314,572,800 bytes long when kept aside.
            // Where the listed bytes are longer than the size, their length counts.
            EXPECT_EQ(QFileInfo(Path() + ".damaged").size(), std::max(file.size, file.bytes.size()));
            QFile aside(Path() + ".damaged");
            ASSERT_TRUE(aside.open(QFile::ReadOnly));
            // Only the listed bytes are compared, so the long tail of a sparse file is never read
            // into memory.
            EXPECT_EQ(aside.read(file.bytes.size()), file.bytes);
            // Without a backup there must still be none after the save: the damaged file goes
            // aside and is not turned into a backup.
            EXPECT_EQ(TryReadFile(BackupPath()), hasBackup ? std::optional(sound) : std::nullopt);
            RestartRun();
            EXPECT_EQ(Saves().DisplayedStars(), hasBackup ? 7 : 0) << "what took its place is sound";
        }
    }
    // A second damaged file does not take the first one's place.
    WriteFileSafely(Path(), "{");
    // The last pass of the loop leaves its SaveData.json.damaged in the folder, which is why this
    // copy gets the ending -2. No sweep may be added in between.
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
        // The path of the member within the file. The checks below also derive from its ending
        // which value is expected to be lost.
        const char* named; ///< What the log names.
    };
    // The cases replace pieces of this text byte for byte, so its spacing and the order of its
    // members must match their "from" strings.
    const QByteArray sound = R"({"DefaultProfile":{"ProfileName":"Ada","DisplayedStars":7,"TotalSessions":3,)"
                             R"("HighScores":{"QuickTap0":12,"QuickTap1":15},"OnboardingStages":{"End":1}}})";
    // Each replacement leaves valid JSON, so the file parses and only one value is refused. 1e308
    // is still a finite double and 9223372036854775807 still fits 64 bits; both are too large for
    // their fields and must give the default 0, not a cut-down number.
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
        // Without this check a changed "sound" text would make the replacement do nothing, and the
        // case would test an intact file.
        ASSERT_TRUE(file.contains(from));
        file.replace(from, to);
        for (const QString& name : QDir(QFileInfo(Path()).path()).entryList({"SaveData.json*"}))
            QFile::remove(QFileInfo(Path()).path() + '/' + name);
        StartWith(file);
        const PlayerProfile& profile = Saves().Profile();
        // The expectation at the top matches only the common start of the message; this one ties
        // the message to the case's own path.
        EXPECT_TRUE(log.Mentions(QString("takes its default: ") + named));
        // The value that the case names takes its default, and its neighbours keep theirs. For
        // "DefaultProfile/DisplayedStars" that means Ada, 0 stars and 3 sessions.
        EXPECT_EQ(profile.ProfileName,
                  QString(named).endsWith("ProfileName") ? std::nullopt : std::optional<QString>("Ada"));
        EXPECT_EQ(Saves().DisplayedStars(), QString(named).endsWith("DisplayedStars") ? 0 : 7);
        EXPECT_EQ(profile.TotalSessions, QString(named).endsWith("TotalSessions") ? 0 : 3);
        // In the case of QuickTap1 as 15.5 the entry beside it survives, so the loss is counted
        // per entry and not per map. The End stage beside an unknown stage is checked in the same
        // way.
        EXPECT_EQ(profile.HighScores.value("QuickTap0"), 12);
        EXPECT_EQ(profile.OnboardingStages.value(OnboardingPhases::End), 1) << "the first run comes again";
        // The copy exists as soon as the file is loaded, before any save; the second check shows
        // that the save does not change it.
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
    // The ids are derived from the index, so they are distinct, valid and the same in every run. A
    // record takes 54 bytes and a comma, which makes about 16.5 MB in all.
    for (int index = 0; index < 300'000; ++index)
        projects += QByteArray(index ? "," : "") + R"({"ProjectUUID":")" +
                    QUuid::createUuidV5(QUuid(), QByteArray::number(index)).toString(QUuid::WithoutBraces).toLatin1() +
                    R"("})";
    const QByteArray large = R"({"DefaultProfile":{"DisplayedStars":3,"BlockyardProjects":[)" + projects + "]}}";
    // The file itself has to be within the limit for reading. Otherwise it would be refused for
    // its own size, and not for the size it would have once written back.
    ASSERT_LE(large.size(), kLargestDataFile);
    WriteFileSafely(BackupPath(), R"({"DefaultProfile":{"DisplayedStars":7}})");
    StartWith(large);
    EXPECT_EQ(Saves().DisplayedStars(), 7) << "the backup comes in its place";
    EXPECT_EQ(QFileInfo(Path() + ".damaged").size(), large.size());
    // 8 is neither the 3 of the large file nor the 7 of the backup, so after the restart it can
    // only come from this run's save.
    Saves().SetDisplayedStars(8);
    RestartRun();
    EXPECT_EQ(Saves().DisplayedStars(), 8) << "what the run changed is saved";
}

TEST_F(SavedProgress, ASaveThatCannotBeReadAtAllIsSaidToBeUnreadable) {
    log.AllowError("Error Loading Saved Data: ");
    log.AllowError("Files.KeepAside");
    struct Case {
        const char* kind;
        // Puts the obstacle in the place of a save that already exists, at the path it is given.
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
        // Each call saves: the first writes 1, and the second writes 2 and leaves 1 in the backup.
        // Reading 1 later thus proves that the backup was used.
        Saves().SetDisplayedStars(1);
        Saves().SetDisplayedStars(2);
        make(Path());
        RestartRun();
        EXPECT_EQ(Saves().DisplayedStars(), 1) << "the backup";
        EXPECT_TRUE(log.Mentions(QString("Error Loading Saved Data: ") + Path() + ": " + reason));
        // A file that could not be read was never compared with its digest, so the log must not
        // claim that it was changed.
        EXPECT_FALSE(log.Mentions("not what the app saved"));
        QDir(Path() + ".damaged").removeRecursively() || QFile::remove(Path() + ".damaged");
    }
}

// All three changes leave well-formed JSON with plausible values, so no parser can object; only
// the comparison with the digest of what was written gives them away.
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
        // The digest list still describes the text from before the change, and that mismatch is
        // what the next load has to notice.
        WriteFileSafely(Path(), changed);

        RestartRun();
        EXPECT_EQ(Saves().DisplayedStars(), 1) << "the backup is what the app wrote";
        // The 5 came with the first file and passed through both saves, so it must be in the
        // backup even when the case spoils that very key in the save.
        EXPECT_EQ(Saves().Profile().TotalGamesPlayed.value("KeepawayGame"), 5);
        EXPECT_EQ(ReadFile(Path() + ".damaged"), changed);
        QFile::remove(Path() + ".damaged");
    }
}

// The first list is no digest at all; the second has the right form, 64 hex digits, but matches no
// file. In both cases the save's own 2 stars must come back and not the backup's 1, unlike in the
// test above, where the backup still matches its digest.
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
    // A folder apart from the save's. The file in it is the target of the planted link and shows
    // whether a save writes through that link.
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + "/outside.txt";
    // Opening a pipe for reading waits until somebody writes to it, so a load that simply opened
    // the path would hang.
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
    // A reader that lets the last of two equal members win would find the expected name Ada here,
    // but no stars. The 7 stars checked below can therefore only come from the backup.
    const QByteArray twice = R"({"DefaultProfile":{"ProfileName":"Eve"},"DefaultProfile":{"ProfileName":"Ada"}})";
    struct Case {
        const char* kind;
        std::function<void()> plant;
        const char* logged; ///< What the log says of it.
    };
    // /dev/zero never reports an end, so a read up to the end would not return; the reader has to
    // look at the kind of file or stop at a bound.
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
             // With the digest list gone, no mismatch can give the file away. It has to be refused
             // for holding no progress.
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
        // QDir::System is needed to list pipes and broken links, which the plain filter passes
        // over.
        for (const QFileInfo& left : QDir(folder).entryInfoList({"SaveData.json*"}, QDir::AllEntries | QDir::System)) {
            // isDir() follows links. Without the second condition a link to a folder would have
            // its target's content removed instead of the link itself.
            if (left.isDir() && !left.isSymLink())
                QDir(left.filePath()).removeRecursively();
            else
                QFile::remove(left.filePath());
        }
        StartWith(R"({"DefaultProfile":{"ProfileName":"Ada","DisplayedStars":7}})");
        // Two saves put the same progress in both the save and its backup, so whichever of them
        // the case replaces, the other still holds Ada and 7.
        Saves().Save();
        Saves().Save();
        entry.plant();

        RestartRun();
        log.ExpectError(entry.logged);
        EXPECT_EQ(Saves().Profile().ProfileName, "Ada");
        EXPECT_EQ(Saves().DisplayedStars(), 7);
        // Two saves, so that the temporary files, the backup and the digest list are each needed
        // again after the obstacle was met.
        Saves().SetDisplayedStars(8);
        Saves().SetDisplayedStars(9);
        RestartRun();
        EXPECT_EQ(Saves().Profile().ProfileName, "Ada") << "the saving goes on";
        EXPECT_EQ(Saves().DisplayedStars(), 9);
        EXPECT_EQ(ReadFile(outside), "not the app's");
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
