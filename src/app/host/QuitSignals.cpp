#include "app/host/QuitSignals.h"

#include "platform/scene/FrameLoop.h"

#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Quor::Tumbo {
namespace {

// A signal handler may do little more than write to a descriptor; the event loop takes it from there.
volatile std::sig_atomic_t wakeUp = -1;

void Handle(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = int(SA_RESTART | SA_RESETHAND);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals() : _notifier(eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read) {
    wakeUp = int(_notifier.socket());
    QObject::connect(&_notifier, &QSocketNotifier::activated, &_notifier, [this] {
        _notifier.setEnabled(false);
        FrameLoop::Interrupted();
        FrameLoop::RequestQuit();
    });
    Handle([](int) { eventfd_write(wakeUp, 1); });
}

QuitSignals::~QuitSignals() {
    Handle(SIG_DFL);
    _notifier.setEnabled(false);
    close(wakeUp);
}

} // namespace Quor::Tumbo
