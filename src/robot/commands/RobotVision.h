#pragma once

#include "messages/shared/VisionEnums.h"
#include "robot/commands/RobotCommands.h"

namespace Quor::Tumbo {

/// The commands for the robot's camera and for the faces that it knows. `EnrolledFaces` changes only once the engine
/// has answered.
class RobotVision : public virtual RobotCommands {
public:
    void SetVisionMode(VisionMode mode, bool enable);
    void VisionWhileMoving(bool enable);
    void SetNightVision(bool enable);
    void SetCalibrationData(float focalLengthX, float focalLengthY, float centerX, float centerY);
    /// Draws into the engine's visualization.
    void VisualizeQuad(QVector3D lowerLeft, QVector3D upperRight);

    /// `existingID` is 0 for a new person.
    virtual void SetFaceToEnroll(int existingID, const QString& name, bool saveToRobot = true, bool sayName = true,
                                 bool useMusic = true);
    void CancelFaceEnrollment();
    virtual void UpdateEnrolledFaceByID(int faceID, const QString& oldFaceName, const QString& newFaceName);
    virtual void EraseEnrolledFaceByID(int faceID);
    void EraseAllEnrolledFaces();
    void LoadFaceAlbumFromFile(const QString& path, bool isPathRelative = true);
};

} // namespace Quor::Tumbo
