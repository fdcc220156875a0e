/*
 * Provides length checks that throw std::invalid_argument naming the field, and float hashes that
 * agree with equality.
 */
#include "messages/runtime/Fields.h"

#include <cmath>

namespace Quor::Plix {

void CheckString(const char* field, std::size_t bytes, std::size_t limit) {
    // The limit itself is allowed: with a limit of 255, 255 bytes pass and 256 throw. Bytes count,
    // not characters.
    if (bytes > limit) {
        throw std::invalid_argument(std::string(field) + " string is too long. Must decode to less than or equal to " +
                                    std::to_string(limit) + " bytes.");
    }
}

void CheckList(const char* field, std::size_t count, std::size_t limit) {
    if (count > limit) {
        throw std::invalid_argument(std::string(field) +
                                    " variable-length array is too long. Must be less than or equal to " +
                                    std::to_string(limit) + ".");
    }
}

// Only length decides; lengthText is merely printed, so callers must keep the two in step.
void CheckArray(const char* field, std::size_t count, std::size_t length, const char* lengthText) {
    if (count != length) {
        throw std::invalid_argument(std::string(field) +
                                    " fixed-length array is the wrong size. Must have a length of " + lengthText + ".");
    }
}

// Values that compare equal must hash alike: both zeros, and all NaNs.

std::uint32_t HashFloat(float value) {
    if (std::isnan(value))
        return 0x7F800000;
    // -0.0f equals 0 but has its sign bit set, so zeros skip the bit cast. 1.0f gives 0x3F800000.
    return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value);
}

std::uint32_t HashFloat(double value) {
    if (std::isnan(value))
        return HashOf(std::uint64_t{0x7FF0000000000000});
    // Other doubles have 64 bits, which HashOf reduces to 32.
    return value == 0 ? 0 : HashOf(std::bit_cast<std::uint64_t>(value));
}

} // namespace Quor::Plix
