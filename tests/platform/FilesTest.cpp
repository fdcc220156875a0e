#include "platform/files/Files.h"
#include "platform/files/FileRead.h"
#include "platform/files/Preferences.h"
#include "platform/files/Settings.h"
#include "support/platform/PlatformTest.h"

#include <QDir>

namespace Quor::Tumbo::Testing {
namespace {

class FilesTest : public PlatformTest {
protected:
    const QString file = Folder() + "/new/save.json";
    const QString backup = file + ".bak";
};

TEST_F(FilesTest, ASafeWriteKeepsThePreviousContentsAsTheBackup) {
    WriteFileSafely(file, "first", backup);
    EXPECT_EQ(TryReadFile(backup), std::nullopt);
    WriteFileSafely(file, "second", backup);
    WriteFileSafely(file, "third");
    EXPECT_EQ(ReadFile(file), "third");
    EXPECT_EQ(ReadFile(backup), "first");
}

TEST_F(FilesTest, AWriteKilledAtAnyStepLeavesWholeFilesAndTheNextOneWorks) {
    using enum WriteStep;
    for (const QString& path : {backup, file}) {
        for (const WriteStep step : {CreateTemporary, WriteTemporary, FlushTemporary, Replace}) {
            WriteFileSafely(file, "older", backup);
            WriteFileSafely(file, "old", backup);

            Runtime::Service<WriteFault>() = {step, path, true};
            EXPECT_THROW(WriteFileSafely(file, "a longer, new text", backup), FileError);
            Runtime::Remove<WriteFault>();
            EXPECT_EQ(ReadFile(file), "old");
            EXPECT_EQ(ReadFile(backup), path == backup ? "older" : "old");

            WriteFileSafely(file, "new", backup);
            EXPECT_EQ(ReadFile(file), "new");
        }
    }
}

TEST_F(FilesTest, AFullDiskIsReportedAndLeavesNothingBehind) {
    WriteFileSafely(file, "old");
    ASSERT_TRUE(QFile::link("/dev/full", file + ".tmp"));
    EXPECT_THROW(WriteFileSafely(file, "new"), FileError);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(QDir(Folder() + "/new").entryList(QDir::Files | QDir::System), QStringList{"save.json"});
}

TEST_F(FilesTest, AReadCompletesInTheNextFrame) {
    WriteFileSafely(file, "text");
    const FileRead found(file);
    const FileRead missing(backup);
    EXPECT_FALSE(found.IsDone());
    Step();
    EXPECT_TRUE(found.IsDone() && missing.IsDone());
    EXPECT_EQ(found.Bytes(), "text");
    EXPECT_EQ(found.Error(), "");
    EXPECT_NE(missing.Error(), "");
}

TEST_F(FilesTest, PreferencesLastAndKeepTheirTypes) {
    {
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
    EXPECT_EQ(preferences.GetInt("volume", 7), 7);
    EXPECT_EQ(preferences.GetString("count", "none"), "none");
}

TEST_F(FilesTest, PreferencesSurviveADamagedFileAndAFailedSave) {
    WriteFileSafely(Folder() + "/preferences.json", R"({"count":)");
    log.ExpectError("Preferences.Load");
    Preferences preferences(Folder());
    preferences.SetInt("count", 1);

    Runtime::Service<WriteFault>() = {WriteStep::WriteTemporary};
    log.ExpectError("Preferences.Save");
    preferences.Save();
    Runtime::Remove<WriteFault>();
    preferences.Save();
    EXPECT_EQ(Preferences(Folder()).GetInt("count"), 1);
}

TEST_F(FilesTest, SettingsComeFromTheDataFolderAndAreNeverLogged) {
    EXPECT_EQ(Settings::Load(Folder()).mailingListToken, "");

    WriteFileSafely(Folder() + "/settings.json", R"({"mailingListToken":"abc123"})");
    EXPECT_EQ(Settings::Load(Folder()).mailingListToken, "abc123");

    WriteFileSafely(Folder() + "/settings.json", R"({"mailingListToken":"abc123)");
    log.ExpectError("Settings.Load");
    EXPECT_EQ(Settings::Load(Folder()).mailingListToken, "");
    EXPECT_FALSE(log.Mentions("abc123"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
