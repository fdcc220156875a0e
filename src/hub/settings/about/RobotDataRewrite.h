#pragma once

#include "ui/dialogs/ModalPriorityData.h"

#include <QObject>
#include <QPointer>

namespace Quor::Tumbo {

class IRobot;
class LongPressConfirmationModal;

namespace ExternalInterface {
class RestoreRobotStatus;
}

/// Erasing the robot's data, or restoring it from a backup: the user confirms by holding a button and waits for the
/// robot's answer. After a success the robot goes to sleep; after a failure the user can try again.
class RobotDataRewrite : public QObject {
public:
    enum class Kind { Erase, Restore };

    explicit RobotDataRewrite(Kind kind) : _kind(kind) {}

    bool IsOpen() const { return !_modal.isNull(); }
    /// Does nothing while its pop-up is open.
    void Open(const ModalPriorityData& priority, float secondsToConfirm);
    void CloseImmediately();

private:
    void HandleConfirmed();
    void HandleStatus(const ExternalInterface::RestoreRobotStatus& status);
    void Succeed();
    void ShowFailure();

    Kind _kind;
    QPointer<LongPressConfirmationModal> _modal;
};

} // namespace Quor::Tumbo
