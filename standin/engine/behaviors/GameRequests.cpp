/*
 * Turns the deeds that ask for a game or withdraw the request into messages to the app, with
 * `_pending` marking the one request that is open.
 */
#include "standin/engine/behaviors/GameRequests.h"

#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/ActivityReports.h"

namespace Quor::Tumbo::Standin {

GameRequests::GameRequests(Bus& bus) : _bus(bus) {
    // Losing permission blocks new requests but leaves a pending one open.
    bus.On<CanTumboRequestGame>([this](const CanTumboRequestGame& permission) { _allowed = permission.canRequest(); });
    // The user's answer, either way, ends the request.
    bus.On<DenyGameStart>([this] { _pending = false; });
    bus.On(Deed::Kind::AskForGame, [this](const Deed& deed) { Ask(deed.subject); });
    bus.On(Deed::Kind::WithdrawGameRequest, [this](const Deed&) { Withdraw(); });
    bus.OnDisconnected([this] {
        _allowed = false;
        _pending = false;
    });
}

void GameRequests::Ask(int32_t unlock) {
    if (!_allowed || _pending || !_bus.Connected())
        return;
    _pending = true;
    _bus.Send(RequestGameStart(static_cast<UnlockId>(unlock)));
}

void GameRequests::Withdraw() {
    // Clearing the flag while testing it means that a second withdrawal, or one after the user's
    // refusal, sends nothing.
    if (!std::exchange(_pending, false))
        return;
    _bus.Send(DenyGameStart());
}

} // namespace Quor::Tumbo::Standin
