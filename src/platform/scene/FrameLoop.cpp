#include "platform/scene/FrameLoop.h"

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Timers.h"
#include "platform/tween/Tween.h"

#include <QAbstractAnimation>
#include <QCoreApplication>

namespace Quor::Tumbo {
namespace {

/// Makes QML's animations and timers follow the time that is handed in.
class AnimationClock final : public QAnimationDriver {
public:
    // Qt's animation timer outlives a run, and so does its driver.
    static AnimationClock& Get() {
        static auto* const clock = new AnimationClock;
        return *clock;
    }

    void Advance(double seconds) {
        if (!isRunning())
            return;
        _seconds += seconds;
        advanceAnimation();
    }

    qint64 elapsed() const override { return qRound64(_seconds * 1000); }

private:
    AnimationClock() {
        qAddPostRoutine([] { delete &Get(); });
        install();
        _keepRunning.start();
    }

    // With nothing but pauses running, Qt would leave the driver for a timer on the system's clock.
    struct Endless final : QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    Endless _keepRunning;
    double _seconds = 0;
};

struct LoopState {
    bool isPaused = false;
    std::optional<int> exitCode;
};

LoopState& State() {
    return Runtime::Service<LoopState>();
}

void RunFrame() {
    Routines::BeginFrame();
    LifeCycle& objects = LifeCycle::Get();
    objects.RunStarts();
    objects.RunUpdates();
    Timers::RunDue();
    Routines::Resume(RoutineWait::Phase::AfterUpdate);
    Tween::AdvanceAll(Time::Delta());
    AnimationClock::Get().Advance(Time::UnscaledDelta());
    objects.RunStarts();
    objects.RunLateUpdates();
    Routines::Resume(RoutineWait::Phase::EndOfFrame);
    objects.DeleteDestroyed();
    Routines::DropEnded();
    objects.RunStarts();
}

} // namespace

void FrameLoop::Step(double realSeconds) {
    const bool isPaused = IsPaused();
    isPaused ? Time::PassInBackground(realSeconds) : Time::BeginFrame(realSeconds);
    Guard(Stepping);
    if (isPaused)
        AnimationClock::Get().Advance(realSeconds);
    else
        RunFrame();
    Input::EndFrame();
    if (auto* screen = Runtime::Find<PhoneScreen>())
        screen->SettleLayout();
}

void FrameLoop::SetPaused(bool isPaused) {
    if (std::exchange(State().isPaused, isPaused) == isPaused)
        return;
    Input::Interrupted();
    // As on a phone: the app loses focus before it goes to the background, and gets it back once it is in front.
    if (isPaused)
        NotifyFocus(false);
    LifeCycle::Get().NotifyPause(isPaused);
    if (!isPaused)
        NotifyFocus(true);
}

bool FrameLoop::IsPaused() {
    return State().isPaused;
}

void FrameLoop::NotifyFocus(bool hasFocus) {
    LifeCycle::Get().NotifyFocus(hasFocus);
}

void FrameLoop::RequestQuit(int exitCode) {
    if (!State().exitCode)
        State().exitCode = exitCode;
}

std::optional<int> FrameLoop::RequestedExitCode() {
    return State().exitCode;
}

} // namespace Quor::Tumbo
