/*
 * A touch on the bonus bar is held while the engine is asked for the star status, and the tooltip
 * opens at that point when the answer comes. Without a link, or with a mock one, it opens at once.
 * Every touch that passes the onboarding check is also counted and saved, which in the end turns
 * the glint off.
 */
#include "ui/tooltips/TooltipBonusBarData.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ProgressReports.h"

namespace Quor::Tumbo {

void TooltipBonusBarData::HandlePointerDown(QPointF touch) {
    if (IsRewardBoxOnboardingRequired())
        return;
    EngineLink* link = EngineLink::Find();
    if (!link || link->RobotConnectionType() == EngineLink::ConnectionType::Mock) {
        TooltipGenericBaseDataComponent::HandlePointerDown(touch);
    } else if (!_lastPointerData) {
        // While one touch waits for its answer, further ones send no second request, though they
        // still count as taps.
        _lastPointerData = touch;
        link->Send(ExternalInterface::GetStarStatus{});
    }

    auto& saveData = DataPersistenceManager::Instance();
    saveData.Profile().NumTimesToolTipNotifTapped = ++_numNotifTaps;
    saveData.Save();
    UpdateIcon();
}

QString TooltipBonusBarData::GetBodyString() const {
    // Seconds are dropped: 45059 s gives 750 minutes, so the body gets 12 and 30.
    const int minutes = _timeRemainingToNextDay_Sec / 60;
    return Format(TooltipGenericBaseDataComponent::GetBodyString(), minutes / 60, minutes % 60);
}

void TooltipBonusBarData::Awake() {
    if (EngineLink* link = EngineLink::Find())
        link->AddCallback<ExternalInterface::StarStatus>({this, &TooltipBonusBarData::HandleStarStatus});
}

void TooltipBonusBarData::Start() {
    TooltipGenericBaseDataComponent::Start();
    _numNotifTaps = DataPersistenceManager::Instance().Profile().NumTimesToolTipNotifTapped;
    UpdateIcon();
}

void TooltipBonusBarData::HandleStarStatus(const ExternalInterface::StarStatus& message) {
    // Emptying the slot lets the next touch ask again. A status that no touch waits for shows
    // nothing.
    const std::optional<QPointF> touch = std::exchange(_lastPointerData, std::nullopt);
    if (!touch)
        return;
    SetShowBodyIndex(message.completedToday() ? 1 : 0);
    _timeRemainingToNextDay_Sec = message.timeToNextDay_s();
    TooltipGenericBaseDataComponent::HandlePointerDown(*touch);
}

void TooltipBonusBarData::UpdateIcon() {
    // The third tap makes the count 3, and 3 < 3 is false, so the icon goes off.
    const bool isNew = _numNotifTaps < kMaxNumNotifTaps;
    _toolTipNotifIconImage->SetSprite(isNew ? _toolTipNotifOnSprite : _toolTipNotifOffSprite);
    _toolTipNotifIconGlint->EnableGlint(isNew);
}

} // namespace Quor::Tumbo
