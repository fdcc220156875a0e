/*
 * Declares a scene object whose visual parts QML supplies through required properties and which
 * C++ then fills from one talent's data. The parts have to be in place before Initialize or
 * SetHighlightVisible runs, since both dereference them.
 */
#pragma once

#include "platform/scene/SceneObject.h"

// The property types are only forward-declared below, while the code that moc generates for
// pointer properties needs their full definitions.
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class ButtonPressedDimmer;
class TumboButton;
class TumboImage;
class TumboText;
struct TumboPerformsTalentData;

/// One talent in the performance toolbox: its icon on its category's colour, and its name.
class TumboPerformsTalentButton : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* background MEMBER _background REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* title MEMBER _title REQUIRED)
    Q_PROPERTY(QQuickItem* highlight MEMBER _highlight REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* button MEMBER _button REQUIRED)

public:
    void Initialize(const TumboPerformsTalentData& data);
    void SetHighlightVisible(bool visible);

    TumboButton* Button() const { return _button; }
    /// The one among its children.
    ButtonPressedDimmer* Dimmer() const;

private:
    // These five stay null until QML assigns the properties; the class deletes none of them.
    TumboImage* _background = nullptr;
    TumboImage* _icon = nullptr;
    TumboText* _title = nullptr;
    QQuickItem* _highlight = nullptr;
    TumboButton* _button = nullptr;
};

} // namespace Quor::Tumbo
