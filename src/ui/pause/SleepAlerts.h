#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Template.h"

namespace Quor::Tumbo {

class AlertModal;

/// The three alerts about the robot's rest. The more final one closes those before it: low battery, the question
/// whether to sleep, and going to sleep.
class SleepAlerts : public QObject {
public:
    /// Each is true for as long as its alert exists, unless this class has closed it.
    bool IsLowBatteryDialogOpen() const { return !_lowBatteryAlertInstance.isNull(); }
    bool IsConfirmSleepDialogOpen() const { return !_sleepTumboConfirmDialog.isNull(); }
    bool IsGoToSleepDialogOpen() const { return !_goToSleepDialog.isNull(); }

    void OpenLowBatteryAlert(const Template& alertTemplate);
    void OpenConfirmSleepDialog(const QString& alertName, Callback<void()> confirmed, Callback<void()> cancelled);
    /// It has no button and closes every other modal, so nothing can be done until it is closed from here.
    void OpenGoToSleepDialogAndFreezeUI();

    void CloseLowBatteryDialog();
    void CloseConfirmSleepDialog();
    void CloseGoToSleepDialog();

private:
    QPointer<AlertModal> _lowBatteryAlertInstance;
    QPointer<AlertModal> _sleepTumboConfirmDialog;
    QPointer<AlertModal> _goToSleepDialog;
};

} // namespace Quor::Tumbo
