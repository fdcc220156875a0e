/*
 * Names the four sections of the save root, and hands on the members that match none of them.
 */
#include "data/records/SaveData.h"

#include "platform/json/Json.h"

namespace Quor::Tumbo {

void SaveData::Describe(JsonFields& f) {
    f("DefaultProfile", DefaultProfile);
    f("DebugPrefs", DebugPrefs);
    f("DeviceSettings", DeviceSettings);
    f("SegmentationData", SegmentationData);
    f.Others(OtherMembers);
}

} // namespace Quor::Tumbo
