#pragma once

#include "messages/shared/Faces.h"
#include "robot/faces/TrackedFace.h"
#include "robot/model/RobotTypes.h"

#include <QQuaternion>

#include <array>

namespace Quor::Tumbo {

namespace ExternalInterface {
class RobotObservedFace;
}

/// A person's face that the robot has seen: whose it is, where it is and how it looks.
class Face : public TrackedFace<Face> {
public:
    using ExpressionScores = std::array<std::uint8_t, std::size_t(Vision::FacialExpression::Count)>;

    /// -1 for none.
    static std::int64_t IDOf(const FacePtr& face) { return face ? face->ID() : -1; }

    explicit Face(const ExternalInterface::RobotObservedFace& message) { UpdateInfo(message); }
    Face(int faceId, float world_x, float world_y, float world_z)
        : _id(faceId), _worldPosition(world_x, world_y, world_z) {}

    int ID() const { return _id; }
    /// Empty for a stranger.
    const QString& Name() const { return _name; }

    QVector3D WorldPosition() const { return _worldPosition; }
    QQuaternion Rotation() const { return _rotation; }
    QVector3D Forward() const;
    QVector3D Right() const;
    QVector3D Up() const;

    /// `Unknown` unless the engine named one and gave it a score above 0.
    Vision::FacialExpression Expression() const { return _expression; }
    int ExpressionScore() const { return _expressionScore; }
    /// Indexed by expression.
    const ExpressionScores& ExpressionScoreValues() const { return _expressionScoreValues; }

    std::optional<QVector3D> VizWorldPosition() const override { return _worldPosition; }
    QString ReticleLabelLocKey() const override;
    QString ReticleLabelStringArg() const override { return _name; }

    void UpdateInfo(const ExternalInterface::RobotObservedFace& message);
    void UpdateFaceID(int id) { _id = id; }

private:
    void CheckExpression();

    int _id = 0;
    QString _name;
    QVector3D _worldPosition;
    QQuaternion _rotation;
    Vision::FacialExpression _expression = Vision::FacialExpression::Unknown;
    int _expressionScore = 0;
    ExpressionScores _expressionScoreValues{};
};

} // namespace Quor::Tumbo
