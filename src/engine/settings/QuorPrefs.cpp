/*
 * Ties each preference to a storage key and a type through one table, indexed by the enumerator's
 * value and checked at compile time. The typed getters and setters first compare the asked type
 * with the table, then pass the key on to the shared Preferences store. Getters with a default
 * build on the optional ones, and a changed value needs a separate call to Save.
 */
#include "engine/settings/QuorPrefs.h"

#include "platform/files/Preferences.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {
namespace {

using enum QuorPrefs::Prefs;
using enum QuorPrefs::PrefType;

struct Registration {
    QuorPrefs::Prefs pref;
    const char* key;
    QuorPrefs::PrefType type;
};

// Rows must stand in the order of the enumerators, because lookups use the position. The keys are
// the names in storage: a changed key no longer finds a value stored under the old one.
constexpr auto kRegistrations = std::to_array<Registration>({
    {AudioVolumeMusic, "KEY_MUSIC_VOLUME", Int},
    {AudioVolumeSfx, "KEY_SFX_VOLUME", Int},
    {AudioVolumeVoice, "KEY_VOICE_VOLUME", Int},
    {AudioVolumeThrottle, "KEY_VEHICLE_THROTTLE_VOLUME", Int},
    {DataReportingEnabled, "REPORTING_ENABLED", Int},
    {VibrationEnabled, "VIBRATION_ENABLED", Int},
    {DevFeaturesEnabled, "AreDevFeaturesEnabled", Int},
    {HomeScreenTournamentButtonPressed, "HomeScreenTournamentButtonPressed", Int},
    {LastSelectedScene, "LastSelectedScene", String},
    {OnboardingEnabled, "OnboardingEnabled", Int},
    {HasPassedFTUE, "HAS_PASSED_FTUE", Int},
    {OpenPlayVisitCount, "open_play_visit_count", Int},
    {CurrentGameId, "GameId", String},
    {SeenJumpPiece, "SeenJumpPiece", Int},
    {HasSelectedCharacter, "CharacterSelected", Int},
    {ShownTournamentGen1Vehicles, "DidShowTournamentGen1VehicleModal", Int},
    {ShownAddPlayer, "DidShowAddPlayer", Int},
    {AndroidAutoConnectDisabled, "AndroidAutoConnectDISABLED", Int},
});

// Walks the table expecting the values 0, 1, 2 and so on, so a swapped, repeated or skipped row
// fails. With the first two rows swapped, value 1 meets the expected 0.
constexpr bool IsEachRegisteredOnceInOrder() {
    int expected = 0;
    for (const Registration& registration : kRegistrations) {
        if (int(registration.pref) != expected++)
            return false;
    }
    // The loop alone can't notice rows missing at the end. This names the last enumerator, so it
    // has to change when another is added after it.
    return kRegistrations.back().pref == AndroidAutoConnectDisabled;
}
static_assert(IsEachRegisteredOnceInOrder());

} // namespace

QString QuorPrefs::GetKey(Prefs pref) {
    // A value cast from outside the table's range throws std::out_of_range here instead of reading
    // past the end.
    return kRegistrations.at(std::size_t(pref)).key;
}

QuorPrefs::PrefType QuorPrefs::GetType(Prefs pref) {
    return kRegistrations.at(std::size_t(pref)).type;
}

// Runs before the store is touched, so a call with the wrong type neither reads nor writes
// anything.
void QuorPrefs::CheckType(Prefs pref, PrefType type) {
    if (GetType(pref) != type) {
        throw std::logic_error(
            Format("pref {0} exists as type {1} but attempting to use it as {2}", pref, GetType(pref), type)
                .toStdString());
    }
}

bool QuorPrefs::HasKey(Prefs pref) {
    return Preferences::Instance().HasKey(GetKey(pref));
}

void QuorPrefs::DeleteKey(Prefs pref) {
    Preferences::Instance().DeleteKey(GetKey(pref));
}

void QuorPrefs::DeleteAll() {
    Preferences::Instance().DeleteAll();
}

void QuorPrefs::Save() {
    Preferences::Instance().Save();
}

std::optional<int> QuorPrefs::TryGetInt(Prefs pref) {
    CheckType(pref, Int);
    // An empty optional means nothing is stored, which a caller can thus tell apart from a stored
    // 0.
    return HasKey(pref) ? std::optional(Preferences::Instance().GetInt(GetKey(pref))) : std::nullopt;
}

void QuorPrefs::SetInt(Prefs pref, int value) {
    CheckType(pref, Int);
    Preferences::Instance().SetInt(GetKey(pref), value);
}

std::optional<QString> QuorPrefs::TryGetString(Prefs pref) {
    CheckType(pref, String);
    return HasKey(pref) ? std::optional(Preferences::Instance().GetString(GetKey(pref))) : std::nullopt;
}

void QuorPrefs::SetString(Prefs pref, const QString& value) {
    CheckType(pref, String);
    Preferences::Instance().SetString(GetKey(pref), value);
}

std::optional<float> QuorPrefs::TryGetFloat(Prefs pref) {
    CheckType(pref, Float);
    return HasKey(pref) ? std::optional(Preferences::Instance().GetFloat(GetKey(pref))) : std::nullopt;
}

void QuorPrefs::SetFloat(Prefs pref, float value) {
    CheckType(pref, Float);
    Preferences::Instance().SetFloat(GetKey(pref), value);
}

QVariant QuorPrefs::GetObject(Prefs pref) {
    // A missing key is treated as Invalid and ends in the empty QVariant, so the defaults passed
    // below don't stand in for a missing value.
    switch (HasKey(pref) ? GetType(pref) : Invalid) {
    case Int:
        return GetInt(pref, 0);
    case String:
        return GetString(pref, {});
    case Float:
        return GetFloat(pref, 0);
    case Invalid:
        break;
    }
    return {};
}

} // namespace Quor::Tumbo
