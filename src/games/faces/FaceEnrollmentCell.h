#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboText;

/// One person whom the robot knows, in the list of faces. The name came from the robot, so it is shown as plain text.
class FaceEnrollmentCell : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* nameLabel MEMBER _nameLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* faceCellButton MEMBER _faceCellButton REQUIRED)

public:
    void Initialize(int faceID, const QString& name);
    int FaceID() const { return _faceID; }

    /// The face's id and name.
    Event<int, const QString&> OnDetailsViewRequested;

private:
    TumboText* _nameLabel = nullptr;
    TumboButton* _faceCellButton = nullptr;
    QString _nameForFace;
    int _faceID = 0;
};

} // namespace Quor::Tumbo
