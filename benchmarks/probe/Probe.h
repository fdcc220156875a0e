#pragma once

// The app as the program runs it, driven as a child's finger and a person at the table would drive it, and measured
// from inside. Each part is a file of this folder: the launch, the hub, the block page and the connections in
// Probe.cpp, the finger in Finger.cpp, counts of objects and pictures and the settling before them in Counts.cpp, the
// clocks in Clocks.cpp, the openings of the screens in Screens.cpp, the plays of the games in Plays.cpp.

#include "Figures.h"

#include "app/host/FramePacer.h"
#include "engine/native/EngineLibrary.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameLoop.h"
#include "standin/control/EngineControl.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QQuickItem;

namespace Quor::Tumbo {
class GameBase;
}

namespace Quor::Tumbo::Testing {

inline constexpr double kPatienceSeconds = 120;

template <class Work>
double SecondsOf(Work work) {
    const double start = SecondsNow();
    work();
    return SecondsNow() - start;
}

/// The processor time of the threads that draw the app: the main thread's, and the window's render thread's where it
/// has one of its own. Unlike the wall clock, it leaves out whatever else the scheduler runs meanwhile.
double WorkSecondsNow();
/// Finds the window's render thread, if it has one, at its next drawing. After the window is shown.
void WatchRenderThread();

/// What some work cost: the processor time of the threads that do it, which the limits hold, and the seconds on the
/// wall clock, which are reported beside it.
struct Cost {
    double work = 0;
    double wall = 0;

    static Cost Now() { return {WorkSecondsNow(), SecondsNow()}; }
    Cost operator-(const Cost& other) const { return {work - other.work, wall - other.wall}; }
    Cost& operator+=(const Cost& other) {
        work += other.work;
        wall += other.wall;
        return *this;
    }
};

template <class Work>
Cost CostOf(Work work) {
    const Cost start = Cost::Now();
    work();
    return Cost::Now() - start;
}

/// Reports the cost in milliseconds: the work as `nameMilliseconds`, the wall clock as `nameWallMilliseconds`.
void ReportMilliseconds(const std::string& name, const Cost& cost);

/// The shown button with that automation id, else the shown control of that object name.
QQuickItem* FindButton(const QString& id);
/// The hub's game or activity, while one runs.
GameBase* RunningGame();
/// Whether a game has asked for its screen and not yet let it go; until it asks, it waits on the robot.
bool HasGameScreen();
/// Notes when games ask for their screens, for `HasGameScreen`. After the app has begun.
void WatchGameScreens();

/// One frame of those that a figure is of: a profiler collects inside this alone.
void StepMeasuredFrame();

/// A frame of those that a figure is of, and where the app stood after it.
struct MeasuredFrame {
    Cost cost;
    int index = 0;
    std::string moment;
};
/// The state of the running game, if any.
std::string MomentOfPlay();
/// Tells the slowest of the frames, sorted from the quickest by their work, for whoever looks for what makes them slow.
void TellSlowest(const std::vector<MeasuredFrame>& frames);
/// Saves what the screen shows, and tells where.
void KeepPictureOfFailure();

/// Counts every QObject of any thread from now on.
void CountObjects();
std::map<std::string, long> LiveObjectsByClass();
/// Tells each class whose count changed, and returns the sum of the changes.
long CompareCounts(std::map<std::string, long> before, const std::map<std::string, long>& after);
/// The pictures that the renderer holds for the images of the app's windows, by the place of each image. The software
/// renderer's textures count among the live objects; this tells whose they are.
std::map<std::string, long> PicturesByItem();
/// Tells each place whose pictures changed in number.
void TellPictures(std::map<std::string, long> before, const std::map<std::string, long>& after);
/// Lets go of what only waits to be collected, so that a count does not depend on when it is taken.
void Settle();

/// The time spent inside the engine library's transfers, which are the engine's work and not the app's. C entry
/// points take no state, so the real ones wait here.
struct EngineTime {
    static inline EngineLibrary real;
    static inline Cost spent;

    template <auto Member, class... Args>
    static auto Timed(Args... args) {
        const Cost start = Cost::Now();
        const auto result = (real.*Member)(args...);
        spent += Cost::Now() - start;
        return result;
    }

    /// The cost of the work, without the engine's part in it.
    template <class Work>
    static Cost AppCostOf(Work work) {
        const Cost engineBefore = spent;
        const Cost cost = CostOf(work);
        return cost - (spent - engineBefore);
    }

    static void Install() {
        real = EngineLibrary::Instance();
        EngineLibrary timed = real;
        timed.tumbo_transmit_engine_to_game = Timed<&EngineLibrary::tumbo_transmit_engine_to_game, uint8_t*, size_t>;
        timed.tumbo_transmit_viz_to_game = Timed<&EngineLibrary::tumbo_transmit_viz_to_game, uint8_t*, size_t>;
        timed.tumbo_transmit_game_to_engine = [](const uint8_t* bytes, size_t count) {
            const Cost start = Cost::Now();
            real.tumbo_transmit_game_to_engine(bytes, count);
            spent += Cost::Now() - start;
        };
        EngineLibrary::Install(timed);
    }

