#include "app/BootTest.h"
#include "app/startup/LocBootStrings.h"
#include "platform/phone/Phone.h"
#include "platform/scene/FrameLoop.h"
#include "support/engine/ShippedContent.h"

#include <QDirIterator>
#include <QLockFile>

#include <sys/wait.h>
#include <unistd.h>

namespace Quor::Tumbo::Testing {
namespace {

/// One copy of the app at a time in a data folder: the other one is played by a lock that this process holds.
class OneCopyTest : public BootTest {
protected:
    QString LockPath() const { return Folder() + "/tumbo.lock"; }

    /// Every entry with its size and time, which a copy that touched nothing leaves as they were.
    QStringList Listing() const {
        QStringList entries;
        QDirIterator all(Folder(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QFileInfo entry(all.next());
            entries << QString("%1 %2 %3")
                           .arg(entry.filePath())
                           .arg(entry.size())
                           .arg(entry.lastModified().toMSecsSinceEpoch());
        }
        entries.sort();
        return entries;
    }
};

TEST_F(OneCopyTest, ASecondCopySaysInEveryLanguageThatTumboIsOpenAndLeavesTheFolderAlone) {
    Boot();
    Quit();
    // As when both copies start at once on a new folder: none of the notice's pictures has been kept yet.
    ASSERT_TRUE(QDir(Folder() + "/cache/pictures").removeRecursively());
    QLockFile other(LockPath());
    ASSERT_TRUE(other.tryLock(0));
    const QStringList before = Listing();
    log.AllowQtWarning("Another copy of the app has");
    for (const QString& locale : kLocales) {
        SCOPED_TRACE(qPrintable(locale));
        options.locale = locale;
        Launch();
        WaitForText(LocBootStrings::GetBootString("boot.alreadyOpen", Phone::Instance().Device().language), 1);
        Screenshot("already-open-" + locale);
        ASSERT_TRUE(WaitUntil([] { return FrameLoop::RequestedExitCode().has_value(); }, 10));
        EXPECT_EQ(FrameLoop::RequestedExitCode(), EXIT_FAILURE);
        EXPECT_EQ(Listing(), before);
    }
}

TEST_F(OneCopyTest, ALockWhoseCopyHasDiedIsTakenOver) {
    // A process that took the lock and died without letting go of it.
    const pid_t child = fork();
    if (child == 0) {
        QLockFile dying(LockPath());
        _exit(dying.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(LockPath()));

    Boot();
}

} // namespace
} // namespace Quor::Tumbo::Testing
