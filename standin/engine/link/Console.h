#pragma once

#include "messages/shared/EngineSettings.h"
#include "standin/engine/care/Needs.h"

#include <map>

namespace Quor::Tumbo::Standin {

/// The engine's side of the developer console: a few variables of each kind ("DemoMode" is kept in the memory), and a
/// function to set each need.
class Console {
public:
    Console(Bus& bus, Memory& memory, Needs& needs);

private:
    struct Variable {
        std::string category;
        double minValue;
        double maxValue;
        ConsoleVarUnion value;
    };

    void List();
    void Verify(const std::string& name, const std::string& status = "");
    void Set(const SetDebugConsoleVarMessage& request);
    void Run(const RunDebugConsoleFuncMessage& request);
    /// Empty when the text fits the variable's kind.
    std::string Assign(Variable& variable, const std::string& text);
    Variable* Find(const std::string& name);

    Bus& _bus;
    Memory& _memory;
    Needs& _needs;
    std::map<std::string, Variable> _variables;
};

} // namespace Quor::Tumbo::Standin
