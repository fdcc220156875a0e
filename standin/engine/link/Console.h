#pragma once

#include "messages/shared/EngineSettings.h"
#include "standin/engine/care/Stars.h"

#include <map>

namespace Quor::Tumbo::Standin {

/// The engine's side of the developer console: a few variables of each kind ("DemoMode" is kept in the memory), and a
/// the functions that set the needs, give a star, pass time and complete a needs action.
class Console {
public:
    Console(Bus& bus, Memory& memory, Needs& needs, Stars& stars);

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
    /// False when the name or the argument is not understood.
    bool RunNeedsFunction(const std::string& name, const std::string& argument);
    /// Empty when the text fits the variable's kind.
    std::string Assign(Variable& variable, const std::string& text);
    Variable* Find(const std::string& name);

    Bus& _bus;
    Memory& _memory;
    Needs& _needs;
    Stars& _stars;
    std::map<std::string, Variable> _variables;
};

} // namespace Quor::Tumbo::Standin
