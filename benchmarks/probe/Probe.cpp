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
#include "hub/settings/TabPanel.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/shared/NeedsEnums.h"
#include "messages/streams/MessageEngineToGame.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/phone/MediaBackend.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "standin/phone/StandinPhone.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/inputs/Slider.h"
#include "viz/manager/VizManager.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderer_p.h>

#include <ctime>
#include <sys/resource.h>

namespace Quor::Tumbo::Testing {

namespace {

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

} // namespace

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
    // On the wall clock: the boot after the logo is a chain of loads that each wait for a frame, so this is mostly the
    // number of frames that the chain takes, at sixty a second.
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
    // Reported only. The slowest is the frame in which the warm-up first makes the OpenGL context that the web engine
    // shares, which loads the system's software driver; the next, those that make the browser view and save.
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
    MediaBackend::Choose();
    const QGuiApplication application(argc, argv);
    Testing::Run(argv[1], argv[2]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}