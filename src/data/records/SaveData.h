#pragma once

#include "data/records/DebugProfile.h"
#include "data/records/DeviceProfile.h"
#include "data/records/PlayerProfile.h"
#include "data/segmentation/SegmentationData.h"

namespace Quor::Tumbo {

/// The root of the save file.
struct SaveData {
    PlayerProfile DefaultProfile;
    DebugProfile DebugPrefs;
    DeviceProfile DeviceSettings;
    Tumbo::SegmentationData SegmentationData;

    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
