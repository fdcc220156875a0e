/*
 * Shows the level of the play need on a meter. Start subscribes to level changes and sets the
 * first value without animation; after that, each change event animates the meter and picks a
 * sound from the old and new levels. Update separately turns a few key presses into trick
 * statistics.
 */
#include "ui/meters/PlayMeterWidget.h"

#include "data/needs/NeedsStateManager.h"
#include "data/save/DataPersistenceManager.h"
#include "messages/audio/AudioEvents.h"
#include "platform/input/Input.h"
#include "platform/text/EnumNames.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {
namespace {

// Pressing one of these keys records that outcome for TumboSays in the profile, with no trick
// having to run.
constexpr std::pair<Qt::Key, TrickStatType> kDeveloperKeys[] = {
    {Qt::Key_A, TrickStatType::ATTEMPTED},
    {Qt::Key_S, TrickStatType::CANCELED},
    {Qt::Key_D, TrickStatType::COMPLETED},
    {Qt::Key_F, TrickStatType::FAILED},
};

} // namespace

bool PlayMeterWidget::PlayMeterMoveSound(float oldValue, float newValue) {
    if (newValue == oldValue)
        return false;
    const bool isConnected = CurrentRobot() != nullptr;
    // The special case differs by direction: a rise has its own sound without a robot, a fall has
    // its own with one.
    const SfxSound up = isConnected ? SfxSound::Nurture_Meter_Up : SfxSound::Nurture_Meter_Up_Disconnected;
    const SfxSound down = isConnected ? SfxSound::Nurture_Meter_Down_Connected : SfxSound::Nurture_Meter_Down;
    GameAudioClient::PostSFXEvent(newValue > oldValue ? up : down);
    return true;
}

void PlayMeterWidget::Start() {
    if (NeedsStateManager* needs = NeedsStateManager::Instance()) {
        needs->OnNeedsLevelChanged += {this, &PlayMeterWidget::HandleLatestNeedsLevelChanged};
        _playMeter->SetValueInstant(needs->PopLatestEngineValue(NeedId::Play).Value);
    }
}

void PlayMeterWidget::Update() {
    for (const auto& [key, type] : kDeveloperKeys) {
        if (Input::KeyWentDown(key))
            DataPersistenceManager::Instance().Profile().TrickStatistics.RegisterTrickStat(SparkableThings::TumboSays,
                                                                                           type);
    }
}

void PlayMeterWidget::HandleLatestNeedsLevelChanged(NeedsActionId action) {
    qDebug().noquote() << "HandleLatestNeedsLevelChanged" << EnumName(action);
    NeedsStateManager* needs = NeedsStateManager::Instance();
    // Read ahead of the pop, so that the sound compares the level before this change with the new
    // one. If play has not moved, the two are equal and no sound is posted.
    const float oldValue = needs->GetCurrentDisplayValue(NeedId::Play).Value;
    const float newValue = needs->PopLatestEngineValue(NeedId::Play).Value;
    _playMeter->SetTargetAndAnimate(newValue);
    PlayMeterMoveSound(oldValue, newValue);
}

} // namespace Quor::Tumbo
