#pragma once

#include "hub/world/HubLinks.h"

namespace Quor::Tumbo {

/// Tells the player that this page is still being built, and what there is to do meanwhile.
void OpenComingSoonAlert(HubPage page);

} // namespace Quor::Tumbo
