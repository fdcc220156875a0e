/*
 * Keeps three tables in the shared facts, all keyed by face id: the name, the time of the last
 * enrolment and the time of the last sighting. Enrolments, faces loaded by the engine, renames and
 * erasures each change the tables first and raise their event afterwards, so a listener that reads
 * the facts finds the new state. Names pass through PrivacyGuard before they are logged.
 */
#include "robot/tracking/FaceAlbum.h"

#include "data/events/GameEventManager.h"
#include "engine/localization/PrivacyGuard.h"
#include "messages/reports/WorldReports.h"
#include "messages/shared/Faces.h"
#include "platform/core/Time.h"
#include "platform/text/Format.h"
#include "platform/text/LumUtil.h"

namespace Quor::Tumbo {

void FaceAlbum::HandleEnrolledFace(const ExternalInterface::FaceEnrollmentCompleted& message) {
    if (message.result() == FaceEnrollmentResult::Success)
        Enroll(message.faceID(), QString::fromStdString(message.name()));
    // Reached for a failed enrolment too, which leaves the tables as they were.
    _model.OnEnrolledFaceComplete(message);
}

void FaceAlbum::Enroll(int faceID, const QString& name) {
    constexpr auto kSource = "FaceEnrollmentGame.HandleEnrolledFace";
    const QString maskedName = PrivacyGuard::HidePersonallyIdentifiableInfo(name);
    // Has to be asked before the next line, which adds the id and would make every face look
    // known.
    const bool isKnown = _facts.enrolledFaces.contains(faceID);
    _facts.enrolledFaces[faceID] = name;
    if (isKnown) {
        Lum::Debug(kSource, "Re-enrolled existing face: " + maskedName);
        _facts.enrolledFacesLastEnrolledTime[faceID] = Time::Now();
        GameEventManager::Instance().FireGameEvent(GameEvent::OnReEnrollFace);
    } else {
        _facts.enrolledFacesLastEnrolledTime[faceID] = 0;
        // The entry matters as much as its value: MarkSeen updates only ids that are in this
        // table. Zero stands until the first sighting.
        _facts.enrolledFacesLastSeenTime[faceID] = 0;
        GameEventManager::Instance().FireGameEvent(GameEvent::OnMeetNewPerson);
        Lum::Debug(kSource, "Enrolled new face: " + maskedName);
        Lum::Event("robot.face_slots_used", ToText(_facts.enrolledFaces.size()), LumUtil::FormatExtraData("1"));
    }
}

void FaceAlbum::HandleLoadedKnownFace(const Vision::LoadedKnownFace& message) {
    const int faceID = message.faceID();
    Lum::Info("Robot.HandleLoadedKnownFace.NumFace",
              Format("EnrolledFaces.Count: {0} LoadedKnownFace Id: {1}", _facts.enrolledFaces.size(), faceID));
    for (const auto& [id, name] : _facts.enrolledFaces)
        Lum::Info("Robot.HandleLoadedKnownFace.EnrolledFace",
                  Format("Enrolled face: {0} {1}", id, PrivacyGuard::HidePersonallyIdentifiableInfo(name)));

    // What is already in the tables wins: a second load of the same id changes neither the name
    // nor the times.
    if (_facts.enrolledFaces.contains(faceID)) {
        Lum::Error("Robot.HandleLoadedKnownFace", Format("Attempting to load already existing face ID: {0}", faceID));
        return;
    }
    _facts.enrolledFaces[faceID] = QString::fromStdString(message.name());
    // The message gives ages, the tables hold points in time on the clock of Time::Now(). At 100
    // seconds, a face last seen 30 seconds ago is stored as 70.
    _facts.enrolledFacesLastEnrolledTime[faceID] = Time::Now() - float(message.secondsSinceLastUpdated());
    _facts.enrolledFacesLastSeenTime[faceID] = Time::Now() - float(message.secondsSinceLastSeen());
}

void FaceAlbum::Rename(int faceID, QString name) {
    _facts.enrolledFaces[faceID] = name;
    _model.OnEnrolledFaceRenamed(faceID, name);
}

// All three tables drop the id together, so a later enrolment under it counts as a new person. An
// unknown id erases nothing, but the event is still raised.
void FaceAlbum::Erase(int faceID, QString name) {
    _facts.enrolledFaces.erase(faceID);
    _facts.enrolledFacesLastEnrolledTime.erase(faceID);
    _facts.enrolledFacesLastSeenTime.erase(faceID);
    _model.OnEnrolledFaceRemoved(faceID, name);
}

void FaceAlbum::MarkSeen(int faceID) {
    if (_facts.enrolledFacesLastSeenTime.contains(faceID))
        _facts.enrolledFacesLastSeenTime[faceID] = Time::Now();
}

} // namespace Quor::Tumbo
