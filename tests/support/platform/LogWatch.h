#pragma once

#include "platform/core/Lum.h"

namespace Quor::Tumbo::Testing {

/// Records what is logged during a test, and fails the test on an unexpected error or on any warning of Qt or QML.
class LogWatch : public QObject {
public:
    LogWatch();
    ~LogWatch() override;

    /// An error whose name or text contains `part` must be logged before the test ends; it may be logged many times.
    void ExpectError(const QString& part) { _tolerated.push_back({part, true}); }
    /// The same, but it need not happen. The empty text allows every error.
    void AllowError(const QString& part) { _tolerated.push_back({part, false}); }
    /// For a test that ends early: the expected errors are only allowed from now on.
    void StopAwaitingErrors();
    void AllowQtWarning(const QString& part) { _allowedQtWarnings << part; }
    /// A warning of Qt that contains `part` must come before the test ends.
    void ExpectQtWarning(const QString& part) {
        AllowQtWarning(part);
        _awaitedQtWarnings << part;
    }

    const std::vector<LumEntry>& Entries() const { return _entries; }
    /// The entries with exactly this name, of any level.
    std::vector<LumEntry> Named(const QString& name) const;
    int Count(const QString& name) const { return int(Named(name).size()); }
    /// Their values, in order: what an analytics event of that name said each time.
    QStringList Values(const QString& name) const;
    /// Whether any name, text or extra data contains this.
    bool Mentions(const QString& text) const;
    void Clear() { _entries.clear(); }

private:
    struct Tolerated {
        QString part;
        bool isAwaited;
    };

    static void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void Record(const LumEntry& entry);

    std::vector<LumEntry> _entries;
    std::vector<Tolerated> _tolerated;
    QStringList _allowedQtWarnings;
    QStringList _awaitedQtWarnings;
};

} // namespace Quor::Tumbo::Testing
