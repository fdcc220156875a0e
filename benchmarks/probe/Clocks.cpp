// Clocks: the processor time of the threads that draw the app, and the frames that a figure is of.

#include "Probe.h"

#include "games/framework/GameBase.h"
#include "platform/scene/PhoneScreen.h"

#include <QQuickWindow>
#include <QThread>

#include <atomic>
#include <ctime>
#include <cxxabi.h>
#include <pthread.h>

namespace Quor::Tumbo::Testing {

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

} // namespace Quor::Tumbo::Testing
