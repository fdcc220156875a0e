/*
 * Converts script steps between their stored line and their typed form. Reading splits a line at
 * its colons, checks the numbers and picks the variant's alternative by the kind's name; writing
 * goes the other way, through a visitor that reduces each alternative to an id and its numbers. A
 * line that does not parse gives nothing rather than a half-filled step.
 */
#include "devtools/automation/AutomationStep.h"

#include "platform/files/Files.h"
#include "platform/text/Format.h"

#include <QCryptographicHash>

namespace Quor::Tumbo {

namespace {

// In the order of the action's alternatives.
const QStringList kKindNames{"click", "text", "value", "screen"};

// The whole text must be a number in the current culture. An infinity or a NaN is refused as well,
// since neither can serve as a time or a value.
std::optional<float> ParseNumber(const QString& text) {
    bool isNumber = false;
    const float number = Culture::Current().Locale().toFloat(text, &isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// A wait or a press, which must end for a script to end.
std::optional<float> ParseSeconds(const QString& text) {
    const auto seconds = ParseNumber(text);
    return seconds && *seconds <= AutomationStep::kLongestSeconds ? seconds : std::nullopt;
}

std::optional<AutomationStep::Action> ParseAction(const QString& kind, const QString& info) {
    if (kind == "text")
        return TextStep{info};
    if (kind == "screen")
        return ScreenStep{info};

    // With "lamp:0.5 0.7" the id is "lamp" and the numbers are 0.5 and 0.7, if the culture writes
    // a decimal point. An info without a second part splits into one empty text, which is no
    // number, so the line is refused.
    const QString id = info.section(':', 0, 0);
    std::vector<float> numbers;
    for (const QString& text : info.section(':', 1).split(' ')) {
        const auto number = ParseNumber(text);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    // A press takes exactly one number, within the limit for seconds; a click with two falls
    // through to the refusal below.
    if (kind == "click" && numbers.size() == 1 && ParseSeconds(info.section(':', 1)))
        return ButtonStep{id, numbers.front()};
    if (kind == "value")
        return ValueStep{id, numbers};
    return std::nullopt;
}

/// What a step is about, and the numbers that follow it in its line.
struct Info {
    QString id;
    std::vector<float> numbers;
};

// `std::visit` needs an overload for each alternative, so a new kind of step does not compile
// until it has one here.
struct InfoOf {
    Info operator()(const ButtonStep& step) const { return {step.id, {step.duration}}; }
    Info operator()(const TextStep& step) const { return {step.text, {}}; }
    Info operator()(const ValueStep& step) const { return {step.id, step.values}; }
    Info operator()(const ScreenStep& step) const { return {step.digest, {}}; }
};

} // namespace

QString ScreenStep::MD5Hash(const QString& path) {
    const auto bytes = TryReadFile(path);
    return bytes ? QCryptographicHash::hash(bytes->toBase64(), QCryptographicHash::Md5).toHex() : QByteArray();
}

std::optional<AutomationStep> AutomationStep::BuildFromStorage(const QString& line) {
    if (line.count(':') < 2) {
        qWarning("StepBuilder User event is invalid : %s", qUtf8Printable(line));
        return std::nullopt;
    }
    const auto time = ParseSeconds(line.section(':', 0, 0));
    // The info is everything after the second colon, so a text may hold colons itself:
    // "2:text:Time: 5" expects "Time: 5".
    const auto action = ParseAction(line.section(':', 1, 1), line.section(':', 2));
    if (!time || !action)
        return std::nullopt;
    return AutomationStep{*time, *action};
}

// The frames that a value step spends on its values are not counted.
double AutomationStep::Seconds() const {
    const auto* press = std::get_if<ButtonStep>(&action);
    return double(time) + (press ? double(press->duration) : 0);
}

QString AutomationStep::StorageString() const {
    const Info info = std::visit(InfoOf(), action);
    QStringList numbers;
    for (const float number : info.numbers)
        numbers << ToText(number);
    const QString line = Format("{0}:{1}:{2}", time, kKindNames[qsizetype(action.index())], info.id);
    return numbers.empty() ? line : line + ':' + numbers.join(' ');
}

QString AutomationStep::ResultString() const {
    const QString result = Format("Time: {0,-10}  Event: {1,-8} ", time, kKindNames[qsizetype(action.index())]);
    return Format("RanEvent: {0,-5} | System time: {1,-10} | {2} | Step Name: {3}", Passed(), systemTime, result,
                  std::visit(InfoOf(), action).id);
}

} // namespace Quor::Tumbo
