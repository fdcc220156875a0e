/*
 * Keeps the installed debug menu in one slot where other screens can find it, and clears a debug
 * pane's engine handlers when the pane is destroyed.
 */
#include "ui/plain/DebugPane.h"

#include "engine/link/EngineLink.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo {
namespace {

struct MenuSlot {
    // `IDebugMenu` is no `QObject`, so a `QPointer` cannot follow it. The object installed with it
    // is followed instead, and `Find` stops returning `menu` once that object is gone.
    QPointer<const QObject> object;
    IDebugMenu* menu = nullptr;
};

} // namespace

void IDebugMenu::Install(const QObject* object, IDebugMenu* menu) {
    Runtime::Service<MenuSlot>() = {object, menu};
}

IDebugMenu* IDebugMenu::Find() {
    const auto* slot = Runtime::Find<MenuSlot>();
    return slot && slot->object ? slot->menu : nullptr;
}

void DebugPane::CloseDebugMenu() {
    if (IDebugMenu* menu = IDebugMenu::Find())
        menu->CloseDebugMenuDialog();
}

QQuickItem* DebugPane::DebugOverlayCanvas() {
    const IDebugMenu* menu = IDebugMenu::Find();
    return menu ? menu->DebugOverlayCanvas() : nullptr;
}

QColor DebugPane::ColorOf(Status status) {
    switch (status) {
    case Status::Error:
        return QColor::fromRgbF(1, 0, 0, 1);
    case Status::Success:
        return QColor::fromRgbF(0, 1, 0, 1);
    case Status::Waiting:
        break;
    }
    return QColor::fromRgbF(0, 0, 1, 1);
}

void DebugPane::SetStatus(const PlainLabel& label, const QString& text, Status status) {
    label.SetText(text);
    label.SetColor(ColorOf(status));
}

void DebugPane::OnDestroy() {
    // Handlers go first, so the pane's own cleanup runs with none of them still registered.
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
    OnPaneDestroyed();
}

} // namespace Quor::Tumbo
