#include "tools/plixc/Emitters.h"

#include "tools/plixc/Hashes.h"

#include <set>

namespace Quor::Plixc {
namespace {

// A union's header cannot ask for the sizeof of classes that it only declares, so its capacity is an upper bound
// worked out here. The generated source asserts that the bound holds.

constexpr std::int64_t kAlignment = 8;
constexpr std::int64_t kContainerBound = 40;
constexpr std::int64_t kUnionBaseBound = 32;

std::int64_t MemoryBound(const Field& field);

std::int64_t Capacity(const Definition& definition) {
    std::int64_t capacity = kAlignment;
    for (const Field& member : definition.fields)
        capacity = std::max(capacity, MemoryBound(member));
    return capacity;
}

std::int64_t ItemMemoryBound(const Field& field) {
    if (!field.IsComposite())
        return field.ItemSize().value_or(kContainerBound);
    if (field.definition->kind == Definition::Kind::Union)
        return kUnionBaseBound + Capacity(*field.definition);
    std::int64_t total = field.definition->fields.empty() ? 1 : 0;
    for (const Field& inner : field.definition->fields)
        total += MemoryBound(inner);
    return total;
}

std::int64_t MemoryBound(const Field& field) {
    const std::int64_t size =
        field.shape == Field::Shape::List ? kContainerBound : field.count * ItemMemoryBound(field);
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

void DeclareMembers(const Definition& definition, CppText& header) {
    std::map<std::string, std::set<std::string>> namesByScope;
    for (const Field& member : definition.fields) {
        if (member.definition && member.definition->file != definition.file)
            namesByScope[member.definition->scope].insert(member.definition->name);
    }
    for (const auto& [scope, names] : namesByScope) {
        header.EnterNamespace(scope);
        for (const std::string& name : names)
            header.Line("class ", name, ";");
    }
    header.EnterNamespace(definition.scope);
}

void EmitUnionClass(const Definition& definition, CppText& header) {
    const std::string& name = definition.name;
    header.Line();
    header.Comment(definition.doc);
    header.Line("class ", name, " : public ::Quor::Plix::UnionOf<", name, ", ", definition.width->cppName, ", ",
                Capacity(definition), "> {\npublic:");
    header.Line("    enum class Tag : std::int32_t {");
    for (std::int64_t tag = 0; const Field& member : definition.fields)
        header.Line("        ", member.name, " = ", tag++, ",");
    header.Line("        INVALID = ", definition.width->Max(), ",\n    };\n");
    header.Line("    using UnionOf::UnionOf;\n");

    for (std::int64_t tag = 0; const Field& member : definition.fields) {
        const std::string type = CppType(member);
        const std::string access = "{ return *static_cast<" + type + "*>(Access(" + std::to_string(tag) + ")); }";
        header.Comment(member.doc, "    ");
        header.Line("    const ", type, "& ", member.name, "() const ", access);
        header.Line("    ", type, "& ", member.name, "() ", access);
        header.Line("    void ", SetterName(definition, member), "(const ", type, "& value) { StoreCopy(", tag++,
                    ", &value); }");
    }
    header.Line("\nprivate:\n    friend UnionOf;");
    header.Line("    static std::span<const ::Quor::Plix::UnionMember> Members();\n};");
}

std::string MemberTypeOf(const Field& member) {
    if (member.definition && member.definition->fields.empty())
        return "kFieldlessMember";
    if (const auto size = member.FixedSize())
        return "kFixedMember<" + CppType(member) + ", " + std::to_string(*size) + ">";
    return "kVariableMember<" + CppType(member) + ">";
}

void EmitMemberTable(const Definition& definition, CppText& source) {
    source.Line("\nstd::span<const ::Quor::Plix::UnionMember> ", definition.name, "::Members() {");
    for (const Field& member : definition.fields)
        source.Line("    static_assert(sizeof(", CppType(member), ") <= kCapacity);");
    source.Line("    static constexpr ::Quor::Plix::UnionMember members[] = {");
    for (const Field& member : definition.fields)
        source.Line("        {\"", member.name, "\", &::Quor::Plix::", MemberTypeOf(member), "},");
    source.Line("    };\n    return members;\n}");
}

void EmitTagNames(const Definition& definition, CppFiles& out) {
    std::vector<std::string> names;
    for (const Field& member : definition.fields)
        names.push_back(member.name);
    names.push_back("INVALID");
    EmitEnumEntries(definition.name + "::Tag", names, out);
}

/// The value stays out of the header, which would otherwise change with every message.
void EmitDigest(const Definition& definition, CppFiles& out) {
    std::vector<std::string> bytes;
    for (std::uint8_t byte : Digest(definition))
        bytes.push_back(std::to_string(byte));
    const std::string declaration = "const std::array<std::uint8_t, 16> " + definition.name + "Hash";
    out.header.Line("\n/// A digest of every definition that the union can carry.\nextern ", declaration, ";");
    out.source.Line("\n", declaration, "{", Joined(bytes, ", "), "};");
}

/// Of two members of one type, the first is the type's tag.
void EmitTagsByType(const Definition& definition, CppText& header) {
    header.EnterNamespace("Quor.Plix");
    const std::string name = CppName(definition);
    std::set<std::string> types;
    for (const Field& member : definition.fields) {
        if (types.insert(CppType(member)).second) {
            header.Line("template <> inline constexpr auto TagOf<", name, ", ", CppType(member), "> = ", name,
                        "::Tag::", member.name, ";");
        }
    }
}

} // namespace

void EmitUnion(const Definition& definition, CppFiles& out) {
    DeclareMembers(definition, out.header);
    EmitUnionClass(definition, out.header);
    EmitMemberTable(definition, out.source);
    EmitTagNames(definition, out);
    if (definition.Has("digest"))
        EmitDigest(definition, out);
    EmitTagsByType(definition, out.header);
}

} // namespace Quor::Plixc
