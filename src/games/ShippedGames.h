#pragma once

namespace Quor::Tumbo {

/// Makes the configuration type of every game and activity of this library known to the challenge list's reader, which
/// refuses a list that names an unknown one. The block-programming activity registers its own.
void RegisterShippedGameConfigs();

} // namespace Quor::Tumbo
