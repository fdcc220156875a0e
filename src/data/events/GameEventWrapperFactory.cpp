/*
 * Picks the record class for an event from a table of maker functions, then creates and fills the
 * record. The table is a runtime service that starts out with the built-in pairs and can be
 * extended through `Register`.
 */
#include "data/events/GameEventWrapperFactory.h"

#include "platform/core/Runtime.h"

namespace Quor::Tumbo {

struct GameEventWrapperFactory::Registry {
    std::map<GameEvent, Maker> enumWrappers{
        {GameEvent::OnChallengeStarted, &Make<ChallengeStartedGameEvent>},
        {GameEvent::OnChallengePointScored, &Make<ChallengeGameEvent>},
        {GameEvent::OnChallengeRoundEnd, &Make<ChallengeGameEvent>},
        {GameEvent::OnChallengeComplete, &Make<ChallengeGameEvent>},
        {GameEvent::OnChallengeDifficultyUnlock, &Make<DifficultyUnlockedGameEvent>},
        {GameEvent::OnUnlockableEarned, &Make<UnlockableGameEvent>},
        {GameEvent::OnNewDayStarted, &Make<SessionStartedGameEvent>},
        {GameEvent::OnUnlockableSparked, &Make<UnlockableGameEvent>},
        {GameEvent::OnFreeplayBehaviorSuccess, &Make<BehaviorSuccessGameEvent>},
        {GameEvent::OnFreeplayInterval, &Make<TimedIntervalGameEvent>},
        {GameEvent::OnChallengeInterval, &Make<TimedIntervalGameEvent>},
        {GameEvent::OnConnectedInterval, &Make<TimedIntervalGameEvent>},
        {GameEvent::OnNewHighScore, &Make<NewHighScoreGameEvent>},
        {GameEvent::OnMemoryMatchVsComplete, &Make<ChallengeGameEvent>},
    };
};

std::unique_ptr<GameEventWrapper> GameEventWrapperFactory::Create(GameEvent event, const GameEventArgs& args) {
    const auto& makers = Runtime::Service<Registry>().enumWrappers;
    const auto entry = makers.find(event);
    // An event without an entry, such as `OnMeetNewPerson`, gets the plain base class, which keeps
    // the event and ignores the arguments.
    auto wrapper = entry == makers.end() ? Make<GameEventWrapper>() : entry->second();
    wrapper->Init(event, args);
    return wrapper;
}

void GameEventWrapperFactory::Register(GameEvent event, Maker make) {
    // `emplace` leaves an existing entry alone and reports false, so a second class for the same
    // event throws instead of replacing the first. This holds for the built-in pairs too.
    if (!Runtime::Service<Registry>().enumWrappers.emplace(event, make).second)
        throw std::invalid_argument("The game event has a class already: " + EnumName(event).toStdString());
}

void GameEventWrapperFactory::Init() {
    // The new table has just the built-in pairs, so other classes are to be registered after this
    // call.
    Runtime::Install(std::make_shared<Registry>());
}

} // namespace Quor::Tumbo
