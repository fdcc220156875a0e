/*
 * Exercises safe writing, bounded reading, and the preferences and settings built on files, mostly
 * with input or conditions that go wrong. Failures are injected by registering a WriteFault at the
 * runtime, which has to be removed before a write can succeed again. Damaged files, pipes and
 * links are planted in a test folder. The expected log lines are part of the checks: a test
 * declares the errors it provokes.
 */
#include "platform/files/Files.h"
#include "platform/files/FileRead.h"
#include "platform/files/Preferences.h"
#include "platform/files/Settings.h"
#include "support/platform/DamagedFiles.h"
#include "support/platform/PlatformTest.h"

#include <QDir>

#include <sys/stat.h>

namespace Quor::Tumbo::Testing {
namespace {

// Nothing here creates the folder "new", so a first write has to make it.
class FilesTest : public PlatformTest {
protected:
    const QString file = Folder() + "/new/save.json";
    const QString backup = file + ".bak";
};

TEST_F(FilesTest, ASafeWriteKeepsThePreviousContentsAsTheBackup) {
    WriteFileSafely(file, "first", backup);
    // The first write has no earlier contents to keep, so no backup appears.
    EXPECT_EQ(TryReadFile(backup), std::nullopt);
    WriteFileSafely(file, "second", backup);
    WriteFileSafely(file, "third");
    EXPECT_EQ(ReadFile(file), "third");
    // A write without a backup path replaces the file but leaves an existing backup alone, so it
    // still holds "first" and not "second".
    EXPECT_EQ(ReadFile(backup), "first");
}

TEST_F(FilesTest, AWriteKilledAtAnyStepLeavesWholeFilesAndTheNextOneWorks) {
    using enum WriteStep;
    // The fault can strike while the backup is written or while the file itself is, and at each of
    // four steps, which makes eight rounds.
    for (const QString& path : {backup, file}) {
        for (const WriteStep step : {CreateTemporary, WriteTemporary, FlushTemporary, Replace}) {
            // Two writes bring each round to the same state: "old" in the file and "older" in the
            // backup, whatever the round before left.
            WriteFileSafely(file, "older", backup);
            WriteFileSafely(file, "old", backup);

            Runtime::Service<WriteFault>() = {step, path, true};
            EXPECT_THROW(WriteFileSafely(file, "a longer, new text", backup), FileError);
            Runtime::Remove<WriteFault>();
            EXPECT_EQ(ReadFile(file), "old");
            // The backup is replaced before the file. A fault on the backup's path therefore
            // leaves "older", while a fault on the file's path comes when the backup already holds
            // "old".
            EXPECT_EQ(ReadFile(backup), path == backup ? "older" : "old");

            // Whatever the broken write left behind must not block the next one.
            WriteFileSafely(file, "new", backup);
            EXPECT_EQ(ReadFile(file), "new");
        }
    }
}

TEST_F(FilesTest, AFullDiskIsReportedAndLeavesNothingBehind) {
    WriteFileSafely(file, "old");
    Runtime::Service<WriteFault>() = {WriteStep::WriteTemporary, file, false};
    // The message has to carry the system's own text for ENOSPC, so that the cause is named.
    EXPECT_THAT([&] { WriteFileSafely(file, "new"); },
                ::testing::ThrowsMessage<FileError>(::testing::HasSubstr(qt_error_string(ENOSPC).toStdString())));
    Runtime::Remove<WriteFault>();
    EXPECT_EQ(ReadFile(file), "old");
    // QDir::System also lists special files and broken links, so a leftover temporary file of such
    // a kind would be noticed too.
    EXPECT_EQ(QDir(Folder() + "/new").entryList(QDir::Files | QDir::System), QStringList{"save.json"});
}

TEST_F(FilesTest, OnlyPlainFilesOfTheirBoundAreReadAndNothingIsReadWhole) {
    log.AllowError("Files.KeepAside");
    QDir().mkpath(Folder() + "/new");
    const QString pipe = Folder() + "/new/pipe";
    // Opening a pipe to read normally blocks until someone writes to it, so a reader that did not
    // check the kind of file first would hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    const QString zeros = Folder() + "/new/zeros";
    // /dev/zero never comes to an end, and the link shows that the kind of the target counts, not
    // that of the link.
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));
    const QString sparse = Folder() + "/new/sparse";
    // One byte of text with a size of 1.5 GiB, 24 times the bound of 64 MiB.
    DamagedFile{"sparse", "{", 3LL * 512 * 1024 * 1024}.WriteTo(sparse);
    struct Case {
        QString path;
        const char* message;
    };
    for (const auto& [path, message] :
         {Case{pipe, "It is no plain file"}, Case{zeros, "It is no plain file"},
          Case{Folder() + "/new", "It is no plain file"}, Case{sparse, "The file is larger than 64 MiB"}}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THAT([&] { ReadDataFile(path); }, ::testing::ThrowsMessage<FileError>(::testing::HasSubstr(message)));
        // The Try form turns the same refusals into an empty result instead of an exception.
        EXPECT_EQ(TryReadDataFile(path), std::nullopt);
        // The size bound is checked for ReadDataFile only; for ReadFile the test asks about the
        // kind of file.
        if (path != sparse) {
            EXPECT_THAT([&] { ReadFile(path); }, ::testing::ThrowsMessage<FileError>(::testing::HasSubstr(message)));
        }
    }
    WriteFileSafely(file, "sound");
    EXPECT_EQ(ReadDataFile(file), "sound");
}

