// The two hashes that the compiler works out: of an audio name, and of a whole union's definition.
#pragma once

#include "tools/plixc/Schema.h"

#include <array>

namespace Quor::Plixc {

/// 32-bit FNV-1 (not FNV-1a) of the name in lower case, as the engine's sound side computes it.
std::uint32_t HashName(std::string_view name);

/// Changes with the names, order, widths and enum values of everything that the definition can carry, and with nothing
/// else: two programs whose digests agree understand each other.
std::array<std::uint8_t, 16> Digest(const Definition& definition);

} // namespace Quor::Plixc
