#pragma once

#include <QString>
#include <QVector3D>

namespace Quor::Tumbo {
class BlockPoolData;
class ObservableObject;
} // namespace Quor::Tumbo

/// Tests on the ground plane for games, in millimetres of the robot's world, and two small conversions.
namespace Quor::Tumbo::TumboUtil {

/// Whether the object's near edge is at that distance, give or take less than the tolerance.
bool ObjectEdgeWithinXYTolerance(QVector3D basePosition, const ObservableObject& obsObject, float desiredDistance_mm,
                                 float distanceTolerance_mm);
/// Whether the object's near edge is closer than that. The second form also gives the squared distance to its centre.
bool ObjectEdgeWithinXYDistance(QVector3D basePosition, const ObservableObject& obsObject, float desiredDistance_mm);
bool ObjectEdgeWithinXYDistance(QVector3D basePosition, const ObservableObject& obsObject, float desiredDistance_mm,
                                float& squaredDistance_out);
bool PointWithinXYAngleTolerance(QVector3D basePosition, QVector3D targetPosition, float baseDirection_deg,
                                 float angleTolerance_deg);

/// The factor runs from -1, down, to 1, up. With `useExactAngle` it is an angle already.
float HeadAngleFactorToRadians(float angleFactor, bool useExactAngle);

/// A cube's signal strength as a line for the user.
QString GetStrengthFromRSSI(const BlockPoolData& data);

} // namespace Quor::Tumbo::TumboUtil
