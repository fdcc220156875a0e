#pragma once

#include <QObject>

namespace Quor::Tumbo {

/// The app's own entries of the developer console: erasing and resetting what the robot and the save file hold, the
/// camera's calibration, the upload of logs and the app's time scale.
class ConsoleInitAppData : public QObject {
public:
    /// Made on first use; `Init` runs once.
    static ConsoleInitAppData& Instance();

    void Init();
    /// Erases the robot's faces and skills and unlocks its defaults again; nothing without a robot.
    void HandleResetRobot(const QString& argument = {});
    /// Also replaces the save data with a fresh record, without telling anyone, and saves it.
    void HandleResetSession(const QString& argument = {});
    /// A number of zero or more becomes the time scale; anything else changes nothing.
    void HandleSetTimeScale(const QString& argument);

    float _CalibrationFocalX = 0;
    float _CalibrationFocalY = 0;
    float _CalibrationCenterX = 0;
    float _CalibrationCenterY = 0;

private:
    void EraseAllEnrolledFaces();
    void SetCalibration();

    bool _isInitialized = false;
};

} // namespace Quor::Tumbo
