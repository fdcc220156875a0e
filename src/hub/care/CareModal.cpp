/*
 * Helpers shared by the care modals: making their meters, shifting the close button, and closing
 * after inactivity or an application pause.
 */
#include "hub/care/CareModal.h"

#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "hub/care/NeedsMetersWidget.h"
#include "platform/core/Lum.h"
#include "platform/core/Time.h"
#include "platform/scene/Coordinates.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {
namespace {
constexpr float kCloseButtoniPhoneXOffset = 250;
} // namespace

NeedsMetersWidget* CareModal::CreateMeters(NeedId focus) {
    return NeedsMetersWidget::Create(_metersWidgetPrefab, _metersAnchor, this, focus);
}

void CareModal::KeepCloseButtonClearOfNotch() {
    TumboButton* button = _optionalCloseDialogTumboButton;
    // The offset is added to the present position, so a second call would shift the button again.
    if (button && DataPersistenceManager::Instance().Profile().IsIPhoneX())
        SetAnchoredPosition(button, AnchoredPosition(button) + QPointF(kCloseButtoniPhoneXOffset, 0));
}

void CareModal::CountDownInactivity() {
    // A timer that has run out stays at or below zero, so closing is tried once per restart.
    // Before the first restart it holds the largest float, which frame times do not noticeably
    // reduce.
    if (_inactivityTimer_sec <= 0)
        return;
    _inactivityTimer_sec -= Time::Delta();
    if (_inactivityTimer_sec <= 0 && !OnboardingProgress::Instance().IsAnyOnboardingActive())
        HandleUserClose();
}

void CareModal::CloseForApplicationPause(const char* source, bool isPaused) {
    Lum::Debug(source, "Application pause: " + ToText(isPaused));
    HandleUserClose();
}

} // namespace Quor::Tumbo
