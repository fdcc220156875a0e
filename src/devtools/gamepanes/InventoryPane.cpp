/*
 * Connects the buttons and number fields to the shared inventory changes, which do the work and
 * the saving. The item comes from the drop-down and the amount from the field beside the button,
 * both read at the click. The pane also opens and removes the tray, whose pointer is kept outside
 * the pane, so a pane opened later still finds it.
 */
#include "devtools/gamepanes/InventoryPane.h"

#include "data/inventory/ItemDataConfig.h"
#include "data/rewards/RewardedActionManager.h"
#include "devtools/gamepanes/InventoryDebug.h"
#include "devtools/panes/PaneSupport.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {
namespace {

constexpr int kQuickAmount = 100;

// The pointer does not own the tray; it becomes null by itself when the tray is destroyed
// elsewhere.
struct Statics {
    QPointer<QQuickItem> trayInstance;
};

Statics& Shared() {
    return Runtime::Service<Statics>();
}

} // namespace

QQuickItem* InventoryPane::TrayInstance() {
    return Shared().trayInstance;
}

void InventoryPane::Start() {
    PlainDropdown(_itemIdDropdown).SetOptions(ItemDataConfig::GetAllItemIds());
    for (QQuickItem* field : {_numToAddInputField, _numToRemoveInputField, _numToSetInputField}) {
        PlainTextField(field).SetIntegersOnly();
        PlainTextField(field).SetText("10");
    }

    using namespace InventoryDebug;
    // Captured by value below, because the handlers run long after this method has returned.
    const QString spark = RewardedActionManager::SparkID();
    PlainButton(_quickAddTreatButton).OnClick({this, [spark] { DebugAddItem(spark, kQuickAmount); }});
    PlainButton(_quickRemoveTreatButton).OnClick({this, [spark] { DebugRemoveItem(spark, kQuickAmount); }});
    PlainButton(_addItemButton).OnClick({this, [this] {
                                             // Text that is not a whole number gives no count, and
                                             // the click then changes nothing.
                                             if (const auto count = GetValidInt(_numToAddInputField))
                                                 DebugAddItem(SelectedItem(), *count);
                                         }});
    PlainButton(_removeItemButton).OnClick({this, [this] {
                                                if (const auto count = GetValidInt(_numToRemoveInputField))
                                                    DebugRemoveItem(SelectedItem(), *count);
                                            }});
    // Here a negative entry has an effect: "-5" is read as 0, so the item's count is set to 0.
    PlainButton(_setItemAmountButton).OnClick({this, [this] {
                                                   if (const auto count = GetValidInt(_numToSetInputField))
                                                       DebugSetItem(SelectedItem(), *count);
                                               }});
    PlainButton(_createInventoryTrayButton).OnClick({this, &InventoryPane::CreateInventoryTray});
    PlainButton(_removeInventoryTrayButton).OnClick({this, [] {
                                                         // The pointer is cleared right away, so a new tray
                                                         // can be made without depending on when the old
                                                         // object is really deleted.
                                                         Destroy(Shared().trayInstance);
                                                         Shared().trayInstance = nullptr;
                                                     }});
}

QString InventoryPane::SelectedItem() const {
    return PlainDropdown(_itemIdDropdown).Caption();
}

std::optional<int> InventoryPane::GetValidInt(QQuickItem* inputField) {
    PlainTextField field(inputField);
    std::optional<int> count = DebugPanes::ParseInt(field.Text());
    // Raised to 0 so that a negative amount cannot turn an addition into a removal or the reverse.
    if (count && *count < 0) {
        count = 0;
        field.SetText("0");
    }
    return count;
}

void InventoryPane::CreateInventoryTray() {
    // At most one tray at a time; a further click leaves the open one alone.
    if (Shared().trayInstance)
        return;
    // Parented to the debug canvas and not to this pane, so that closing the pane does not take
    // the tray along.
    Shared().trayInstance =
        Scene::Instantiate(Template(_inventoryTrayTemplate), DebugPanes::FindDebugCanvasParent(this));
}

} // namespace Quor::Tumbo
