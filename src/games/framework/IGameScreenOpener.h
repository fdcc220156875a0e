#pragma once

#include "platform/core/Callback.h"

#include <memory>

namespace Quor::Tumbo {

class ChallengeData;
class IGameScreen;

/// Opens a game's screen with what it needs loaded, and lets that go when the game has gone. The app's opens the
/// shared minigame screen; a test installs one in the `Runtime` that opens a recording screen.
class IGameScreenOpener {
public:
    virtual ~IGameScreenOpener() = default;

    /// Null, with the reason logged, when it cannot be opened.
    virtual void Open(std::shared_ptr<const ChallengeData> challenge, Callback<void(IGameScreen*)> opened) = 0;
    /// Once for every `Open`, when its game has gone.
    virtual void Release() = 0;
};

} // namespace Quor::Tumbo
