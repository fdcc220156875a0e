/*
 * Fills the slide for one face: the name, the scan button that reports id and name, and the age of
 * the last scan, looked up by face id on the current robot.
 */
#include "games/faces/FaceEnrollmentDetailsSlide.h"

#include "engine/localization/Localization.h"
#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/buttons/TumboButton.h"
#include "ui/text/TextLabel.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void FaceEnrollmentDetailsSlide::Initialize(int faceID, const QString& name) {
    _reEnrollFaceButton->Initialize({this, [this, faceID, name] { OnRequestReEnrollFace(faceID, name); }},
                                    "re_enroll_face_button", "face_enrollment_details_slide");
    if (TextLabel* label = _reEnrollFaceButton->Label())
        label->SetPlainText(Localization::GetWithArgs("faceEnrollment.button.scanAgain", {name}));
    _nameForFace->SetPlainText(name);

    // Stays empty without a robot or without an entry for this face, and then reads as today.
    std::optional<float> lastEnrolled;
    if (const RobotPtr robot = RobotEngineManager::Instance()->CurrentRobot()) {
        const auto& times = robot->EnrolledFacesLastEnrolledTime();
        if (const auto found = times.find(faceID); found != times.end())
            lastEnrolled = found->second;
    }
    _lastEnrolledText->SetPlainText(LastEnrolledText(lastEnrolled, Time::Now()));
}

QString FaceEnrollmentDetailsSlide::LastEnrolledText(const std::optional<float>& lastEnrolledTime, float now) {
    // Full spans of 24 hours, not calendar days, with the fraction cut off: 90000 seconds give 1,
    // and 80000 give 0 even past midnight. A time ahead of now also ends up as today.
    const int days = lastEnrolledTime ? int((now - *lastEnrolledTime) / kSecondsPerDay) : 0;
    if (days < 1)
        return Localization::Get("faceEnrollment.label.today");
    if (days == 1)
        return Localization::GetWithArgs("faceEnrollment.label.dayCount.singular", {1});
    return Localization::GetWithArgs("faceEnrollment.label.dayCount.plural", {days});
}

} // namespace Quor::Tumbo
