#pragma once

#include "standin/engine/core/Bus.h"

#include <string>
#include <vector>

namespace Quor::Tumbo::Standin {

/// The idle animations that the app has pushed, each under its lock, until it removes them or the robot goes away.
/// The robot idles as the newest asks; the stand-in keeps no animations of its own, so it only keeps count.
class IdleAnimations {
public:
    explicit IdleAnimations(Bus& bus);

    /// The locks, oldest first.
    const std::vector<std::string>& HeldLocks() const { return _locks; }

private:
    std::vector<std::string> _locks;
};

} // namespace Quor::Tumbo::Standin
