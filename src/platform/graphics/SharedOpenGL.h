#pragma once

class QOpenGLContext;

/// The one OpenGL context that the window and the block page's web engine share. The web engine draws its pages
/// through it even where the window is drawn in software, and making it loads the display's OpenGL driver, which costs
/// tens of megabytes where the processor emulates it; so it is made only when something needs it.
namespace Quor::Tumbo::SharedOpenGL {

/// Made on the first call, after the application; it lives as long as the application. Null where there is no OpenGL.
/// A window that is to share it must be made after it.
QOpenGLContext* Ensure();

/// Whether that context draws on a graphics card, rather than on the processor as Mesa's llvmpipe does.
bool IsOnGraphicsCard(QOpenGLContext& context);

} // namespace Quor::Tumbo::SharedOpenGL
