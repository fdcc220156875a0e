#pragma once

#include "platform/text/EnumNames.h"

#include <memory>

namespace Quor::Tumbo {

class JsonFields;

enum class RobotVolumeLevels { LOW, MEDIUM, HIGH };
TUMBO_ENUM_NAMES(RobotVolumeLevels, LOW, MEDIUM, HIGH)

/// The authored defaults of volumes, sleep delays and the battery warning.
class DefaultSettingsValuesConfig {
public:
    /// The installed asset, or the values below while there is none.
    static const DefaultSettingsValuesConfig& Instance();
    static void SetInstance(std::shared_ptr<DefaultSettingsValuesConfig> instance);

    float RobotMuted() const { return _robotMuted; }
    float LowRobotVolume() const { return _lowRobotVolume; }
    float MediumRobotVolume() const { return _mediumRobotVolume; }
    float HighRobotVolume() const { return _highRobotVolume; }
    float GetRobotVolumeValue(RobotVolumeLevels level) const;
    RobotVolumeLevels DefaultRobotVolumeLevel() const { return _defaultRobotVolumeLevel; }
    float DefaultRobotVolumeLevelValue() const { return GetRobotVolumeValue(_defaultRobotVolumeLevel); }
    float DefaultMusicVolumeLevel() const { return _defaultMusicVolume; }
    float VideoVolume() const { return _videoVolume; }

    float AppBackground_TimeTilSleep_sec() const { return _backgroundTimeTilSleep; }
    float AppBackground_TimeTilDisconnect_sec() const { return _backgroundTimeTilDisconnect; }
    /// How long after the sleep delay the robot counts as asleep, and so has to be woken.
    float AppBackground_SleepAnimGetInBuffer_sec() const { return _backgroundSleepAnimGetInBuffer; }
    float PlayerSleepTumbo_TimeTilSleep_sec() const { return _playerTimeTilSleep; }
    float PlayerSleepTumbo_TimeTilDisconnect_sec() const { return _playerTimeTilDisconnect; }

    /// The weight of the previous value in the filter of the battery's voltage.
    float FilterSmoothingWeight() const { return _filterSmoothingWeight; }
    float LowBatteryVoltageValue() const { return _lowBatteryVoltageValue; }

    /// The longest that versions and identifiers are shown.
    int CharactersOfAppInfoToShow() const { return _charactersOfAppInfoToShow; }
    /// The deployment's shop page; empty when it has none.
    QString GetATumboURL() const;

    void Describe(JsonFields& f);

private:
    float _robotMuted = 0;
    float _lowRobotVolume = 0.2f;
    float _mediumRobotVolume = 0.6f;
    float _highRobotVolume = 1;
    RobotVolumeLevels _defaultRobotVolumeLevel = RobotVolumeLevels::HIGH;
    float _defaultMusicVolume = 0.8f;
    float _videoVolume = 1;
    float _backgroundTimeTilSleep = 20;
    float _backgroundTimeTilDisconnect = 40;
    float _backgroundSleepAnimGetInBuffer = 3;
    float _playerTimeTilSleep = 0;
    float _playerTimeTilDisconnect = 2;
    float _filterSmoothingWeight = 0.99f;
    float _lowBatteryVoltageValue = 3.5f;
    int _charactersOfAppInfoToShow = 15;
};

} // namespace Quor::Tumbo
