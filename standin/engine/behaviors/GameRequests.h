#pragma once

#include "standin/engine/core/Bus.h"

namespace Quor::Tumbo::Standin {

/// The robot asking the user for a game: only while the app allows it, at most one request at a time, and withdrawn
/// again if the user takes too long or the robot loses interest.
class GameRequests {
public:
    explicit GameRequests(Bus& bus);

    bool Pending() const { return _pending; }

private:
    void Ask(int32_t unlock);
    void Withdraw();

    Bus& _bus;
    bool _allowed = false;
    bool _pending = false;
};

} // namespace Quor::Tumbo::Standin
