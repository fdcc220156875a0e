#pragma once

#include <QSocketNotifier>

namespace Quor::Tumbo {

/// Turns SIGINT and SIGTERM into a request to quit, for as long as it lives. A second signal ends the process at once.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

private:
    QSocketNotifier _notifier;
};

} // namespace Quor::Tumbo
