#pragma once

#include "ui/labels/InventoryLabel.h"

namespace Quor::Tumbo {

/// Shows how many of one item the player owns. `ItemCounter` is its usual look.
class ItemDataLabel : public InventoryLabel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemId MEMBER _itemId REQUIRED)

protected:
    const char* MissingAnimatorSource() const override { return "ItemDataLabel.HandleItemValueChanged"; }
};

} // namespace Quor::Tumbo
