#pragma once

#include "messages/shared/NeedsEnums.h"
#include "ui/dialogs/BaseModal.h"

#include <limits>

namespace Quor::Tumbo {

class NeedsMetersWidget;

/// What the modals that look after a need have in common: meters of their own, and ways of closing when nobody plays.
class CareModal : public BaseModal {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* metersAnchor MEMBER _metersAnchor)
    Q_PROPERTY(QUrl metersWidgetPrefab MEMBER _metersWidgetPrefab)
    Q_PROPERTY(float inactivityTimeOut_sec MEMBER _inactivityTimeOut_sec)

protected:
    /// Null when the template cannot be made.
    NeedsMetersWidget* CreateMeters(NeedId focus);
    void KeepCloseButtonClearOfNotch();

    void RestartInactivityTimer() { _inactivityTimer_sec = _inactivityTimeOut_sec; }
    /// For each frame. When the time runs out during the tutorial, the modal stays and the timer stops.
    void CountDownInactivity();
    /// For leaving the app and for coming back to it.
    void CloseForApplicationPause(const char* source, bool isPaused);

private:
    QQuickItem* _metersAnchor = nullptr;
    QUrl _metersWidgetPrefab;
    float _inactivityTimeOut_sec = 300;
    float _inactivityTimer_sec = std::numeric_limits<float>::max();
};

} // namespace Quor::Tumbo
