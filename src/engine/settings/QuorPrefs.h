#pragma once

#include <QObject>
#include <QVariant>

#include <optional>

namespace Quor::Tumbo {

/// The preferences by name, each with one type for good: using one as another type throws std::logic_error.
class QuorPrefs {
    Q_GADGET

public:
    enum class PrefType { Invalid, Int, String, Float };
    Q_ENUM(PrefType)

    enum class Prefs {
        AudioVolumeMusic,
        AudioVolumeSfx,
        AudioVolumeVoice,
        AudioVolumeThrottle,
        DataReportingEnabled,
        VibrationEnabled,
        DevFeaturesEnabled,
        HomeScreenTournamentButtonPressed,
        LastSelectedScene,
        OnboardingEnabled,
        HasPassedFTUE,
        OpenPlayVisitCount,
        CurrentGameId,
        SeenJumpPiece,
        HasSelectedCharacter,
        ShownTournamentGen1Vehicles,
        ShownAddPlayer,
        AndroidAutoConnectDisabled,
    };
    Q_ENUM(Prefs)

    static QString GetKey(Prefs pref);
    static PrefType GetType(Prefs pref);
    static void CheckType(Prefs pref, PrefType type);

    static bool HasKey(Prefs pref);
    static void DeleteKey(Prefs pref);
    /// Also the preferences that are not listed here.
    static void DeleteAll();
    static void Save();

    static int GetInt(Prefs pref, int defaultValue) { return TryGetInt(pref).value_or(defaultValue); }
    static QString GetString(Prefs pref, const QString& defaultValue) {
        return TryGetString(pref).value_or(defaultValue);
    }
    static float GetFloat(Prefs pref, float defaultValue) { return TryGetFloat(pref).value_or(defaultValue); }

    static std::optional<int> TryGetInt(Prefs pref);
    static std::optional<QString> TryGetString(Prefs pref);
    static std::optional<float> TryGetFloat(Prefs pref);
    /// In its own type; invalid when nothing is stored.
    static QVariant GetObject(Prefs pref);

    /// These do not save.
    static void SetInt(Prefs pref, int value);
    static void SetString(Prefs pref, const QString& value);
    static void SetFloat(Prefs pref, float value);
};

} // namespace Quor::Tumbo
