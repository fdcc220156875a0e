#pragma once

#include <QString>

namespace Quor::Tumbo {

/// The inventory changes of the inventory pane and its tray. Each saves at once.
namespace InventoryDebug {

/// A positive amount of the energy item becomes a pending reward, which the rewards flow grants.
void DebugAddItem(const QString& itemId, int delta);
/// Removes at most what is held.
void DebugRemoveItem(const QString& itemId, int delta);
void DebugSetItem(const QString& itemId, int count);

} // namespace InventoryDebug
} // namespace Quor::Tumbo
