#pragma once

#include "robot/model/RobotModel.h"

namespace Quor::Vision {
class LoadedKnownFace;
}

namespace Quor::Tumbo {

/// Keeps a robot's tables of enrolled faces, and raises their events. No name reaches a log.
class FaceAlbum {
public:
    FaceAlbum(RobotModel& model, RobotFacts& facts) : _model(model), _facts(facts) {}

    void HandleEnrolledFace(const ExternalInterface::FaceEnrollmentCompleted& message);
    void HandleLoadedKnownFace(const Vision::LoadedKnownFace& message);
    /// These two copy the name, which may be an entry of the table. Renaming adds a face that is not enrolled.
    void Rename(int faceID, QString name);
    void Erase(int faceID, QString name);
    void MarkSeen(int faceID);

private:
    void Enroll(int faceID, const QString& name);

    RobotModel& _model;
    RobotFacts& _facts;
};

} // namespace Quor::Tumbo
