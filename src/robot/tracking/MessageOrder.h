#pragma once

#include <cstdint>

namespace Quor::Tumbo {

/// Whether a report is at least as new as the latest of its kind. An older one is logged as an error of `source`.
bool IsInOrder(const char* source, const char* messageName, std::uint32_t timestamp, std::uint32_t latestTimestamp);

} // namespace Quor::Tumbo
