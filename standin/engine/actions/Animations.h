#pragma once

#include "standin/engine/actions/Moves.h"

namespace Quor::Tumbo::Standin {

/// Acts out the animation trigger of that name, `loops` times or, for 0, until it is cancelled. With hundreds of
/// triggers and no animation files, the words of the name decide how it looks and how long it takes.
Task Animate(Moves& moves, Demeanor& demeanor, std::string_view trigger, uint32_t loops);

} // namespace Quor::Tumbo::Standin
