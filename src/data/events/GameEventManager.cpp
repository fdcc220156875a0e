/*
 * Turns an event and its arguments into a typed record and passes it to the subscribers, unless
 * SDK mode is on.
 */
#include "data/events/GameEventManager.h"

#include "data/events/GameEventWrapperFactory.h"
#include "data/save/DataPersistenceManager.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo {

GameEventManager& GameEventManager::Instance() {
    return Runtime::Service<GameEventManager>();
}

void GameEventManager::FireGameEvent(GameEvent event, const GameEventArgs& args) const {
    // The record is destroyed when this call is over, so a subscriber must copy what it wants to
    // keep.
    FireGameEvent(*GameEventWrapperFactory::Create(event, args));
}

void GameEventManager::FireGameEvent(const GameEventWrapper& wrapper) const {
    if (!DataPersistenceManager::Instance().IsSDKEnabled())
        OnGameEvent(wrapper);
}

std::vector<GameEvent> GameEventManager::GameEventList() {
    std::vector<GameEvent> events = EnumValues<GameEvent>();
    std::erase(events, GameEvent::Count);
    return events;
}

} // namespace Quor::Tumbo
