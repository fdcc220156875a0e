// The app as the program runs it, driven and measured from inside.
// usage: tumbo_probe launch|hub|drag|screens|blocks|cycles|plays DATA_FOLDER
// TUMBO_PROBE_SCREENS=REGEX opens only the screens whose names match, and TUMBO_PROBE_GAMES=REGEX plays only the games
// whose ids match, TUMBO_PROBE_PLAYS=N plays each N times after the fifth, for a profiler to look at.

#include "Probe.h"

#include "app/host/AppRun.h"
#include "app/host/Desktop.h"
#include "app/startup/StartupManager.h"
#include "blocks/webview/QuickWebView.h"
#include "data/save/DataPersistenceManager.h"
#include "devtools/menu/DebugMenuManager.h"
#include "games/framework/GameBase.h"
#include "games/framework/IChallengeHost.h"
#include "games/screen/SharedMinigameScreen.h"
#include "hub/settings/TabPanel.h"
#include "hub/whatsnew/BaseWhatsNewModal.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/shared/NeedsEnums.h"
#include "messages/streams/MessageEngineToGame.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneInstance.h"
#include "platform/input/Input.h"
#include "platform/scene/Template.h"
#include "standin/phone/StandinPhone.h"
#include "ui/automation/AutomationComponents.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/inputs/Slider.h"
#include "ui/manager/UIManager.h"
#include "viz/manager/VizManager.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSGImageNode>
#include <QThreadPool>
#include <QTimer>
#include <private/qhooks_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderer_p.h>

#include <QThread>

#include <atomic>
#include <ctime>
#include <cxxabi.h>
#include <malloc.h>
#include <mutex>
#include <pthread.h>
#include <set>
#include <sys/resource.h>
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

/// A control of the debug menu, which has an object name and no automation id.
QQuickItem* FindControl(const QString& name) {
    const DebugMenuManager* menu = DebugMenuManager::Instance();
    QQuickItem* control = menu ? FindByName(name, menu->DebugOverlayCanvas()) : nullptr;
    return control && control->isVisible() && control->isEnabled() ? control : nullptr;
}

/// Drags the debug menu's list of tabs, as a finger would, until this one is inside it. False when it was.
bool ScrollTabIntoView(const QQuickItem* tab) {
    QQuickItem* list = FindControl("DebugMenuTabs");
    if (!list || !tab || !list->isAncestorOf(tab))
        return false;
    const qreal top = tab->mapToItem(list, QPointF()).y();
    if (top >= 0 && top + tab->height() <= list->height())
        return false;
    const qreal contentY = list->property("contentY").toDouble() + top - (list->height() - tab->height()) / 2;
    const qreal travel = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
    list->setProperty("contentY", std::clamp(contentY, 0.0, travel));
    return true;
}

} // namespace

QQuickItem* FindButton(const QString& id) {
    for (const auto* marker : FindAllInChildren<AutomationIdComponent>(PhoneScreen::Get().Canvas())) {
        if (marker->Id == id && marker->IsActiveAndEnabled())
            return marker->parentItem();
    }
    if (const DebugMenuManager* menu = DebugMenuManager::Instance()) {
        for (const auto* marker : FindAllInChildren<AutomationIdComponent>(menu->DebugOverlayCanvas())) {
            if (marker->Id == id && marker->IsActiveAndEnabled() && marker->parentItem()->isVisible())
                return marker->parentItem();
        }
    }
    return FindControl(id);
}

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

namespace {

double SecondsOfClock(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0)
        return 0;
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

/// The render thread's processor clock, once it has drawn; a window that draws on the main thread has none.
std::atomic<bool> hasRenderClock = false;
clockid_t renderClock{};

} // namespace

double WorkSecondsNow() {
    const double main = SecondsOfClock(CLOCK_THREAD_CPUTIME_ID);
    return hasRenderClock ? main + SecondsOfClock(renderClock) : main;
}

void WatchRenderThread() {
    QQuickWindow* window = PhoneScreen::Get().Window();
    const QThread* main = QThread::currentThread();
    // Direct, so that it runs on the thread that draws.
    QObject::connect(
        window, &QQuickWindow::beforeRendering, window,
        [main] {
            clockid_t clock{};
            if (hasRenderClock || QThread::currentThread() == main || pthread_getcpuclockid(pthread_self(), &clock))
                return;
            renderClock = clock;
            hasRenderClock = true;
        },
        Qt::DirectConnection);
}

