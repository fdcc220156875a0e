/*
 * Turns a parsed string file into texts by key, and lets one table be laid over another. An entry
 * needs a "translation" that is a string; an empty string counts as a text.
 */
#include "engine/localization/StringTable.h"

#include "platform/core/Lum.h"
#include "platform/json/JsonValue.h"

namespace Quor::Tumbo {

StringTable StringTable::LoadStringsFromSmartlingJSONFile(const JsonValue& file) {
    StringTable table;
    for (const auto& [key, entry] : file.Members()) {
        // Settings for the file format rather than a text; without the skip it would be logged as
        // a missing translation.
        if (key == "smartling")
            continue;
        if (const JsonValue& text = entry["translation"]; text.IsString())
            table._stringMap[key] = text.AsString();
        else
            Lum::Error("StringTable.LoadStrings.MissingTranslation", key);
    }
    return table;
}

std::optional<QString> StringTable::TryGetString(const QString& key) const {
    const auto found = _stringMap.find(key);
    return found == _stringMap.end() ? std::nullopt : std::optional(found->second);
}

void StringTable::MergeEntriesFromStringTable(const StringTable& other) {
    // Keys that only this table has are kept.
    for (const auto& [key, text] : other._stringMap)
        _stringMap[key] = text;
}

void StringTable::DebugDump() const {
    for (const auto& [key, text] : _stringMap)
        qDebug("  %s => %s", qUtf8Printable(key), qUtf8Printable(text));
}

} // namespace Quor::Tumbo
