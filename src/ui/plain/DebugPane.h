#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo {

/// What the screens below the developer tools know of the debug menu, which makes itself known with `Install`.
class IDebugMenu {
public:
    virtual ~IDebugMenu() = default;
    /// It counts until its object has been destroyed.
    static void Install(const QObject* object, IDebugMenu* menu);
    /// Null without a menu.
    static IDebugMenu* Find();

    /// Closes the menu as its close button does; nothing when it is closed.
    virtual void CloseDebugMenuDialog() = 0;
    /// Where what must outlive the menu goes.
    virtual QQuickItem* DebugOverlayCanvas() const = 0;
};

/// The root of a pane of the debug menu. The menu makes it when its tab is chosen and destroys it when another tab
/// opens or the menu closes. Its engine handlers go with it.
class DebugPane : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Status { Error, Success, Waiting };

    /// Before an action that changes screens.
    static void CloseDebugMenu();
    /// Null when there is no menu.
    static QQuickItem* DebugOverlayCanvas();

    static QColor ColorOf(Status status);
    static void SetStatus(const PlainLabel& label, const QString& text, Status status);

protected:
    /// In place of `OnDestroy`, after the pane's engine handlers have been removed.
    virtual void OnPaneDestroyed() {}

private:
    void OnDestroy() final;
};

} // namespace Quor::Tumbo
