/*
 * Turns the engine's face and pet reports into two lists in the shared facts. An observation
 * updates the record of its id or adds one, and the model is told of additions and removals. Each
 * camera image is then counted against the records that it did not refresh. Reports about
 * enrolment go on to the album, which keeps its own tables; an observed face touches both, since
 * it also sets the album's time of last sighting.
 */
#include "robot/tracking/FaceTracker.h"

#include "engine/link/EngineLink.h"
#include "messages/reports/VisionReports.h"
#include "messages/reports/WorldReports.h"
#include "robot/faces/Face.h"
#include "robot/faces/PetFace.h"

namespace Quor::Tumbo {

namespace {

// The comparison is strict, so a record seen in this very image is spared: for an image stamped
// 500, one last seen at 480 is marked and one last seen at 500 is not. Observations of an image
// must therefore be handled before this runs for it.
template <class Record>
void MarkUnseen(const std::vector<std::shared_ptr<Record>>& records, std::uint32_t imageTimestamp) {
    for (const auto& record : records) {
        if (record->LastSeenEngineTimestamp() < imageTimestamp)
            record->MarkNotVisibleThisFrame();
    }
}

} // namespace

void FaceTracker::ListenTo(EngineLink& link) {
    using namespace ExternalInterface;
    link.AddCallback<RobotObservedFace>({this, &FaceTracker::UpdateObservedFaceInfo});
    link.AddCallback<RobotDeletedFace>({this, &FaceTracker::HandleDeletedFace});
    link.AddCallback<RobotChangedObservedFaceID>({this, &FaceTracker::HandleChangedObservedFaceID});
    link.AddCallback<RobotObservedPet>({this, &FaceTracker::UpdateObservedPetFaceInfo});

    link.AddCallback<FaceEnrollmentCompleted>({this, [this](const auto& face) { _album.HandleEnrolledFace(face); }});
    link.AddCallback<Vision::LoadedKnownFace>({this, [this](const auto& face) { _album.HandleLoadedKnownFace(face); }});
    link.AddCallback<Vision::RobotRenamedEnrolledFace>(
        {this, [this](const auto& face) { _album.Rename(face.faceID(), QString::fromStdString(face.name())); }});
    link.AddCallback<RobotErasedEnrolledFace>(
        {this, [this](const auto& face) { _album.Erase(face.faceID(), QString::fromStdString(face.name())); }});
}

void FaceTracker::MarkUnseenFaces(std::uint32_t imageTimestamp) {
    MarkUnseen(_facts.faces, imageTimestamp);
}

void FaceTracker::MarkUnseenPets(std::uint32_t imageTimestamp) {
    // A copy, because the loop erases from the original list. It also keeps each pet alive until
    // its event has been raised, and keeps the reference passed to std::erase from pointing into
    // the list being changed.
    const std::vector<PetFacePtr> pets = _facts.petFaces;
    // Comes before the loop, so that the test of the field of view already takes this image into
    // account.
    MarkUnseen(pets, imageTimestamp);
    for (const PetFacePtr& pet : pets) {
        if (!pet->IsInFieldOfView()) {
            std::erase(_facts.petFaces, pet);
            _model.OnPetFaceRemoved(pet);
        }
    }
}

// Searches the whole list, and gives null when no face has the id.
FacePtr FaceTracker::FindFace(int id) const {
    const auto found = std::ranges::find(_facts.faces, id, &Face::ID);
    return found == _facts.faces.end() ? nullptr : *found;
}

void FaceTracker::UpdateObservedFaceInfo(const ExternalInterface::RobotObservedFace& message) {
    if (const FacePtr known = FindFace(message.faceID())) {
        known->UpdateInfo(message);
    } else {
        // The constructor takes the message, so a new face needs no UpdateInfo. It is listed
        // before the event, where a listener can find it.
        const auto face = std::make_shared<Face>(message);
        _facts.faces.push_back(face);
        _model.OnFaceAdded(face);
    }
    // Runs for new and known faces alike. The album ignores ids for which it holds no time of last
    // sighting.
    _album.MarkSeen(message.faceID());
}

void FaceTracker::HandleDeletedFace(const ExternalInterface::RobotDeletedFace& message) {
    // This pointer shares ownership, so the face outlives its removal from the list and can be
    // handed to the listeners. A face that is not listed raises no event.
    if (const FacePtr face = FindFace(message.faceID())) {
        std::erase(_facts.faces, face);
        _model.OnFaceRemoved(face);
    }
}

// The face comes back under its new id with the next observation.
void FaceTracker::HandleChangedObservedFaceID(const ExternalInterface::RobotChangedObservedFaceID& message) {
    if (const FacePtr face = FindFace(message.oldID())) {
        // Listeners are told while the face is still in the list, whereas HandleDeletedFace erases
        // it first.
        _model.OnFaceRemoved(face);
        std::erase(_facts.faces, face);
    }
}

void FaceTracker::UpdateObservedPetFaceInfo(const ExternalInterface::RobotObservedPet& message) {
    const auto found = std::ranges::find(_facts.petFaces, message.petID(), &PetFace::PetID);
    if (found != _facts.petFaces.end()) {
        (*found)->UpdateInfo(message);
    } else {
        const auto pet = std::make_shared<PetFace>(message);
        _facts.petFaces.push_back(pet);
        _model.OnPetFaceAdded(pet);
    }
}

} // namespace Quor::Tumbo
