#pragma once

#include "ui/alerts/AlertModalData.h"
#include "ui/dialogs/ModalPriorityData.h"

namespace Quor::Tumbo {

class AlertModal;

namespace ExternalInterface {
class RobotHiccupsChanged;
}

/// Shows the alert that the robot has hiccups, and takes it away again when they are over.
class HasHiccupsAlertController : public QObject {
public:
    /// It follows the engine's reports from its first use on.
    static HasHiccupsAlertController& Instance();
    static void InitializeInstance() { Instance(); }

    /// Opens it just above the given priority, unless it is open.
    void OpenTumboHasHiccupsAlert(const ModalPriorityData& basePriority,
                                  const std::optional<AlertModalData>& replacement = {});
    void CloseTumboHasHiccupsAlert();

private:
    friend class Runtime;
    HasHiccupsAlertController();

    void HandleRobotHiccupsChanged(const ExternalInterface::RobotHiccupsChanged& message);

    QPointer<AlertModal> _hiccupAlertModal;
    ModalPriorityData _currentPriorityData;
};

} // namespace Quor::Tumbo
