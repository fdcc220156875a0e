#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// One of the colours that the cubes can be made to flash in.
class SettingsCubeLightButton : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// The template gives it its analytics names.
    Q_PROPERTY(Quor::Tumbo::TumboButton* button MEMBER _button REQUIRED)
    Q_PROPERTY(QColor lightColor MEMBER _lightColor)

public:
    /// With its colour and itself.
    Event<Color, QQuickItem*> OnButtonClicked;

protected:
    void Start() override;

private:
    TumboButton* _button = nullptr;
    Color _lightColor;
};

} // namespace Quor::Tumbo
