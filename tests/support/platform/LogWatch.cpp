/*
 * Collects log entries and Qt's messages while a LogWatch lives, and fails the test on what it did
 * not announce. Log entries arrive through a subscription to Lum::Logged, but Qt takes a plain
 * function as its handler, which finds the watch through a file-wide pointer. Expectations are
 * kept as parts of text: a message that contains one marks it as met, and the destructor reports
 * those still awaited.
 */
#include "support/platform/LogWatch.h"

#include <gtest/gtest.h>

namespace Quor::Tumbo::Testing {
namespace {
LogWatch* current = nullptr;

/// What Qt Multimedia says of a machine that has no sound or no GPU.
const QStringList kMachineWarnings{"PulseAudioService", "No audio device", "Failed to connect: Connection refused",
                                   "No RHI backend"};
} // namespace

LogWatch::LogWatch() {
    current = this;
    qInstallMessageHandler(&LogWatch::HandleQtMessage);
    Lum::Logged += {this, &LogWatch::Record};
}

LogWatch::~LogWatch() {
    // Qt's default handler comes back before the pointer is cleared, because HandleQtMessage
    // dereferences the pointer without a check.
    qInstallMessageHandler(nullptr);
    current = nullptr;
    for (const Tolerated& error : _tolerated)
        EXPECT_FALSE(error.isAwaited) << "No error was logged with: " << qPrintable(error.part);
    for (const QString& part : _awaitedQtWarnings)
        ADD_FAILURE() << "Qt gave no warning with: " << qPrintable(part);
}

void LogWatch::StopAwaitingErrors() {
    for (Tolerated& error : _tolerated)
        error.isAwaited = false;
}

std::vector<LumEntry> LogWatch::Named(const QString& name) const {
    std::vector<LumEntry> named;
    std::ranges::copy_if(_entries, std::back_inserter(named), [&](const auto& entry) { return entry.name == name; });
    return named;
}

QStringList LogWatch::Values(const QString& name) const {
    QStringList values;
    for (const LumEntry& entry : _entries)
        if (entry.name == name)
            values << entry.value;
    return values;
}

bool LogWatch::Mentions(const QString& text) const {
    return std::ranges::any_of(_entries, [&](const LumEntry& entry) {
        return entry.name.contains(text) || entry.value.contains(text) ||
               std::ranges::any_of(entry.keyValues, [&](const auto& pair) { return pair.second.contains(text); });
    });
}

void LogWatch::HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    const auto matches = [&](const QString& part) { return text.contains(part); };
    // One warning meets every awaited part that it contains. The part also stands among the
    // allowed ones, since ExpectQtWarning adds it to both lists, so the same warning passes the
    // check below.
    if (type != QtDebugMsg && type != QtInfoMsg)
        current->_awaitedQtWarnings.removeIf(matches);
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << qPrintable(text) << '\n';
    else if (std::ranges::none_of(current->_allowedQtWarnings + kMachineWarnings, matches))
        ADD_FAILURE() << "Qt warned: " << qPrintable(text);
}

void LogWatch::Record(const LumEntry& entry) {
    _entries.push_back(entry);
    if (entry.level != LumLevel::Error)
        return;
    bool isTolerated = false;
    // The loop does not stop at the first match, so that one error can meet several expectations.
    for (Tolerated& error : _tolerated) {
        if (entry.name.contains(error.part) || entry.value.contains(error.part)) {
            isTolerated = true;
            error.isAwaited = false;
        }
    }
    EXPECT_TRUE(isTolerated) << "Unexpected error: " << qPrintable(entry.name) << ": " << qPrintable(entry.value);
}

} // namespace Quor::Tumbo::Testing
