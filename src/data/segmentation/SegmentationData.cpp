/*
 * Ties each saved fact to its name in the JSON. The strings are what existing saves are matched
 * by, so a C++ member may be renamed freely, but a changed string would no longer find the value
 * stored under the old one.
 */
#include "data/segmentation/SegmentationData.h"

#include "platform/json/Json.h"

namespace Quor::Tumbo {

void SegmentationData::Describe(JsonFields& f) {
    f("HadInternetOnLaunch", HadInternetOnLaunch);
    f("IsPlayerUnder13", IsPlayerUnder13);
    f("InstallDate", InstallDate);
    f("PlayerBirthdate", PlayerBirthdate);
    f("FirstConnectedToRobotDate", FirstConnectedToRobotDate);
    f("LastConnectedToRobotDate", LastConnectedToRobotDate);
    f("FirstUnlockedTrickDate", FirstUnlockedTrickDate);
    f("LastUnlockedTrickDate", LastUnlockedTrickDate);
    f("LastUnlockedTrickId", LastUnlockedTrickId);
    // Absent and empty differ for this map: SegmentationService fills in its three initial unlocks
    // only when there is no map at all.
    f("UnlockedTrickDateTimeMap", UnlockedTrickDateTimeMap);
    f("UnlockedHasPlayedMap", UnlockedHasPlayedMap);
    f("FirstPlayedFeaturedContentDate", FirstPlayedFeaturedContentDate);
    f("LastPlayedFeaturedContentDate", LastPlayedFeaturedContentDate);
    f("FirstSparkedTrickDate", FirstSparkedTrickDate);
    f("LastSparkedTrickDate", LastSparkedTrickDate);
    f("FirstSavedBlockyardProjectDate", FirstSavedBlockyardProjectDate);
    f("LastSavedBlockyardProjectDate", LastSavedBlockyardProjectDate);
    f("LastAppVersionLaunched", LastAppVersionLaunched);
    f("NumLaunchesForCurrentAppVersion", NumLaunchesForCurrentAppVersion);
    f("PlayerEmailId", PlayerEmailId);
    f("PlayerName", PlayerName);
    f.Others(OtherMembers);
}

} // namespace Quor::Tumbo