void ReportMilliseconds(const std::string& name, const Cost& cost) {
    Report((name + "Milliseconds").c_str(), 1000 * cost.work);
    Report((name + "WallMilliseconds").c_str(), 1000 * cost.wall);
}

[[gnu::noinline]] void StepMeasuredFrame() {
    FrameLoop::Step();
}

std::string MomentOfPlay() {
    GameBase* game = RunningGame();
    const State* state = game ? game->Machine().GetCurrState() : nullptr;
    if (!state)
        return game ? "no state" : "no game";
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*state).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(*state).name();
}

void TellSlowest(const std::vector<MeasuredFrame>& frames) {
    std::fputs("slowest frames:", stderr);
    for (auto frame = frames.rbegin(); frame != frames.rend() && frame - frames.rbegin() < 8; ++frame)
        std::fprintf(stderr, " %d (%.2f ms, %.2f ms on the wall clock, %s)", frame->index, 1000 * frame->cost.work,
                     1000 * frame->cost.wall, frame->moment.c_str());
    std::fputs("\n", stderr);
}

/// What the window's last drawing painted, in pixels: the whole window for other renderers than the software one.
double RedrawnPixels(QQuickWindow& window) {
    const auto* renderer = dynamic_cast<QSGSoftwareRenderer*>(QQuickWindowPrivate::get(&window)->renderer);
    const QSize size = window.size() * window.devicePixelRatio();
    if (!renderer)
        return double(size.width()) * size.height();
    double pixels = 0;
    for (const QRect& rect : renderer->flushRegion())
        pixels += double(rect.width()) * rect.height();
    return pixels;
}

/// Seconds of processor time: the calling thread's, and the system's for the whole process.
struct ProcessorTimes {
    double mainThread = 0;
    double system = 0;

    static ProcessorTimes Now() {
        const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
        rusage thread{}, process{};
        getrusage(RUSAGE_THREAD, &thread);
        getrusage(RUSAGE_SELF, &process);
        return {seconds(thread.ru_utime) + seconds(thread.ru_stime), seconds(process.ru_stime)};
    }
    ProcessorTimes operator-(const ProcessorTimes& start) const {
        return {mainThread - start.mainThread, system - start.system};
    }
};

