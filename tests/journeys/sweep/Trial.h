#pragma once

#include "platform/text/EnumNames.h"
#include "support/app/Player.h"

#include <set>

namespace Quor::Tumbo::Testing {

enum class Interruption { drop, glance, absence, quit, nonsense };
TUMBO_ENUM_NAMES(Interruption, drop, glance, absence, quit, nonsense)

/// One interruption of one journey, and the checks of what it leaves behind.
class Trial {
public:
    explicit Trial(Journey& journey) : _journey(journey), _player(journey) {}

    /// Whether it can happen as the running app stands now.
    static bool IsPossible(Interruption interruption);

    /// For every moment up to the interruption: it learns what belongs to the app rather than to a screen.
    void Watch();
    /// `seed` chooses the nonsense.
    void Run(Interruption interruption, std::uint32_t seed);

private:
    void Interrupt(Interruption interruption, std::uint32_t seed);
    void TalkNonsense(std::uint32_t seed);
    void ExpectBareStartScreen();
    /// On the bare hub: touch, the robot's reactions, its idling and its needs are as the hub would have them.
    void ExpectNothingHeldOver();

    Journey& _journey;
    Player _player;
    QPointer<QObject> _watchedRun;
    std::multiset<QString> _fixtures;
};

} // namespace Quor::Tumbo::Testing
