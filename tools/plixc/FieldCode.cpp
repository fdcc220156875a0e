/*
 * Turns one field into the pieces of C++ with which a generated class sets, checks, reads, writes,
 * measures and compares it. The methods return source text without a semicolon, chosen by the
 * shape and type of the field. Read, Write and Size describe the same bytes and must change
 * together; Read and Write share CountType for the length in front of strings and lists.
 */
#include "tools/plixc/FieldCode.h"

#include "tools/plixc/CppText.h"

namespace Quor::Plixc {
namespace {

std::string RuntimeCall(const std::string& function, const std::vector<std::string>& arguments) {
    return "::Quor::Plix::" + function + "(" + Joined(arguments, ", ") + ")";
}

} // namespace

bool FieldCode::IsUnion() const {
    return IsSingle() && _field.definition && _field.definition->kind == Definition::Kind::Union;
}

std::string FieldCode::Default() const {
    if (IsSingle() && _field.definition && _field.definition->Has("no_default_constructor"))
        return "::Quor::Plix::Blank{}";
    if (!_field.literal)
        return "";

    // From here the literal decides. A name given for a defined type is spelt as a member of that
    // type.
    const std::string& text = _field.literal->text;
    if (_field.definition && _field.literal->kind == Literal::Kind::Name)
        return CppItemType(_field) + "::" + text;
    // The resolved number is printed in decimal, however the literal was written. Testing the
    // definition first keeps a null primitive from being used.
    if (_field.definition || _field.primitive->IsInteger())
        return std::to_string(_field.defaultValue);
    // The suffix f needs a point or an exponent before it, so for a four-byte float 1 becomes
    // 1.0f, while 1e3 becomes 1e3f.
    if (_field.IsFloat())
        return text + (text.find_first_of(".eE") == std::string::npos ? ".0" : "") +
               (_field.primitive->width == 4 ? "f" : "");
    return _field.IsString() ? "\"" + text + "\"" : text;
}

std::string FieldCode::ParameterType() const {
    if (IsString())
        return "std::string_view";
    // Lists are taken by value so that Forwarded can move them into place; arrays and classes come
    // by reference.
    return IsScalar() || IsList() ? CppType(_field) : "const " + CppType(_field) + "&";
}

std::string FieldCode::Forwarded(const std::string& name) const {
    return IsList() ? "std::move(" + name + ")" : name;
}

// The emitted call uses the name value, so the code around it must call its parameter that. An
// empty result means there is no length to check.
std::string FieldCode::Check() const {
    if (IsString())
        return RuntimeCall("CheckString", {QuotedName(), "value.size()", std::to_string(_field.primitive->Max())});
    if (IsList())
        return RuntimeCall("CheckList", {QuotedName(), "value.size()", std::to_string(_field.count)});
    return "";
}

std::string FieldCode::Read() const {
    if (IsScalar())
        return _stored + " = reader.Read<" + CppType(_field) + ">()";
    if (IsString())
        return RuntimeCall("ReadString<" + CountType() + ">", {"reader", _stored});
    if (IsList())
        return RuntimeCall("ReadList<" + CountType() + ">", {"reader", _stored});
    if (!IsSingle())
        return RuntimeCall("ReadItems", {"reader", _stored});
    // A union is built anew: one that is unpacked again would keep its old member under an unknown tag.
    return IsUnion() ? _stored + " = " + CppType(_field) + "(reader)" : _stored + ".Unpack(reader)";
}

// For fields at a known offset from a pointer called bytes: 8 gives "bytes + 8", 0 just "bytes".
// Arrays need items of fixed size, or value() throws.
std::string FieldCode::ReadAt(std::int64_t offset) const {
    const std::string bytes = offset ? "bytes + " + std::to_string(offset) : "bytes";
    if (IsScalar())
        return _stored + " = " + RuntimeCall("ReadAt<" + CppType(_field) + ">", {bytes});
    if (IsSingle())
        return _stored + ".UnpackFixed(" + bytes + ")";
    return RuntimeCall("ReadItemsAt<" + std::to_string(_field.ItemSize().value()) + ">", {bytes, _stored});
}

std::string FieldCode::Write() const {
    if (IsScalar())
        return "writer.Write(" + _stored + ")";
    if (IsString())
        return RuntimeCall("WriteString<" + CountType() + ">", {"writer", QuotedName(), _stored});
    if (IsList())
        return RuntimeCall("WriteList<" + CountType() + ">", {"writer", QuotedName(), _stored});
    return IsSingle() ? _stored + ".Pack(writer)" : RuntimeCall("WriteItems", {"writer", QuotedName(), _stored});
}

// Gives an expression, not a number. A list with a two-byte count and four-byte items gives "2 + 4
// * x.size()" for a stored x; items without a fixed size are added up at run time. A single field
// other than a string must be of a class with a Size method.
std::string FieldCode::Size() const {
    if (IsString())
        return std::to_string(_field.primitive->width) + " + " + _stored + ".size()";
    if (IsSingle())
        return _stored + ".Size()";
    const auto itemSize = _field.ItemSize();
    const std::string items =
        itemSize ? std::to_string(*itemSize) + " * " + _stored + ".size()" : RuntimeCall("SizeOfItems", {_stored});
    return IsList() ? std::to_string(_field.countType->width) + " + " + items : items;
}

std::string FieldCode::Equal() const {
    const std::string other = "other." + _stored;
    if (!IsSingle())
        return RuntimeCall("ArrayEquals", {_stored, other});
    // Floats avoid the plain ==, under which NaN differs from itself and -0.0 equals 0.0; the
    // runtime's Equal decides instead.
    return _field.IsFloat() ? RuntimeCall("Equal", {_stored, other}) : _stored + " == " + other;
}

std::string FieldCode::CountType() const {
    // A string has no countType; the width of its primitive is that of its length.
    return (IsList() ? _field.countType : _field.primitive)->width == 1 ? "std::uint8_t" : "std::uint16_t";
}

} // namespace Quor::Plixc
