/*
 * Turns a log packet into one line: the kind's label, the event's name and value, then any context
 * and key-value pairs in parentheses. One table supplies both label and colour, and the coloured
 * form is the plain line wrapped in a colour tag.
 */
#include "devtools/log/LogPacket.h"

#include <QStringList>

namespace Quor::Tumbo {
namespace {

struct KindLook {
    ELogKind kind;
    const char* label;
    const char* color;
};

constexpr KindLook kKinds[] = {
    {ELogKind::Info, "INFO", "ffffff"},   {ELogKind::Warning, "WARN", "ffcc00"}, {ELogKind::Error, "ERROR", "ff0000"},
    {ELogKind::Debug, "DEBUG", "00cc00"}, {ELogKind::Event, "EVENT", "0099ff"},  {ELogKind::Global, "GLOBAL", "ff00cc"},
};

// Null for a kind without a row, which then gets an empty label and colour, so a new kind needs a
// row above.
const KindLook* LookOf(ELogKind kind) {
    const auto* found = std::ranges::find(kKinds, kind, &KindLook::kind);
    return found == std::end(kKinds) ? nullptr : found;
}

// Pairs a, 1 and b, 2 give "a=1, b=2".
template <class Pairs>
QString Joined(const Pairs& pairs) {
    QStringList parts;
    for (const auto& [key, value] : pairs)
        parts << key + "=" + value;
    return parts.join(", ");
}

QString ContextText(const QVariant& context) {
    if (!context.isValid())
        return {};
    // The type check keeps other types that merely convert to a map, such as a hash, out of this
    // branch. The map yields its pairs in key order.
    if (context.canConvert<QVariantMap>() && context.typeId() == QMetaType::QVariantMap) {
        std::vector<std::pair<QString, QString>> pairs;
        const QVariantMap map = context.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            pairs.emplace_back(it.key(), it.value().toString());
        return Joined(pairs);
    }
    return context.toString();
}

} // namespace

QString LogPacket::LabelOf(ELogKind kind) {
    const KindLook* look = LookOf(kind);
    return look ? look->label : "";
}

QString LogPacket::ColorOf(ELogKind kind) {
    const KindLook* look = LookOf(kind);
    return look ? look->color : "";
}

QString LogPacket::Details() const {
    QString text;
    // An empty part is left out altogether, so no bare parentheses appear.
    if (const QString context = ContextText(Context); !context.isEmpty())
        text += " (" + context + ")";
    if (const QString pairs = KeyValues ? Joined(*KeyValues) : QString(); !pairs.isEmpty())
        text += " (" + pairs + ")";
    return text;
}

QString LogPacket::ToString() const {
    return "<color=#" + ColorOf(LogKind) + ">" + GetStringNoFromatting() + "</color>";
}

// An Info packet "Boot" with value "ok" and the pair ms, 12 gives "[INFO] Boot: ok (ms=12)".
QString LogPacket::GetStringNoFromatting() const {
    return "[" + LabelOf(LogKind) + "] " + EventName + ": " + EventValue + Details();
}

} // namespace Quor::Tumbo
