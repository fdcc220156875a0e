/*
 * Finds or makes the application's global OpenGL context and tells by its renderer's name whether
 * a graphics card is behind it.
 */
#include "platform/graphics/SharedOpenGL.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <private/qopenglcontext_p.h>

namespace Quor::Tumbo::SharedOpenGL {
namespace {

/// The renderers of Mesa and others that emulate a graphics card on the processor.
constexpr const char* kEmulators[] = {"llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer"};

} // namespace

QOpenGLContext* Ensure() {
    // A global context that is already set is never replaced, even when it is invalid; the answer
    // is then null.
    if (QOpenGLContext* shared = QOpenGLContext::globalShareContext())
        return shared->isValid() ? shared : nullptr;
    auto* shared = new QOpenGLContext(qApp);
    if (!shared->create()) {
        delete shared;
        return nullptr;
    }
    qt_gl_set_global_share_context(shared);
    // The application owns the context, so this clears the global pointer when it is deleted and
    // nobody finds a dangling one.
    QObject::connect(shared, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
    return shared;
}

bool IsOnGraphicsCard(QOpenGLContext& context) {
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return false;
    // The name can be read only while the context is current. It is lowered because the list of
    // emulators is in lower case.
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = QByteArray(name ? name : "").toLower();
    context.doneCurrent();
    return context.format().majorVersion() >= 2 && !renderer.isEmpty() &&
           std::ranges::none_of(kEmulators, [&](const char* emulator) { return renderer.contains(emulator); });
}

} // namespace Quor::Tumbo::SharedOpenGL
