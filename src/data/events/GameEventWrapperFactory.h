#pragma once

#include "data/events/GameEventWrapper.h"

namespace Quor::Tumbo {

/// Knows which record each game event gets. Its registry is built on first use.
class GameEventWrapperFactory {
public:
    /// An event without a registered class gets a plain `GameEventWrapper`.
    static std::unique_ptr<GameEventWrapper> Create(GameEvent event, const GameEventArgs& args = {});

    /// Throws std::invalid_argument for an event that has a class already.
    template <std::derived_from<GameEventWrapper> Wrapper>
    static void Register(GameEvent event) {
        Register(event, &Make<Wrapper>);
    }

    /// Starts the registry afresh, with the app's own classes.
    static void Init();

private:
    using Maker = std::unique_ptr<GameEventWrapper> (*)();
    struct Registry;

    template <class Wrapper>
    static std::unique_ptr<GameEventWrapper> Make() {
        return std::make_unique<Wrapper>();
    }

    static void Register(GameEvent event, Maker make);
};

} // namespace Quor::Tumbo
