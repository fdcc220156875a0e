/*
 * Opens an alert when repair or energy falls into the critical bracket. Bracket changes come from
 * the needs manager; they are dropped while alerts are not allowed, held back while the robot is
 * sparked, and shown at once otherwise. `ForceNeedSevereAlertPopup` releases the one held back,
 * and a tap on the button raises `OnNeedSevereAlertClosed` with the need.
 */
#include "ui/alerts/controllers/NeedSevereAlertController.h"

#include "data/needs/NeedsStateManager.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

struct SevereAlert {
    NeedId need;
    const char* name;
    const char* titleKey;
    const char* descriptionKey;
    const char* labelKey;
};

/// The more urgent first.
constexpr SevereAlert kSevereAlerts[] = {
    {.need = NeedId::Repair,
     .name = "repair_severe_alert",
     .titleKey = "needs.severeAlert.repair.title",
     .descriptionKey = "needs.severeAlert.repair.description",
     .labelKey = "needs.NeedsHubView.Button.Repair"},
    {.need = NeedId::Energy,
     .name = "energy_severe_alert",
     .titleKey = "needs.severeAlert.energy.title",
     .descriptionKey = "needs.severeAlert.energy.description",
     .labelKey = "needs.NeedsHubView.Button.Feed"},
};

// Null for a need that has no entry in the table, such as `NeedId::Count`.
const SevereAlert* AlertFor(NeedId need) {
    const auto found = std::ranges::find(kSevereAlerts, need, &SevereAlert::need);
    return found == std::end(kSevereAlerts) ? nullptr : found;
}

bool IsCritical(NeedId need) {
    const NeedsStateManager* needs = NeedsStateManager::Instance();
    return needs && needs->PeekLatestEngineValue(need).Bracket == NeedBracketId::Critical;
}

} // namespace

NeedSevereAlertController::NeedSevereAlertController(const ModalPriorityData& needSevereAlertPriority, QObject* parent)
    : QObject(parent), _needSevereAlertPriority(needSevereAlertPriority) {
    if (NeedsStateManager* needs = NeedsStateManager::Instance())
        needs->OnNeedsBracketChanged += {this, &NeedSevereAlertController::HandleNeedsBracketChanged};
}

void NeedSevereAlertController::CleanUp() {
    if (NeedsStateManager* needs = NeedsStateManager::Instance())
        needs->OnNeedsBracketChanged.RemoveAll(this);
}

void NeedSevereAlertController::SetAllowAlert(bool isAllowed) {
    // Only a change from false to true goes on. `std::exchange` stores the new value and returns
    // the old one, so setting true twice stops at the comparison, and setting false stops at one
    // test or the other.
    if (std::exchange(_allowAlert, isAllowed) == isAllowed || !isAllowed)
        return;
    // If both needs are critical, just the first in the table opens, which is repair.
    const auto critical = std::ranges::find_if(kSevereAlerts, IsCritical, &SevereAlert::need);
    if (critical != std::end(kSevereAlerts))
        OpenAlertFor(critical->need);
}

void NeedSevereAlertController::HandleNeedsBracketChanged(NeedsActionId, NeedId need) {
    if (!_allowAlert || !AlertFor(need) || !IsCritical(need))
        return;
    if (const RobotPtr robot = CurrentRobot(); robot && robot->IsSparked()) {
        _delayedAlert = true;
        // One need is remembered, so a later critical one replaces it.
        _delayedNeedId = need;
    } else {
        OpenAlertFor(need);
    }
}

void NeedSevereAlertController::ForceNeedSevereAlertPopup() {
    // If the flag was set through `SetDelayedAlert` with no need held back, the need is
    // `NeedId::Count` and nothing opens.
    if (std::exchange(_delayedAlert, false))
        OpenAlertFor(std::exchange(_delayedNeedId, NeedId::Count));
}

void NeedSevereAlertController::OpenAlertFor(NeedId need) {
    // An alert that opens now takes the place of one held back, which is then dropped.
    _delayedAlert = false;
    const SevereAlert* alert = AlertFor(need);
    if (!alert)
        return;
    const auto report = [this, need] { OnNeedSevereAlertClosed(need); };
    UIManager::OpenAlert(
        {.LumEventAlertName = alert->name,
         .TitleLocKey = alert->titleKey,
         .DescriptionLocKey = alert->descriptionKey,
         .PrimaryButtonData = AlertModalButtonData{"severe_okay_button", alert->labelKey, {this, report}}},
        _needSevereAlertPriority, {}, {.overrideCloseOnTouchOutside = false});
}

} // namespace Quor::Tumbo
