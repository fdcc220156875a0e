#pragma once

#include <QString>

#include <map>
#include <optional>

namespace Quor::Tumbo {

class JsonValue;

/// Texts by key.
class StringTable {
public:
    using Map = std::map<QString, QString>;

    StringTable() = default;
    explicit StringTable(Map stringMap) : _stringMap(std::move(stringMap)) {}

    /// The entries of one string file. One that has no translation is logged and left out.
    static StringTable LoadStringsFromSmartlingJSONFile(const JsonValue& file);

    const Map& StringMap() const { return _stringMap; }
    std::optional<QString> TryGetString(const QString& key) const;
    /// The text, or the key when there is none.
    QString SafeFetch(const QString& key) const { return TryGetString(key).value_or(key); }
    QString operator[](const QString& key) const { return SafeFetch(key); }

    /// Where both have a key, the other table's text wins.
    void MergeEntriesFromStringTable(const StringTable& other);

    void DebugDump() const;

private:
    Map _stringMap;
};

} // namespace Quor::Tumbo
