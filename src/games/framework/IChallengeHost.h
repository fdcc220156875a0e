#pragma once

namespace Quor::Tumbo {

class GameBase;

/// The hub as the games know it: the host of the game or activity that runs.
class IChallengeHost {
public:
    /// The hub, or null without one: then no challenge runs.
    static IChallengeHost* Find();

    /// The game or activity that runs, or null.
    virtual GameBase* GetChallengeInstance() const = 0;
    /// The robot's connection is lost: the game that it cuts short, unless it was played out, gives back what it
    /// cost. The sparks given back, or 0.
    virtual int RefundChallengeCutShort() = 0;

protected:
    ~IChallengeHost() = default;
};

} // namespace Quor::Tumbo
