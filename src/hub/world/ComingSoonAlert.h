#pragma once

namespace Quor::Tumbo {

/// Tells the player that the free-time page is still being built, and what there is to do meanwhile.
void OpenComingSoonAlert();

} // namespace Quor::Tumbo
