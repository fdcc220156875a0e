#include <QGuiApplication>
#include <QQuickWindow>

#include <gmock/gmock.h>

#include <unistd.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("TUMBO_TEST_DISPLAY")) {
        // A real window on the display, drawn with OpenGL, for what needs the system's web engine.
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RENDER_LOOP", "basic");
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    ::testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
