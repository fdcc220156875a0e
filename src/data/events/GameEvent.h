/*
 * Names the progression events and wraps them for use in authored data.
 */
#pragma once

#include "platform/util/SerializableEnum.h"

#include <cstdint>

namespace Quor::Tumbo {

/// What can happen in the player's progression. `Count` stands for no event.
enum class GameEvent : std::uint8_t {
    OnChallengeStarted,
    OnChallengePointScored,
    OnChallengeRoundEnd,
    OnChallengeComplete,
    OnChallengeInterrupted,
    OnUnlockableEarned,
    OnReEnrollFace,
    OnMeetNewPerson,
    OnChallengeDifficultyUnlock,
    OnNewDayStarted,
    OnUnlockableSparked,
    OnFreeplayInterval,
    OnFreeplayBehaviorSuccess,
    OnChallengeInterval,
    OnConnectedInterval,
    OnMemoryMatchVsComplete,
    OnNewHighScore,
    OnTumboSayText,
    // Stays last, so that its value, now 18, equals the number of real events before it.
    Count,
};
// Repeats the enumerators by name, so a new event has to be entered here as well as above.
TUMBO_ENUM_NAMES(GameEvent, OnChallengeStarted, OnChallengePointScored, OnChallengeRoundEnd, OnChallengeComplete,
                 OnChallengeInterrupted, OnUnlockableEarned, OnReEnrollFace, OnMeetNewPerson,
                 OnChallengeDifficultyUnlock, OnNewDayStarted, OnUnlockableSparked, OnFreeplayInterval,
                 OnFreeplayBehaviorSuccess, OnChallengeInterval, OnConnectedInterval, OnMemoryMatchVsComplete,
                 OnNewHighScore, OnTumboSayText, Count)

/// A game event in authored data.
struct SerializableGameEvents : SerializableEnum<GameEvent> {
    // Defaults to no event, because a zero value would mean `OnChallengeStarted`.
    SerializableGameEvents(GameEvent event = GameEvent::Count) : SerializableEnum(event) {}
};

} // namespace Quor::Tumbo
