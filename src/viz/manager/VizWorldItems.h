/*
 * Makes the drawing's items, refuses new ones once a table is full, and picks and destroys those
 * that an erase names. `Create` checks no limit, so a caller must ask `HasRoom` first and then
 * store the pointer in its table. `EraseItem` gets its keys from `KeysToErase`, which fills the
 * one scratch list `_TmpList`, so the returned reference holds good only until the next call.
 */
#pragma once

// What the sources of `VizWorld` share: making its items, the room left in its tables, erasing from them, and the
// checks of a message's numbers.

#include "platform/core/Lum.h"
#include "ui/manager/UIManager.h"
#include "viz/manager/VizWorld.h"

#include <cmath>

namespace Quor::Tumbo::Viz {

template <class... Values>
bool AllFinite(Values... values) {
    return (std::isfinite(values) && ...);
}

inline QString Decimal(uint32_t id) {
    return QString::number(id);
}

template <class T>
T* VizWorld::Create(const Template& source, QQuickItem* parent, const QString& name) {
    if (!parent)
        return nullptr;
    T* item = UIManager::CreateUIElement<T>(source, parent);
    if (item)
        item->Initialize(name);
    return item;
}

// A label is also handed the camera and the scene, which the general form does not pass on.
template <>
inline VizLabel* VizWorld::Create<VizLabel>(const Template& source, QQuickItem* parent, const QString& name) {
    if (!parent)
        return nullptr;
    auto* label = UIManager::CreateUIElement<VizLabel>(source, parent);
    if (label)
        label->Initialize(name, _parts.camera, _parts.vizScene);
    return label;
}

template <class Table>
bool VizWorld::HasRoom(const Table& table, const QString& what) {
    if (table.size() < kMaxItems)
        return true;
    Complain("VizManager.TooMany" + what, "More than " + QString::number(kMaxItems) + " are left out");
    return false;
}

template <class T>
const std::vector<uint32_t>& VizWorld::KeysToErase(const std::map<uint32_t, QPointer<T>>& table, uint32_t id,
                                                   uint32_t lower_bound_id, uint32_t upper_bound_id) {
    _TmpList.clear();
    if (id != kEraseAll && id != kEraseRange) {
        if (table.contains(id))
            _TmpList.push_back(id);
        return _TmpList;
    }
    // The upper bound is exclusive: 5 and 8 take out 5, 6 and 7, and equal bounds take out
    // nothing.
    for (const auto& [key, item] : table)
        if (id == kEraseAll || (lower_bound_id <= key && key < upper_bound_id))
            _TmpList.push_back(key);
    return _TmpList;
}

template <class T>
void VizWorld::EraseItem(std::map<uint32_t, QPointer<T>>& table, uint32_t id, uint32_t lower_bound_id,
                         uint32_t upper_bound_id) {
    ++_revision;
    if (id == kEraseAll) {
        for (const auto& [key, item] : table)
            Destroy(item);
        table.clear();
        return;
    }
    // The keys are gathered beforehand because erasing from the map while walking it would
    // invalidate the loop's iterator.
    for (const uint32_t key : KeysToErase(table, id, lower_bound_id, upper_bound_id)) {
        Destroy(table[key]);
        table.erase(key);
    }
}

} // namespace Quor::Tumbo::Viz
