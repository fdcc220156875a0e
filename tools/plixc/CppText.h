// How definitions are spelt in C++, and the text that the emitters write to.
#pragma once

#include "tools/plixc/Schema.h"

namespace Quor::Plixc {

/// A C++ file being written, line by line.
class CppText {
public:
    /// Adds one line, made of strings and integers.
    template <class... Parts>
    void Line(const Parts&... parts) {
        (Append(parts), ...);
        _text += '\n';
    }

    void Comment(const Doc& doc, std::string_view indent = "");

    /// Leaves the open namespace, if it is another, and enters the dotted `scope`; an empty one enters none.
    void EnterNamespace(const std::string& scope);

    /// Closes the open namespace and gives the whole text.
    std::string Finish();

private:
    void Append(std::string_view text) { _text += text; }
    void Append(std::int64_t number) { _text += std::to_string(number); }

    std::string _text;
    std::string _scope;
};

/// The generated pair of one definition file.
struct CppFiles {
    CppText header;
    CppText source;
};

/// Types are always spelt in full: inner namespaces hide outer types, and accessors are named like their classes.
std::string CppName(const Definition& definition);

/// The type of the field's value, or of each of its items.
std::string CppItemType(const Field& field);
std::string CppType(const Field& field);

/// `SetFoo`, or `SetFooValue` in a class that is itself called `SetFoo`.
std::string SetterName(const Definition& owner, const Field& field);

/// Whether a field of this name would clash with an operation of its class.
bool IsReservedName(std::string_view name);

std::string Joined(const std::vector<std::string>& parts, std::string_view separator);

} // namespace Quor::Plixc
