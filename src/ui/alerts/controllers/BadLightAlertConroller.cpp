/*
 * Opens a low-priority alert when the engine reports an image that is too dark or too bright, and
 * closes it when the quality is good again. `Start` subscribes to the error codes,
 * `HandleEngineErrorCode` decides, and `HandleAlertCreated` fills the new modal in and remembers
 * it for the later close.
 */
#include "ui/alerts/controllers/BadLightAlertConroller.h"

#include "engine/link/EngineLink.h"
#include "messages/reports/EngineReports.h"
#include "ui/alerts/AlertModal.h"
#include "ui/context/ContextManager.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {
constexpr ModalPriorityData kPriority{ModalPriorityLayer::VeryLow, 1, LowPriorityModalAction::Queue,
                                      HighPriorityModalAction::Stack};
} // namespace

using ExternalInterface::EngineErrorCodeMessage;

void BadLightAlertConroller::Start() {
    if (EngineLink* link = EngineLink::Find())
        link->AddCallback<EngineErrorCodeMessage>({this, &BadLightAlertConroller::HandleEngineErrorCode});
}

void BadLightAlertConroller::OnDestroy() {
    UIManager::CloseModal(_badLightAlertInstance);
}

void BadLightAlertConroller::HandleEngineErrorCode(const EngineErrorCodeMessage& message) {
    const EngineErrorCode code = message.errorCode();
    const bool isBadLight =
        code == EngineErrorCode::ImageQualityTooDark || code == EngineErrorCode::ImageQualityTooBright;
    // A change from too dark to too bright keeps the alert that is open. The good report below
    // closes it even if alerts have been disabled meanwhile, and other codes change nothing.
    if (isBadLight && _enableBadLightAlerts && !_badLightAlertInstance) {
        UIManager::OpenModal<AlertModal>(_badLightAlertTemplate, kPriority,
                                         {this, &BadLightAlertConroller::HandleAlertCreated},
                                         {.overrideCloseOnTouchOutside = true});
    } else if (code == EngineErrorCode::ImageQualityGood) {
        UIManager::CloseModal(_badLightAlertInstance);
    }
}

void BadLightAlertConroller::HandleAlertCreated(AlertModal* alert) {
    if (ContextManager* context = ContextManager::Instance())
        context->AppFlash(true);
    // The modal is opened directly and not through `UIManager::OpenAlert`, so its data has to be
    // set by hand here.
    alert->InitializeAlertData({.LumEventAlertName = "bad_light_alert", .ShowCloseButton = true});
    _badLightAlertInstance = alert;
}

} // namespace Quor::Tumbo
