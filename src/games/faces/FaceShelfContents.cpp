/*
 * Wires the buttons of three shelves to the shelves' own events, so that an owner subscribes to
 * the shelf and needs no access to its buttons, while texts and button visibility go the other way
 * through the setters.
 */
#include "games/faces/FaceShelfContents.h"

#include "ui/buttons/TumboButton.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void FaceSlidesShelfContent::Awake() {
    constexpr auto kView = "face_enrollment_shelf_content";
    // The lambda raises the event when the button is pressed, so handlers added after `Awake` are
    // called too.
    _addNewPersonButton->Initialize({this, [this] { AddNewPersonPressed(); }}, "add_new_person_button", kView);
    _doneButton->Initialize({this, [this] { GameDoneButtonPressed(); }}, "game_done_button", kView);
}

void FaceSlidesShelfContent::SetShelfTextKey(const QString& key) {
    _shelfText->SetKey(key);
}

void FaceSlidesShelfContent::ShowDoneButton(bool show) {
    _doneButton->setVisible(show);
}

void FaceSlidesShelfContent::ShowAddNewPersonButton(bool show) {
    _addNewPersonButton->setVisible(show);
}

void FaceDetailsShelfContent::Awake() {
    _eraseFaceButton->Initialize({this, [this] { EraseFacePressed(); }}, "erase_face_button",
                                 "face_details_shelf_content");
}

void FaceMultipleFacesErrorShelfContent::Start() {
    _retryButton->Initialize({this, [this] { OnRetryButton(); }}, "retry_button", "multiple_faces_error_shelf");
}

void FaceMultipleFacesErrorShelfContent::SetNameLabel(const QString& name) {
    _nameLabel->SetFormattingArgs({name});
}

} // namespace Quor::Tumbo
