#pragma once

#include "messages/shared/NeedsEnums.h"
#include "platform/core/Event.h"
#include "ui/dialogs/ModalPriorityData.h"

namespace Quor::Tumbo {

/// Tells the user when the robot's repair or energy has become critical. While the robot performs a trick the alert is
/// held back.
class NeedSevereAlertController : public QObject {
public:
    explicit NeedSevereAlertController(const ModalPriorityData& needSevereAlertPriority, QObject* parent = nullptr);

    /// Stops listening. An alert that is open still reports its button, for as long as this object lives.
    void CleanUp();

    bool AllowAlert() const { return _allowAlert; }
    /// Allowing them opens one at once for a need that is critical already.
    void SetAllowAlert(bool isAllowed);
    bool DelayedAlert() const { return _delayedAlert; }
    void SetDelayedAlert(bool isDelayed) { _delayedAlert = isDelayed; }
    /// Opens the alert that has been held back, if there is one.
    void ForceNeedSevereAlertPopup();

    /// The user has tapped the button of this need's alert.
    Event<NeedId> OnNeedSevereAlertClosed;

private:
    void HandleNeedsBracketChanged(NeedsActionId action, NeedId need);
    void OpenAlertFor(NeedId need);

    ModalPriorityData _needSevereAlertPriority;
    bool _allowAlert = false;
    bool _delayedAlert = false;
    NeedId _delayedNeedId = NeedId::Count;
};

} // namespace Quor::Tumbo
