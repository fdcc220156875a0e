/*
 * Opens a pop-up when the engine reports that guarding has started, and closes it when guarding
 * ends or the robot changes behaviour. The start callback lasts as long as the controller, while
 * the two end callbacks exist only from the creation of a pop-up until CloseGuardDogModal. The
 * flag _isListeningForEnd records whether that pair is registered.
 */
#include "hub/world/upgrades/GuardDogController.h"

#include "engine/link/EngineLink.h"
#include "hub/world/upgrades/UpgradeModals.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"
#include "platform/core/Lum.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using namespace ExternalInterface;

constexpr ModalPriorityData kPriority{ModalPriorityLayer::Low, 3, LowPriorityModalAction::CancelSelf,
                                      HighPriorityModalAction::Stack};

} // namespace

void GuardDogController::Start() {
    EngineLink::Instance().AddCallback<GuardDogStart>({this, &GuardDogController::HandleGuardDogStart});
}

void GuardDogController::OnDestroy() {
    // Takes off the pair of end callbacks and resets its flag; the call after it drops what is
    // still registered for this object, such as the start callback.
    CloseGuardDogModal();
    EngineLink::Instance().RemoveCallbacks(this);
}

void GuardDogController::OnApplicationPause(bool isPaused) {
    if (isPaused)
        CloseGuardDogModal();
}

void GuardDogController::HandleGuardDogStart() {
    // The flag is read only when guarding starts, so switching it off later does not affect a
    // pop-up that is already open.
    if (!EnableGuardDogModal)
        return;
    Lum::Debug("GuardDogController.HandleGuardDogStart", "Opening modal");
    UIManager::OpenModal<GuardDogModal>(_guardDogModalPrefab, kPriority,
                                        {this, &GuardDogController::HandleModalCreated});
}

void GuardDogController::HandleModalCreated(GuardDogModal* modal) {
    _guardDogModalPrefabInstance = modal;
    // When the user closes the pop-up, the end callbacks go too, and the next start registers them
    // afresh.
    modal->ModalClosedWithCloseButtonOrOutsideAnimationFinished += {this, &GuardDogController::CloseGuardDogModal};
    // Once only: a second start would otherwise leave a second pair behind that nothing removes.
    if (std::exchange(_isListeningForEnd, true))
        return;
    EngineLink* link = EngineLink::Find();
    link->AddCallback<GuardDogEnd>({this, &GuardDogController::HandleGuardDogEnd});
    // Both messages lead to the same handler, which takes no argument, so any behaviour transition
    // counts as the end.
    link->AddCallback<BehaviorTransition>({this, &GuardDogController::HandleGuardDogEnd});
}

void GuardDogController::HandleGuardDogEnd() {
    UIManager::CloseModal(_guardDogModalPrefabInstance);
}

// Both members are reset as they are read, so a second call in a row does nothing. The listeners
// are removed even if the pop-up has already been destroyed, because their flag is kept apart from
// the QPointer.
void GuardDogController::CloseGuardDogModal() {
    if (GuardDogModal* modal = std::exchange(_guardDogModalPrefabInstance, nullptr))
        modal->ModalClosedWithCloseButtonOrOutsideAnimationFinished.RemoveAll(this);
    if (std::exchange(_isListeningForEnd, false)) {
        EngineLink* link = EngineLink::Find();
        link->RemoveCallback<GuardDogEnd>({this, &GuardDogController::HandleGuardDogEnd});
        link->RemoveCallback<BehaviorTransition>({this, &GuardDogController::HandleGuardDogEnd});
    }
}

} // namespace Quor::Tumbo