TEST_F(FilesTest, WhatStandsInTheWayOfAWriteIsMovedAsideAndNothingIsWrittenThroughALink) {
    log.ExpectError("it is kept as save.json");
    const QString outside = Folder() + "/outside.txt";
    // Its contents would change if a write followed the planted link, which is why they are read
    // again in each round.
    WriteFileSafely(outside, "not the app's");
    struct Case {
        const char* kind;
        std::function<void()> plant;
        QString aside;
    };
    // The name set aside tells which place was blocked: save.json.damaged for the file,
    // save.json.tmp.damaged for the temporary one.
    const Case cases[] = {
        {"a folder in the file's place", [&] { QDir().mkpath(file + "/inner"); }, file + ".damaged"},
        {"a folder in the temporary file's place", [&] { QDir().mkpath(file + ".tmp"); }, file + ".tmp.damaged"},
        {"a pipe as the temporary file", [&] { ::mkfifo(QFile::encodeName(file + ".tmp"), 0600); },
         file + ".tmp.damaged"},
        {"a link out as the temporary file", [&] { QFile::link(outside, file + ".tmp"); }, file + ".tmp.damaged"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.kind);
        // A clean folder for each case, so that nothing set aside earlier can satisfy the check
        // below.
        QDir(Folder() + "/new").removeRecursively();
        QDir().mkpath(Folder() + "/new");
        entry.plant();
        WriteFileSafely(file, "saved");
        // The second write shows that the place stays usable after the obstacle was moved.
        WriteFileSafely(file, "saved again");
        EXPECT_EQ(ReadFile(file), "saved again");
        // exists() follows a link to its target, so isSymLink() is asked as well to count the link
        // itself.
        EXPECT_TRUE(QFileInfo(entry.aside).exists() || QFileInfo(entry.aside).isSymLink());
        EXPECT_EQ(ReadFile(outside), "not the app's");
    }
    EXPECT_TRUE(LiesInFolder(file, Folder() + "/new"));
    // A path need not exist yet to lie in the folder.
    EXPECT_TRUE(LiesInFolder(Folder() + "/new/not/yet/made.txt", Folder() + "/new"));
    // Each of the names below starts inside the folder and leads out of it: by a link to a file,
    // by a link to nothing, through a linked parent folder, or by two dots.
    QFile::link(outside, Folder() + "/new/out.txt");
    QFile::link(Folder() + "/nowhere", Folder() + "/new/dangling.txt");
    QFile::link(Folder(), Folder() + "/new/up");
    for (const char* name : {"out.txt", "dangling.txt", "up/x.txt", "../x.txt"})
        EXPECT_FALSE(LiesInFolder(Folder() + "/new/" + name, Folder() + "/new")) << name;
}

