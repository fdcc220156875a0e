/*
 * Turns parsed text into a checked schema: names become pointers to types, literals become
 * numbers, and broken rules throw with a location. All definitions are registered by full name
 * before any is resolved, so a type can be used ahead of its place and across files. Passes over
 * enums, groups, records and unions follow in that order, and at last the sort by dependency. The
 * passes share the schema alone, and the first error ends the run.
 */
#include "tools/plixc/Resolver.h"

#include "tools/plixc/CppText.h"
#include "tools/plixc/Hashes.h"
#include "tools/plixc/Ordering.h"

#include <charconv>
#include <set>

namespace Quor::Plixc {
namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

template <class Number, class... Options>
bool ParseWhole(std::string_view text, Number& number, Options... options) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, options...);
    return error == std::errc() && end == text.data() + text.size();
}

std::int64_t ParseInteger(const Location& location, const Literal& literal) {
    const std::string_view text = literal.text;
    // `0x1F` drops its prefix and is read in base 16 as 31; `1.5` and `1e3` stop early and are
    // refused.
    const bool isHex = text.starts_with("0x");
    std::int64_t value = 0;
    if (literal.kind != Literal::Kind::Number || !ParseWhole(text.substr(isHex ? 2 : 0), value, isHex ? 16 : 10))
        throw DefinitionError(location, Quoted(text) + " is not an integer");
    return value;
}

std::int64_t InRange(const Location& location, std::int64_t value, const Primitive& type) {
    if (value < type.Min() || value > type.Max())
        throw DefinitionError(location, std::to_string(value) + " does not fit " + std::string(type.name));
    return value;
}

const Enumerator& MemberNamed(const Location& location, const Definition& type, const std::string& name) {
    const Enumerator* enumerator = type.FindEnumerator(name);
    if (!enumerator)
        throw DefinitionError(location, Quoted(type.name) + " has no member " + Quoted(name));
    return *enumerator;
}

/// A default of a bool, float or string field.
bool SuitsPrimitive(const Literal& literal, const Primitive& type) {
    float single = 0;
    double wide = 0;
    switch (type.kind) {
    case Primitive::Kind::Bool:
        return literal.kind == Literal::Kind::Name && (literal.text == "true" || literal.text == "false");
    case Primitive::Kind::Float:
        // Reading at the field's own width refuses `1e39` for a 4-byte float, though a double
        // could hold it.
        return literal.kind == Literal::Kind::Number &&
               (type.width == 4 ? ParseWhole(literal.text, single) : ParseWhole(literal.text, wide));
    default:
        // The remaining kinds are strings, as the caller has dealt with integers and enums; the
        // limit counts bytes, not characters.
        return literal.kind == Literal::Kind::String && std::ssize(literal.text) <= type.Max();
    }
}

/// Each field becomes a getter of its own name and a setter, beside the operations that every class has.
void CheckFieldNames(const Definition& definition) {
    std::set<std::string> setters;
    for (const Field& field : definition.fields) {
        if (field.name == definition.name || IsReservedName(field.name))
            throw DefinitionError(field.location, Quoted(field.name) + " cannot name a field or member");
        // Comparing setters also catches two different names that lead to one setter.
        if (!setters.insert(SetterName(definition, field)).second)
            throw DefinitionError(field.location, Quoted(field.name) + " is named twice");
    }
}

class Resolver {
public:
    explicit Resolver(Schema& schema) : _schema(schema) {}

    void Run() {
        for (SourceFile& file : _schema.files) {
            for (Definition& definition : file.definitions)
                Declare(definition);
        }
        // Groups take their members from finished enums, and fields their constants from both.
        ForEach(Definition::Kind::Enum, &Resolver::ResolveEnum);
        ForEach(Definition::Kind::Enum, &Resolver::ResolveGroup);
        ForEach(Definition::Kind::Record, &Resolver::ResolveRecord);
        ForEach(Definition::Kind::Union, &Resolver::ResolveUnion);
        // Needs the types that the passes above put into the fields. Sorting relinks list nodes
        // without moving the definitions, so pointers to them stay good.
        SortByDependency(_schema);
    }

private:
    void Declare(Definition& definition) {
        // `emplace` keeps the entry that is there, so the message can point to the first
        // definition.
        const auto [entry, isNew] = _schema.byFullName.emplace(definition.FullName(), &definition);
        if (!isNew) {
            const Location& first = entry->second->location;
            throw DefinitionError(definition.location, Quoted(definition.FullName()) + " is already defined at " +
                                                           first.file + ":" + std::to_string(first.line));
        }
    }

