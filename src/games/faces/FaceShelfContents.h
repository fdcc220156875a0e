#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboText;

/// The shelf under the list of faces: what the list is for, and the buttons to add a person and to finish.
class FaceSlidesShelfContent : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* shelfText MEMBER _shelfText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* addNewPersonButton MEMBER _addNewPersonButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* doneButton MEMBER _doneButton REQUIRED)

public:
    void SetShelfTextKey(const QString& key);
    void ShowDoneButton(bool show);
    void ShowAddNewPersonButton(bool show);

    Event<> AddNewPersonPressed, GameDoneButtonPressed;

protected:
    void Awake() override;

private:
    TumboText* _shelfText = nullptr;
    TumboButton* _addNewPersonButton = nullptr;
    TumboButton* _doneButton = nullptr;
};

/// The shelf under one face: the button that erases it.
class FaceDetailsShelfContent : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* eraseFaceButton MEMBER _eraseFaceButton REQUIRED)

public:
    Event<> EraseFacePressed;

protected:
    void Awake() override;

private:
    TumboButton* _eraseFaceButton = nullptr;
};

/// The shelf under the several-faces slide: whose face was asked for, and the button to try again. The name is shown
/// as plain text in the label's place for it.
class FaceMultipleFacesErrorShelfContent : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* retryButton MEMBER _retryButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* nameLabel MEMBER _nameLabel REQUIRED)

public:
    void SetNameLabel(const QString& name);

    Event<> OnRetryButton;

protected:
    void Start() override;

private:
    TumboButton* _retryButton = nullptr;
    TumboText* _nameLabel = nullptr;
};

} // namespace Quor::Tumbo
