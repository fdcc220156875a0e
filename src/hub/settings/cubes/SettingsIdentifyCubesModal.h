#pragma once

#include "platform/graphics/Color.h"
#include "robot/model/RobotTypes.h"
#include "ui/dialogs/BaseModal.h"

#include <QQmlListProperty>

Q_MOC_INCLUDE("hub/settings/cubes/SettingsCubeLightButton.h")

namespace Quor::Tumbo {

class SettingsCubeLightButton;

/// Tells this robot's cubes from those of other robots: they all flash in the colour that the user picks.
class SettingsIdentifyCubesModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::SettingsCubeLightButton> lightButtons READ LightButtons)
    Q_PROPERTY(Quor::Tumbo::TumboButton* doneButton MEMBER _doneButton REQUIRED)
    /// Marks the chosen colour.
    Q_PROPERTY(QQuickItem* outlineImage MEMBER _outlineImage REQUIRED)

public:
    void FlashCubes(Color color, QQuickItem* button);
    void FlashAllCubes(Color color);

protected:
    void Start() override;
    void OnDialogDestroyed() override { TurnOffAllCubes(); }

private:
    QQmlListProperty<SettingsCubeLightButton> LightButtons() { return {this, &_lightButtons}; }
    void TurnOffAllCubes();

    QList<SettingsCubeLightButton*> _lightButtons;
    TumboButton* _doneButton = nullptr;
    QQuickItem* _outlineImage = nullptr;
    RobotPtr _robot;
};

} // namespace Quor::Tumbo
