#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboText;

/// One person whom the robot knows: the name, how long ago the face was taught, and the button to scan it again.
/// The name came from the robot, so it is shown as plain text.
class FaceEnrollmentDetailsSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* reEnrollFaceButton MEMBER _reEnrollFaceButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* nameForFace MEMBER _nameForFace REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* lastEnrolledText MEMBER _lastEnrolledText REQUIRED)

public:
    static constexpr float kSecondsPerDay = 86400;

    void Initialize(int faceID, const QString& name);
    /// "today", or how many days ago; a face without a time, such as one the robot renamed, counts as today.
    static QString LastEnrolledText(const std::optional<float>& lastEnrolledTime, float now);

    /// The face's id and name.
    Event<int, const QString&> OnRequestReEnrollFace;

private:
    TumboButton* _reEnrollFaceButton = nullptr;
    TumboText* _nameForFace = nullptr;
    TumboText* _lastEnrolledText = nullptr;
};

} // namespace Quor::Tumbo
