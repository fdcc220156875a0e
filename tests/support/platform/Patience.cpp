#include "support/platform/Patience.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Quor::Tumbo::Testing::Patience {
namespace {

constexpr int kWakeMilliseconds = 5;

void PrintEachThreadsStack() {
    // The debugger is a child of this process, and the kernel may let a child trace its parent only when asked to.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    const std::string pid = std::to_string(getpid());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    const char* arguments[] = {"gdb", "-p", pid.c_str(), "-batch", "-nx", "-ex", "thread apply all bt", nullptr};
    pid_t debugger = 0;
    if (posix_spawnp(&debugger, "gdb", &actions, nullptr, const_cast<char**>(arguments), environ) == 0)
        waitpid(debugger, nullptr, 0);
    else
        std::fputs("There is no gdb to show where the threads stand.\n", stderr);
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace

bool Until(const std::function<bool()>& condition, const std::function<void()>& wait) {
    for (const QDeadlineTimer deadline(kLimit); !condition(); wait()) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

void Pass(std::chrono::milliseconds span, const std::function<void()>& frame) {
    QElapsedTimer clock;
    clock.start();
    do {
        ServeEvents();
        frame();
    } while (clock.elapsed() < span.count());
}

void ServeEvents() {
    // A timer of its own, so that a wait for the next event ends even when nothing else happens.
    QTimer wakeUp;
    wakeUp.start(kWakeMilliseconds);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, kWakeMilliseconds);
}

void ReportAHangAfter(std::chrono::seconds span) {
    std::thread([span] {
        std::this_thread::sleep_for(span);
        std::fprintf(stderr, "\nThis test has run for %lld s, which only a hang reaches. Where its threads stand:\n",
                     static_cast<long long>(span.count()));
        std::fflush(stderr);
        PrintEachThreadsStack();
        std::abort();
    }).detach();
}

} // namespace Quor::Tumbo::Testing::Patience
