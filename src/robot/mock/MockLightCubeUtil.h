#pragma once

#include "messages/reports/VisionReports.h"

#include <QQuaternion>
#include <QVector3D>

namespace Quor::Tumbo {
class ObservableObject;
}

/// Moves objects when there is no engine, by making up the observation that it would have sent. A simulated cube thus
/// takes the same path as a real one: each change leaves it in view, at rest and with a known pose.
namespace Quor::Tumbo::MockLightCubeUtil {

using Observation = ExternalInterface::RobotObservedObject;

/// The observation that would leave the object where it is.
Observation CurrentState(const ObservableObject& cube);
void Apply(const Observation& observation, ObservableObject& obj);

// On an observation

QVector3D GetPosition(const Observation& observation);
QQuaternion GetRotation(const Observation& observation);
Observation SetPosition(Observation observation, QVector3D position);
Observation SetRotation(Observation observation, QQuaternion rotation);
Observation Move(const Observation& observation, QVector3D offset);
/// About the object's own axes.
Observation Rotate(const Observation& observation, QQuaternion rotation);
Observation MakeActive(Observation observation, bool active);

// On an object

void SetPosition(ObservableObject& obj, QVector3D position);
void SetRotation(ObservableObject& obj, QQuaternion rotation);
void Move(ObservableObject& obj, QVector3D offset);
void Rotate(ObservableObject& obj, QQuaternion rotation);
void MoveAndRotate(ObservableObject& obj, QVector3D offset, QQuaternion rotation);
/// `active` says whether it has lights.
void MakeActiveAndVisible(ObservableObject& obj, bool active = true);

} // namespace Quor::Tumbo::MockLightCubeUtil
