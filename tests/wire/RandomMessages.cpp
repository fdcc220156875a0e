/*
 * Walks a compiled schema and appends random bytes for whatever each definition asks for. Framed
 * starts at a union; AddUnion, AddField, AddValue and AddDefined call one another down to the
 * numbers and texts, which collect in _bytes. The draws use the raw output of one seeded
 * generator, so the same seed and the same calls in the same order give the same messages.
 */
#include "tests/wire/RandomMessages.h"

#include "tools/plixc/Compiler.h"

#include <bit>
#include <limits>
#include <utility>

namespace Quor::Tumbo::Testing {

using Plixc::Definition;
using Plixc::Field;
using Plixc::Primitive;

RandomMessages::RandomMessages(std::uint32_t seed)
    : _schema(Plixc::Compile(Plixc::ReadDefinitions(TUMBO_DEFINITIONS))), _random(seed) {}

RandomMessages::Bytes RandomMessages::Framed(const std::string& unionName) {
    return Framed(unionName, Below(_schema.byFullName.at(unionName)->fields.size()));
}

RandomMessages::Bytes RandomMessages::Framed(const std::string& unionName, std::size_t tag) {
    AddUnion(*_schema.byFullName.at(unionName), tag);
    // Hands out the buffer and leaves an empty one, so that the next message starts from nothing.
    return std::exchange(_bytes, {});
}

void RandomMessages::AddUnion(const Definition& definition, std::size_t tag) {
    AddNumber(tag, definition.width->width);
    // A tag past the last member is written alone, which makes an empty union.
    if (tag < definition.fields.size())
        AddValue(definition.fields[tag]);
}

void RandomMessages::AddField(const Field& field) {
    std::size_t count = field.count;
    // For a list, count is the most it may hold, and the drawn length goes in front of the items.
    // Other shapes write exactly count values without a prefix.
    if (field.shape == Field::Shape::List) {
        count = Length(count);
        AddNumber(count, field.countType->width);
    }
    for (std::size_t i = 0; i < count; ++i)
        AddValue(field);
}

void RandomMessages::AddValue(const Field& field) {
    if (field.primitive)
        AddPrimitive(*field.primitive);
    else
        AddDefined(*field.definition);
}

void RandomMessages::AddDefined(const Definition& definition) {
    switch (definition.kind) {
    case Definition::Kind::Enum:
        AddNumber(OneIn(5) ? Integer(*definition.width)
                           : definition.enumerators[Below(definition.enumerators.size())].value,
                  definition.width->width);
        break;
    case Definition::Kind::Record:
        for (const Field& field : definition.fields)
            AddField(field);
        break;
    case Definition::Kind::Union:
        // The highest tag of the width lies past the last member unless the union fills its whole
        // range, so AddUnion then writes the tag and nothing else.
        AddUnion(definition, OneIn(8) ? definition.width->Max() : Below(definition.fields.size()));
        break;
    }
}

void RandomMessages::AddPrimitive(const Primitive& type) {
    if (type.kind == Primitive::Kind::String)
        AddText(type.width);
    else if (type.kind == Primitive::Kind::Bool)
        AddNumber(Below(2), 1);
    else if (type.IsInteger())
        AddNumber(Integer(type), type.width);
    else if (type.width == 4)
        AddNumber(std::bit_cast<std::uint32_t>(static_cast<float>(Real())), 4);
    else
        AddNumber(std::bit_cast<std::uint64_t>(Real()), 8);
}

void RandomMessages::AddText(int countWidth) {
    constexpr std::string_view kPieces[] = {"a", "Z", "7", " ", ".", "/", "\"", "\n", "{0}", "<b>", "%", "é", "ロ"};
    const std::size_t limit = countWidth == 1 ? 255 : 1000;
    std::string text;
    for (std::size_t pieces = Length(limit); pieces > 0; --pieces) {
        const std::string_view piece = kPieces[Below(std::size(kPieces))];
        // A piece that no longer fits is skipped whole, since cutting é or ロ would leave broken
        // UTF-8. The limit counts bytes, as the written length does.
        if (text.size() + piece.size() <= limit)
            text += piece;
    }
    AddNumber(text.size(), countWidth);
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

// Lowest byte first, dropping the bits beyond the width: 0x1234 in two bytes becomes 34 12.
void RandomMessages::AddNumber(std::uint64_t bits, int width) {
    for (int i = 0; i < width; ++i)
        _bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

/// Mostly small, so that ids and indices often hit something that exists.
std::uint64_t RandomMessages::Integer(const Primitive& type) {
    if (!OneIn(3))
        return Below(6);
    // AddNumber cuts these to the width of the type, so -1 becomes 255 in one byte.
    const std::int64_t extremes[] = {-1, type.Min(), type.Max()};
    return OneIn(2) ? _random() : extremes[Below(std::size(extremes))];
}

double RandomMessages::Real() {
    using Limits = std::numeric_limits<float>;
    constexpr double kNasty[] = {
        0.0, -0.0, Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::max(), Limits::lowest()};
    if (OneIn(4))
        return kNasty[Below(std::size(kNasty))];
    const double fraction = static_cast<double>(Below(1001)) / 1000;
    // A draw of 750 gives 0.75, or 500 on the wider scale from -1000 to 1000.
    return OneIn(2) ? fraction : 2000 * fraction - 1000;
}

std::size_t RandomMessages::Length(std::size_t limit) {
    return std::min(limit, OneIn(12) ? Below(400) : Below(5));
}

} // namespace Quor::Tumbo::Testing
