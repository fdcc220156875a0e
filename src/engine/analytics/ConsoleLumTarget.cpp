/*
 * Writes log entries to a stream as bracketed labels followed by the value, flushing after each
 * line.
 */
#include "engine/analytics/ConsoleLumTarget.h"

namespace Quor::Tumbo {

void ConsoleLumTarget::Ch_Info(const QString& channel, const QString& name, const QString& value, const LumData&) {
    Print({"Ch_Info", channel, name}, value);
}

void ConsoleLumTarget::Ch_Debug(const QString& channel, const QString& name, const QString& value, const LumData&) {
    Print({"Ch_Debug", channel, name}, value);
}

// Logs the lookup and returns a null string, as no value is ever stored.
QString ConsoleLumTarget::GetGlobal(const QString& key) {
    _out << "[GetGlobal][" << key.toStdString() << ']' << std::endl;
    return {};
}

// The labels {"Ch_Info", "net", "open"} with value "ok" print as "[Ch_Info][net][open] ok".
void ConsoleLumTarget::Print(const QStringList& labels, const QString& value) {
    _out << '[' << labels.join("][").toStdString() << "] " << value.toStdString() << std::endl;
}

} // namespace Quor::Tumbo
