#pragma once

#include "messages/shared/UnlockEnums.h"
#include "platform/dates/DateTime.h"
#include "platform/json/JsonValue.h"
#include "platform/json/OrderedMap.h"

namespace Quor::Tumbo {

class JsonFields;

/// Saved facts about the player and their use of the app. `SegmentationService` keeps them, `Segmenter` asks them.
struct SegmentationData {
    bool HadInternetOnLaunch = false;
    bool IsPlayerUnder13 = false; ///< When the birthdate was stored.
    DateTime InstallDate;
    DateTime PlayerBirthdate;
    DateTime FirstConnectedToRobotDate;
    DateTime LastConnectedToRobotDate;
    DateTime FirstUnlockedTrickDate;
    DateTime LastUnlockedTrickDate;
    UnlockId LastUnlockedTrickId = UnlockId::Invalid;
    std::optional<OrderedMap<int, int>> UnlockedTrickDateTimeMap; ///< Unlock id to seconds since 1970 UTC.
    std::optional<OrderedMap<int, bool>> UnlockedHasPlayedMap;
    DateTime FirstPlayedFeaturedContentDate;
    DateTime LastPlayedFeaturedContentDate;
    DateTime FirstSparkedTrickDate;
    DateTime LastSparkedTrickDate;
    DateTime FirstSavedBlockyardProjectDate;
    DateTime LastSavedBlockyardProjectDate;
    std::optional<QString> LastAppVersionLaunched;
    int NumLaunchesForCurrentAppVersion = 0; ///< Not counting its first.
    std::optional<QString> PlayerEmailId;
    std::optional<QString> PlayerName;

    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
