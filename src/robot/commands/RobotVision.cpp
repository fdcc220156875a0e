/*
 * Sends camera and face requests to the engine, one message for each call, with Qt strings
 * converted to UTF-8 on the way. No method here keeps state or waits for an answer, so a return
 * means that the request was handed to `Send`, not that the engine has acted on it.
 */
#include "robot/commands/RobotVision.h"

#include "engine/link/EngineLink.h"
#include "engine/localization/PrivacyGuard.h"
#include "messages/commands/DrawingCommands.h"
#include "messages/commands/FaceCommands.h"
#include "messages/commands/ImageCommands.h"
#include "messages/commands/LightCommands.h"
#include "messages/shared/SensorData.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

namespace {

constexpr std::uint16_t kCameraRows = 240;
constexpr std::uint16_t kCameraColumns = 320;
// The lowest byte is the alpha, so black needs FF there to be visible.
constexpr std::uint32_t kOpaqueBlack = 0x000000FF;

} // namespace

void RobotVision::SetVisionMode(VisionMode mode, bool enable) {
    Send(ExternalInterface::EnableVisionMode(mode, enable));
}

void RobotVision::VisionWhileMoving(bool enable) {
    Send(ExternalInterface::VisionWhileMoving(enable));
}

void RobotVision::SetNightVision(bool enable) {
    // Night vision is nothing more than the headlight being on.
    Send(ExternalInterface::SetHeadlight(enable));
}

void RobotVision::SetCalibrationData(float focalLengthX, float focalLengthY, float centerX, float centerY) {
    // The image size is fixed at 240 rows by 320 columns, so the focal lengths and centre must
    // belong to that resolution.
    Send(CameraCalibration(focalLengthX, focalLengthY, centerX, centerY, 0, kCameraRows, kCameraColumns, {}));
}

void RobotVision::VisualizeQuad(QVector3D lowerLeft, QVector3D upperRight) {
    // The corners go row by row, not around the edge. From (0, 0, 5) and (10, 20, 8) come (0, 20,
    // 5), (0, 0, 5), (10, 20, 8) and (10, 0, 8): each side takes the height of its own corner, so
    // unequal heights tilt the quad along x.
    Send(ExternalInterface::VisualizeQuad(0, kOpaqueBlack,                                 //
                                          lowerLeft.x(), upperRight.y(), lowerLeft.z(),    // upper left
                                          lowerLeft.x(), lowerLeft.y(), lowerLeft.z(),     // lower left
                                          upperRight.x(), upperRight.y(), upperRight.z(),  // upper right
                                          upperRight.x(), lowerLeft.y(), upperRight.z())); // lower right
}

void RobotVision::SetFaceToEnroll(int existingID, const QString& name, bool saveToRobot, bool sayName, bool useMusic) {
    // The log gets the name through `PrivacyGuard`, while the message below carries it unchanged.
    Lum::Debug("Robot", Format("Sending SetFaceToEnroll for name={0} to be saved as existing ID={1}",
                               PrivacyGuard::HidePersonallyIdentifiableInfo(name), existingID));
    Send(ExternalInterface::SetFaceToEnroll(name.toStdString(), 0, existingID, saveToRobot, sayName, useMusic));
}

void RobotVision::CancelFaceEnrollment() {
    Send(ExternalInterface::CancelFaceEnrollment());
}

void RobotVision::UpdateEnrolledFaceByID(int faceID, const QString& oldFaceName, const QString& newFaceName) {
    Send(ExternalInterface::UpdateEnrolledFaceByID(faceID, oldFaceName.toStdString(), newFaceName.toStdString()));
}

void RobotVision::EraseEnrolledFaceByID(int faceID) {
    Send(ExternalInterface::EraseEnrolledFaceByID(faceID));
}

void RobotVision::EraseAllEnrolledFaces() {
    Send(ExternalInterface::EraseAllEnrolledFaces());
}

void RobotVision::LoadFaceAlbumFromFile(const QString& path, bool isPathRelative) {
    Send(ExternalInterface::LoadFaceAlbumFromFile(path.toStdString(), isPathRelative));
}

} // namespace Quor::Tumbo
