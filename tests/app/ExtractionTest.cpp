/*
 * Boots the app over a private copy of its shipped files and checks what it extracts into the
 * tumbo folder, or which message stops it. The tests alter the shipped or the extracted side
 * between starts. A start copies anew when the two hash files differ, so the tests change or
 * remove the extracted one to force a copy.
 */
#include "app/BootTest.h"
#include "platform/files/Files.h"
#include "ui/text/TextLabel.h"

namespace Quor::Tumbo::Testing {
namespace {

const QString kHash = "tumbo_resources/allAssetHash.txt";

class ExtractionTest : public BootTest {
protected:
    // Keeps the lines that hold a dot, so an empty one after the last line break is left out.
    QStringList ListedFiles() const { return QString(ReadFile(Shipped("resources.txt"))).split('\n').filter("."); }

    void ExpectCompleteCopy() const {
        for (const QString& file : ListedFiles())
            EXPECT_EQ(TryReadFile(Extracted(file)), ReadFile(Shipped(file))) << qPrintable(file);
    }

    void ExpectBootToStopWith(const QString& message) {
        log.AllowQtWarning("");
        Launch();
        WaitForText(message);
        // Gives a boot that went on behind its message the time to connect, which the last check
        // would catch.
        Wait(3);
        EXPECT_EQ(Screen::Labels().at(0)->GetColor(), Color::Red());
        EXPECT_FALSE(EngineLink::Instance().IsConnectedToEngine());
    }
};

TEST_F(ExtractionTest, CopiesOnlyWhenTheHashDiffers) {
    Boot();
    ExpectCompleteCopy();

    // This file marks the folder: it outlives a start that copies nothing, and is gone once the
    // folder is made anew.
    WriteDataFile("tumbo/stray.txt", "left over");
    Boot();
    EXPECT_TRUE(QFile::exists(Extracted("stray.txt")));

    WriteDataFile("tumbo/" + kHash, ReadFile(Shipped(kHash)) + ' ');
    Boot();
    EXPECT_FALSE(QFile::exists(Extracted("stray.txt")));
    ExpectCompleteCopy();
}

TEST_F(ExtractionTest, TheHashComesLastSoAKilledStartRecovers) {
    Launch();
    WaitFor("half of the files", [] { return Progress() > 0.3f; });
    EXPECT_FALSE(QFile::exists(Extracted(kHash)));

    Launch();
    // The files are compared as soon as the hash appears, so one written after it would fail the
    // check.
    WaitFor("the hash", [&] { return QFile::exists(Extracted(kHash)); });
    ExpectCompleteCopy();
}

TEST_F(ExtractionTest, AMissingFileStopsTheBootAndTheNextOneExtractsAgain) {
    ASSERT_TRUE(QFile::remove(Shipped(ListedFiles().first())));
    ExpectBootToStopWith("missing some of its files");
    Screenshot("boot-file-missing");

    RestoreShipped();
    Boot();
    ExpectCompleteCopy();
}

TEST_F(ExtractionTest, AFullDiskIsExplainedInEveryLanguage) {
    log.AllowQtWarning("file extract retry failed!");
    for (const QString& locale : kLocales) {
        options.locale = locale;
        Launch();
        Runtime::Install(std::make_shared<WriteFault>(WriteStep::WriteTemporary));
        Wait(3);
        WaitForText(StartupManager::GetBootString("boot.errorDiskFull"));
        Screenshot("boot-disk-full-" + locale);
    }
}

TEST_F(ExtractionTest, ReadErrorsHaveTheirNumbers) {
    // A file in the folder's place is no copy of the app's: it is kept aside, whole, and the copy takes its place.
    log.ExpectError("tumbo could not be read (it is no folder); it is kept as tumbo.damaged");
    log.ExpectQtWarning("tumbo could not be read (it is no folder); it is kept as tumbo.damaged");
    WriteDataFile("tumbo", "a file in the folder's place");
    Boot();
    ExpectCompleteCopy();
    EXPECT_EQ(ReadFile(Folder() + "/tumbo.damaged"), "a file in the folder's place");
    Quit();

    // The last boot left a matching hash, with which the next start would have no reason to copy.
    ASSERT_TRUE(QDir(Folder() + "/tumbo").removeRecursively());
    WriteDataFile("shipped/resources.txt", "");
    ExpectBootToStopWith("could not read files. Error: 3");

    WriteDataFile("tumbo/" + kHash, "old");
    // The shipped resources.txt is still empty here, so error 0 instead of 3 shows that the
    // missing hash is met first.
    ASSERT_TRUE(QFile::remove(Shipped(kHash)));
    ExpectBootToStopWith("could not read files. Error: 0");
}

} // namespace
} // namespace Quor::Tumbo::Testing
