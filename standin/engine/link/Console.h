#pragma once

#include "standin/engine/care/Needs.h"

namespace Quor::Tumbo::Standin {

/// The engine's side of the developer console: the variable "DemoMode", and a function to set each need.
class Console {
public:
    Console(Bus& bus, Memory& memory, Needs& needs);

private:
    void List();
    void Verify(const std::string& name);
    void Set(const SetDebugConsoleVarMessage& request);
    void Run(const RunDebugConsoleFuncMessage& request);

    Bus& _bus;
    Memory& _memory;
    Needs& _needs;
};

} // namespace Quor::Tumbo::Standin
