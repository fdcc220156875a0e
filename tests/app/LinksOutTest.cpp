#include "app/host/Options.h"
#include "platform/files/Files.h"
#include "support/app/Journey.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace Quor::Tumbo::Testing {
namespace {

/// A place in the data folder that the app or the robot's stand-in writes, made a link to somewhere outside.
struct LinkedPlace {
    const char* path;
    bool isFolder;
};

// clang-format off
const LinkedPlace kWrittenPlaces[] = {
    {"SaveData.json", false}, {"SaveData.json.bak", false}, {"SaveData.json.sha256", false},
    {"SaveData.json.tmp", false}, {"preferences.json", false}, {"tumbo.lock", false},
    {"tumbo", true}, {"tumbo/tumbo_resources", true}, {"tumbo.new", true}, {"tumbo.old", true},
    {"BlockyardUserProjects", true},
    {"standin", true}, {"standin/engine.log", false}, {"standin/state.json", false}, {"standin/state.json.tmp", false},
    {"cache", true}, {"cache/pictures", true}, {"cache/pictures/facts", true}, {"cache/Temp", true},
    {"cache/Temp/ISkinnableMeta", true},
};
// clang-format on

class LinksOut : public Journey {
protected:
    /// What lies outside, each file with what it holds: an old copy of the resources and a child's own file.
    static QStringList Contents(const QString& folder) {
        QStringList contents;
        QDirIterator all(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString path = all.next();
            contents << path + ' ' + QString::fromUtf8(TryReadFile(path).value_or("(folder)"));
        }
        contents.sort();
        return contents;
    }

    void Plant(const LinkedPlace& place, const QString& outside) {
        const QString path = Folder() + '/' + place.path;
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(QFile::link(place.isFolder ? outside : outside + "/precious.txt", path));
    }

    /// Starts the app, and lets it connect and show the hub when it starts at all.
    void StartAndPlay(const LinkedPlace& place) {
        try {
            Launch();
        } catch (const StartError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(std::string(place.path) + " is a link that leads out"));
            return;
        }
        WaitFor("the main scene", IsMainSceneOpen);
        if (Screen::WhyUntappable("connect_button").isEmpty()) {
            Tap("connect_button");
            Wait(5);
        }
        Quit();
    }
};

TEST_F(LinksOut, NothingOutsideTheDataFolderIsWrittenOrRemovedThroughALink) {
    log.AllowError("");
    log.AllowQtWarning("");
    BeReturningUser();
    for (const LinkedPlace& place : kWrittenPlaces) {
        SCOPED_TRACE(place.path);
        QTemporaryDir outside;
        WriteFileSafely(outside.filePath("precious.txt"), "a child's own");
        WriteFileSafely(outside.filePath("tumbo_resources/allAssetHash.txt"), "an old copy");
        const QStringList before = Contents(outside.path());
        Plant(place, outside.path());

        StartAndPlay(place);
        EXPECT_EQ(Contents(outside.path()), before);
        if (QFileInfo(Folder() + '/' + place.path).isSymLink())
            QFile::remove(Folder() + '/' + place.path);
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
