#include "app/host/Desktop.h"

#include "platform/net/SystemNetwork.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>

#include <unistd.h>

namespace Quor::Tumbo {
namespace {

/// OpenGL that is emulated on the processor counts too: Qt's own software renderer would take less of the processor,
/// but the block page's web engine draws only with OpenGL.
bool HasUsableOpenGL() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return context.format().majorVersion() >= 2;
}

} // namespace

void Desktop::ChooseDisplay() {
    // The threaded loop would run QML's animations on the screen's refresh rather than on the frame clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The block page's web engine shares the window's graphics, and keeps its sandbox only where it can have one.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland;offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

Surroundings Desktop::FindSurroundings() {
    const bool hasDisplay = QGuiApplication::platformName() != u"offscreen";
    const bool hasUserChosen =
        qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    if (!hasDisplay || (!hasUserChosen && !HasUsableOpenGL()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    Surroundings surroundings;
    surroundings.network = std::make_shared<SystemNetwork>();
    surroundings.phone.device.shippedFolder = QCoreApplication::applicationDirPath() + "/shipped";
    if (hasDisplay) {
        surroundings.screen = PhoneScreen::Kind::Window;
        surroundings.links = Standin::StandinPhone::Links::OpenOnDesktop;
    }
    return surroundings;
}

void Desktop::ShowWindow(const Surroundings& surroundings) {
    if (surroundings.screen == PhoneScreen::Kind::Headless) {
        qInfo("tumbo: There is no display, so the app runs without a window.");
        return;
    }
    QQuickWindow* window = PhoneScreen::Get().Window();
    window->setTitle("Tumbo");
    window->setMinimumSize(Options::kSmallestSize);
    window->show();
}

} // namespace Quor::Tumbo
