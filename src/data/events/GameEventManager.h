#pragma once

#include "data/events/GameEventWrapper.h"
#include "platform/core/Event.h"

namespace Quor::Tumbo {

/// The bus of progression events. Every subscriber has run when `FireGameEvent` returns; in SDK mode nothing is
/// delivered.
///
///     GameEventManager::Instance().FireGameEvent(GameEvent::OnUnlockableEarned, {UnlockId::FistBump});
class GameEventManager {
public:
    static GameEventManager& Instance();

    Event<const GameEventWrapper&> OnGameEvent;

    /// GameEventWrapper.h gives the arguments of each kind of event.
    void FireGameEvent(GameEvent event, const GameEventArgs& args = {}) const;
    void FireGameEvent(const GameEventWrapper& wrapper) const;

    /// Every event, without `Count`.
    static std::vector<GameEvent> GameEventList();
};

} // namespace Quor::Tumbo