    void ForEach(Definition::Kind kind, void (Resolver::*resolve)(Definition&) const) {
        for (auto& [name, definition] : _schema.byFullName) {
            if (definition->kind == kind)
                (this->*resolve)(*definition);
        }
    }

    /// Looks from the namespace of `user` outwards.
    const Definition& Find(const Location& location, const Definition& user, const std::string& name) const {
        // From `A.B` the name `T` is tried as `A.B.T`, `A.T` and `T`; starting the search at `size
        // - 2` skips the prefix's final dot. The scope must not be empty, which the parser
        // ensures.
        for (std::string prefix = user.scope + ".";; prefix.resize(prefix.rfind('.', prefix.size() - 2) + 1)) {
            if (const auto found = _schema.byFullName.find(prefix + name); found != _schema.byFullName.end())
                return *found->second;
            if (prefix.empty())
                throw DefinitionError(location, "unknown type " + Quoted(name));
        }
    }

    void ResolveEnum(Definition& definition) const {
        std::map<std::string, std::int64_t> earlier;
        std::int64_t next = 0;
        for (Enumerator& enumerator : definition.enumerators) {
            // The binding is a reference, so `value` below reads what the branches have just
            // stored in `enumerator.value`.
            const auto& [location, doc, name, literal, value] = enumerator;
            // Members `A`, `B = 5` and `C` get 0, 5 and 6; in a hashed enum a member without a
            // value takes the hash of its name.
            if (!literal)
                enumerator.value = definition.Has("hashed") ? HashName(name) : next;
            else if (literal->kind == Literal::Kind::Hash)
                enumerator.value = HashName(literal->text);
            else if (literal->kind != Literal::Kind::Name)
                enumerator.value = ParseInteger(location, *literal);
            else if (earlier.contains(literal->text))
                enumerator.value = earlier[literal->text];
            else
                throw DefinitionError(location, Quoted(literal->text) + " is not an earlier member");

            // A hash is unsigned, so one above 2147483647 is refused in an `int32` enum. `next`
            // may pass the width's end: after 255 in a `uint8` enum, 256 fails only when another
            // member takes it.
            next = InRange(location, value, *definition.width) + 1;
            if (!earlier.emplace(name, value).second)
                throw DefinitionError(location, Quoted(name) + " is named twice");
        }
    }

    /// A group G takes a member N for each `Action__G__N` of its source; of two with one N, the later holds.
    void ResolveGroup(Definition& group) const {
        if (!group.Has("group_of"))
            return;
        const Definition& source = Find(group.location, group, group.attributes["group_of"]);
        // Refusing a group as source keeps the result independent of the order in which groups are
        // resolved. The equal width means that the copied values fit without another test.
        if (source.kind != Definition::Kind::Enum || source.Has("group_of") || source.width != group.width)
            throw DefinitionError(group.location, Quoted(source.name) + " is not a plain enum of the same width");

        const std::string marker = "__" + group.name + "__";
        std::map<std::string, std::int64_t> members;
        for (const Enumerator& enumerator : source.enumerators) {
            // For group `Music`, `Play__Music__Theme` has its first `__` at 4, the 9 characters
            // there match the marker, and `Theme` from 13 on is the member. Only the first `__`
            // counts, so `A__B__Music__C` does not belong.
            const std::size_t actionEnd = enumerator.name.find("__");
            if (actionEnd != std::string::npos && enumerator.name.compare(actionEnd, marker.size(), marker) == 0)
                members[enumerator.name.substr(actionEnd + marker.size())] = enumerator.value;
        }
        // The map hands out members sorted by name, so their order in the source enum has no
        // effect.
        for (const auto& [name, value] : members)
            group.enumerators.push_back({.location = group.location, .name = name, .value = value});
    }

    void ResolveType(const Definition& owner, Field& field) const {
        field.primitive = FindPrimitive(field.typeName);
        if (!field.primitive)
            field.definition = &Find(field.location, owner, field.typeName);
        const bool isRecordField = owner.kind == Definition::Kind::Record && field.shape == Field::Shape::Single;
        if (field.typeName == "string16" && !isRecordField)
            throw DefinitionError(field.location, "an array's items and a union's members cannot be string16");
    }

