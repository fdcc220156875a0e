#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace Quor::Tumbo::Standin {

/// Packed messages that wait for the app's next pull.
class Outbox {
public:
    void Add(std::vector<uint8_t> message) { _messages.push_back(std::move(message)); }
    /// Moves as many whole messages as fit into `buffer`, and gives their size. The rest wait for the next pull.
    size_t Drain(std::span<uint8_t> buffer);

private:
    std::deque<std::vector<uint8_t>> _messages;
};

} // namespace Quor::Tumbo::Standin
