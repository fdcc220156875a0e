#include "tools/plixc/Schema.h"

#include <limits>

namespace Quor::Plixc {

DefinitionError::DefinitionError(const Location& location, const std::string& message)
    : std::runtime_error(location.file + ":" + std::to_string(location.line) + ": " + message) {}

std::int64_t Primitive::Min() const {
    return kind == Kind::Signed ? -Max() - 1 : 0;
}

std::int64_t Primitive::Max() const {
    if (width == 8)
        return std::numeric_limits<std::int64_t>::max();
    return (std::int64_t{1} << (8 * width - (kind == Kind::Signed ? 1 : 0))) - 1;
}

const Primitive* FindPrimitive(std::string_view name) {
    using enum Primitive::Kind;
    static constexpr Primitive kPrimitives[] = {
        {"bool", "bool", Bool, 1},
        {"int8", "std::int8_t", Signed, 1},
        {"int16", "std::int16_t", Signed, 2},
        {"int32", "std::int32_t", Signed, 4},
        {"int64", "std::int64_t", Signed, 8},
        {"uint8", "std::uint8_t", Unsigned, 1},
        {"uint16", "std::uint16_t", Unsigned, 2},
        {"uint32", "std::uint32_t", Unsigned, 4},
        {"uint64", "std::uint64_t", Unsigned, 8},
        {"float32", "float", Float, 4},
        {"float64", "double", Float, 8},
        {"string8", "std::string", String, 1},
        {"string16", "std::string", String, 2},
    };
    for (const Primitive& primitive : kPrimitives) {
        if (primitive.name == name)
            return &primitive;
    }
    return nullptr;
}

bool Field::IsComposite() const {
    return definition && definition->kind != Definition::Kind::Enum;
}

std::optional<std::int64_t> Field::ItemSize() const {
    if (IsString())
        return std::nullopt;
    return primitive ? primitive->width : definition->FixedSize();
}

std::optional<std::int64_t> Field::FixedSize() const {
    const auto itemSize = ItemSize();
    if (shape == Shape::List || !itemSize)
        return std::nullopt;
    return *itemSize * count;
}

const Enumerator* Definition::FindEnumerator(std::string_view member) const {
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.name == member)
            return &enumerator;
    }
    return nullptr;
}

std::optional<std::int64_t> Definition::FixedSize() const {
    if (kind == Kind::Enum)
        return width->width;
    if (kind == Kind::Union)
        return std::nullopt;
    std::int64_t total = 0;
    for (const Field& field : fields) {
        const auto size = field.FixedSize();
        if (!size)
            return std::nullopt;
        total += *size;
    }
    return total;
}

} // namespace Quor::Plixc
