#pragma once

// What tells the case that the app crashed or hung on, so that it can be tried again.

#include "support/platform/Patience.h"

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <iostream>
#include <mutex>
#include <thread>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace Quor::Tumbo::Testing {

/// The case that runs, for the reports of a crash or a hang, which can only write what is ready.
inline char gRepeat[512] = "";

inline void TellTheRepeat() {
    const char before[] = "\nThe app died on a damaged file. To try it again: ";
    [[maybe_unused]] auto written = write(STDERR_FILENO, before, sizeof before - 1);
    written = write(STDERR_FILENO, gRepeat, strlen(gRepeat));
}

[[maybe_unused]] inline void TellTheRepeatAndDie(int signal) {
    TellTheRepeat();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// The sanitizers' report comes first; their own handlers must stay.
inline void TellTheRepeatWhenItDies() {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(TellTheRepeat);
#else
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, TellTheRepeatAndDie);
#endif
}

/// Ends the process when a case hangs, with the case that hung.
class Watchdog {
public:
    Watchdog() : _thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            const std::scoped_lock lock(_mutex);
            _isDone = true;
        }
        _changed.notify_all();
        _thread.join();
    }
    void CaseBegins() {
        {
            const std::scoped_lock lock(_mutex);
            ++_case;
        }
        _changed.notify_all();
    }

private:
    void Watch() {
        std::unique_lock lock(_mutex);
        while (!_isDone) {
            const int watched = _case;
            if (!Patience::WaitOn(_changed, lock, [&] { return _isDone || _case != watched; })) {
                std::cerr << "\nThe app hung on a damaged file. To try it again: " << gRepeat << std::endl;
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    int _case = 0;
    bool _isDone = false;
    std::thread _thread;
};

} // namespace Quor::Tumbo::Testing