/// Apart, so that a profiler can collect the still screen's frames alone.
[[gnu::noinline]] void StayStill(Probe& probe, double seconds) {
    probe.Wait(seconds);
    asm volatile(""); // or the call would become a jump, and the profiler would see the wait alone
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

Probe::Probe(bool isFixedStep)
    : _engine(Standin::EngineControl::Load(Standin::EngineControl::BuiltLibraryPath())), _isFixedStep(isFixedStep) {
    _pacer.emplace(isFixedStep);
}

void Probe::MeasureLaunch() {
    std::optional<double> firstFrameAt;
    const QObject watcher;
    QObject::connect(PhoneScreen::Get().Window(), &QQuickWindow::frameSwapped, &watcher,
                     [&] { firstFrameAt = firstFrameAt.value_or(SecondsNow()); });
    Await("the logo", [] { return StartupManager::Instance()->LogoAnimationFinished(); });
    Report("firstFrameAt", firstFrameAt.value());
    Report("logoToStartScreen", SecondsOf([&] {
               const ExternalInterface::MessageEngineToGame loaded(ExternalInterface::EngineLoadingDataStatus(1));
               Await("the start screen", [&] {
                   _engine->Inject(Plix::Packed(loaded));
                   return FindButton("connect_button") != nullptr;
               });
           }));
}

void Probe::MeasureHub() {
    ConnectToHub();
    Wait(5);
    Report("peakMegabytes", Megabytes("VmHWM:"));

    _engine->LiftRobot(); // or it would roam, and the tabletop would not be still
    Wait(5);
    // Whether the still screen is redrawn tells its cost apart from the frame loop's.
    int redraws = 0;
    double redrawnPixels = 0;
    {
        const QObject counter;
        QQuickWindow* window = PhoneScreen::Get().Window();
        QObject::connect(window, &QQuickWindow::frameSwapped, &counter, [&] {
            ++redraws;
            redrawnPixels += RedrawnPixels(*window);
        });
        const ProcessorTimes before = ProcessorTimes::Now();
        const std::clock_t processorStart = std::clock();
        const double seconds = SecondsOf([&] { StayStill(*this, 10); });
        Report("stillPercent", 100.0 * double(std::clock() - processorStart) / CLOCKS_PER_SEC / seconds);
        // Where that time went: the app's thread, the others, and the system's work for the process.
        const ProcessorTimes spent = ProcessorTimes::Now() - before;
        Report("stillMainThreadPercent", 100 * spent.mainThread / seconds);
        Report("stillSystemPercent", 100 * spent.system / seconds);
    }
    Report("stillRedraws", redraws);
    // The software renderer draws only what changed: the share of the window that a redraw painted, on average.
    const QSize window = PhoneScreen::Get().Window()->size() * PhoneScreen::Get().Window()->devicePixelRatio();
    Report("stillRedrawnPercent", redraws ? 100 * redrawnPixels / redraws / (window.width() * window.height()) : 0);

    _engine->PutRobotDown();
    Wait(5);
    // The app's own work: the stand-in paints and encodes the visualization's camera pictures inside the engine's
    // transfers, which the app makes at every frame, the visualization shown or not, and that is the engine's work.
    EngineTime::Install();
    ReportMilliseconds("frame", SlowFrameCost(true));
    ReportMilliseconds("drag", SlowestDragFrameCost());
    // As when a developer looks at the visualization while the robot plays.
    Viz::VizManager::SetEnabled(true);
    Wait(2);
    ReportMilliseconds("vizFrame", SlowFrameCost(true));
    EngineTime::Uninstall();
    Viz::VizManager::SetEnabled(false);
    ReportMilliseconds("droneFrame", DroneFrameCost());
}

/// The drag alone, as in `MeasureHub`, for a save of another size.
void Probe::MeasureDrag() {
    ConnectToHub();
    Wait(5);
    EngineTime::Install();
    ReportMilliseconds("drag", SlowestDragFrameCost());
    EngineTime::Uninstall();
    // What the save holds, so that a reader of the run sees that the large one was loaded.
    const PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    std::size_t games = 0;
    for (const TimelineEntryData& session : profile.Sessions)
        games += session.CompletedChallenges.size();
    Report("savedProjects", double(profile.BlockyardProjects.size()));
    Report("savedGames", double(games));
}

/// Drone mode with the camera on, while the phone is tilted and the robot turns: the app's own work in a frame.
/// The stand-in paints and encodes the camera's pictures inside the pull, which is the engine's work.
Cost Probe::DroneFrameCost() {
    GoTo(Place::Hub);
    DataPersistenceManager::Instance().Profile().DroneModeInstructionsSeen = true;
    NeedsHub_2018::Instance()->ForceStartChallenge("DroneModeGame");
    // The safety slide may come again after the instructions, as in a returning player's later runs.
    TapUntil("drone_mode_instructions_continue_button",
             [] { return FindButton("night_vision_toggle_button") != nullptr; });
    Wait(3);
    dynamic_cast<Standin::StandinPhone&>(Phone::Instance()).Tilt().SetPadTilt(QPointF(0.5, 0));
    Wait(1);
    EngineTime::Install();
    const Cost cost = SlowFrameCost(true);
    EngineTime::Uninstall();
    dynamic_cast<Standin::StandinPhone&>(Phone::Instance()).Tilt().SetPadTilt(std::nullopt);
    return cost;
}

/// From the games page's card to a block page that a child can use, and what the page costs in memory.
void Probe::MeasureBlocks() {
    ConnectToHub();
    Wait(3);
    Tap(AwaitButton("open_games_button"));
    QQuickItem* card = AwaitButton("more_games");
    if (auto* row = FindInParents<ScrollRect>(card)) {
        row->SetHorizontalNormalizedPosition(1);
        Wait(1);
    }
    const double before = Megabytes("VmRSS:") + ChildMegabytes("VmRSS:");
    const auto isPageUp = [] {
        const auto* view = qobject_cast<QuickWebView*>(FindByName("WebView", Scene::Root()));
        return view && view->IsPageLoaded();
    };
    _pacer.reset();
    const double tappedAt = SecondsNow();
    Tap(card);
    Cost slowest;
    std::optional<double> viewAt;
    for (int frame = 0; !isPageUp(); ++frame) {
        if (!viewAt && FindByName("WebView", Scene::Root()))
            viewAt = SecondsNow();
        if (SecondsNow() - tappedAt > kPatienceSeconds)
            throw std::runtime_error("The block page never loaded");
        // The web engine does its part of the work in Qt's event loop, between the frames.
        QEventLoop between;
        QTimer::singleShot(int(1000 * FrameLoop::kFixedStepSeconds), &between, &QEventLoop::quit);
        between.exec();
        const Cost step = CostOf([] { FrameLoop::Step(); });
        slowest = {std::max(slowest.work, step.work), std::max(slowest.wall, step.wall)};
    }
    Report("pageSeconds", SecondsNow() - tappedAt);
    Report("activitySeconds", viewAt.value_or(0) - tappedAt);
    ReportMilliseconds("slowestFrame", slowest);
    _pacer.emplace(_isFixedStep);
    Wait(3);
    Report("pageMegabytes", Megabytes("VmRSS:") + ChildMegabytes("VmRSS:") - before, "app+engine-processes");
    Report("peakMegabytes", Megabytes("VmHWM:") + ChildMegabytes("VmHWM:"), "app+engine-processes");
}

/// What the web engine's processes, which the app starts, hold now or at their peak: see `Megabytes`.
double Probe::ChildMegabytes(const QString& field) {
    double megabytes = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile status("/proc/" + pid + "/status");
        if (!status.open(QFile::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(status.readAll());
        if (QRegularExpression("PPid:\\s+" + self + "\\b").match(text).hasMatch())
            megabytes += QRegularExpression(field + "\\s+(\\d+)").match(text).captured(1).toDouble() / 1024;
    }
    return megabytes;
}

void Probe::MeasureCycles() {
    RunCycles(10);
    Settle();
    const double megabytes = Megabytes("VmRSS:");
    const auto objects = LiveObjectsByClass();
    RunCycles(190);
    Settle();
    Report("growthPercent", 100 * (Megabytes("VmRSS:") - megabytes) / megabytes);
    Report("objectsGained", double(CompareCounts(objects, LiveObjectsByClass())));
}

void Probe::Wait(double seconds) {
    Await("time to pass", [end = Time::RealTime() + seconds] { return Time::RealTime() >= end; });
}

QQuickItem* Probe::AwaitButton(const char* id) {
    Await(id, [&] {
        Wait(0.25);
        return FindButton(id) && Input::IsTouchEnabled();
    });
    if (ScrollIntoView(FindButton(id)) || ScrollTabIntoView(FindButton(id)))
        Wait(0.5);
    for (int swipe = 0; swipe < 6 && SwipeTowards(FindButton(id)); ++swipe)
        Wait(1);
    return FindButton(id);
}

bool Probe::SwipeTowards(const QQuickItem* button) {
    const QQuickItem* canvas = PhoneScreen::Get().Canvas();
    const QPointF middle = button->mapToItem(canvas, button->boundingRect().center());
    if (middle.x() >= 0 && middle.x() <= canvas->width())
        return false;
    const qreal direction = middle.x() < 0 ? 1 : -1;
    const QPointF from(canvas->width() / 2 - direction * 200, middle.y());
    Input::SendPointer(QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 10; ++step) {
        Input::SendPointer(QEvent::MouseMove, from + QPointF(direction * 40 * step, 0));
        FrameLoop::Step();
    }
    Input::SendPointer(QEvent::MouseButtonRelease, from + QPointF(direction * 400, 0));
    return true;
}

bool Probe::ScrollIntoView(QQuickItem* button) {
    auto* panel = FindInParents<TabPanel>(button);
    auto* view = panel ? FindInParents<ScrollRect>(panel) : nullptr;
    if (!view)
        return false;
    ForceLayout(view);
    const qreal margin = view->Content()->x();
    const qreal travel = view->Content()->width() + 2 * margin - view->width();
    const qreal left = margin + panel->x() - (view->width() - panel->width()) / 2;
    view->SetHorizontalNormalizedPosition(float(std::clamp(left / travel, 0.0, 1.0)));
    return true;
}

void Probe::TapLaidOut(const QQuickItem* button) {
    QQuickWindowPrivate::get(PhoneScreen::Get().Window())->polishItems();
    Tap(button);
}

void Probe::Tap(const QQuickItem* button) {
    const QPointF middle = button->mapToItem(PhoneScreen::Get().Canvas(), button->boundingRect().center());
    Input::SendPointer(QEvent::MouseButtonPress, middle);
    Input::SendPointer(QEvent::MouseButtonRelease, middle);
}

void Probe::Type(const QString& text) {
    for (const QChar character : text) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key(character.toUpper().unicode()), Qt::NoModifier, character);
            QCoreApplication::sendEvent(PhoneScreen::Get().Window(), &event);
        }
        Wait(0.05);
    }
}

