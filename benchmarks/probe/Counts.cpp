// What the app holds: its live objects by class, the pictures of its windows by item, and the screens that games have
// asked for; and the settling that lets go of what only waits to be collected, before a count.

#include "Probe.h"

#include "data/save/DataPersistenceManager.h"
#include "games/framework/GameBase.h"
#include "games/framework/IChallengeHost.h"
#include "games/screen/SharedMinigameScreen.h"
#include "platform/core/Runtime.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <private/qhooks_p.h>
#include <private/qquickitem_p.h>

#include <malloc.h>
#include <mutex>
#include <set>
#include <unordered_set>

namespace Quor::Tumbo::Testing {

namespace {

/// Every QObject that lives, of any thread.
struct LiveObjects {
    std::mutex mutex;
    std::unordered_set<QObject*> objects;
};
LiveObjects* liveObjects = new LiveObjects; // never deleted: objects end after static destructors have run

/// The app's opener of game screens, which counts the screens that games have asked for and not yet let go.
class CountingOpener : public IGameScreenOpener {
public:
    void Open(std::shared_ptr<const ChallengeData> challenge, Callback<void(IGameScreen*)> opened) override {
        ++open;
        _opener.Open(std::move(challenge), std::move(opened));
    }
    void Release() override {
        --open;
        _opener.Release();
    }

    static inline int open = 0;

private:
    SharedMinigameScreenOpener _opener;
};

} // namespace

GameBase* RunningGame() {
    const IChallengeHost* hub = IChallengeHost::Find();
    return hub ? hub->GetChallengeInstance() : nullptr;
}

bool HasGameScreen() {
    return CountingOpener::open > 0;
}

void WatchGameScreens() {
    Runtime::Install<IGameScreenOpener>(std::make_shared<CountingOpener>());
}

void KeepPictureOfFailure() {
    const QString picture = QDir::temp().filePath("probe-failure.png");
    PhoneScreen::Get().Window()->grabWindow().save(picture);
    std::fprintf(stderr, "The screen is in %s\n", qPrintable(picture));
}

void CountObjects() {
    qtHookData[QHooks::AddQObject] = quintptr(+[](QObject* object) {
        const std::scoped_lock lock(liveObjects->mutex);
        liveObjects->objects.insert(object);
    });
    qtHookData[QHooks::RemoveQObject] = quintptr(+[](QObject* object) {
        const std::scoped_lock lock(liveObjects->mutex);
        liveObjects->objects.erase(object);
    });
}

std::map<std::string, long> LiveObjectsByClass() {
    const std::scoped_lock lock(liveObjects->mutex);
    std::map<std::string, long> counts;
    for (const QObject* object : liveObjects->objects)
        ++counts[object->metaObject()->className()];
    return counts;
}

long CompareCounts(std::map<std::string, long> before, const std::map<std::string, long>& after) {
    for (const auto& [name, count] : after)
        before[name] -= count;
    long changes = 0;
    for (const auto& [name, lost] : before) {
        if (lost != 0)
            std::fprintf(stderr, "live %s: %+ld\n", name.c_str(), -lost);
        changes += std::abs(lost);
    }
    return changes;
}

namespace {

/// The item's place among its parents, by their classes and object names, which stay the same from one opening of a
/// screen to the next.
std::string PlaceOf(const QQuickItem* item) {
    std::string place;
    for (const QQuickItem* each = item; each; each = each->parentItem()) {
        std::string name = each->metaObject()->className();
        if (!each->objectName().isEmpty())
            name += "(" + each->objectName().toStdString() + ")";
        place = place.empty() ? name : name + " / " + place;
    }
    return place;
}

void CountPictures(const QQuickItem* item, std::map<std::string, long>& counts) {
    // An image's pictures are the textures of the image nodes under its own node.
    std::vector<const QSGNode*> nodes{QQuickItemPrivate::get(item)->paintNode};
    std::unordered_set<const QSGTexture*> textures;
    while (!nodes.empty()) {
        const QSGNode* node = nodes.back();
        nodes.pop_back();
        if (!node)
            continue;
        if (const auto* image = dynamic_cast<const QSGImageNode*>(node); image && image->texture())
            textures.insert(image->texture());
        for (const QSGNode* child = node->firstChild(); child; child = child->nextSibling())
            nodes.push_back(child);
    }
    if (!textures.empty())
        counts[PlaceOf(item)] += long(textures.size());
    for (const QQuickItem* child : item->childItems())
        CountPictures(child, counts);
}

/// Until each window that is shown has drawn a frame asked of it now.
void DrawWhole() {
    std::set<const QQuickWindow*> drawing;
    const QObject watcher;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick || !quick->isExposed())
            continue;
        drawing.insert(quick);
        QObject::connect(quick, &QQuickWindow::frameSwapped, &watcher, [&drawing, quick] { drawing.erase(quick); });
        quick->update();
    }
    for (const double end = Time::RealTime() + kPatienceSeconds; !drawing.empty();) {
        if (Time::RealTime() > end)
            throw std::runtime_error("Waited in vain for the windows to draw");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

std::map<std::string, long> PicturesByItem() {
    std::map<std::string, long> counts;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (const auto* quick = qobject_cast<QQuickWindow*>(window))
            CountPictures(quick->contentItem(), counts);
    }
    return counts;
}

void TellPictures(std::map<std::string, long> before, const std::map<std::string, long>& after) {
    for (const auto& [place, count] : after)
        before[place] -= count;
    for (const auto& [place, lost] : before) {
        if (lost != 0)
            std::fprintf(stderr, "pictures of %s: %+ld\n", place.c_str(), -lost);
    }
}

// JavaScript garbage holds QML contexts, and the idle threads of the pool with which Qt's rasteriser fills large areas
// hold memory. What was freed stays in the allocator's heaps until it trims them, at moments of its own: megabytes
// either way, which are no memory of the app's.
//
// The renderer keeps the textures of pictures that the pixmap cache holds for a while after their images have gone, and
// lets them go at moments of its own: the windows let go of what they hold, and a few frames delete it. Each window then
// draws itself whole once, so that what it shows has its textures again at every count, whether or not anything moved.
// The frames are stepped faster than a window draws, so what changed in the last of them, such as the pictures of a card
// that the hub has just made, would otherwise reach the renderer in one count and not in another.
void Settle() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            quick->releaseResources();
    }
    for (int frame = 0; frame < 5; ++frame) {
        FrameLoop::Step();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DrawWhole();
    Template::Engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThreadPool::globalInstance()->waitForDone();
    // A save in the background holds its files while it writes, on a thread of its own; one asked for in the frames
    // above begins there.
    DataPersistenceManager::Instance().Flush();
    malloc_trim(0);
}

} // namespace Quor::Tumbo::Testing
