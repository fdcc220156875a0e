/*
 * Builds a strip for each volume type from the saved preferences and passes later changes to the
 * audio client. Types without a saved volume first get their default.
 */
#include "devtools/audio/AudioMixerPane.h"

#include "data/save/DataPersistenceManager.h"
#include "devtools/audio/MixerStrip.h"
#include "platform/scene/Scene.h"
#include "platform/text/EnumNames.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {

void AudioMixerPane::Awake() {
    auto& volumes = DataPersistenceManager::Instance().Data().DeviceSettings.VolumePreferences;
    bool addedDefault = false;
    for (const auto& [type, name] : EnumMembers<VolumeType>()) {
        auto* strip = Scene::Instantiate<MixerStrip>(Template(_stripTemplate), _mixerTray);
        if (!strip)
            continue;
        strip->SetVolumeType(type);
        // Only a missing entry gets the default; a stored volume, even 0, is kept.
        if (!volumes.contains(type)) {
            volumes[type] = GameAudioClient::GetDefaultVolume(type);
            addedDefault = true;
        }
        // Subscribed only after the first value, so that showing the stored volume stores nothing.
        strip->SetValue(volumes[type]);
        strip->OnValueChange += {this, &AudioMixerPane::HandleValueChanged};
    }
    // One save after the loop covers all added defaults, and none is made if every volume was
    // already stored.
    if (addedDefault)
        DataPersistenceManager::Instance().Save();
}

void AudioMixerPane::HandleValueChanged(VolumeType volumeType, float volume) {
    GameAudioClient::SetVolumeValue(volumeType, volume, 0, CurveType::Linear, true);
}

} // namespace Quor::Tumbo
