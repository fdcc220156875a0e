#pragma once

#include "hub/sparks/cells/SparkCell.h"
#include "hub/sparks/cells/SparkCellAsset.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TextLabel.h"

namespace Quor::Tumbo {

/// How a list page makes a cell of kind `T` for one unlockable: a copy of the cell's template in the page's container,
/// with the cell's behaviour on it. Null when the template does not open.
template <std::derived_from<SparkCell> T>
T* CreateSparkCell(const QUrl& cellPrefab, QQuickItem* container, UnlockableInfoPtr unlockInfo,
                   const QUrl& detailModalPrefab, const QString& viewName) {
    auto* asset = UIManager::CreateUIElement<SparkCellAsset>(cellPrefab, container);
    if (!asset)
        return nullptr;
    T* cell = Scene::Create<T>(asset);
    cell->Initialize(asset, detailModalPrefab, std::move(unlockInfo), viewName);
    // The card has its size and its texts: its labels fit now, so that the picture, which takes the room that they
    // leave, is painted once and at its size rather than first at the size that it has before they fit.
    for (TextLabel* label : FindAllInChildren<TextLabel>(asset))
        label->ensurePolished();
    return cell;
}

} // namespace Quor::Tumbo
