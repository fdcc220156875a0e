/*
 * Wires two buttons that add or remove a fixed amount of sparks through the same saving functions
 * as the inventory pane.
 */
#include "devtools/gamepanes/InventoryTray.h"

#include "data/rewards/RewardedActionManager.h"
#include "devtools/gamepanes/InventoryDebug.h"
#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo {
namespace {

// Separate from the inventory pane's constant of the same name, which is 100; changing one leaves
// the other as it is.
constexpr int kQuickAmount = 20;

} // namespace

void InventoryTray::Start() {
    using namespace InventoryDebug;
    PlainButton(_quickAddTreatButton).OnClick({this, [] {
                                                   DebugAddItem(RewardedActionManager::SparkID(), kQuickAmount);
                                               }});
    PlainButton(_quickRemoveTreatButton).OnClick({this, [] {
                                                      DebugRemoveItem(RewardedActionManager::SparkID(), kQuickAmount);
                                                  }});
}

} // namespace Quor::Tumbo