    static void Uninstall() { EngineLibrary::Install(real); }
};

enum class Place { Hub, StartScreen, DebugMenu };

struct Screen;
struct Game;

class Probe {
public:
    explicit Probe(bool isFixedStep);

    void MeasureLaunch();
    void MeasureHub();
    /// The slider's drag of the hub's figures alone.
    void MeasureDrag();
    void MeasureBlocks();
    void MeasureCycles();
    /// Every screen that a tap reaches, the first time and again.
    void MeasureScreens();
    /// Each game in play, and fifty-five plays of it.
    void MeasurePlays();

    // What a finger and a person at the table do.

    template <class Condition>
    void Await(const std::string& what, Condition isMet);
    void Wait(double seconds);
    /// Looking for a button is work too, so it is not done in every frame.
    QQuickItem* AwaitButton(const char* id);
    /// Swipes the carousel once towards a card that lies beside the screen, as a finger would. False when it is on it.
    static bool SwipeTowards(const QQuickItem* button);
    /// Scrolls the settings until the panel with this button is in the middle. False when there was nothing to scroll.
    static bool ScrollIntoView(QQuickItem* button);
    static void Tap(const QQuickItem* button);
    /// Where the next frame shows it: a finger cannot tap what was made in this frame and is not yet laid out.
    static void TapLaidOut(const QQuickItem* button);
    void TapWhenShown(const char* id) { TapLaidOut(AwaitButton(id)); }
    /// Types into the field that has the focus, a key at a time.
    void Type(const QString& text);
    /// Taps the button whenever it is shown, once a second, until the tap has done what it should.
    template <class Condition>
    void TapUntil(const char* id, Condition isDone);
    void ConnectToHub();
    /// Closes whatever is open there, and goes there through the connection or by dropping it.
    void GoTo(Place place);
    void QuitGame();
    void AwaitPageAfterGame();
    /// Through the back buttons of the pages that are open, as far as the hub.
    void BackToTheHub();
    Standin::EngineControl& Table() { return *_engine; }

private:
    /// The 99th percentile of ten seconds of frames, of the app's own work, without the engine's when asked: of the
    /// work and of the wall clock, each on its own. `between` runs between the frames, as a person at the table would.
    template <class Between>
    Cost SlowFrameCost(bool withoutEngine, Between between);
    Cost SlowFrameCost(bool withoutEngine = false) {
        return SlowFrameCost(withoutEngine, [] {});
    }

    Cost SlowestDragFrameCost();
    Cost SlowestDragFrameCost(const QRectF& track);
    Cost DroneFrameCost();
    static double ChildMegabytes(const QString& field);
    void RunCycles(int count);

    // Screens.cpp
    Cost OpeningCost(const Screen& screen);
    Cost TapToOpen(const Screen& screen, const char* opener);

    // Plays.cpp
    /// Its frames in its first play, and what its plays after the fifth leave behind.
    void MeasurePlays(const Game& game, int plays);
    /// One play, from the hub's card back to the hub; with the app's work in its frames of play when asked.
    std::optional<Cost> Play(const Game& game, bool measuresFrames);

    const std::unique_ptr<Standin::EngineControl> _engine;
    bool _isFixedStep;
    std::optional<FramePacer> _pacer;
};

template <class Condition>
void Probe::Await(const std::string& what, Condition isMet) {
    for (const double end = Time::RealTime() + kPatienceSeconds; !isMet();) {
        if (Time::RealTime() > end)
            throw std::runtime_error("Waited in vain for " + what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <class Condition>
void Probe::TapUntil(const char* id, Condition isDone) {
    Await(id, [&] {
        if (isDone())
            return true;
        if (const QQuickItem* button = FindButton(id); button && Input::IsTouchEnabled())
            TapLaidOut(button);
        Wait(1);
        return isDone();
    });
}

template <class Between>
Cost Probe::SlowFrameCost(bool withoutEngine, Between between) {
    _pacer.reset();
    std::vector<MeasuredFrame> frames(600);
    for (int index = 0; MeasuredFrame & frame : frames) {
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameLoop::kFixedStepSeconds));
        QCoreApplication::processEvents();
        between();
        const Cost cost = withoutEngine ? EngineTime::AppCostOf(StepMeasuredFrame) : CostOf(StepMeasuredFrame);
        frame = {cost, index++, MomentOfPlay()};
    }
    _pacer.emplace(_isFixedStep);
    const std::size_t percentile = frames.size() * 99 / 100;
    std::ranges::sort(frames, {}, [](const MeasuredFrame& each) { return each.cost.wall; });
    const double wall = frames[percentile].cost.wall;
    std::ranges::sort(frames, {}, [](const MeasuredFrame& each) { return each.cost.work; });
    TellSlowest(frames);
    return {frames[percentile].cost.work, wall};
}

} // namespace Quor::Tumbo::Testing
