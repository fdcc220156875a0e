#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

/// Adds, removes and sets item counts of the player's inventory, and opens a small tray with quick spark buttons.
class InventoryPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* quickAddTreatButton MEMBER _quickAddTreatButton REQUIRED)
    Q_PROPERTY(QQuickItem* quickRemoveTreatButton MEMBER _quickRemoveTreatButton REQUIRED)
    Q_PROPERTY(QQuickItem* addItemButton MEMBER _addItemButton REQUIRED)
    Q_PROPERTY(QQuickItem* removeItemButton MEMBER _removeItemButton REQUIRED)
    Q_PROPERTY(QQuickItem* setItemAmountButton MEMBER _setItemAmountButton REQUIRED)
    Q_PROPERTY(QQuickItem* createInventoryTrayButton MEMBER _createInventoryTrayButton REQUIRED)
    Q_PROPERTY(QQuickItem* removeInventoryTrayButton MEMBER _removeInventoryTrayButton REQUIRED)
    Q_PROPERTY(QQuickItem* itemIdDropdown MEMBER _itemIdDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* numToAddInputField MEMBER _numToAddInputField REQUIRED)
    Q_PROPERTY(QQuickItem* numToRemoveInputField MEMBER _numToRemoveInputField REQUIRED)
    Q_PROPERTY(QQuickItem* numToSetInputField MEMBER _numToSetInputField REQUIRED)
    Q_PROPERTY(QUrl inventoryTrayTemplate MEMBER _inventoryTrayTemplate REQUIRED)

public:
    /// The open tray, which outlives the pane; null without one.
    static QQuickItem* TrayInstance();

protected:
    void Start() override;

private:
    QString SelectedItem() const;
    /// The field's whole number; a negative one becomes 0, and the field shows it. None for other text.
    static std::optional<int> GetValidInt(QQuickItem* inputField);
    void CreateInventoryTray();

    QQuickItem* _quickAddTreatButton = nullptr;
    QQuickItem* _quickRemoveTreatButton = nullptr;
    QQuickItem* _addItemButton = nullptr;
    QQuickItem* _removeItemButton = nullptr;
    QQuickItem* _setItemAmountButton = nullptr;
    QQuickItem* _createInventoryTrayButton = nullptr;
    QQuickItem* _removeInventoryTrayButton = nullptr;
    QQuickItem* _itemIdDropdown = nullptr;
    QQuickItem* _numToAddInputField = nullptr;
    QQuickItem* _numToRemoveInputField = nullptr;
    QQuickItem* _numToSetInputField = nullptr;
    QUrl _inventoryTrayTemplate;
};

} // namespace Quor::Tumbo
