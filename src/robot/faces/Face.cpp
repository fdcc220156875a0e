/*
 * Copies what the engine observed into the face, and derives from it the direction vectors, the
 * label and the checked expression.
 */
#include "robot/faces/Face.h"

#include "messages/reports/VisionReports.h"
#include "platform/math/Rotations.h"
#include "robot/world/WorldGeometry.h"

namespace Quor::Tumbo {

using namespace WorldGeometry;

QVector3D Face::Forward() const {
    return Rotations::Rotate(_rotation, kForward);
}

QVector3D Face::Right() const {
    return Rotations::Rotate(_rotation, kRight);
}

QVector3D Face::Up() const {
    return Rotations::Rotate(_rotation, kUp);
}

QString Face::ReticleLabelLocKey() const {
    return _name.isEmpty() ? "droneMode.unknownFaceReticleLabel" : "label.emptyWithArg";
}

void Face::UpdateInfo(const ExternalInterface::RobotObservedFace& message) {
    // `MarkSeen` can raise the visibility event, and a handler may let go of the face while fields
    // are still to be written.
    const FacePtr self = Hold();
    _id = message.faceID();
    _name = QString::fromStdString(message.name());
    _worldPosition = PositionOf(message.pose());
    _rotation = RotationOf(message.pose());
    // Follows the ID, name and pose, so that handlers of the event read the new ones.
    MarkSeen(message.timestamp(), ToRect(message.img_rect()));

    _expression = message.expression();
    _expressionScoreValues = message.expressionValues();
    CheckExpression();
}

void Face::CheckExpression() {
    using enum Vision::FacialExpression;
    // Guards the index below; a value outside this range scores 0 and so becomes `Unknown`.
    const bool hasScore = _expression >= Neutral && _expression <= Sadness;
    _expressionScore = hasScore ? _expressionScoreValues[std::size_t(_expression)] : 0;
    if (_expressionScore == 0)
        _expression = Unknown;
}

} // namespace Quor::Tumbo
