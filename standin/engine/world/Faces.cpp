/*
 * Keeps the album of enrolled faces and runs one enrollment at a time on whoever is shown to the
 * robot. The album lives in RobotMemory, so a disconnect drops only the running enrollment. A
 * single alarm drives that: LookForFace sets it to a short look or to the time left, and a cancel
 * sets it to a short delay. Results go out through EndEnrolling.
 */
#include "standin/engine/world/Faces.h"

#include "messages/reports/VisionReports.h"
#include "messages/reports/WorldReports.h"
#include "messages/shared/Faces.h"
#include "messages/shared/VisionEnums.h"

namespace Quor::Tumbo::Standin {
namespace {

/// A stranger's face id is this and the person's number.
constexpr int32_t kStrangers = 1'000'000;

} // namespace

Faces::Faces(Bus& bus, RobotMemory& robot, Demeanor& demeanor) : _bus(bus), _robot(robot) {
    bus.On(Deed::Kind::ShowFace,
           [this](const Deed& deed) { Show(std::clamp(deed.subject, 0, kStrangers), std::max(0, int32_t(deed.x))); });
    bus.On(this, &Faces::StartEnrolling);
    bus.On<CancelFaceEnrollment>([this] { CancelEnrolling(); });
    bus.On(this, &Faces::Rename);
    bus.On<EraseEnrolledFaceByID>([this](const auto& face) { Erase(face.faceID()); });
    bus.On<EraseAllEnrolledFaces>([this] {
        // Erase removes the entry, so the loop takes the first one afresh each time instead of
        // iterating over a changing map.
        while (!_robot.faces.empty())
            Erase(_robot.faces.begin()->first);
    });
    bus.OnConnected([this] { SendKnownFaces(); });
    bus.OnDisconnected([this] {
        _enrolling.reset();
        _cancelling = false;
        _enrollAlarm.Cancel();
    });
    bus.OnStep([this, &demeanor](float) {
        if (_enrolling)
            demeanor.Show({Expression::Curious, _shownPerson != 0 ? Caption::LearningFace : Caption::LookingForFace});
    });
}

// The album is keyed by face id, hence the search by person. Person 7 is 1000007 as a stranger and
// gets the album's id once enrolled.
int32_t Faces::FaceIdOf(int32_t person) const {
    const auto known = std::ranges::find(_robot.faces, person, [](const auto& face) { return face.second.person; });
    return known == _robot.faces.end() ? kStrangers + person : known->first;
}

std::string Faces::NameOf(int32_t faceId) const {
    const auto known = _robot.faces.find(faceId);
    return known == _robot.faces.end() ? "" : known->second.name;
}

void Faces::Show(int32_t person, int32_t others) {
    const int32_t before = std::exchange(_shownPerson, person);
    _shownOthers = person == 0 ? 0 : others;
    // Only a stranger's id is given up when the person goes; an enrolled face keeps its id.
    if (before != 0 && before != person && !Knows(before))
        _bus.SendIfConnected(RobotDeletedFace(FaceIdOf(before)));
    LookForFace();
}

void Faces::StartEnrolling(const SetFaceToEnroll& request) {
    // The app gets a result for an enrollment that this one replaces; with none running, nothing
    // is sent.
    EndEnrolling(FaceEnrollmentResult::Cancelled);
    _enrolling = request;
    _enrollingSince = _bus.Now();
    _cancelling = false;
    LookForFace();
}

void Faces::CancelEnrolling() {
    if (!_enrolling || _cancelling)
        return;
    // While this is set LookForFace does nothing, so a person stepping up cannot replace the
    // alarm, and a second cancel does not prolong it.
    _cancelling = true;
    _enrollAlarm.Set(kCancelSeconds, [this] { EndEnrolling(FaceEnrollmentResult::Cancelled); });
}

void Faces::LookForFace() {
    if (!_enrolling || _cancelling)
        return;
    // Whoever steps up is looked at for a moment before the robot decides.
    if (_shownPerson != 0)
        return _enrollAlarm.Set(kEnrollSeconds, [this] { FinishEnrolling(); });
    // Counted from the start of the enrollment, so people coming and going do not renew the wait;
    // past the limit it is 0.
    const double left = std::max(0.0, _enrollingSince + kGiveUpSeconds - _bus.Now());
    _enrollAlarm.Set(left, [this] { EndEnrolling(FaceEnrollmentResult::TimedOut); });
}

void Faces::FinishEnrolling() {
    using enum FaceEnrollmentResult;
    if (const auto failure = _bus.faults.Failure("SetFaceToEnroll", TimedOut))
        return EndEnrolling(*failure);

    if (_shownOthers > 0)
        return EndEnrolling(SawMultipleFaces);
    if (const auto known = _robot.faces.find(_enrolling->saveID()); known != _robot.faces.end()) {
        // Another person whom it knows: it says whom it saw. A stranger it keeps looking past.
        if (_shownPerson != known->second.person) {
            if (Knows(_shownPerson))
                return EndEnrolling(SawWrongFace, 0, NameOf(FaceIdOf(_shownPerson)));
            // With a stranger still in view LookForFace sets only the short look, so the limit has
            // to be checked here or the looking would never end.
            if (_bus.Now() >= _enrollingSince + kGiveUpSeconds)
                return EndEnrolling(TimedOut);
            return LookForFace();
        }
        known->second = {known->second.person, _enrolling->name(), _bus.UnixNow()};
        return EndEnrolling(Success, known->first);
    }
    // Somebody whom it knows already it does not learn a second time: it learns the face again under the name that it
    // knows, and says that name.
    if (Knows(_shownPerson)) {
        auto& known = _robot.faces.at(FaceIdOf(_shownPerson));
        known.enrolledAt = _bus.UnixNow();
        return EndEnrolling(Success, FaceIdOf(_shownPerson), known.name);
    }
    // Comes after the cases of known faces, since those add no entry and work with a full album
    // too.
    if (_robot.faces.size() >= Plix::ToUnderlying(Vision::FaceRecognitionConstants::MaxNumFacesInAlbum))
        return EndEnrolling(SaveFailed);

    const int32_t faceId = _robot.nextFaceId++;
    // Has to go out before the entry is stored: after that, FaceIdOf would return the new id as
    // the old one too.
    _bus.Send(RobotChangedObservedFaceID(FaceIdOf(_shownPerson), faceId));
    _robot.faces[faceId] = {_shownPerson, _enrolling->name(), _bus.UnixNow()};
    EndEnrolling(Success, faceId);
}

void Faces::EndEnrolling(FaceEnrollmentResult result, int32_t faceId, std::optional<std::string> name) {
    _enrollAlarm.Cancel();
    _cancelling = false;
    // Taking the request out means that each one is answered at most once. Without a name given,
    // the answer carries the requested one.
    if (const auto request = std::exchange(_enrolling, std::nullopt))
        _bus.Send(FaceEnrollmentCompleted(result, faceId, name.value_or(request->name())));
}

void Faces::Rename(const UpdateEnrolledFaceByID& request) {
    if (const auto known = _robot.faces.find(request.faceID()); known != _robot.faces.end()) {
        known->second.name = request.newName();
        _bus.Send(Vision::RobotRenamedEnrolledFace(request.faceID(), request.newName()));
    }
}

void Faces::Erase(int32_t faceId) {
    // The extracted entry still holds the name for the message; an unknown id yields none, and
    // nothing is sent.
    if (const auto erased = _robot.faces.extract(faceId))
        _bus.Send(RobotErasedEnrolledFace(faceId, erased.mapped().name));
}

void Faces::SendKnownFaces() {
    for (const auto& [faceId, face] : _robot.faces) {
        // A clock set back since the enrollment gives an age of 0, not a negative one.
        const auto age = static_cast<int64_t>(std::max(0.0, _bus.UnixNow() - face.enrolledAt));
        _bus.Send(Vision::LoadedKnownFace(age, age, age, faceId, face.name));
    }
}

} // namespace Quor::Tumbo::Standin
