#include "app/BootTest.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace Quor::Tumbo::Testing {
namespace {

/// What is no plain file where the app or the stand-in opens one, or no folder where they keep one, neither holds a
/// start nor stops it: it is moved aside, or passed over in the cache, and the start goes on.
class StrangePlaces : public BootTest {
protected:
    /// The first picture kept in a folder of the cache, which an earlier start painted.
    QString FirstKept(const QString& folder) const {
        const QStringList kept = QDir(Folder() + '/' + folder).entryList(QDir::Files, QDir::Name);
        return kept.isEmpty() ? QString() : folder + '/' + kept.front();
    }
};

void PlantPipe(const QString& path) {
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0) << qPrintable(path);
}
void PlantFolder(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path + "/inner"));
}
void PlantLinkToNothing(const QString& path) {
    ASSERT_TRUE(QFile::link(path + ".nowhere", path));
}
void PlantPlainFile(const QString& path) {
    QDir(path).removeRecursively();
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write("not a folder") > 0);
}

TEST_F(StrangePlaces, NothingInThePlaceOfTheAppsFilesOrFoldersHoldsOrStopsAStart) {
    log.AllowError("Files.KeepAside");
    log.AllowQtWarning("");
    struct Case {
        const char* path; ///< In the data folder; a folder of the cache stands for the first picture kept there.
        void (*plant)(const QString& path);
        const char* kind;
        bool isKeptAside = true;
    };
    const Case cases[] = {
        {"tumbo.lock", PlantPipe, "a pipe"},
        {"tumbo.lock", PlantFolder, "a folder"},
        {"tumbo.lock", PlantLinkToNothing, "a link to nothing"},
        {"standin/engine.log", PlantPipe, "a pipe"},
        {"standin", PlantPlainFile, "a plain file"},
        {"tumbo", PlantPlainFile, "a plain file"},
        {"cache/pictures", PlantPipe, "a pipe", false},
        {"cache/pictures/facts", PlantPipe, "a pipe", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(qPrintable(QString("%1 as %2").arg(each.path, each.kind)));
        Boot();
        Quit();
        const QString path = QString(each.path).startsWith("cache/") ? FirstKept(each.path) : each.path;
        ASSERT_FALSE(path.isEmpty()) << "no picture is kept";
        each.plant(Folder() + '/' + path);
        Boot();
        if (each.isKeptAside) {
            EXPECT_TRUE(QFileInfo::exists(Folder() + '/' + path + ".damaged")) << "it is not kept aside";
        }
        Quit();
        for (const QString& aside : QDir(Folder() + '/' + QFileInfo(path).path()).entryList({"*.damaged"}))
            ASSERT_TRUE(QFile::remove(Folder() + '/' + QFileInfo(path).path() + '/' + aside) ||
                        QDir(Folder() + '/' + QFileInfo(path).path() + '/' + aside).removeRecursively());
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
