/*
 * Fills one entry with a face's name; a press of its button reports the id and name last given to
 * Initialize.
 */
#include "games/faces/FaceEnrollmentCell.h"

#include "ui/buttons/TumboButton.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void FaceEnrollmentCell::Initialize(int faceID, const QString& name) {
    _faceID = faceID;
    _nameForFace = name;
    _nameLabel->SetPlainText(name);
    _faceCellButton->Initialize({this, [this] { OnDetailsViewRequested(_faceID, _nameForFace); }}, "face_cell_button",
                                "face_enrollment_cell");
}

} // namespace Quor::Tumbo