TEST_F(FilesTest, ANewFilesNameFitsTheFileSystemAndTakesNoOthers) {
    const QString folder = Folder() + "/exports";
    struct Case {
        QString stem;
        QString name;
    };
    const QString laugh = QString::fromUtf8("😀");
    const QString accented = QString::fromUtf8("e\u0301"); // a letter and its accent make one character
    // The limit counts bytes, not characters. 241 letters and the 10 of ".blockyard" make 251,
    // which leaves 4 for ".tmp". An emoji takes 4 bytes, so 60 fit (240) and 61 do not (244). In
    // the last case the accented letter goes as a whole, because cutting just the accent would
    // leave another character.
    for (const auto& [stem, name] :
         {Case{"Dance", "Dance.blockyard"}, Case{QString(300, 'a'), QString(241, 'a') + ".blockyard"},
          Case{laugh.repeated(100), laugh.repeated(60) + ".blockyard"},
          Case{QString(240, 'a') + accented, QString(240, 'a') + ".blockyard"}}) {
        SCOPED_TRACE(stem.left(20).toStdString());
        QDir(folder).removeRecursively();
        const QString path = NewFilePath(folder, stem, ".blockyard");
        EXPECT_EQ(QFileInfo(path).fileName(), name);
        WriteFileSafely(path, "first");
        // The first path is taken only once a file has been written there, so asking again now has
        // to give another name.
        const QString next = NewFilePath(folder, stem, ".blockyard");
        EXPECT_NE(next, path);
        EXPECT_TRUE(QFileInfo(next).fileName().endsWith(" 2.blockyard"));
        // The 4 bytes are for the ".tmp" that a write adds to the name; the added " 2" must not
        // use them up.
        EXPECT_LE(QFileInfo(next).fileName().toUtf8().size() + 4, kLongestFileName);
        WriteFileSafely(next, "second");
        EXPECT_EQ(ReadFile(path), "first");
    }
}

TEST_F(FilesTest, AReadCompletesInTheNextFrame) {
    WriteFileSafely(file, "text");
    const FileRead found(file);
    const FileRead missing(backup);
    // Even a short file is not ready at once; callers can count on the result coming with a later
    // frame.
    EXPECT_FALSE(found.IsDone());
    Step();
    EXPECT_TRUE(found.IsDone() && missing.IsDone());
    EXPECT_EQ(found.Bytes(), "text");
    EXPECT_EQ(found.Error(), "");
    // A missing file completes like any other and reports through Error() instead of throwing.
    EXPECT_NE(missing.Error(), "");
}

TEST_F(FilesTest, PreferencesLastAndKeepTheirTypes) {
    {
        // No Save is called: leaving the scope has to write the values before the second object
        // reads them.
        Preferences preferences(Folder());
        preferences.SetInt("count", -3);
        preferences.SetFloat("volume", 1);
        preferences.SetString("theme", "dark");
        preferences.SetInt("gone", 1);
        preferences.DeleteKey("gone");
    }
    const Preferences preferences(Folder());
    EXPECT_EQ(preferences.GetInt("count"), -3);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    EXPECT_EQ(preferences.GetString("theme"), "dark");
    EXPECT_EQ(preferences.GetInt("gone", 7), 7);
    // Types are not converted: a float asked for as an integer gives the default, and so does an
    // integer asked for as a string.
    EXPECT_EQ(preferences.GetInt("volume", 7), 7);
    EXPECT_EQ(preferences.GetString("count", "none"), "none");
}

TEST_F(FilesTest, PreferencesSurviveADamagedFileAndAFailedSave) {
    WriteFileSafely(Folder() + "/preferences.json", R"({"count":)");
    log.ExpectError("Preferences.Load");
    log.ExpectError("Files.KeepAside");
    Preferences preferences(Folder());
    preferences.SetInt("count", 1);

    Runtime::Service<WriteFault>() = {WriteStep::WriteTemporary};
    log.ExpectError("Preferences.Save");
    // The failed save is logged, not thrown, and the change stays pending, so the next Save writes
    // it.
    preferences.Save();
    Runtime::Remove<WriteFault>();
    preferences.Save();
    EXPECT_EQ(Preferences(Folder()).GetInt("count"), 1);
}

