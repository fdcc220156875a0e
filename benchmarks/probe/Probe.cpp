// The app as the program runs it, driven and measured from inside.
// usage: tumbo_probe launch|hub|blocks|cycles DATA_FOLDER
// TUMBO_PROBE_SCREENS=REGEX opens only the screens whose names match, for a profiler to look at.

#include "Figures.h"

#include "app/host/Desktop.h"
#include "app/host/FramePacer.h"
#include "app/startup/StartupManager.h"
#include "blocks/webview/QuickWebView.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/native/EngineLibrary.h"
#include "hub/settings/TabPanel.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/shared/NeedsEnums.h"
#include "messages/streams/MessageEngineToGame.h"
#include "platform/core/SceneInstance.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Template.h"
#include "standin/control/EngineControl.h"
#include "standin/phone/StandinPhone.h"
#include "ui/automation/AutomationComponents.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/inputs/Slider.h"
#include "ui/manager/UIManager.h"
#include "viz/manager/VizManager.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <private/qhooks_p.h>
#include <private/qquickwindow_p.h>

#include <ctime>
#include <map>
#include <mutex>
#include <ranges>
#include <thread>
#include <unordered_set>

namespace Quor::Tumbo::Testing {
namespace {

constexpr double kPatienceSeconds = 120;

enum class Place { Hub, StartScreen };

/// A screen, and the buttons that lead to it one after the other, the last of which opens it.
struct Screen {
    Place from;
    std::vector<const char*> taps;
    bool leadsToHub = false;
};

/// Every screen that the hub and the start screen lead to, each after those that it is reached through.
const Screen kScreens[] = {
    {Place::Hub, {"settings_button"}},
    {Place::Hub, {"help_button"}},
    {Place::Hub, {"repair_need_meter_button"}},
    {Place::Hub, {"energy_need_meter_button"}},
    {Place::Hub, {"open_games_button"}},
    {Place::Hub, {"open_tricks_button"}},
    {Place::Hub, {"open_free_play_button"}},
    {Place::Hub, {"open_games_button", "KeepawayGame"}},
    {Place::Hub, {"open_games_button", "QuickTapGame"}},
    {Place::Hub, {"open_games_button", "MemoryMatchGame"}},
    {Place::Hub, {"open_tricks_button", "spark_cell_RollCube"}},
    {Place::Hub, {"settings_button", "identify_cubes_button"}},
    {Place::Hub, {"settings_button", "auto_connect_button"}},
    {Place::Hub, {"settings_button", "cube_help_button"}},
    {Place::Hub, {"settings_button", "settings_sleep_tumbo_button"}},
    {Place::Hub, {"settings_button", "toggle_edu_mode_button"}},
    {Place::Hub, {"settings_button", "enable_sdk_button"}},
    {Place::Hub, {"settings_button", "support_button"}},
    {Place::Hub, {"settings_button", "support_button", "open_erase_tumbo_view_button"}},
    {Place::Hub, {"settings_button", "acknowledgements_link"}},
    {Place::Hub, {"settings_button", "privacyPolicy_link"}},
    {Place::Hub, {"settings_button", "termsOfUse_link"}},
    {Place::StartScreen, {"settings_button"}},
    {Place::StartScreen, {"help_button"}},
    {Place::StartScreen, {"connect_button"}, true},
};

std::string NameOf(const Screen& screen) {
    std::string name = screen.from == Place::Hub ? "hub" : "start";
    for (const char* tap : screen.taps)
        name += std::string("/") + tap;
    return name;
}

/// The seconds of work that opening a screen took, the first time and again.
struct Opening {
    std::string name;
    double first = 0;
    double again = 0;
};

/// Every QObject that lives, of any thread.
struct LiveObjects {
    std::mutex mutex;
    std::unordered_set<QObject*> objects;
};
LiveObjects* liveObjects = new LiveObjects; // never deleted: objects end after static destructors have run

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

/// The time spent inside the engine library's transfers, which are the engine's work and not the app's. C entry
/// points take no state, so the real ones wait here.
struct EngineTime {
    static inline EngineLibrary real;
    static inline double seconds = 0;

