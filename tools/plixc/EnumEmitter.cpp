/*
 * Writes an enum as C++: the enum class, its bit operators if it is a flag set, and a table of its
 * names. The enum goes to the header first, because the operators and the EnumEntries declaration
 * after it use the type. The table's body goes to the source file, sorted by value.
 */
#include "tools/plixc/Emitters.h"

namespace Quor::Plixc {
namespace {

// A scoped enum has no bit operators of its own, so the emitted ones go through the underlying
// type and back.
void EmitFlagOperators(const Definition& definition, CppText& header) {
    const std::string& type = definition.name;
    const std::string_view bits = definition.width->cppName;
    for (const char* symbol : {"|", "&"}) {
        header.Line("constexpr ", type, " operator", symbol, "(", type, " a, ", type, " b) { return ", type, "(", bits,
                    "(a) ", symbol, " ", bits, "(b)); }");
        // Builds on the plain operator, which is therefore written first.
        header.Line("constexpr ", type, "& operator", symbol, "=(", type, "& a, ", type, " b) { return a = a ", symbol,
                    " b; }");
    }
    // The outer cast cuts the result back to the width: for one byte, ~1 is computed as the int -2
    // and becomes 254.
    header.Line("constexpr ", type, " operator~(", type, " a) { return ", type, "(", bits, "(~", bits, "(a))); }");
}

/// Aliases keep the order in which they are defined.
std::vector<std::string> NamesInValueOrder(const Definition& definition) {
    // A multimap keeps names that share a value: B = 2, A = 1, C = 1 come out as A, C, B.
    std::multimap<std::int64_t, std::string> sorted;
    for (const Enumerator& enumerator : definition.enumerators)
        sorted.emplace(enumerator.value, enumerator.name);
    std::vector<std::string> names;
    for (const auto& [value, name] : sorted)
        names.push_back(name);
    return names;
}

} // namespace

void EmitEnumEntries(const std::string& type, const std::vector<std::string>& names, CppFiles& out) {
    const std::string entry = "::Quor::Plix::EnumEntry<" + type + ">";
    // One text serves declaration and definition, so they cannot drift apart. The parameter has no
    // name, as only its type matters: it picks the overload.
    const std::string signature = "std::span<const " + entry + "> EnumEntries(" + type + ")";
    out.header.Line(signature, ";");

    out.source.Line("\n", signature, " {");
    // C++ allows no array of zero entries, so an empty list returns an empty span.
    if (names.empty()) {
        out.source.Line("    return {};\n}");
        return;
    }
    out.source.Line("    static constexpr ", entry, " entries[] = {");
    for (const std::string& name : names)
        out.source.Line("        {", type, "::", name, ", {\"", name, "\", ", std::ssize(name), "}},");
    out.source.Line("    };");
    out.source.Line("    return {entries, ", std::ssize(names), "};\n}");
}

void EmitEnum(const Definition& definition, CppFiles& out) {
    out.header.Line();
    out.header.Comment(definition.doc);
    out.header.Line("enum class ", definition.name, " : ", definition.width->cppName, " {");
    for (const Enumerator& enumerator : definition.enumerators) {
        out.header.Comment(enumerator.doc, "    ");
        out.header.Line("    ", enumerator.name, " = ", enumerator.value, ",");
    }
    out.header.Line("};");
    if (definition.isFlags)
        EmitFlagOperators(definition, out.header);
    EmitEnumEntries(definition.name, NamesInValueOrder(definition), out);
}

} // namespace Quor::Plixc
