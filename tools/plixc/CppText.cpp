/*
 * Collects a C++ file as text and spells the names and types of definitions for it. CppText keeps
 * at most one namespace open: EnterNamespace switches it, and Finish closes it, so Finish comes
 * after the last line. CppType wraps what CppItemType gives, which is either a primitive's C++
 * name or a full CppName.
 */
#include "tools/plixc/CppText.h"

#include <algorithm>
#include <cctype>

namespace Quor::Plixc {
namespace {

std::string WithColons(std::string_view dotted) {
    std::string name;
    for (char c : dotted)
        name += c == '.' ? "::" : std::string(1, c);
    return name;
}

} // namespace

void CppText::Comment(const Doc& doc, std::string_view indent) {
    for (const std::string& line : doc)
        Line(indent, "/// ", line);
}

void CppText::EnterNamespace(const std::string& scope) {
    // Neighbouring definitions of one scope share a block. Going from A.B to A.C closes A::B as a
    // whole and opens A::C.
    if (scope == _scope)
        return;
    if (!_scope.empty())
        Line("\n} // namespace ", WithColons(_scope));
    if (!scope.empty())
        Line("\nnamespace ", WithColons(scope), " {");
    _scope = scope;
}

std::string CppText::Finish() {
    EnterNamespace("");
    return _text;
}

std::string CppName(const Definition& definition) {
    return "::" + WithColons(definition.FullName());
}

std::string CppItemType(const Field& field) {
    return field.primitive ? std::string(field.primitive->cppName) : CppName(*field.definition);
}

std::string CppType(const Field& field) {
    if (field.shape == Field::Shape::Array)
        return "std::array<" + CppItemType(field) + ", " + std::to_string(field.count) + ">";
    if (field.shape == Field::Shape::List)
        return "std::vector<" + CppItemType(field) + ">";
    return CppItemType(field);
}

std::string SetterName(const Definition& owner, const Field& field) {
    // The brackets make the letter and the rest a string first; "Set" plus a bare char would be
    // pointer arithmetic.
    const std::string name = "Set" + (static_cast<char>(std::toupper(field.name.front())) + field.name.substr(1));
    return name == owner.name ? name + "Value" : name;
}

bool IsReservedName(std::string_view name) {
    static constexpr std::string_view kReserved[] = {
        "Access",    "Clear",   "Equals",      "GetHashCode", "GetIf",  "GetState", "GetTag",
        "HasMember", "INVALID", "Initialize",  "Members",     "Pack",   "Size",     "StoreCopy",
        "Tag",       "Unpack",  "VisitFields", "WireTag",     "_fields"};
    return std::ranges::find(kReserved, name) != std::end(kReserved);
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not texts, so equal parts are still separated: a and a give "a, a".
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

} // namespace Quor::Plixc