/// A returning child may find the news of a version over the start screen, before or just as Connect is tapped: it is
/// closed, as a child would close it, and Connect tapped again while it is there to tap.
void Probe::ConnectToHub() {
    Tap(AwaitButton("connect_button"));
    Await("energy_need_meter_button", [&] {
        Wait(0.25);
        const QPointer<BaseModal> news = qobject_cast<BaseWhatsNewModal*>(UIManager::Instance()->CurrentModal());
        if (news && FindButton("connect_button")) {
            UIManager::CloseModal(news);
            Await("the news to close", [&] { return !news || UIManager::Instance()->CurrentModal() != news; });
            if (QQuickItem* connect = FindButton("connect_button"))
                Tap(connect);
        }
        return FindButton("energy_need_meter_button") != nullptr;
    });
}

void Probe::GoTo(Place place) {
    if (DebugMenuManager* menu = DebugMenuManager::Instance(); menu && menu->IsDialogOpen()) {
        if (place != Place::DebugMenu) {
            menu->CloseDebugMenuDialog();
            Await("the debug menu to close", [&] { return !menu->IsDialogOpen(); });
        } else if (FindButton("debug_menu_back_button")) {
            Tap(FindButton("debug_menu_back_button"));
            Wait(0.5);
            return;
        } else {
            return;
        }
    }
    while (const QPointer<BaseModal> modal = UIManager::Instance()->CurrentModal()) {
        UIManager::CloseModal(modal);
        Await("a closed screen", [&] { return !modal || UIManager::Instance()->CurrentModal() != modal; });
    }
    if (RunningGame())
        QuitGame();
    BackToTheHub();
    const bool isConnected = FindButton("energy_need_meter_button") != nullptr;
    if (place != Place::StartScreen && !isConnected)
        ConnectToHub();
    // The needs fall as the minutes of the probe pass, and a hungry robot's cards open nothing; each game costs sparks.
    if (place != Place::StartScreen) {
        for (const NeedId need : {NeedId::Repair, NeedId::Energy, NeedId::Play})
            _engine->SetNeedLevel(need, 1);
        DataPersistenceManager::Instance().Profile().Inventory.SetItemAmount("spark", 100);
    }
    if (place == Place::StartScreen && isConnected) {
        _engine->DropLink();
        AwaitButton("connect_button");
    }
    Wait(1);
    if (place == Place::DebugMenu) {
        TapWhenShown("debug_menu_button");
        Wait(0.5);
    }
}

