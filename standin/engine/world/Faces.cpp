#include "standin/engine/world/Faces.h"

#include "messages/reports/VisionReports.h"
#include "messages/reports/WorldReports.h"
#include "messages/shared/Faces.h"
#include "messages/shared/VisionEnums.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr double kEnrollSeconds = 3;
/// A stranger's face id is this and the person's number.
constexpr int32_t kStrangers = 1'000'000;

} // namespace

Faces::Faces(Bus& bus, RobotMemory& robot, Demeanor& demeanor) : _bus(bus), _robot(robot) {
    bus.On(Deed::Kind::ShowFace, [this](const Deed& deed) { Show(std::clamp(deed.subject, 0, kStrangers)); });
    bus.On(this, &Faces::StartEnrolling);
    bus.On<CancelFaceEnrollment>([this] { EndEnrolling(FaceEnrollmentResult::Cancelled); });
    bus.On(this, &Faces::Rename);
    bus.On<EraseEnrolledFaceByID>([this](const auto& face) { Erase(face.faceID()); });
    bus.On<EraseAllEnrolledFaces>([this] {
        while (!_robot.faces.empty())
            Erase(_robot.faces.begin()->first);
    });
    bus.OnConnected([this] { SendKnownFaces(); });
    bus.OnDisconnected([this] {
        _enrolling.reset();
        _enrollAlarm.Cancel();
    });
    bus.OnStep([this, &demeanor](float) {
        if (_enrolling)
            demeanor.Show({Expression::Curious, Caption::LearningFace});
    });
}

int32_t Faces::FaceIdOf(int32_t person) const {
    const auto known = std::ranges::find(_robot.faces, person, [](const auto& face) { return face.second.person; });
    return known == _robot.faces.end() ? kStrangers + person : known->first;
}

std::string Faces::NameOf(int32_t faceId) const {
    const auto known = _robot.faces.find(faceId);
    return known == _robot.faces.end() ? "" : known->second.name;
}

void Faces::Show(int32_t person) {
    const int32_t before = std::exchange(_shownPerson, person);
    if (before != 0 && before != person && !Knows(before))
        _bus.SendIfConnected(RobotDeletedFace(FaceIdOf(before)));
}

void Faces::StartEnrolling(const SetFaceToEnroll& request) {
    EndEnrolling(FaceEnrollmentResult::Cancelled);
    _enrolling = request;
    _enrollAlarm.Set(kEnrollSeconds, [this] { FinishEnrolling(); });
}

void Faces::FinishEnrolling() {
    using enum FaceEnrollmentResult;
    if (const auto failure = _bus.faults.Failure("SetFaceToEnroll", TimedOut))
        return EndEnrolling(*failure);

    if (const auto known = _robot.faces.find(_enrolling->saveID()); known != _robot.faces.end()) {
        if (_shownPerson != 0 && _shownPerson != known->second.person)
            return EndEnrolling(SawWrongFace);
        known->second = {known->second.person, _enrolling->name(), _bus.UnixNow()};
        return EndEnrolling(Success, known->first);
    }
    if (_robot.faces.size() >= Plix::ToUnderlying(Vision::FaceRecognitionConstants::MaxNumFacesInAlbum))
        return EndEnrolling(SaveFailed);

    // Unless a stranger is being shown, the next one steps up.
    int32_t person = std::max(_shownPerson, 1);
    while (Knows(person))
        ++person;
    const int32_t faceId = _robot.nextFaceId++;
    if (person == _shownPerson)
        _bus.Send(RobotChangedObservedFaceID(FaceIdOf(person), faceId));
    _robot.faces[faceId] = {person, _enrolling->name(), _bus.UnixNow()};
    EndEnrolling(Success, faceId);
}

void Faces::EndEnrolling(FaceEnrollmentResult result, int32_t faceId) {
    _enrollAlarm.Cancel();
    if (const auto request = std::exchange(_enrolling, std::nullopt))
        _bus.Send(FaceEnrollmentCompleted(result, faceId, request->name()));
}

void Faces::Rename(const UpdateEnrolledFaceByID& request) {
    if (const auto known = _robot.faces.find(request.faceID()); known != _robot.faces.end()) {
        known->second.name = request.newName();
        _bus.Send(Vision::RobotRenamedEnrolledFace(request.faceID(), request.newName()));
    }
}

void Faces::Erase(int32_t faceId) {
    if (const auto erased = _robot.faces.extract(faceId))
        _bus.Send(RobotErasedEnrolledFace(faceId, erased.mapped().name));
}

void Faces::SendKnownFaces() {
    for (const auto& [faceId, face] : _robot.faces) {
        const auto age = static_cast<int64_t>(std::max(0.0, _bus.UnixNow() - face.enrolledAt));
        _bus.Send(Vision::LoadedKnownFace(age, age, age, faceId, face.name));
    }
}

} // namespace Quor::Tumbo::Standin
