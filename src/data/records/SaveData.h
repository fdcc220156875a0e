#pragma once

#include "data/records/DebugProfile.h"
#include "data/records/DeviceProfile.h"
#include "data/records/PlayerProfile.h"
#include "data/segmentation/SegmentationData.h"
#include "platform/json/JsonValue.h"

namespace Quor::Tumbo {

/// The root of the save file.
struct SaveData {
    PlayerProfile DefaultProfile;
    DebugProfile DebugPrefs;
    DeviceProfile DeviceSettings;
    Tumbo::SegmentationData SegmentationData;

    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
