/*
 * Compares two snapshots of the save data and reports what the player has lost between them.
 * Objects are walked key by key down to plain values and lists, and each is judged against its
 * earlier value and a new player's.
 */
#include "journeys/sweep/Progress.h"

#include "data/save/DataPersistenceManager.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo::Testing {
namespace {

/// What is meant to go back: the lists of things still to be shown, and what only lasts for a connection.
const QStringList kPassing{"NewStarLevels", "NewUnlocks", "DisplayedStars", "DebugPrefs"};

bool IsLost(const JsonValue& before, const JsonValue& now, const JsonValue& fresh) {
    if (before == now || before == fresh)
        return false;
    // Only the length counts: three entries becoming two is a loss, three others are not.
    if (before.IsArray() && now.IsArray())
        return now.Items().size() < before.Items().size();
    if (before.IsNumber() && now.IsNumber() && now.AsDouble() < before.AsDouble())
        return true;
    // Reached by texts and booleans, and by numbers that have not fallen; 0 rising to a new
    // player's 3 counts as well.
    return now == fresh || now.IsNull();
}

QStringList Losses(const QString& path, const JsonValue& before, const JsonValue& now, const JsonValue& fresh) {
    QStringList losses;
    if (before.IsObject()) {
        // Goes by the earlier keys, so anything added since is ignored.
        for (const auto& [key, value] : before.Members()) {
            if (!kPassing.contains(key))
                losses << Losses(path + '/' + key, value, now[key], fresh[key]);
        }
    } else if (IsLost(before, now, fresh)) {
        losses << path + " was " + before.ToText() + " and is " + now.ToText();
    }
    return losses;
}

} // namespace

Progress Progress::Now() {
    Progress progress;
    progress._records = JsonValue::Parse(DataPersistenceManager::Instance().GetSaveJSON().toUtf8());
    return progress;
}

QStringList Progress::LostSince(const Progress& earlier) const {
    return Losses({}, earlier._records, _records, JsonValue::Parse(ToJsonText(SaveData())));
}

} // namespace Quor::Tumbo::Testing
