#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;
class QQuickItem;
class QQuickRenderControl;
class QQuickWindow;

namespace Quor::Tumbo {

/// The phone's screen: a window, and in it the canvas that all scenes lie on. The canvas is at least 1920 × 1080 units
/// and grows along one axis to take the screen's shape.
class PhoneScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal pixelsPerUnit READ PixelsPerUnit NOTIFY resized)
    Q_PROPERTY(QSizeF canvasSize READ CanvasSize NOTIFY resized)

public:
    /// A headless screen lays out and takes pointer events like the other, but draws only when it is captured.
    enum class Kind { Window, Headless };

    static constexpr QSize kReferenceSize{1920, 1080};
    static constexpr QSize kDefaultSize{1280, 720};

    PhoneScreen(Kind kind, QSize size);
    ~PhoneScreen() override;

    /// The run's screen: a headless one, unless the host has installed another in the `Runtime`.
    static PhoneScreen& Get();
    static PhoneScreen* create(QQmlEngine*, QJSEngine*);

    QQuickWindow* Window() const { return _window.get(); }
    QQuickItem* Canvas() const { return _canvas; }
    QSizeF CanvasSize() const;
    /// In the window's pixels.
    QSize Size() const;
    qreal PixelsPerUnit() const;
    void Resize(QSize size);

    /// Puts a panel that is no part of the app to the right of the screen. It is laid out in canvas units.
    void SetSidePanel(QQuickItem* panel, qreal widthInUnits);
    bool Contains(QPointF windowPoint) const;

    /// What the app shows, without the side panel.
    QImage Capture() const;
    /// However often a headless screen's renders ask for one more.
    static constexpr int kMostRendersPerCapture = 3;
    /// For the frame loop: a window lays itself out before it draws, a headless screen has to be told.
    void SettleLayout();

signals:
    void resized();
    /// A headless screen would have to be drawn again.
    void changed();

private:
    void Fit();

    std::unique_ptr<QQuickRenderControl> _renderControl;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _viewport;
    QQuickItem* _canvas;
    QPointer<QQuickItem> _sidePanel;
    qreal _sidePanelUnits = 0;
};

} // namespace Quor::Tumbo
