#pragma once

#include "messages/shared/EngineSettings.h"
#include "platform/core/Event.h"

#include <QVariant>

class QCollator;

namespace Quor::Tumbo {

/// A field of the app that the console reads and writes. Once its owner has gone it reads as an invalid value.
struct AppVariable {
    Callback<QVariant()> get;
    Callback<void(const QVariant&)> set;
};

/// One entry of the developer console: a variable or a function, of the app or of the engine.
struct DebugConsoleVarData {
    enum class LineKind { Button, Checkbox, Slider, Text };

    bool IsAppFunction() const { return AppVarHandler.IsSet(); }
    bool IsAppVariable() const { return AppObject.get.IsSet(); }
    /// The kind of line that suits its type and its bounds.
    LineKind GetLineKind() const;

    void SetValue(const ConsoleVarUnion& value);
    /// By category, then by name, as a dictionary would.
    int CompareTo(const DebugConsoleVarData& other) const;
    /// As above, for a sort that makes one collator for all its comparisons.
    int CompareTo(const DebugConsoleVarData& other, const QCollator& collator) const;

    QString VarName;
    QString Category;
    ConsoleVarUnion::Tag TagType = ConsoleVarUnion::Tag::INVALID;
    double MinValue = 0;
    double MaxValue = 0;
    double ValueAsDouble = 0;
    std::int64_t ValueAsInt64 = 0;
    std::uint64_t ValueAsUInt64 = 0; ///< Also holds a bool.
    Callback<void(const QString&)> AppVarHandler;
    AppVariable AppObject;
    /// Its line in the console's pane, while there is one.
    QPointer<QObject> UIAdded;

    Event<> ValueRefreshed;
};

} // namespace Quor::Tumbo
