/*
 * Completes the simulated robot with animations, emotions, faces, sparks and unlocks. Animations
 * only wait and then succeed through the queue of MockBody. Requests that the engine would answer
 * with a message get a made-up one from AnswerAfter, delivered later through EngineLink. Enrolling
 * a face uses both ends of this: SetFaceToEnroll sends the answer, and HandleEnrolledFace,
 * registered in the constructor, receives it and updates the album.
 */
#include "robot/mock/MockRobot.h"

#include "data/unlocks/UnlockablesManager.h"
#include "engine/link/EngineLink.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/ProgressReports.h"
#include "messages/reports/WorldReports.h"

namespace Quor::Tumbo {

namespace {

constexpr float kBatteryVoltage = 4.73f;

// In seconds.
constexpr float kGetOutTime = 0.1f;
constexpr float kAnimationTime = 0.5f;
constexpr float kUnlockTime = 0.5f;
constexpr float kEnrollmentTime = 2;
constexpr float kSparkTime = 10;

/// The times are app times, so these lie before the start.
struct Acquaintance {
    const char* name;
    float lastSeenTime;
    float lastEnrolledTime;
};
// Spread from seconds to weeks ago: -10 is ten seconds before the start, -9000 is two and a half
// hours, and -1e6 is about eleven and a half days.
constexpr Acquaintance kAcquaintances[] = {{"Alice", -10, -9000}, {"Bob", -100, -9001}, {"Carol", -1e6f, -3e6f}};

template <EngineToGameMessage T>
void AnswerAfter(float seconds, const T& message) {
    // Without a link the answer is dropped, and the caller is not told.
    if (EngineLink* link = EngineLink::Find())
        link->MockCallback(ExternalInterface::MessageEngineToGame(message), seconds);
}

} // namespace

MockRobot::MockRobot(std::uint8_t id) : MockBody(id) {
    _facts.batteryVoltage = kBatteryVoltage;
    for (const Acquaintance& person : kAcquaintances) {
        // Takes ids from the same counter as SetFaceToEnroll, so later faces do not collide with
        // these.
        const int faceID = _faceIDAssignment++;
        _facts.enrolledFaces[faceID] = person.name;
        _facts.enrolledFacesLastSeenTime[faceID] = person.lastSeenTime;
        _facts.enrolledFacesLastEnrolledTime[faceID] = person.lastEnrolledTime;
    }

    if (UnlockablesManager* unlockables = UnlockablesManager::Instance())
        unlockables->OnConnectLoad(UnlockablesManager::AllLocked(), false);
    if (EngineLink* link = EngineLink::Find())
        link->AddCallback<ExternalInterface::FaceEnrollmentCompleted>({this, &MockRobot::HandleEnrolledFace});
}

void MockRobot::Dispose() {
    // The link holds a callback bound to this object since the constructor, so it must be removed
    // before the object goes away.
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
}

void MockRobot::SendQueueCompoundAction(const std::vector<ExternalInterface::RobotActionUnion>&,
                                        const RobotCallback& callback, QueueActionPosition, bool) {
    QueueCallback(kAnimationTime, callback);
}

IdTag MockRobot::SendAnimationTrigger(AnimationTrigger, const RobotCallback& callback, QueueActionPosition, bool, bool,
                                      bool, bool, std::uint32_t) {
    return SucceedAfter(kAnimationTime, callback);
}

IdTag MockRobot::PlayNeedsGetOutAnimIfNeeded(const RobotCallback& callback) {
    return SucceedAfter(kGetOutTime, callback);
}

void MockRobot::AddToEmotion(EmotionType type, float deltaValue, const QString&) {
    // The sum is not limited to a range, and at() throws for a type outside the array.
    _facts.emotionValues.at(std::size_t(type)) += deltaValue;
}

void MockRobot::SetEmotion(EmotionType type, float value) {
    _facts.emotionValues.at(std::size_t(type)) = value;
}

void MockRobot::SetFaceToEnroll(int existingID, const QString& name, bool, bool, bool) {
    // An id of 0 asks for a new face. With the counter at 4, it becomes 4 and the counter moves to
    // 5, while an existing id of 2 stays 2. The album changes only when the answer arrives.
    const int faceID = existingID != 0 ? existingID : _faceIDAssignment++;
    AnswerAfter(kEnrollmentTime,
                ExternalInterface::FaceEnrollmentCompleted{FaceEnrollmentResult::Success, faceID, name.toStdString()});
}

void MockRobot::HandleEnrolledFace(const ExternalInterface::FaceEnrollmentCompleted& message) {
    _album.HandleEnrolledFace(message);
}

void MockRobot::UpdateEnrolledFaceByID(int faceID, const QString&, const QString& newFaceName) {
    _album.Rename(faceID, newFaceName);
}

void MockRobot::EraseEnrolledFaceByID(int faceID) {
    // An unknown id is ignored. The name is looked up here because the album wants it along with
    // the id.
    if (EnrolledFaces().contains(faceID))
        _album.Erase(faceID, EnrolledFaces().value(faceID));
}

void MockRobot::DoRandomSpark() {
    // Even with no delay, the start goes through the link as a message, like the end that follows
    // ten seconds later.
    AnswerAfter(0, ExternalInterface::HardSparkStartedByEngine{UnlockId::RollCube});
    AnswerAfter(kSparkTime, ExternalInterface::HardSparkEndedByEngine{false});
}

void MockRobot::EnableSparkUnlock(UnlockId id) {
    // Set directly, so only the end of the spark is announced by a message.
    SetCurrentSpark(id);
    AnswerAfter(kSparkTime, ExternalInterface::HardSparkEndedByEngine{false});
}

void MockRobot::RequestSetUnlock(UnlockId unlockID, bool unlocked) {
    // The answer repeats the requested state, so a request is always granted; nothing is stored
    // here.
    AnswerAfter(kUnlockTime, ExternalInterface::RequestSetUnlockResult{unlockID, unlocked});
}

} // namespace Quor::Tumbo
