#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace Quor::Tumbo {

/// A text that is no JSON, or a value that does not fit where it is read into.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const QString& reason, const QString& path = {});

    const QString& Reason() const { return _reason; }

    /// Where in the document it is: "DefaultProfile/Sessions/2/Date".
    const QString& Path() const { return _path; }

    /// The same error, seen from the object or array that holds the value.
    JsonError Within(const QString& step) const;

private:
    QString _reason;
    QString _path;
};

enum class JsonStyle { Compact, Indented };

/// A JSON document of any shape, or a piece of one. Members keep their order and 64-bit integers their value.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Member = std::pair<QString, JsonValue>;
    using Object = std::vector<Member>;

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(QString text);
    JsonValue(const char* text);
    JsonValue(float number);
    JsonValue(double number);
    JsonValue(Array items);
    JsonValue(Object members);

    template <std::integral I>
    JsonValue(I value) : JsonValue() {
        if constexpr (std::same_as<I, bool>)
            _value.emplace<bool>(value);
        else if (std::in_range<qint64>(value))
            _value.emplace<qint64>(static_cast<qint64>(value));
        else
            _value.emplace<quint64>(static_cast<quint64>(value));
    }

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    /// A number that is written back as the text gave it, where the shortest form would have other digits: "1e5",
    /// "2.50", or an integer too large for 64 bits. What passes through unread is thus written as it was read.
    static JsonValue NumberAsRead(double number, QByteArray text);

    /// Reads UTF-8. A blank text gives null; a malformed one throws JsonError.
    static JsonValue Parse(const QByteArray& text);

    /// UTF-8. A float is written in its shortest form, with a fraction digit at least: 1.0, 0.8.
    QByteArray ToText(JsonStyle style = JsonStyle::Compact) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// For error texts: "Null", "Boolean", "Integer", "Float", "String", "StartArray" or "StartObject".
    const char* TokenName() const;

    // Each of these throws JsonError for a value of another kind.
    bool AsBool() const;
    qint64 AsInt64() const;
    quint64 AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const QString& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// A member, if this is an object that has it. Of two with one name, the later counts.
    const JsonValue* Find(QAnyStringView key) const;

    /// Null where there is no such member, so that steps chain: `answer["contact"]["id"]`.
    const JsonValue& operator[](QAnyStringView key) const;

    /// Replaces a member in its place or adds it at the end. Null becomes an object first.
    void Set(const QString& key, JsonValue value);

    bool operator==(const JsonValue& other) const;

private:
    friend class JsonWriter;

    struct NumberText {
        double number;
        QByteArray text;
        bool operator==(const NumberText&) const = default;
    };

    template <class T>
    const T& Get(const char* expected) const;

    // Only an integer too large for qint64 is held as quint64.
    std::variant<std::nullptr_t, bool, qint64, quint64, float, double, NumberText, QString, Array, Object> _value;
};

} // namespace Quor::Tumbo
