#include "standin/engine/link/Console.h"

#include "messages/commands/DebugConsoleCommands.h"
#include "messages/reports/DebugConsoleReports.h"

#include <charconv>

namespace Quor::Tumbo::Standin {
namespace {

constexpr std::string_view kDemoMode = "DemoMode";
/// By `NeedId`.
constexpr std::array<std::string_view, 3> kSetLevel{"DebugSetRepairLevel", "DebugSetEnergyLevel", "DebugSetPlayLevel"};

ConsoleVarUnion Flag(bool on) {
    return ConsoleVarUnion(static_cast<uint8_t>(on));
}

} // namespace

Console::Console(Bus& bus, Memory& memory, Needs& needs) : _bus(bus), _memory(memory), _needs(needs) {
    bus.On<GetAllDebugConsoleVarMessage>([this] { List(); });
    bus.On<GetDebugConsoleVarMessage>([this](const auto& request) { Verify(request.varName()); });
    bus.On(this, &Console::Set);
    bus.On(this, &Console::Run);
}

void Console::List() {
    InitDebugConsoleVarMessage list;
    list.varData().emplace_back(kDemoMode, "Demo", 0, 1, Flag(_memory.demoMode));
    for (std::string_view function : kSetLevel)
        list.varData().emplace_back(function, "Needs", 0, 0, ConsoleVarUnion(std::string("float level")));
    _bus.Send(list);
}

void Console::Verify(const std::string& name) {
    const bool known = name == kDemoMode;
    _bus.Send(
        VerifyDebugConsoleVarMessage(name, known ? "" : "No such variable", Flag(known && _memory.demoMode), known));
}

void Console::Set(const SetDebugConsoleVarMessage& request) {
    if (request.varName() == kDemoMode)
        _memory.demoMode =
            request.tryValue() == "1" || Plix::NamesMatch(request.tryValue(), "true", Plix::LetterCase::Any);
    Verify(request.varName());
}

void Console::Run(const RunDebugConsoleFuncMessage& request) {
    const auto function = std::ranges::find(kSetLevel, request.funcName());
    const std::string& argument = request.funcArgs();
    float level = 0;
    const bool understood =
        function != kSetLevel.end() &&
        std::from_chars(argument.data(), argument.data() + argument.size(), level).ec == std::errc{};
    if (understood)
        _needs.SetLevel(static_cast<NeedId>(function - kSetLevel.begin()), level);
    _bus.Send(
        VerifyDebugConsoleFuncMessage(request.funcName(), understood ? "" : "No such function or level", understood));
}

} // namespace Quor::Tumbo::Standin
