/*
 * Parses the options, then either prints help or version text without creating a Qt application,
 * or runs the app until its event loop ends. Exceptions that reach `main` become an exit with a
 * message.
 */
#include "app/host/Desktop.h"
#include "app/host/FramePacer.h"
#include "app/host/QuitSignals.h"
#include "app/host/ThreadStartWatch.h"
#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/phone/MediaBackend.h"

#include <QGuiApplication>

#include <iostream>

using namespace Quor::Tumbo;

namespace {

int Run(const Options& options, char** argv) {
    ThreadStartWatch::Install();
    EndForWantOfMemoryWhereverItRunsOut();
    // Must precede the application object, which reads the platform's environment variables as it
    // is constructed.
    Desktop::ChooseDisplay();
    MediaBackend::Choose();
    // Qt keeps a reference to this count, so it has to outlive the application.
    int argc = 1; // the options are ours, not Qt's
    const QGuiApplication application(argc, argv);
    const QuitSignals quitSignals;
    const Surroundings surroundings = Desktop::FindSurroundings();

    // However the event loop is left, the run ends in order with this scope.
    const Runtime runtime;
    AppRun::Begin(options, surroundings);
    Desktop::ShowWindow(surroundings);
    // Declared last and so destroyed first: no frame is stepped while the runtime is being torn
    // down.
    FramePacer pacer(options.isFixedStep);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) try {
    const Options options = Options::Parse({argv + 1, argv + argc});
    if (options.request == Options::Request::Run)
        return Run(options, argv);
    std::cout << (options.request == Options::Request::Help ? qPrintable(Options::HelpText())
                                                            : "Tumbo " TUMBO_VERSION "\n");
    return EXIT_SUCCESS;
} catch (const std::bad_alloc&) {
    EndForWantOfMemory();
} catch (const std::exception& error) {
    std::cerr << "tumbo: " << error.what() << '\n';
    return EXIT_FAILURE;
}
