#include "platform/graphics/SharedOpenGL.h"
#include "platform/phone/MediaBackend.h"
#include "support/platform/Patience.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <gmock/gmock.h>

#include <unistd.h>

int main(int argc, char** argv) {
    // ./test passes CTest's limit on a test's time, so that a hang shows where it is a minute before CTest ends it.
    if (const int limit = qEnvironmentVariableIntValue("TUMBO_TEST_TIMEOUT"); limit > 120)
        Quor::Tumbo::Testing::Patience::ReportAHangAfter(std::chrono::seconds(limit - 60));
    // A real window on the display for what needs the system's web engine, drawn as the app draws it, in software or
    // with OpenGL.
    const QByteArray display = qgetenv("TUMBO_TEST_DISPLAY");
    if (!display.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RENDER_LOOP", "basic");
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    Quor::Tumbo::MediaBackend::Choose();
    ::testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    if (display == "opengl") {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        Quor::Tumbo::SharedOpenGL::Ensure();
    } else if (!display.isEmpty()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    return RUN_ALL_TESTS();
}