    template <auto Member, class... Args>
    static auto Timed(Args... args) {
        const double start = SecondsNow();
        const auto result = (real.*Member)(args...);
        seconds += SecondsNow() - start;
        return result;
    }

    static void Install() {
        real = EngineLibrary::Instance();
        EngineLibrary timed = real;
        timed.tumbo_transmit_engine_to_game = Timed<&EngineLibrary::tumbo_transmit_engine_to_game, uint8_t*, size_t>;
        timed.tumbo_transmit_viz_to_game = Timed<&EngineLibrary::tumbo_transmit_viz_to_game, uint8_t*, size_t>;
        timed.tumbo_transmit_game_to_engine = [](const uint8_t* bytes, size_t count) {
            const double start = SecondsNow();
            real.tumbo_transmit_game_to_engine(bytes, count);
            seconds += SecondsNow() - start;
        };
        EngineLibrary::Install(timed);
    }
};

std::map<std::string, long> LiveObjectsByClass() {
    const std::scoped_lock lock(liveObjects->mutex);
    std::map<std::string, long> counts;
    for (const QObject* object : liveObjects->objects)
        ++counts[object->metaObject()->className()];
    return counts;
}

/// Tells each class whose count changed, and returns the sum of the changes.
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

/// Lets go of what only waits to be collected, so that a count does not depend on when it is taken: JavaScript
/// garbage, which holds QML contexts, posted deletions, and the idle threads of the pool with which Qt's rasteriser
/// fills large areas.
void Settle() {
    Template::Engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThreadPool::globalInstance()->waitForDone();
}

QQuickItem* FindButton(const QString& id) {
    for (const auto* marker : FindAllInChildren<AutomationIdComponent>(PhoneScreen::Get().Canvas())) {
        if (marker->Id == id && marker->IsActiveAndEnabled())
            return marker->parentItem();
    }
    return nullptr;
}

template <class Work>
double SecondsOf(Work work) {
    const double start = SecondsNow();
    work();
    return SecondsNow() - start;
}

class Probe {
public:
    explicit Probe(bool isFixedStep) { _pacer.emplace(isFixedStep); }

    void MeasureLaunch() {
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

    void MeasureHub() {
        ConnectToHub();
        Wait(5);
        Report("peakMegabytes", Megabytes("VmHWM:"));

        _engine->LiftRobot(); // or it would roam, and the tabletop would not be still
        Wait(5);
        const std::clock_t processorStart = std::clock();
        const double seconds = SecondsOf([&] { Wait(10); });
        Report("stillPercent", 100.0 * double(std::clock() - processorStart) / CLOCKS_PER_SEC / seconds);

        _engine->PutRobotDown();
        Wait(5);
        Report("frameMilliseconds", 1000 * SlowFrameSeconds());
        Report("dragMilliseconds", 1000 * SlowestDragFrameSeconds());
        // As when a developer looks at the visualization while the robot plays. The stand-in paints and encodes its
        // camera pictures inside the pull, which is the engine's work.
        Viz::VizManager::SetEnabled(true);
        EngineTime::Install();
        Wait(2);
        Report("vizFrameMilliseconds", 1000 * SlowFrameSeconds(true));
        EngineLibrary::Install(EngineTime::real);
        Viz::VizManager::SetEnabled(false);
        ReportOpenings(MeasureOpenings());
        Report("droneFrameMilliseconds", 1000 * DroneFrameSeconds());
    }

    /// Drone mode with the camera on, while the phone is tilted and the robot turns: the app's own work in a frame.
    /// The stand-in paints and encodes the camera's pictures inside the pull, which is the engine's work.
    double DroneFrameSeconds() {
        GoTo(Place::Hub);
        DataPersistenceManager::Instance().Profile().DroneModeInstructionsSeen = true;
        NeedsHub_2018::Instance()->ForceStartChallenge("DroneModeGame");
        Tap(AwaitButton("drone_mode_instructions_continue_button"));
        AwaitButton("night_vision_toggle_button");
        Wait(3);
        dynamic_cast<Standin::StandinPhone&>(Phone::Instance()).Tilt().SetPadTilt(QPointF(0.5, 0));
        Wait(1);
        EngineTime::Install();
        const double seconds = SlowFrameSeconds(true);
        EngineLibrary::Install(EngineTime::real);
        dynamic_cast<Standin::StandinPhone&>(Phone::Instance()).Tilt().SetPadTilt(std::nullopt);
        return seconds;
    }

    /// From the games page's card to a block page that a child can use, and what the page costs in memory.
    void MeasureBlocks() {
        ConnectToHub();
        Wait(3);
        Tap(AwaitButton("open_games_button"));
        QQuickItem* card = AwaitButton("more_games");
        if (auto* row = FindInParents<ScrollRect>(card)) {
            row->SetHorizontalNormalizedPosition(1);
            Wait(1);
        }
        const double before = Megabytes("VmRSS:") + ChildMegabytes();
        const auto isPageUp = [] {
            const auto* view = qobject_cast<QuickWebView*>(FindByName("WebView", Scene::Root()));
            return view && view->IsPageLoaded();
        };
        _pacer.reset();
        const double tappedAt = SecondsNow();
        Tap(card);
        double slowest = 0;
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
            slowest = std::max(slowest, SecondsOf([] { FrameLoop::Step(); }));
        }
        Report("pageSeconds", SecondsNow() - tappedAt);
        Report("activitySeconds", viewAt.value_or(0) - tappedAt);
        Report("slowestFrameMilliseconds", 1000 * slowest);
        _pacer.emplace(false);
        Wait(3);
        Report("pageMegabytes", Megabytes("VmRSS:") + ChildMegabytes() - before, "app+engine-processes");
    }

