#pragma once

#include <QStringList>

#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace Quor::Tumbo {

class JavaObject;
class JavaPeer;

/// An argument or a result of a Java call. The first alternative is both void and null.
using JavaValue = std::variant<std::monostate, bool, int, qint64, float, QString, QStringList, JavaObject>;

/// A call failed on the Java side, named a class or member that does not exist, or gave a result of another type.
class JavaException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A reference to an object of the phone's Java side, whose members are reached by name. A Java class is such an
/// object too: its members are the static ones. Every failure is a JavaException.
class JavaObject {
public:
    static constexpr std::string_view kConstructor = "<init>";

    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaPeer> peer) : _peer(std::move(peer)) {}

    /// Calls a method. A null result reads as an empty text, an empty list or a null object.
    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, const Arguments&... arguments) const;

    /// Reads a field.
    template <class Result>
    Result Get(std::string_view field) const;

    /// Makes an instance of this class.
    template <class... Arguments>
    JavaObject New(const Arguments&... arguments) const {
        return Call<JavaObject>(kConstructor, arguments...);
    }

    explicit operator bool() const { return _peer != nullptr; }
    bool operator==(const JavaObject&) const = default;

private:
    template <class Result>
    static Result Expect(JavaValue value, std::string_view member);

    JavaPeer& Peer(std::string_view member) const;
    [[noreturn]] static void ThrowWrongType(std::string_view member);

    std::shared_ptr<JavaPeer> _peer;
};

/// The far end of a JavaObject, which a phone implements.
class JavaPeer {
public:
    virtual ~JavaPeer() = default;
    virtual JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) = 0;
    virtual JavaValue Field(std::string_view name) = 0;
};

template <class Result, class... Arguments>
Result JavaObject::Call(std::string_view method, const Arguments&... arguments) const {
    const std::array<JavaValue, sizeof...(Arguments)> values{JavaValue(arguments)...};
    if constexpr (std::is_void_v<Result>)
        Peer(method).Invoke(method, values);
    else
        return Expect<Result>(Peer(method).Invoke(method, values), method);
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
    return Expect<Result>(Peer(field).Field(field), field);
}

template <class Result>
Result JavaObject::Expect(JavaValue value, std::string_view member) {
    if (Result* result = std::get_if<Result>(&value))
        return std::move(*result);
    if (std::is_arithmetic_v<Result> || !std::holds_alternative<std::monostate>(value))
        ThrowWrongType(member);
    return {};
}

} // namespace Quor::Tumbo
