#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/inputs/InputField.h")

namespace Quor::Tumbo {

class InputField;
class TumboButton;

/// The field in which the child types a person's name, and the button that hands it on, once. The name is the
/// child's own words: it is never logged.
class EnterNameSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* submitName MEMBER _submitName REQUIRED)
    Q_PROPERTY(Quor::Tumbo::InputField* nameInputField MEMBER _nameInputField REQUIRED)
    /// The tutorial brought the child here from the hub, to meet the robot before anything else.
    Q_PROPERTY(bool firstMeeting READ FirstMeeting NOTIFY firstMeetingChanged)

public:
    /// Puts a name into the field, even one as long as the field's limit allows.
    void SetNameInputField(const QString& existing);
    /// The keyboard comes at the end of the frame.
    void RegisterInputFocus();
    InputField* NameInputField() const { return _nameInputField; }
    bool FirstMeeting() const { return _firstMeeting; }
    void SetFirstMeeting(bool firstMeeting);

    Event<const QString&> OnNameEntered;

signals:
    void firstMeetingChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine ActivateInputField();
    void HandleValueChanged(const QString& text);
    void HandleSubmit();

    TumboButton* _submitName = nullptr;
    InputField* _nameInputField = nullptr;
    RoutineHandle _activateInputFieldCoroutine;
    bool _firstMeeting = false;
};

} // namespace Quor::Tumbo
