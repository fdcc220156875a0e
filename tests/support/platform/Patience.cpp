#include "support/platform/Patience.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

namespace Quor::Tumbo::Testing::Patience {
namespace {

constexpr int kWakeMilliseconds = 5;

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

} // namespace Quor::Tumbo::Testing::Patience