    /// What the web engine's processes hold, which the app starts.
    static double ChildMegabytes() {
        double megabytes = 0;
        const QString self = QString::number(QCoreApplication::applicationPid());
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
            QFile status("/proc/" + pid + "/status");
            if (!status.open(QFile::ReadOnly))
                continue;
            const QString text = QString::fromLatin1(status.readAll());
            if (QRegularExpression("PPid:\\s+" + self + "\\b").match(text).hasMatch())
                megabytes += QRegularExpression("VmRSS:\\s+(\\d+)").match(text).captured(1).toDouble() / 1024;
        }
        return megabytes;
    }

    void MeasureCycles() {
        RunCycles(10);
        Settle();
        const double megabytes = Megabytes("VmRSS:");
        const auto objects = LiveObjectsByClass();
        RunCycles(190);
        Settle();
        Report("growthPercent", 100 * (Megabytes("VmRSS:") - megabytes) / megabytes);
        Report("objectsGained", double(CompareCounts(objects, LiveObjectsByClass())));
    }

private:
    template <class Condition>
    void Await(const std::string& what, Condition isMet) {
        for (const double end = Time::RealTime() + kPatienceSeconds; !isMet();) {
            if (Time::RealTime() > end)
                throw std::runtime_error("Waited in vain for " + what);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void Wait(double seconds) {
        Await("time to pass", [end = Time::RealTime() + seconds] { return Time::RealTime() >= end; });
    }

    /// Looking for a button is work too, so it is not done in every frame.
    QQuickItem* AwaitButton(const char* id) {
        Await(id, [&] {
            Wait(0.25);
            return FindButton(id) && Input::IsTouchEnabled();
        });
        if (ScrollIntoView(FindButton(id)))
            Wait(0.5);
        for (int swipe = 0; swipe < 6 && SwipeTowards(FindButton(id)); ++swipe)
            Wait(1);
        return FindButton(id);
    }

    /// Swipes the carousel once towards a card that lies beside the screen, as a finger would. False when it is on it.
    static bool SwipeTowards(const QQuickItem* button) {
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

    /// Scrolls the settings until the panel with this button is in the middle. False when there was nothing to scroll.
    static bool ScrollIntoView(QQuickItem* button) {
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

    static void Tap(const QQuickItem* button) {
        const QPointF middle = button->mapToItem(PhoneScreen::Get().Canvas(), button->boundingRect().center());
        Input::SendPointer(QEvent::MouseButtonPress, middle);
        Input::SendPointer(QEvent::MouseButtonRelease, middle);
    }

    void ConnectToHub() {
        Tap(AwaitButton("connect_button"));
        AwaitButton("energy_need_meter_button");
    }

    /// The 99th percentile of ten seconds of frames.
    /// Of the app's own work, without the engine's when asked.
    double SlowFrameSeconds(bool withoutEngine = false) {
        _pacer.reset();
        std::vector<double> frames(600);
        for (double& seconds : frames) {
            std::this_thread::sleep_for(std::chrono::duration<double>(FrameLoop::kFixedStepSeconds));
            QCoreApplication::processEvents();
            const double engineBefore = EngineTime::seconds;
            seconds = SecondsOf([] { FrameLoop::Step(); });
            if (withoutEngine)
                seconds -= EngineTime::seconds - engineBefore;
        }
        _pacer.emplace(false);
        std::ranges::sort(frames);
        return frames[frames.size() * 99 / 100];
    }

    /// The slowest frame of a drag across the volume slider in a hundred steps, one in each frame. It stores the volume
    /// at every step.
    double SlowestDragFrameSeconds() {
        GoTo(Place::Hub);
        TapToOpen("settings_button");
        auto* panel = FindInParents<TabPanel>(AwaitButton("settings_mute_robot"));
        const auto* slider = panel ? FindInChildren<Slider>(panel) : nullptr;
        if (!slider)
            throw std::runtime_error("The volume panel has no slider");
        return SlowestDragFrameSeconds(slider->mapRectToItem(PhoneScreen::Get().Canvas(), slider->boundingRect()));
    }

    [[gnu::noinline]] double SlowestDragFrameSeconds(const QRectF& track) {
        constexpr int kSteps = 100;
        _pacer.reset();
        std::vector<double> frames;
        const auto at = [&](int step) {
            return QPointF(track.left() + track.width() * step / kSteps, track.center().y());
        };
        Input::SendPointer(QEvent::MouseButtonPress, at(0));
        for (int step = 1; step <= kSteps; ++step) {
            std::this_thread::sleep_for(std::chrono::duration<double>(FrameLoop::kFixedStepSeconds));
            QCoreApplication::processEvents();
            frames.push_back(SecondsOf([&] {
                Input::SendPointer(QEvent::MouseMove, at(step));
                FrameLoop::Step();
            }));
        }
        Input::SendPointer(QEvent::MouseButtonRelease, at(kSteps));
        _pacer.emplace(false);
        const auto slowest = std::ranges::max_element(frames);
        std::fprintf(stderr, "slowest step of the drag: %ld, %.2f ms\n", slowest - frames.begin() + 1, 1000 * *slowest);
        return *slowest;
    }

    /// Every screen once, then every screen again.
    std::vector<Opening> MeasureOpenings() {
        const QRegularExpression chosen(qEnvironmentVariable("TUMBO_PROBE_SCREENS"));
        std::vector<const Screen*> screens;
        for (const Screen& screen : kScreens) {
            if (chosen.match(QString::fromStdString(NameOf(screen))).hasMatch())
                screens.push_back(&screen);
        }
        std::vector<Opening> openings;
        for (const Screen* screen : screens)
            openings.push_back({NameOf(*screen), OpeningSeconds(*screen)});
        for (Opening& opening : openings)
            opening.again = OpeningSeconds(*screens[&opening - openings.data()]);
        GoTo(Place::Hub);
        return openings;
    }

    static void ReportOpenings(const std::vector<Opening>& openings) {
        if (openings.empty())
            return; // TUMBO_PROBE_SCREENS chose none
        const auto slowest = [&](double Opening::*seconds) { return *std::ranges::max_element(openings, {}, seconds); };
        const Opening first = slowest(&Opening::first);
        const Opening again = slowest(&Opening::again);
        Report("firstOpeningFrames", first.first / FrameLoop::kFixedStepSeconds, first.name);
        Report("secondOpeningFrames", again.again / FrameLoop::kFixedStepSeconds, again.name);
    }

    double OpeningSeconds(const Screen& screen) {
        GoTo(screen.from);
        for (const char* tap : screen.taps | std::views::take(screen.taps.size() - 1)) {
            TapToOpen(tap);
            Wait(1.5);
        }
        const double seconds = TapToOpen(screen.taps.back());
        std::fprintf(stderr, "%s: %.1f ms\n", NameOf(screen).c_str(), 1000 * seconds);
        Wait(1.5);
        if (screen.leadsToHub)
            AwaitButton("energy_need_meter_button");
        return seconds;
    }

    /// The work from the tap until the screen is laid out and its pictures are painted, without drawing it. A window
    /// would polish only before its next drawing, so that is done here.
    /// The modal on top, else the view: a hub page is a view.
    static const QObject* Shown() {
        const UIManager* manager = UIManager::Instance();
        return manager->CurrentModal() ? static_cast<const QObject*>(manager->CurrentModal()) : manager->CurrentView();
    }

    /// A tap that comes while the hub still settles may be taken for a drag, so a second one is allowed.
    double TapToOpen(const char* opener) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QQuickItem* button = AwaitButton(opener);
            const QObject* before = Shown();
            const double seconds = SecondsOf([&] { Open(button, before); });
            if (Shown() != before)
                return seconds;
            std::fprintf(stderr, "%s opened nothing at first\n", opener);
            Wait(1.5);
        }
        const QString picture = QDir::temp().filePath(QString("probe-%1.png").arg(opener));
        PhoneScreen::Get().Window()->grabWindow().save(picture);
        throw std::runtime_error(std::string(opener) + " opened nothing; the screen is in " + picture.toStdString());
    }

    [[gnu::noinline]] static void Open(const QQuickItem* button, const QObject* before) {
        Tap(button);
        for (int frames = 0; frames < 60 && Shown() == before; ++frames)
            FrameLoop::Step();
        FrameLoop::Step();
        QQuickWindowPrivate::get(PhoneScreen::Get().Window())->polishItems();
    }

    /// Closes whatever is open there, and goes there through the connection or by dropping it.
    void GoTo(Place place) {
        while (const QPointer<BaseModal> modal = UIManager::Instance()->CurrentModal()) {
            UIManager::CloseModal(modal);
            Await("a closed screen", [&] { return !modal || UIManager::Instance()->CurrentModal() != modal; });
        }
        for (int pages = 0; pages < 3 && !FindButton("energy_need_meter_button") && FindButton("back_button");
             ++pages) {
            Tap(FindButton("back_button"));
            Wait(1.5);
        }
        const bool isConnected = FindButton("energy_need_meter_button") != nullptr;
        if (place == Place::Hub && !isConnected)
            ConnectToHub();
        // The needs fall as the minutes of the probe pass, and a hungry robot's cards open nothing.
        if (place == Place::Hub) {
            for (const NeedId need : {NeedId::Repair, NeedId::Energy, NeedId::Play})
                _engine->SetNeedLevel(need, 1);
        }
        if (place == Place::StartScreen && isConnected) {
            _engine->DropLink();
            AwaitButton("connect_button");
        }
        Wait(1);
    }

    void RunCycles(int count) {
        for (int cycle = 0; cycle < count; ++cycle) {
            ConnectToHub();
            _engine->DropLink();
            AwaitButton("connect_button");
            _engine->ClearRecords();
        }
        Wait(5);
    }

    const std::unique_ptr<Standin::EngineControl> _engine =
        Standin::EngineControl::Load(Standin::EngineControl::BuiltLibraryPath());
    std::optional<FramePacer> _pacer;
};

void Run(const QString& mode, const QString& dataFolder) {
    const Options options{.dataFolder = dataFolder, .locale = "en-US", .isFixedStep = mode == "cycles"};
    const Surroundings surroundings = Desktop::FindSurroundings();
    const Runtime runtime;
    AppRun::Begin(options, surroundings);
    Desktop::ShowWindow(surroundings);

    Probe probe(options.isFixedStep);
    if (mode == "launch")
        probe.MeasureLaunch();
    else if (mode == "hub")
        probe.MeasureHub();
    else if (mode == "blocks")
        probe.MeasureBlocks();
    else
        probe.MeasureCycles();
}

} // namespace
} // namespace Quor::Tumbo::Testing

int main(int argc, char** argv) try {
    using namespace Quor::Tumbo;
    if (argc != 3)
        throw std::runtime_error("usage: tumbo_probe launch|hub|blocks|cycles DATA_FOLDER");
    if (argv[1] == std::string_view("cycles"))
        Testing::CountObjects();
    Desktop::ChooseDisplay();
    const QGuiApplication application(argc, argv);
    Testing::Run(argv[1], argv[2]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
