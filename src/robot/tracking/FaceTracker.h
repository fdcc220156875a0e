#pragma once

#include "robot/tracking/FaceAlbum.h"

namespace Quor::Tumbo {

class EngineLink;

namespace ExternalInterface {
class RobotChangedObservedFaceID;
class RobotDeletedFace;
class RobotObservedFace;
class RobotObservedPet;
} // namespace ExternalInterface

/// Keeps the lists of the faces and pets that the robot sees, and feeds its album of enrolled faces.
class FaceTracker : public QObject {
public:
    FaceTracker(RobotModel& model, RobotFacts& facts) : _model(model), _facts(facts), _album(model, facts) {}

    void ListenTo(EngineLink& link);
    /// Each counts a camera image against those that were not in it. A face out of view stays listed; a pet does not.
    void MarkUnseenFaces(std::uint32_t imageTimestamp);
    void MarkUnseenPets(std::uint32_t imageTimestamp);

private:
    FacePtr FindFace(int id) const;
    void UpdateObservedFaceInfo(const ExternalInterface::RobotObservedFace& message);
    void HandleDeletedFace(const ExternalInterface::RobotDeletedFace& message);
    void HandleChangedObservedFaceID(const ExternalInterface::RobotChangedObservedFaceID& message);
    void UpdateObservedPetFaceInfo(const ExternalInterface::RobotObservedPet& message);

    RobotModel& _model;
    RobotFacts& _facts;
    FaceAlbum _album;
};

} // namespace Quor::Tumbo
