#pragma once

#include "ui/pickers/EndlessWheel.h"

namespace Quor::Tumbo {

/// A wheel that stops at its first and its last entry, with blank rows beyond them.
class BoundedWheel : public EndlessWheel {
    Q_OBJECT
    QML_ELEMENT

protected:
    int EntryAt(int position) const override {
        return position >= 0 && position < EntryCount() ? position : WheelItem::kBlank;
    }

    std::pair<int, int> RowsLeft() const override {
        return {std::max(SelectedItem(), 0), EntryCount() - 1 - SelectedItem()};
    }
};

} // namespace Quor::Tumbo
