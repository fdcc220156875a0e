#pragma once

#include "hub/onboarding/OnboardingBaseStage.h"

namespace Quor::Tumbo {

/// Asks whether the app may send notifications, unless the phone has asked already. Either answer goes on.
class OnboardingNotificationStage : public OnboardingBaseStage {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// Shows nothing while the activity of its phase runs, and keeps the background from ending that activity. Its skip
/// lets the player quit the activity.
class OnboardingNoUIStage : public OnboardingBaseStage {
    Q_OBJECT
    QML_ELEMENT

public:
    void SkipPressed() override;

protected:
    void Start() override;
    void OnDestroy() override;
};

/// Waits for the feeding or the older repair pop-up to close.
class OnboardingWaitDialogCloseStage : public OnboardingBaseStage {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
    void OnDestroy() override;
};

/// Waits for the feeding or the older repair pop-up to open.
class OnboardingWaitDialogOpenStage : public OnboardingBaseStage {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Quor::Tumbo
