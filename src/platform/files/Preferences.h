#pragma once

#include "platform/json/JsonValue.h"
#include "platform/json/OrderedMap.h"

namespace Quor::Tumbo {

/// Small values by key that last from run to run, in preferences.json. They reach the disk with `Save` and when the
/// run ends. A key that holds a value of another type reads as the default.
class Preferences {
public:
    /// Those of the phone's persistent folder.
    static Preferences& Instance();

    /// A damaged file is reported, moved aside and counts as empty.
    explicit Preferences(const QString& folder);
    ~Preferences();
    Q_DISABLE_COPY_MOVE(Preferences)

    bool HasKey(const QString& key) const { return _values.contains(key); }
    int GetInt(const QString& key, int defaultValue = 0) const;
    float GetFloat(const QString& key, float defaultValue = 0) const;
    QString GetString(const QString& key, const QString& defaultValue = {}) const;

    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetFloat(const QString& key, float value) { Set(key, value); }
    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void DeleteKey(const QString& key);
    void DeleteAll();

    /// A failure is logged, and the next save tries again.
    void Save();

private:
    template <class T>
    T Get(const QString& key, const T& defaultValue) const;
    void Set(const QString& key, JsonValue value);

    QString _path;
    OrderedMap<QString, JsonValue> _values;
    bool _hasChanges = false;
};

} // namespace Quor::Tumbo
