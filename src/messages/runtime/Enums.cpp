#include "messages/runtime/Enums.h"

#include <algorithm>

namespace Quor::Plix {

bool NamesMatch(std::string_view a, std::string_view b, LetterCase letterCase) {
    if (letterCase == LetterCase::Exact)
        return a == b;
    // Names are ASCII, and the process's locale must have no say in them.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace Quor::Plix
