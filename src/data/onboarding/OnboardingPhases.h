#pragma once

#include "platform/text/EnumNames.h"

namespace Quor::Tumbo {

/// The phases of the first-run tutorial. The save file holds them by name, retired ones too.
enum class OnboardingPhases {
    InitialSetup,
    MeetTumbo,
    NurtureIntro,
    FeedIntro,
    PlayIntro,
    RewardBox,
    DiscoverIntro,
    GameRequests,
    NotificationsPermission,
    PlayMeter_2018,
    Trick_2018,
    RewardBox_2018,
    FeedRepair_2018,
    End = 100,
    Home,
    Loot,
    Upgrades,
    DailyGoals,
    None = 999,
};
TUMBO_ENUM_NAMES(OnboardingPhases, InitialSetup, MeetTumbo, NurtureIntro, FeedIntro, PlayIntro, RewardBox,
                 DiscoverIntro, GameRequests, NotificationsPermission, PlayMeter_2018, Trick_2018, RewardBox_2018,
                 FeedRepair_2018, End, Home, Loot, Upgrades, DailyGoals, None)

} // namespace Quor::Tumbo
