// From text to a JsonValue and back.

#include "platform/json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace Quor::Tumbo {
namespace {

/// Values are copied and freed recursively, so a text must not be able to nest without end.
constexpr std::size_t kMaxDepth = 512;

/// The shortest form that reads back as the same number, with a fraction digit at least; JSON has no numbers for NaN
/// and the infinities, so they are texts. The parser's library knows no single precision: it would write 0.8f as
/// 0.800000011920929.
template <std::floating_point F>
QByteArray FloatText(F number) {
    if (!std::isfinite(number))
        return std::isnan(number) ? R"("NaN")" : number < 0 ? R"("-Infinity")" : R"("Infinity")";
    const bool isOrdinary = number == 0 || (std::abs(number) >= 1e-7 && std::abs(number) < 1e15);
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                      isOrdinary ? std::chars_format::fixed : std::chars_format::scientific);
    QByteArray digits(buffer.data(), result.ptr - buffer.data());
    if (!digits.contains('.'))
        digits.insert(isOrdinary ? digits.size() : digits.indexOf('e'), ".0");
    return digits;
}

/// Puts a value together from what the parser reports.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    JsonValue TakeResult() { return std::move(_result); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        // Written anew, "1e5" would come back longer, as "100000.0".
        const QByteArray digits = QByteArray::fromStdString(text);
        return Add(FloatText(value) == digits ? JsonValue(value) : JsonValue::NumberAsRead(value, digits));
    }
    bool string(string_t& value) override { return Add(QString::fromStdString(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        _open.back().members.emplace_back(QString::fromStdString(name), nullptr);
        return true;
    }

    // The parser's own message quotes the text, which may hold a name or a token and would end up in the log.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError(QString("The text is not valid JSON at byte %1").arg(position));
    }

private:
    struct Container {
        bool isObject;
        JsonValue::Array items;
        JsonValue::Object members;
    };

    bool Open(bool isObject) {
        if (_open.size() == kMaxDepth)
            throw JsonError("The text is nested too deeply");
        _open.push_back({isObject});
        return true;
    }

    bool Close() {
        Container closed = std::move(_open.back());
        _open.pop_back();
        return Add(closed.isObject ? JsonValue(std::move(closed.members)) : JsonValue(std::move(closed.items)));
    }

    bool Add(JsonValue value) {
        if (_open.empty())
            _result = std::move(value);
        else if (_open.back().isObject)
            _open.back().members.back().second = std::move(value);
        else
            _open.back().items.push_back(std::move(value));
        return true;
    }

    std::vector<Container> _open;
    JsonValue _result;
};

} // namespace

/// Writes a value as text.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style) : _isIndented(style == JsonStyle::Indented) {}

    QByteArray Text() const { return _text; }

    void Write(const JsonValue& value) {
        std::visit([this](const auto& held) { Write(held); }, value._value);
    }

private:
    void Write(std::nullptr_t) { _text += "null"; }
    void Write(bool value) { _text += value ? "true" : "false"; }
    void Write(qint64 number) { _text += QByteArray::number(number); }
    void Write(quint64 number) { _text += QByteArray::number(number); }

    void Write(float number) { _text += FloatText(number); }
    void Write(double number) { _text += FloatText(number); }
    void Write(const JsonValue::NumberText& number) { _text += number.text; }

    void Write(const QString& text) {
        QByteArray quoted = QByteArray::fromStdString(
            nlohmann::json(text.toStdString()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        // By convention the escaped slashes are what marks such a text as a date.
        if (text.startsWith(u"/Date(") && text.endsWith(u")/"))
            quoted.replace('/', R"(\/)");
        _text += quoted;
    }

    void Write(const JsonValue::Member& member) {
        Write(member.first);
        _text += _isIndented ? ": " : ":";
        Write(member.second);
    }

    void Write(const JsonValue::Array& items) { WriteAll('[', items, ']'); }
    void Write(const JsonValue::Object& members) { WriteAll('{', members, '}'); }

    template <class Element>
    void WriteAll(char open, const std::vector<Element>& elements, char close) {
        _text += open;
        ++_depth;
        for (const Element& element : elements) {
            if (&element != &elements.front())
                _text += ',';
            BreakLine();
            Write(element);
        }
        --_depth;
        if (!elements.empty())
            BreakLine();
        _text += close;
    }

    void BreakLine() {
        if (_isIndented)
            _text.append('\n').append(2 * _depth, ' ');
    }

    bool _isIndented;
    qsizetype _depth = 0;
    QByteArray _text;
};

JsonValue JsonValue::Parse(const QByteArray& text) {
    if (text.trimmed().isEmpty())
        return {};
    JsonBuilder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return builder.TakeResult();
}

QByteArray JsonValue::ToText(JsonStyle style) const {
    JsonWriter writer(style);
    writer.Write(*this);
    return writer.Text();
}

} // namespace Quor::Tumbo