    /// A number, or an enum's member written `Enum.Member`; `fullName` then gets its whole dotted name.
    std::int64_t Constant(const Definition& owner, const Field& field, const Literal& literal,
                          std::string* fullName = nullptr) const {
        // Splits at the last dot, so `Audio.Mode.Fast` is member `Fast` of `Audio.Mode`. A bare
        // name goes on to `ParseInteger`, which refuses it.
        const std::size_t dot = literal.text.rfind('.');
        if (literal.kind != Literal::Kind::Name || dot == std::string::npos)
            return ParseInteger(field.location, literal);
        const Definition& type = Find(field.location, owner, literal.text.substr(0, dot));
        const Enumerator& member = MemberNamed(field.location, type, literal.text.substr(dot + 1));
        if (fullName)
            *fullName = type.FullName() + "." + member.name;
        return member.value;
    }

    void ResolveCount(const Definition& owner, Field& field) const {
        // An array has no count type and is held to the range of `uint16`; a list without `max`
        // gets its count type's whole range, 255 for `uint8`.
        const std::int64_t limit = (field.countType ? field.countType : FindPrimitive("uint16"))->Max();
        field.count = field.bound ? Constant(owner, field, *field.bound, &field.countName) : limit;
        if (field.count < 1 || field.count > limit)
            throw DefinitionError(field.location, "the length must be from 1 to " + std::to_string(limit));
    }

    void ResolveDefault(const Definition& owner, Field& field) const {
        const Literal& literal = *field.literal;
        if (field.shape != Field::Shape::Single || field.IsComposite())
            throw DefinitionError(field.location, "only a bool, number, enum or string has a default");

        // An enum field names its member without the type, an integer field as `Enum.Member`. A
        // number for an enum field must fit the width but need not match a member.
        if (field.definition && literal.kind == Literal::Kind::Name) {
            field.defaultValue = MemberNamed(field.location, *field.definition, literal.text).value;
        } else if (field.definition || field.primitive->IsInteger()) {
            const Primitive& width = field.definition ? *field.definition->width : *field.primitive;
            field.defaultValue = InRange(field.location, Constant(owner, field, literal), width);
        } else if (!SuitsPrimitive(literal, *field.primitive)) {
            throw DefinitionError(field.location, Quoted(literal.text) + " is not a " + field.typeName);
        }
    }

    void ResolveRecord(Definition& record) const {
        CheckFieldNames(record);
        for (Field& field : record.fields) {
            ResolveType(record, field);
            if (field.shape != Field::Shape::Single)
                ResolveCount(record, field);
            if (field.literal)
                ResolveDefault(record, field);

            // A list starts empty and needs no items built, so it is exempt. An array's items are
            // needed even when the record itself has no default constructor.
            const bool needsDefault = field.shape == Field::Shape::Array ||
                                      (field.shape == Field::Shape::Single && !record.Has("no_default_constructor"));
            if (needsDefault && field.definition && field.definition->Has("no_default_constructor"))
                throw DefinitionError(field.location, Quoted(field.typeName) + " has no parameterless constructor");
        }
    }

    void ResolveUnion(Definition& definition) const {
        // With at most `Max()` members and tags from 0, a `uint8` union ends at tag 254, so 255
        // stays unused.
        if (definition.fields.empty() || std::ssize(definition.fields) > definition.width->Max())
            throw DefinitionError(definition.location,
                                  "a union has from 1 to " + std::to_string(definition.width->Max()) + " members");
        CheckFieldNames(definition);
        std::int64_t tag = 0;
        for (Field& member : definition.fields) {
            ResolveType(definition, member);
            if (member.definition && member.definition->kind != Definition::Kind::Record)
                throw DefinitionError(member.location, "a union's member is a record or a plain value");
            // The parser demands a tag for each member, so the literal is present. Tags equal
            // positions, thus reordering members means renumbering them.
            if (ParseInteger(member.location, *member.literal) != tag)
                throw DefinitionError(member.location, "tags count up from 0: expected " + std::to_string(tag));
            ++tag;
        }
    }

    Schema& _schema;
};

} // namespace

// Runs once for each schema: names registered by a first run would count as repeats in a second.
void Resolve(Schema& schema) {
    Resolver(schema).Run();
}

} // namespace Quor::Plixc
