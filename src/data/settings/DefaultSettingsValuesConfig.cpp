/*
 * Keeps one shared set of default settings, which callers read through Instance and which
 * SetInstance overwrites in place. Describe ties the JSON keys of the authored asset to the
 * fields; the shop address is not among them and comes from the deployment's Settings.
 */
#include "data/settings/DefaultSettingsValuesConfig.h"

#include "platform/core/Runtime.h"
#include "platform/files/Settings.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

const DefaultSettingsValuesConfig& DefaultSettingsValuesConfig::Instance() {
    return Runtime::Service<DefaultSettingsValuesConfig>();
}

void DefaultSettingsValuesConfig::SetInstance(std::shared_ptr<DefaultSettingsValuesConfig> instance) {
    // Copies the values into the shared object, so later changes to the caller's instance have no
    // effect here. Null puts the built-in defaults back.
    Runtime::Service<DefaultSettingsValuesConfig>() = instance ? *instance : DefaultSettingsValuesConfig();
}

float DefaultSettingsValuesConfig::GetRobotVolumeValue(RobotVolumeLevels level) const {
    switch (level) {
    case RobotVolumeLevels::LOW:
        return _lowRobotVolume;
    case RobotVolumeLevels::MEDIUM:
        return _mediumRobotVolume;
    case RobotVolumeLevels::HIGH:
        return _highRobotVolume;
    }
    // Reached only by a number outside the enumerators, for instance one cast from an int; it
    // yields silence.
    return 0;
}

QString DefaultSettingsValuesConfig::GetATumboURL() const {
    return Settings::Instance().shopUrl;
}

// The keys are part of the asset's format and differ from the field names, so a field can be
// renamed freely but its key cannot.
void DefaultSettingsValuesConfig::Describe(JsonFields& f) {
    f("_RobotMuted", _robotMuted);
    f("_LowRobotVolume", _lowRobotVolume);
    f("_MediumRobotVolume", _mediumRobotVolume);
    f("_HighRobotVolume", _highRobotVolume);
    f("_DefaultRobotVolumeLevel", _defaultRobotVolumeLevel);
    f("_DefaultMusicVolume", _defaultMusicVolume);
    f("_VideoVolume", _videoVolume);
    f("_AppBackground_TimeTilSleep_sec", _backgroundTimeTilSleep);
    f("_AppBackground_TimeTilDisconnect_sec", _backgroundTimeTilDisconnect);
    f("_AppBackground_SleepAnimGetInBuffer_sec", _backgroundSleepAnimGetInBuffer);
    f("_PlayerSleepTumbo_TimeTilSleep_sec", _playerTimeTilSleep);
    f("_PlayerSleepTumbo_TimeTilDisconnect_sec", _playerTimeTilDisconnect);
    f("_FilterSmoothingWeight", _filterSmoothingWeight);
    f("_LowBatteryVoltageValue", _lowBatteryVoltageValue);
    f("_CharactersOfAppInfoToShow", _charactersOfAppInfoToShow);
}

} // namespace Quor::Tumbo