TEST_F(FilesTest, SettingsComeFromTheDataFolderAndAreNeverLogged) {
    // A missing file is normal and logs no error; the fields keep their defaults.
    EXPECT_EQ(Settings::Load(Folder()).mailingListToken, "");

    WriteFileSafely(Folder() + "/settings.json", R"({"mailingListToken":"abc123"})");
    EXPECT_EQ(Settings::Load(Folder()).mailingListToken, "abc123");

    // The closing quote and brace are missing, so parsing fails right behind the token. The error
    // must not quote the text around that place.
    WriteFileSafely(Folder() + "/settings.json", R"({"mailingListToken":"abc123)");
    log.ExpectError("Settings.Load");
    EXPECT_EQ(Settings::Load(Folder()).mailingListToken, "");
    EXPECT_FALSE(log.Mentions("abc123"));
}

TEST_F(FilesTest, HostilePreferencesAreKeptAsideWholeAndCountAsEmpty) {
    log.ExpectError("Preferences.Load");
    log.ExpectError("it is kept as preferences.json.damaged and the app goes on without it");
    const QString path = Folder() + "/preferences.json";
    std::vector<DamagedFile> files = DamagedJson(R"({"count":3,"name":"Ada"})");
    files.push_back({"wrong types", R"([{"count":3}])"});
    files.push_back({"a key twice", R"({"count":3,"name":"Ada","count":4})"}); // as the save holds it damaged
    for (const DamagedFile& file : files) {
        SCOPED_TRACE(qPrintable(file.kind));
        file.WriteTo(path);
        {
            Preferences preferences(Folder());
            EXPECT_FALSE(preferences.HasKey("count"));
            // The new value is saved at the end of the scope, which shows that the damaged file no
            // longer stands in the way.
            preferences.SetInt("count", 1);
        }
        EXPECT_EQ(Preferences(Folder()).GetInt("count"), 1);
        // A file may be longer than the bytes it lists, so the larger number is its size on disk;
        // the copy set aside must not be shortened.
        EXPECT_EQ(QFileInfo(path + ".damaged").size(), std::max(file.size, file.bytes.size()));
        // Removed so that the next kind of damage has to produce its own copy.
        QFile::remove(path + ".damaged");
    }
    // A value of another type is no damage: it reads as the default, and the file stays.
    WriteFileSafely(path, R"({"count":"<b>many</b>","volume":[1]})");
    EXPECT_EQ(Preferences(Folder()).GetInt("count", 5), 5);
    EXPECT_EQ(Preferences(Folder()).GetFloat("volume", 0.5f), 0.5f);
    EXPECT_FALSE(QFile::exists(path + ".damaged"));
}

TEST_F(FilesTest, HostileSettingsCountAsMissingAndOnlyWebAddressesAreTaken) {
    log.ExpectError("settings.json is damaged and the app goes on without it");
    const QString path = Folder() + "/settings.json";
    std::vector<DamagedFile> files = DamagedJson(R"({"shopUrl":"https://shop.example","mailingListToken":"abc123"})");
    files.push_back({"wrong types", R"({"shopUrl":["https://shop.example"],"debugMenu":"yes"})"});
    for (const DamagedFile& file : files) {
        SCOPED_TRACE(qPrintable(file.kind));
        file.WriteTo(path);
        // Unlike preferences, damaged settings are not moved aside: the file keeps its name and
        // size.
        const Settings settings = Settings::Load(Folder());
        EXPECT_EQ(settings.shopUrl, "");
        EXPECT_FALSE(settings.debugMenu);
        EXPECT_EQ(QFileInfo(path).size(), std::max(file.size, file.bytes.size())) << "it is left for its author";
    }

    log.ExpectError("is not a web address and is left out");
    log.ExpectError("internetCheckHost is not a host name");
    // Values are judged one by one: the file: and javascript: addresses and the host with markup
    // are dropped, while the https address with its query survives beside them.
    WriteFileSafely(path, R"json({"shopUrl":"file:///etc/passwd","storeLinkBase":"javascript:alert(1)",
        "subscriptionEndpoint":"https://news.example/a?b=1","internetCheckHost":"<b>www.example.com</b>"})json");
    const Settings settings = Settings::Load(Folder());
    EXPECT_EQ(settings.shopUrl, "");
    EXPECT_EQ(settings.storeLinkBase, "");
    EXPECT_EQ(settings.subscriptionEndpoint, "https://news.example/a?b=1");
    EXPECT_EQ(settings.internetCheckHost, "");
    // The log names the rejected setting without repeating its value.
    EXPECT_FALSE(log.Mentions("passwd"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
