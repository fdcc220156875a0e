/*
 * Holds a map of JSON values in memory, loaded once by the constructor. Setting and deleting only
 * alter the map and raise _hasChanges; Save writes the whole map while that flag is up, and the
 * destructor calls it a last time. The typed getters convert through Get, which falls back to the
 * default when the conversion fails.
 */
#include "platform/files/Preferences.h"

#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "platform/phone/Phone.h"

#include <QFile>

namespace Quor::Tumbo {

Preferences& Preferences::Instance() {
    if (auto* existing = Runtime::Find<Preferences>())
        return *existing;
    return Runtime::Install(std::make_shared<Preferences>(Phone::Instance().Device().persistentFolder));
}

Preferences::Preferences(const QString& folder) : _path(folder + "/preferences.json") {
    try {
        if (QFile::exists(_path)) {
            const JsonValue json = JsonValue::Parse(ReadDataFile(_path));
            RefuseTwinMembers(json);
            // Assigned only after the whole file has been converted, so a throw on the way leaves
            // the map empty.
            _values = FromJson<decltype(_values)>(json);
        }
    } catch (const std::runtime_error& error) {
        Lum::Error("Preferences.Load", error);
        KeepAside(_path, QString::fromUtf8(error.what()));
    }
}

Preferences::~Preferences() {
    Save();
}

template <class T>
T Preferences::Get(const QString& key, const T& defaultValue) const {
    try {
        return FromJson<std::optional<T>>(_values.value(key)).value_or(defaultValue);
    } catch (const JsonError&) {
        return defaultValue;
    }
}

int Preferences::GetInt(const QString& key, int defaultValue) const {
    // Whole numbers and floats are kept apart: after SetInt of 3, GetFloat gives its default, not
    // 3.
    return _values.value(key).IsInteger() ? Get(key, defaultValue) : defaultValue;
}

float Preferences::GetFloat(const QString& key, float defaultValue) const {
    return _values.value(key).IsInteger() ? defaultValue : Get(key, defaultValue);
}

QString Preferences::GetString(const QString& key, const QString& defaultValue) const {
    return Get(key, defaultValue);
}

void Preferences::Set(const QString& key, JsonValue value) {
    _values[key] = std::move(value);
    _hasChanges = true;
}

void Preferences::DeleteKey(const QString& key) {
    // Deleting an absent key causes no write, yet leaves earlier unsaved changes marked.
    _hasChanges |= _values.erase(key) > 0;
}

void Preferences::DeleteAll() {
    _values.clear();
    _hasChanges = true;
}

void Preferences::Save() {
    if (!_hasChanges)
        return;
    try {
        WriteFileSafely(_path, ToJsonText(_values, JsonStyle::Indented));
        // Lowered only after the write returned, so a failed one stays pending.
        _hasChanges = false;
    } catch (const FileError& error) {
        Lum::Error("Preferences.Save", error);
    }
}

} // namespace Quor::Tumbo
