#pragma once

#include "platform/text/EnumNames.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace Quor::Tumbo {

enum class ELogKind { Info, Warning, Error, Debug, Event, Global };
TUMBO_ENUM_NAMES(ELogKind, Info, Warning, Error, Debug, Event, Global)

/// One line of the console log, with its kind.
struct LogPacket {
    using Pairs = std::vector<std::pair<QString, QString>>;

    /// The kind's label and colour: "INFO", "ffffff", and so on.
    static QString LabelOf(ELogKind kind);
    static QString ColorOf(ELogKind kind);

    /// In colour markup: "<color=#ffcc00>[WARN] : text</color>".
    QString ToString() const;
    QString GetStringNoFromatting() const;

    ELogKind LogKind = ELogKind::Debug;
    QString EventName;
    QString EventValue;
    /// A map of texts is shown as its pairs; anything else as its text.
    QVariant Context;
    std::optional<Pairs> KeyValues;

private:
    QString Details() const;
};

} // namespace Quor::Tumbo
