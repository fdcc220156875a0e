// An empty Qt Quick window of the app's size: what any program of this kind costs.

#include "Figures.h"

#include <QGuiApplication>
#include <QQuickWindow>

using namespace Quor::Tumbo::Testing;

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(1600, 720);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &application, &QCoreApplication::quit);
    window.show();
    QGuiApplication::exec();
    Report("firstFrameAt", SecondsNow());
    Report("peakMegabytes", Megabytes("VmHWM:"));
}
