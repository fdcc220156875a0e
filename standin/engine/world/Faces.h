#pragma once

#include "messages/commands/FaceCommands.h"
#include "standin/engine/core/Alarm.h"
#include "standin/engine/core/Memory.h"
#include "standin/engine/robot/Demeanor.h"

namespace Quor::Tumbo::Standin {

/// The people that the robot knows by name, and the one that stands before it.
class Faces {
public:
    Faces(Bus& bus, RobotMemory& robot, Demeanor& demeanor);

    /// 0 for nobody.
    int32_t ShownPerson() const { return _shownPerson; }
    int32_t FaceIdOf(int32_t person) const;
    /// Empty for a stranger.
    std::string NameOf(int32_t faceId) const;

private:
    void Show(int32_t person);
    void StartEnrolling(const SetFaceToEnroll& request);
    void FinishEnrolling();
    void EndEnrolling(FaceEnrollmentResult result, int32_t faceId = 0);
    void Rename(const UpdateEnrolledFaceByID& request);
    void Erase(int32_t faceId);
    void SendKnownFaces();
    bool Knows(int32_t person) const { return _robot.faces.contains(FaceIdOf(person)); }

    Bus& _bus;
    RobotMemory& _robot;
    int32_t _shownPerson = 0;
    std::optional<SetFaceToEnroll> _enrolling;
    Alarm _enrollAlarm{_bus};
};

} // namespace Quor::Tumbo::Standin
