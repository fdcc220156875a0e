/*
 * Declares a pane in which three buttons send requests and two engine messages bring back the
 * answers, one for the backup list and one for the status.
 */
#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
// Forward declarations are enough, since the handlers take the messages by reference.
class RestoreRobotOptions;
class RestoreRobotStatus;
} // namespace ExternalInterface

/// Restores the robot from a backup, wipes its game data, or wipes it and resets its firmware.
class RobotRestorePane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* restoreButton MEMBER _restoreButton REQUIRED)
    Q_PROPERTY(QQuickItem* wipeButton MEMBER _wipeButton REQUIRED)
    Q_PROPERTY(QQuickItem* wipeAndResetFirmwareButton MEMBER _wipeAndResetFirmwareButton REQUIRED)
    Q_PROPERTY(QQuickItem* backupDropdown MEMBER _backupDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* lblStatus MEMBER _lblStatus REQUIRED)

protected:
    void Start() override;

private:
    void HandleOptions(const ExternalInterface::RestoreRobotOptions& message);
    void HandleStatus(const ExternalInterface::RestoreRobotStatus& message);
    void HandleRestore();
    void HandleWipe();
    // Runs HandleWipe first, so it shares its status text and its change to the saved profile.
    void HandleWipeAndResetFirmware();

    QQuickItem* _restoreButton = nullptr;
    QQuickItem* _wipeButton = nullptr;
    QQuickItem* _wipeAndResetFirmwareButton = nullptr;
    // Its options are backup ids as text, which HandleRestore turns back into numbers.
    QQuickItem* _backupDropdown = nullptr;
    // Shows the progress and result of a wipe, and the error when no robot is connected.
    QQuickItem* _lblStatus = nullptr;
};

} // namespace Quor::Tumbo
