#pragma once

#include "robot/audio/AudioNames.h"

namespace Quor::Tumbo::BlockyardSounds {

/// The play event (`isStartSound`) or the stop event of the page's sound `soundToPlay`, 1 to 51; `Invalid` for any
/// other number.
BlockyardSound GetAudioEvent(int soundToPlay, bool isStartSound);

/// One of the tiny orchestra's nine parts, which want its start event first.
bool IsOrchestraPlayEvent(BlockyardSound event);

} // namespace Quor::Tumbo::BlockyardSounds
