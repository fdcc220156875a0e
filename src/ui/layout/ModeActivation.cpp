/*
 * Subscribes to changes of education mode, then applies the saved state to the parent's visibility
 * once.
 */
#include "ui/layout/ModeActivation.h"

#include "data/save/DataPersistenceManager.h"

namespace Quor::Tumbo {

void ActivateWithEduMode::Start() {
    DeviceProfile::OnEduModeActivatedChanged += {this, &ActivateWithEduMode::ShowParent};
    ShowParent(DataPersistenceManager::Instance().Data().DeviceSettings.EduModeActivated());
}

} // namespace Quor::Tumbo