/// Through the quit button, as a child leaves a game, or by the alert that an interruption shows. An instruction video
/// hides the quit button until it is over and its continue button is tapped.
void Probe::QuitGame() {
    Await("the end of the game", [&] {
        Wait(0.5);
        if (!RunningGame() || !Input::IsTouchEnabled())
            return !RunningGame();
        // The game's own alert that ends it comes back when closed any other way than by its button.
        for (const char* button : {"confirm_button", "continue_button", "okay_button", "cancel_button"}) {
            if (QQuickItem* shown = FindButton(button)) {
                TapLaidOut(shown);
                return false;
            }
        }
        // Another alert of the game's, which would come again after its own way out.
        if (BaseModal* modal = UIManager::Instance()->CurrentModal())
            UIManager::CloseModal(modal);
        else if (QQuickItem* quit = FindButton("open_quit_game_confirm_view_button"))
            TapLaidOut(quit);
        return false;
    });
    AwaitPageAfterGame();
    BackToTheHub();
    AwaitButton("energy_need_meter_button");
}

void Probe::AwaitPageAfterGame() {
    // A game opened from the games page goes back to it, one from the hub's cards to the hub.
    Await("the page after the game",
          [] { return FindButton("energy_need_meter_button") || FindButton("back_button"); });
}

