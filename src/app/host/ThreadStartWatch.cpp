#include "app/host/ThreadStartWatch.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace Quor::Tumbo {
namespace {

QtMessageHandler gPrevious = nullptr;

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (gPrevious)
        gPrevious(type, context, message);
    // Qt's own words; the thread that asked may be about to wait for it.
    if (message.startsWith(u"QThread::start: Thread creation error")) {
        std::fprintf(stderr, "tumbo: %s\n", ThreadStartWatch::kExplanation);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

void ThreadStartWatch::Install() {
    gPrevious = qInstallMessageHandler(Watch);
}

} // namespace Quor::Tumbo
