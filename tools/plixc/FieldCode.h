// The pieces of C++ that one field adds to each operation of its record.
#pragma once

#include "tools/plixc/Schema.h"

namespace Quor::Plixc {

class FieldCode {
public:
    explicit FieldCode(const Field& field) : _field(field), _stored("_fields." + field.name) {}

    /// The place of the value inside the record.
    const std::string& Stored() const { return _stored; }

    /// A bool, number or enum: passed by value and stored unchecked.
    bool IsScalar() const { return IsSingle() && !_field.IsString() && !_field.IsComposite(); }
    bool IsString() const { return IsSingle() && _field.IsString(); }
    bool IsUnion() const;
    bool IsHashed() const { return IsSingle() && !_field.IsString(); }

    /// What stands between the braces of its declaration.
    std::string Default() const;
    std::string ParameterType() const;
    /// The parameter `name`, passed on.
    std::string Forwarded(const std::string& name) const;

    /// The setter's check of `value`; empty when there is none.
    std::string Check() const;
    std::string Read() const;
    /// Its unchecked read, in a record of constant size, from `offset` bytes into the record's.
    std::string ReadAt(std::int64_t offset) const;
    std::string Write() const;
    /// The packed size of a field whose size is not constant.
    std::string Size() const;
    /// Whether it equals the same field of `other`.
    std::string Equal() const;

private:
    bool IsSingle() const { return _field.shape == Field::Shape::Single; }
    bool IsList() const { return _field.shape == Field::Shape::List; }
    std::string CountType() const;
    std::string QuotedName() const { return "\"" + _field.name + "\""; }

    const Field& _field;
    std::string _stored;
};

} // namespace Quor::Plixc
