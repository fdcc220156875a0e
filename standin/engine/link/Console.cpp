/*
 * Serves the developer console over the bus. A request to read or set a variable ends in Verify,
 * which reports the value and whether the request succeeded; Run does the same for the functions
 * that act on needs and stars. Variables live in a map whose values carry their own kind, and
 * Assign parses new text by that kind. DemoMode is the exception: Memory holds its true value, and
 * the map entry is a copy that Find refreshes.
 */
#include "standin/engine/link/Console.h"

#include "messages/commands/DebugConsoleCommands.h"
#include "messages/reports/DebugConsoleReports.h"

#include <charconv>

namespace Quor::Tumbo::Standin {
namespace {

using Tag = ConsoleVarUnion::Tag;

constexpr std::string_view kDemoMode = "DemoMode";
/// By `NeedId`.
constexpr std::array<std::string_view, 3> kSetLevel{"DebugSetRepairLevel", "DebugSetEnergyLevel", "DebugSetPlayLevel"};
constexpr std::string_view kGiveStar = "DebugGiveStar";
constexpr std::string_view kPassTimeMinutes = "DebugPassTimeMinutes";
constexpr std::string_view kCompleteAction = "DebugCompleteAction";

ConsoleVarUnion Flag(bool on) {
    // The argument's type picks the kind that the union holds, so the cast is what makes this a
    // varBool. The typed numbers in the constructor are there for the same reason.
    return ConsoleVarUnion(static_cast<uint8_t>(on));
}

template <class T>
bool Parse(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12" passes, while "12x", an empty text and a number too
    // large for the type fail.
    return error == std::errc{} && end == text.data() + text.size();
}

} // namespace

Console::Console(Bus& bus, Memory& memory, Needs& needs, Stars& stars)
    : _bus(bus), _memory(memory), _needs(needs), _stars(stars) {
    _variables[std::string(kDemoMode)] = {"Demo", 0, 1, Flag(false)};
    _variables["TapIntensityMin"] = {"Cubes", -1e6, 1e6, ConsoleVarUnion(std::int64_t{70})};
    _variables["CubeLightBrightness"] = {"Cubes", 0, 1, ConsoleVarUnion(0.8)};
    _variables["EnableCubeSleep"] = {"Cubes", 0, 1, Flag(true)};
    _variables["FaceDisplayFps"] = {"Faces", 1, 60, ConsoleVarUnion(std::uint64_t{30})};
    _variables["ShowFaceDebugOverlay"] = {"Faces", 0, 1, Flag(false)};
    _variables["AnimationSpeedScale"] = {"Animation", 0.1, 4, ConsoleVarUnion(1.0)};
    bus.On<GetAllDebugConsoleVarMessage>([this] { List(); });
    bus.On<GetDebugConsoleVarMessage>([this](const auto& request) { Verify(request.varName()); });
    bus.On(this, &Console::Set);
    bus.On(this, &Console::Run);
}

Console::Variable* Console::Find(const std::string& name) {
    const auto found = _variables.find(name);
    if (found == _variables.end())
        return nullptr;
    // Refreshed at each lookup, so a change made to the memory elsewhere shows up here.
    if (name == kDemoMode)
        found->second.value = Flag(_memory.demoMode);
    return &found->second;
}

void Console::List() {
    InitDebugConsoleVarMessage list;
    for (const auto& [name, unused] : _variables) {
        // Looked up again by name, and not taken from the loop, so that DemoMode is refreshed.
        // Find adds no entries, so the loop stays valid.
        const Variable& variable = *Find(name);
        list.varData().emplace_back(name, variable.category, variable.minValue, variable.maxValue, variable.value);
    }
    // Functions are listed like variables, with a text in place of the value that tells which
    // argument they take.
    for (std::string_view function : kSetLevel)
        list.varData().emplace_back(function, "Needs", 0, 0, ConsoleVarUnion(std::string("float level")));
    list.varData().emplace_back(kGiveStar, "Needs", 0, 0, ConsoleVarUnion(std::string()));
    list.varData().emplace_back(kPassTimeMinutes, "Needs", 0, 0, ConsoleVarUnion(std::string("float minutes")));
    list.varData().emplace_back(kCompleteAction, "Needs", 0, 0, ConsoleVarUnion(std::string("NeedsActionId action")));
    _bus.Send(list);
}

// An empty status means success and gives "FaceDisplayFps is set"; any other text is passed on as
// the reason for a failure. An unknown name still gets an answer, with a false flag as its value.
void Console::Verify(const std::string& name, const std::string& status) {
    const Variable* variable = Find(name);
    if (!variable) {
        _bus.Send(VerifyDebugConsoleVarMessage(name, "No such variable: " + name, Flag(false), false));
        return;
    }
    _bus.Send(VerifyDebugConsoleVarMessage(name, status.empty() ? name + " is set" : status, variable->value,
                                           status.empty()));
}

std::string Console::Assign(Variable& variable, const std::string& text) {
    switch (variable.value.GetTag()) {
    // Empty text flips the flag. Otherwise "1" or "true" in any case sets it, and any other text,
    // such as "yes", clears it, so this kind never reports a problem.
    case Tag::varBool: {
        const bool toggled = text.empty() ? variable.value.varBool() == 0
                                          : text == "1" || Plix::NamesMatch(text, "true", Plix::LetterCase::Any);
        variable.value = Flag(toggled);
        return {};
    }
    case Tag::varInt: {
        std::int64_t value = 0;
        if (!Parse(text, value))
            return "Not a whole number: " + text;
        variable.value = ConsoleVarUnion(value);
        return {};
    }
    // Parsing into an unsigned type rejects a minus sign, so "-1" is a problem here and the old
    // value stays.
    case Tag::varUint: {
        std::uint64_t value = 0;
        if (!Parse(text, value))
            return "Not a count: " + text;
        variable.value = ConsoleVarUnion(value);
        return {};
    }
    default: {
        double value = 0;
        if (!Parse(text, value))
            return "Not a number: " + text;
        variable.value = ConsoleVarUnion(value);
        return {};
    }
    }
}

void Console::Set(const SetDebugConsoleVarMessage& request) {
    Variable* variable = Find(request.varName());
    if (!variable) {
        Verify(request.varName());
        return;
    }
    const std::string problem = Assign(*variable, request.tryValue());
    // The memory must be updated before Verify, whose lookup copies the flag back from there and
    // would otherwise undo the new value. After a failed assignment this writes back what was
    // already there.
    if (request.varName() == kDemoMode)
        _memory.demoMode = variable->value.varBool() != 0;
    Verify(request.varName(), problem);
}

void Console::Run(const RunDebugConsoleFuncMessage& request) {
    // Each request gets exactly one reply, with an empty text when it was understood.
    const bool understood = RunNeedsFunction(request.funcName(), request.funcArgs());
    _bus.Send(VerifyDebugConsoleFuncMessage(request.funcName(), understood ? "" : "No such function or argument",
                                            understood));
}

bool Console::RunNeedsFunction(const std::string& name, const std::string& argument) {
    float number = 0;
    if (const auto setLevel = std::ranges::find(kSetLevel, name); setLevel != kSetLevel.end()) {
        if (!Parse(argument, number))
            return false;
        // The position in kSetLevel is the NeedId: "DebugSetEnergyLevel" is at index 1 and sets
        // the need numbered 1. Reordering the names would set the wrong need.
        _needs.SetLevel(static_cast<NeedId>(setLevel - kSetLevel.begin()), number);
    } else if (name == kGiveStar) {
        // The argument is ignored here, so any text is accepted.
        _stars.GiveStar();
        _needs.SendState();
    } else if (name == kPassTimeMinutes) {
        // Time can only be passed forward; a negative number is refused like text that is no
        // number.
        if (!Parse(argument, number) || number < 0)
            return false;
        _needs.PassTime(number);
    } else if (name == kCompleteAction) {
        const auto action = Plix::ParseEnum<NeedsActionId>(argument);
        if (!action)
            return false;
        _needs.Complete(*action);
    } else {
        return false;
    }
    return true;
}

} // namespace Quor::Tumbo::Standin
