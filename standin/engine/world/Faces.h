#pragma once

#include "messages/commands/FaceCommands.h"
#include "standin/engine/core/Alarm.h"
#include "standin/engine/core/Memory.h"
#include "standin/engine/robot/Demeanor.h"

namespace Quor::Tumbo::Standin {

/// The people that the robot knows by name, and those that stand before it. A face is learnt once it has been seen
/// for a moment, alone; the robot gives up when it sees nobody for a while.
class Faces {
public:
    static constexpr double kEnrollSeconds = 3;
    static constexpr double kGiveUpSeconds = 20;
    /// A cancel is answered this late, as a real robot's is.
    static constexpr double kCancelSeconds = 0.1;

    Faces(Bus& bus, RobotMemory& robot, Demeanor& demeanor);

    /// 0 for nobody.
    int32_t ShownPerson() const { return _shownPerson; }
    int32_t ShownPeople() const { return _shownPerson == 0 ? 0 : 1 + _shownOthers; }
    int32_t FaceIdOf(int32_t person) const;
    /// Empty for a stranger.
    std::string NameOf(int32_t faceId) const;
    bool Knows(int32_t person) const { return _robot.faces.contains(FaceIdOf(person)); }
    /// While it learns a face, it greets nobody.
    bool Enrolling() const { return _enrolling.has_value(); }

private:
    void Show(int32_t person, int32_t others);
    void StartEnrolling(const SetFaceToEnroll& request);
    void CancelEnrolling();
    void LookForFace();
    void FinishEnrolling();
    void EndEnrolling(FaceEnrollmentResult result, int32_t faceId = 0, std::optional<std::string> name = {});
    void Rename(const UpdateEnrolledFaceByID& request);
    void Erase(int32_t faceId);
    void SendKnownFaces();

    Bus& _bus;
    RobotMemory& _robot;
    int32_t _shownPerson = 0;
    int32_t _shownOthers = 0;
    std::optional<SetFaceToEnroll> _enrolling;
    double _enrollingSince = 0;
    bool _cancelling = false;
    Alarm _enrollAlarm{_bus};
};

} // namespace Quor::Tumbo::Standin
