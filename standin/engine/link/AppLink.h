#pragma once

#include "standin/engine/core/Bus.h"
#include "standin/engine/core/Memory.h"

namespace Quor::Tumbo::Standin {

/// What the app and the engine settle before there is a robot: the handshake, loading, features and device data.
class AppLink {
public:
    AppLink(Bus& bus, Memory& memory, std::string runId);

    bool GamePaused() const { return _gamePaused; }

private:
    void Accept(const ConnectToUiDevice& request);
    void Load(const StartEngine& request);
    void SendFeatures();
    void SendDeviceData();

    Bus& _bus;
    Memory& _memory;
    std::string _runId;
    std::string _lastRunId;
    std::string _locale = "en-US";
    bool _gamePaused = false;
};

} // namespace Quor::Tumbo::Standin
