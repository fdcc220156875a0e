/*
 * Switches education mode behind a feature check, and ties the device settings to their keys in
 * the save file.
 */
#include "data/records/DeviceProfile.h"

#include "data/features/FeatureGate.h"
#include "data/save/DataPersistenceManager.h"
#include "platform/core/Lum.h"
#include "platform/json/Json.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

void DeviceProfile::SetEduModeActivated(bool isActivated) {
    isActivated = isActivated && FeatureGate::Instance().IsFeatureEnabled(FeatureType::EduMode);
    // The new value is stored before the event, so handlers that ask EduModeActivated() already
    // see it. A request refused by the feature check while the mode is off ends here, unannounced
    // and unsaved.
    if (std::exchange(_eduModeActivated, isActivated) == isActivated)
        return;
    Lum::Event("eduMode.toggle", ToText(isActivated));
    OnEduModeActivatedChanged(isActivated);
    DataPersistenceManager::Instance().Save();
}

void DeviceProfile::Describe(JsonFields& f) {
    f("IsSDKEnabled", IsSDKEnabled);
    f("SDKActivated", SDKActivated);
    f("VolumePreferences", VolumePreferences);
    f("LastTumboSerial", LastTumboSerial);
    f("_EduModeActivated", _eduModeActivated);
    f.Others(OtherMembers);
}

} // namespace Quor::Tumbo
