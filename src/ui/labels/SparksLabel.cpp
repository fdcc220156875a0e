/*
 * Counts sparks, but lets inventory changes through only while StarLevelToDisplay is false. While
 * it is true, the number starts from the saved displayed count and grows by free play awards;
 * SetCountText saves each number shown, so the next award adds to it. CrateSparksRewardDisplayed
 * brings the actual count back whatever that flag says.
 */
#include "ui/labels/SparksLabel.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "messages/audio/AudioEvents.h"
#include "messages/reports/ProgressReports.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {

SparksLabel::SparksLabel() {
    // Defaults that a template can replace, since QML assigns properties after construction.
    _itemId = "spark";
    _itemIconBurstAnimStateName = "SparksBurstAnimation";
}

bool SparksLabel::BlockInventoryRefresh() const {
    return DataPersistenceManager::Instance().StarLevelToDisplay();
}

void SparksLabel::SetCountText(int newCount) {
    InventoryLabel::SetCountText(newCount);
    DataPersistenceManager::Instance().SetDisplayedSparks(newCount);
}

void SparksLabel::HandleItemValueChanged(const QString& itemId, int delta, int newCount) {
    if (!BlockInventoryRefresh())
        InventoryLabel::HandleItemValueChanged(itemId, delta, newCount);
}

void SparksLabel::AddFreeplaySparks(const ExternalInterface::FreeplaySparksAwarded& message) {
    // The count comes from the save file and the award from the engine, so their sum may not fit.
    const qint64 count = qint64(DataPersistenceManager::Instance().DisplayedSparks()) + message.sparksAwarded();
    // Near the limit, 2147483640 plus 10 shows 2147483647. While inventory changes are let
    // through, the award only plays its sound here.
    if (BlockInventoryRefresh())
        SetCountText(int(std::clamp<qint64>(count, INT_MIN, INT_MAX)));
    GameAudioClient::PostSFXEvent(SfxSound::Spark_Gain);
}

void SparksLabel::ShowFirstCount() {
    if (BlockInventoryRefresh())
        SetCountText(DataPersistenceManager::Instance().DisplayedSparks());
    else
        SetToActualCount();
}

void SparksLabel::Start() {
    if (EngineLink* link = EngineLink::Find())
        link->AddCallback<ExternalInterface::FreeplaySparksAwarded>({this, &SparksLabel::AddFreeplaySparks});
    CrateSparksRewardDisplayed += {this, &SparksLabel::SetToActualCount};
    InventoryLabel::Start();
}

} // namespace Quor::Tumbo
