#pragma once

#include "data/records/VolumeType.h"
#include "platform/core/Event.h"
#include "platform/json/JsonValue.h"
#include "platform/json/OrderedMap.h"

namespace Quor::Tumbo {

class JsonFields;

/// The settings that belong to this device rather than to the player.
class DeviceProfile {
public:
    bool IsSDKEnabled = false;
    bool SDKActivated = false; ///< SDK mode has been on at least once.
    OrderedMap<VolumeType, float> VolumePreferences;
    std::uint32_t LastTumboSerial = 0;

    bool EduModeActivated() const { return _eduModeActivated; }
    /// It goes on only while the engine offers the feature. A change is announced and saved.
    void SetEduModeActivated(bool isActivated);
    void ToggleEduMode() { SetEduModeActivated(!_eduModeActivated); }

    /// Static, so that its handlers outlast a reset of the save data.
    static inline Event<bool> OnEduModeActivatedChanged;

    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);

private:
    bool _eduModeActivated = false;
};

} // namespace Quor::Tumbo