void Probe::BackToTheHub() {
    for (int pages = 0; pages < 3 && !FindButton("energy_need_meter_button") && FindButton("back_button"); ++pages) {
        Tap(FindButton("back_button"));
        Wait(1.5);
    }
}

/// The slowest frame of a drag across the volume slider in a hundred steps, one in each frame, of the app's own work.
/// It stores the volume at every step.
Cost Probe::SlowestDragFrameCost() {
    GoTo(Place::Hub);
    TapWhenShown("settings_button");
    auto* panel = FindInParents<TabPanel>(AwaitButton("settings_mute_robot"));
    const auto* slider = panel ? FindInChildren<Slider>(panel) : nullptr;
    if (!slider)
        throw std::runtime_error("The volume panel has no slider");
    return SlowestDragFrameCost(slider->mapRectToItem(PhoneScreen::Get().Canvas(), slider->boundingRect()));
}

[[gnu::noinline]] Cost Probe::SlowestDragFrameCost(const QRectF& track) {
    constexpr int kSteps = 100;
    _pacer.reset();
    std::vector<MeasuredFrame> frames;
    const auto at = [&](int step) { return QPointF(track.left() + track.width() * step / kSteps, track.center().y()); };
    Input::SendPointer(QEvent::MouseButtonPress, at(0));
    for (int step = 1; step <= kSteps; ++step) {
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameLoop::kFixedStepSeconds));
        QCoreApplication::processEvents();
        const Cost cost = EngineTime::AppCostOf([&] {
            Input::SendPointer(QEvent::MouseMove, at(step));
            FrameLoop::Step();
        });
        frames.push_back({cost, step, "drag"});
    }
    Input::SendPointer(QEvent::MouseButtonRelease, at(kSteps));
    _pacer.emplace(_isFixedStep);
    const double wall =
        std::ranges::max(frames, {}, [](const MeasuredFrame& each) { return each.cost.wall; }).cost.wall;
    std::ranges::sort(frames, {}, [](const MeasuredFrame& each) { return each.cost.work; });
    std::fputs("steps of the drag, ", stderr);
    TellSlowest(frames);
    return {frames.back().cost.work, wall};
}

void Probe::RunCycles(int count) {
    for (int cycle = 0; cycle < count; ++cycle) {
        ConnectToHub();
        _engine->DropLink();
        AwaitButton("connect_button");
        _engine->ClearRecords();
    }
    Wait(5);
}

namespace {

void Measure(Probe& probe, const QString& mode) {
    if (mode == "launch")
        probe.MeasureLaunch();
    else if (mode == "hub")
        probe.MeasureHub();
    else if (mode == "drag")
        probe.MeasureDrag();
    else if (mode == "screens")
        probe.MeasureScreens();
    else if (mode == "blocks")
        probe.MeasureBlocks();
    else if (mode == "plays")
        probe.MeasurePlays();
    else
        probe.MeasureCycles();
}

void Run(const QString& mode, const QString& dataFolder) {
    const Options options{
        .dataFolder = dataFolder, .locale = "en-US", .isFixedStep = mode == "cycles" || mode == "plays"};
    const Surroundings surroundings = Desktop::FindSurroundings();
    const Runtime runtime;
    AppRun::Begin(options, surroundings);
    WatchGameScreens();
    Desktop::ShowWindow(surroundings);
    WatchRenderThread();

    Probe probe(options.isFixedStep);
    try {
        Measure(probe, mode);
    } catch (const std::exception&) {
        KeepPictureOfFailure();
        throw;
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing

int main(int argc, char** argv) try {
    using namespace Quor::Tumbo;
    if (argc != 3)
        throw std::runtime_error("usage: tumbo_probe launch|hub|drag|screens|blocks|cycles|plays DATA_FOLDER");
    if (argv[1] == std::string_view("cycles") || argv[1] == std::string_view("plays"))
        Testing::CountObjects();
    Desktop::ChooseDisplay();
    const QGuiApplication application(argc, argv);
    Testing::Run(argv[1], argv[2]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
