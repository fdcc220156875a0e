#pragma once

#include <QLoggingCategory>

namespace Quor::Tumbo {

/// Start-up's trace in the system's log, which works without an engine library. Only its warnings and errors show,
/// unless QT_LOGGING_RULES="tumbo.boot=true" is set.
inline Q_LOGGING_CATEGORY(bootLog, "tumbo.boot", QtWarningMsg)

    inline void BootTrace(const QString& text) {
    qCInfo(bootLog).noquote() << text;
}

inline void BootWarning(const QString& text) {
    qCWarning(bootLog).noquote() << text;
}

inline void BootError(const QString& text) {
    qCCritical(bootLog).noquote() << text;
}

} // namespace Quor::Tumbo
