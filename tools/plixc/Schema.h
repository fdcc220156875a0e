// The definitions as data. The parser fills in what is written; the resolver adds what the names refer to.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quor::Plixc {

struct Location {
    std::string file;
    int line = 0;
};

/// A fault in a definition. Its text is "file:line: message".
struct DefinitionError : std::runtime_error {
    DefinitionError(const Location& location, const std::string& message);
};

struct Primitive {
    enum class Kind { Bool, Signed, Unsigned, Float, String };

    std::string_view name;
    std::string_view cppName;
    Kind kind;
    /// In bytes; of a string, the width of its count.
    int width;

    bool IsInteger() const { return kind == Kind::Signed || kind == Kind::Unsigned; }
    std::int64_t Min() const;
    std::int64_t Max() const;
};

const Primitive* FindPrimitive(std::string_view name);

/// A value as it is written after `=` or between brackets.
struct Literal {
    enum class Kind { Number, String, Name, Hash };

    Kind kind;
    std::string text;
};

using Doc = std::vector<std::string>;

struct Enumerator {
    Location location;
    Doc doc;
    std::string name;
    std::optional<Literal> literal;
    std::int64_t value = 0;
};

struct Definition;

/// A record's field or a union's member.
struct Field {
    enum class Shape { Single, Array, List };

    Location location;
    Doc doc;
    std::string name;
    std::string typeName;
    Shape shape = Shape::Single;
    /// The width of a list's count.
    const Primitive* countType = nullptr;
    /// An array's length, or a list's own maximum.
    std::optional<Literal> bound;
    /// A field's default, or a member's tag.
    std::optional<Literal> literal;

    /// Exactly one of these is the type of the value, or of each item.
    const Primitive* primitive = nullptr;
    const Definition* definition = nullptr;
    /// An array's length, or the most items that a list's setter takes.
    std::int64_t count = 1;
    /// The full name of the enum constant that gives an array's length, if one does.
    std::string countName;
    /// The default of an integer or enum field.
    std::int64_t defaultValue = 0;

    bool IsString() const { return primitive && primitive->kind == Primitive::Kind::String; }
    bool IsFloat() const { return primitive && primitive->kind == Primitive::Kind::Float; }
    /// Whether the type is a record or a union.
    bool IsComposite() const;
    /// The packed size of the value or of one item, if it is constant.
    std::optional<std::int64_t> ItemSize() const;
    /// The packed size of the whole field, if it is constant.
    std::optional<std::int64_t> FixedSize() const;
};

struct SourceFile;

struct Definition {
    enum class Kind { Enum, Record, Union };

    Kind kind;
    Location location;
    Doc doc;
    const SourceFile* file = nullptr;
    /// The dotted namespace.
    std::string scope;
    std::string name;
    /// By name, each with its argument or an empty text.
    std::map<std::string, std::string> attributes;
    bool isFlags = false;
    /// An enum's underlying type, or that of a union's tag.
    const Primitive* width = nullptr;
    std::vector<Enumerator> enumerators;
    /// A union's members stand in tag order.
    std::vector<Field> fields;

    std::string FullName() const { return scope + "." + name; }
    bool Has(const std::string& attribute) const { return attributes.contains(attribute); }
    const Enumerator* FindEnumerator(std::string_view member) const;
    /// The packed size, if it is constant.
    std::optional<std::int64_t> FixedSize() const;
};

struct SourceFile {
    /// Relative to the folder of all definitions, without the extension: "shared/Geometry".
    std::string stem;
    /// Once resolved, each stands after those that it contains.
    std::list<Definition> definitions;
};

/// Lists keep addresses stable, which definitions and fields point at.
struct Schema {
    std::list<SourceFile> files;
    std::map<std::string, Definition*> byFullName;
};

} // namespace Quor::Plixc
