#pragma once

// Small companions of text fields and touches.

#include "ui/inputs/InputField.h"

namespace Quor::Tumbo {

/// Tells its owner when its parent, an input field, gains and loses the focus.
class InputFieldEventListeners : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Callback<void()> onSelect, onDeselect;

protected:
    void Awake() override;
};

/// Lets only letters, spaces and dashes into a field for a name, and only those that its font can draw.
class TumboNameFilter : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::InputField* nameInputField MEMBER _nameInputField)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    QChar ValidateNameField(const QString& text, int position, QChar character) const;

    QPointer<InputField> _nameInputField;
};

/// Where and when a finger touched the screen.
struct TouchInfo {
    QPointF position;
    float time = 0;
};

} // namespace Quor::Tumbo
