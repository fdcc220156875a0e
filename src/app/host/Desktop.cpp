#include "app/host/Desktop.h"

#include "platform/graphics/SharedOpenGL.h"
#include "platform/net/SystemNetwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QThreadPool>

#include <xcb/xcb.h>

#include <unistd.h>

namespace Quor::Tumbo {
namespace {

bool HasExtension(xcb_connection_t* connection, std::string_view name) {
    const auto cookie = xcb_query_extension(connection, uint16_t(name.size()), name.data());
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    const bool isPresent = reply && reply->present;
    std::free(reply);
    return isPresent;
}

/// Whether the display lets the app draw on a graphics card, asked without loading any OpenGL driver. Without that,
/// as under Xvfb, OpenGL would be emulated on the processor.
bool OffersGraphicsCard() {
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        return HasExtension(connection, "DRI3") || HasExtension(connection, "DRI2") ||
               HasExtension(connection, "NV-GLX");
    }
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
}

/// Qt's software renderer draws only what has changed, where OpenGL on the processor draws every frame whole and holds
/// its driver's tens of megabytes; so OpenGL is for a graphics card alone. The block page works under either.
bool ShouldUseOpenGL() {
    if (!OffersGraphicsCard())
        return false;
    QOpenGLContext* shared = SharedOpenGL::Ensure();
    return shared && SharedOpenGL::IsOnGraphicsCard(*shared);
}

/// Qt's software rasteriser hands each fill of more than about a hundred rows to the threads of the global pool, one
/// share each, and waits for them. The redraws of a screen are small, so waking a thread for each share costs more
/// than the share itself: one thread takes every share in turn, and is woken once for a fill. The image filters that
/// `ImageUtil` runs in the background take their turns on that thread too.
void DrawInSoftware() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace

void Desktop::ChooseDisplay() {
    // The threaded loop would run QML's animations on the screen's refresh rather than on the frame clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The block page's web engine keeps its sandbox only where it can have one.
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
    if (!hasDisplay || (!hasUserChosen && !ShouldUseOpenGL()))
        DrawInSoftware();
    else if (QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL)
        SharedOpenGL::Ensure(); // before the window, which is to share it with the web engine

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
