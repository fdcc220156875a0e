#include "platform/scene/PhoneScreen.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include <private/qquickwindow_p.h>

namespace Quor::Tumbo {

PhoneScreen::PhoneScreen(Kind kind, QSize size)
    : _renderControl(kind == Kind::Headless ? std::make_unique<QQuickRenderControl>() : nullptr),
      _window(_renderControl ? std::make_unique<QQuickWindow>(_renderControl.get()) : std::make_unique<QQuickWindow>()),
      _viewport(new QQuickItem(_window->contentItem())), _canvas(new QQuickItem(_viewport)) {
    _window->setColor(Qt::black);
    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    connect(_window.get(), &QWindow::widthChanged, this, &PhoneScreen::Fit);
    connect(_window.get(), &QWindow::heightChanged, this, &PhoneScreen::Fit);
    Resize(size);
    Input::Watch(*_window);

    if (_renderControl) {
        connect(_renderControl.get(), &QQuickRenderControl::sceneChanged, this, &PhoneScreen::changed);
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(_window.get(), &focus);
    }
}

PhoneScreen::~PhoneScreen() {
    _window->disconnect(this);
    _renderControl.reset(); // it releases what it drew with through the window
}

PhoneScreen& PhoneScreen::Get() {
    if (auto* screen = Runtime::Find<PhoneScreen>())
        return *screen;
    return Runtime::Install(std::make_shared<PhoneScreen>(Kind::Headless, kDefaultSize));
}

PhoneScreen* PhoneScreen::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&Get(), QQmlEngine::CppOwnership);
    return &Get();
}

QSizeF PhoneScreen::CanvasSize() const {
    return _canvas->size();
}

QSize PhoneScreen::Size() const {
    return _viewport->size().toSize();
}

qreal PhoneScreen::PixelsPerUnit() const {
    return _canvas->scale() * _window->effectiveDevicePixelRatio();
}

void PhoneScreen::Resize(QSize size) {
    const qreal scale =
        std::min(qreal(size.width()) / kReferenceSize.width(), qreal(size.height()) / kReferenceSize.height());
    _window->resize(size.width() + qRound(_sidePanelUnits * scale), size.height());
    Fit();
}

void PhoneScreen::SetSidePanel(QQuickItem* panel, qreal widthInUnits) {
    const QSize size = Size();
    _sidePanel = panel;
    _sidePanelUnits = widthInUnits;
    panel->setParentItem(_window->contentItem());
    panel->setTransformOrigin(QQuickItem::TopLeft);
    _viewport->setClip(true);
    Resize(size);
}

bool PhoneScreen::Contains(QPointF windowPoint) const {
    return _viewport->contains(windowPoint);
}

QImage PhoneScreen::Capture() const {
    // A render may ask for another at once, as a layer does when it has drawn its picture for the first time. A window
    // draws that one straight away, so a capture without a window draws it too.
    QImage window;
    bool asksAgain = true;
    for (int render = 0; asksAgain && render < kMostRendersPerCapture; ++render) {
        const QObject listener;
        asksAgain = false;
        if (_renderControl) {
            const auto ask = [&asksAgain] { asksAgain = true; };
            connect(_renderControl.get(), &QQuickRenderControl::renderRequested, &listener, ask);
            connect(_renderControl.get(), &QQuickRenderControl::sceneChanged, &listener, ask);
        }
        window = _window->grabWindow();
    }
    return window.copy(QRect({}, Size() * window.devicePixelRatio()));
}

void PhoneScreen::SettleLayout() {
    // A window's render loop would polish only when it next draws, which a busy machine puts off for frames: a tap
    // meanwhile would press a button where the layout had it, and release it where the layout has put it since.
    if (_renderControl)
        _renderControl->polishItems();
    else
        QQuickWindowPrivate::get(_window.get())->polishItems();
}

void PhoneScreen::Fit() {
    const QSizeF window = _window->size().expandedTo({16, 16});
    const qreal scale = std::min(window.width() / (kReferenceSize.width() + _sidePanelUnits),
                                 window.height() / kReferenceSize.height());
    _window->contentItem()->setSize(window);
    _viewport->setSize({std::round(window.width() - _sidePanelUnits * scale), window.height()});
    _canvas->setScale(scale);
    _canvas->setSize(_viewport->size() / scale);
    if (_sidePanel) {
        _sidePanel->setX(_viewport->width());
        _sidePanel->setScale(scale);
        _sidePanel->setSize({(window.width() - _viewport->width()) / scale, _canvas->height()});
    }
    emit resized();
}

} // namespace Quor::Tumbo
