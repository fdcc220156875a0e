/*
 * Declares the tile as a QML type. Its button, images and indicators come from QML as required
 * properties, and Initialize must be called after that, since it draws on them at once. The held
 * cube decides the state that is shown, and the flashing is left to a CubeFlash inside the tile.
 */
#pragma once

#include "hub/settings/cubes/CubeFlash.h"
#include "messages/shared/ObjectEnums.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboImage;

/// The tile of one cube: it shows whether the robot is connected to it, and a tap makes the cube flash.
class SettingsLightCubeWidget : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* cubeButton MEMBER _cubeButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* cubeIconImage MEMBER _cubeIconImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* cubeIconBackgroundImage MEMBER _cubeIconBackgroundImage REQUIRED)
    Q_PROPERTY(QQuickItem* cubeStatueIconImage MEMBER _cubeStatueIconImage REQUIRED)
    Q_PROPERTY(QQuickItem* disconnectedIndicator MEMBER _disconnectedIndicator REQUIRED)
    Q_PROPERTY(QQuickItem* batteryHighIndicator MEMBER _batteryHighIndicator REQUIRED)
    Q_PROPERTY(QQuickItem* batteryLowIndicator MEMBER _batteryLowIndicator REQUIRED)
    Q_PROPERTY(QList<QUrl> cubeIcons MEMBER _cubeIcons REQUIRED)
    Q_PROPERTY(float alphaWhenDisconnected MEMBER _alphaWhenDisconnected)

public:
    // Connected and LowBattery both leave the tile tappable and fully opaque; they differ in the
    // battery indicator.
    enum class CubeState { Connected, Disconnected, LowBattery };

    // Call it once, because each call joins the robot's events again.
    void Initialize(ObjectType objectType, const QString& lumEventViewController);

    int GetLightCubeIndex() const;
    /// Shows that cube's picture.
    void SetLightCubeIndex(int index);
    /// Null when it is not connected.
    void SetLightCube(LightCubePtr cube);
    void SetCubeState(CubeState state);
    void SetAlpha(float alpha);
    void SetInteractable(bool isInteractable);

protected:
    void OnDestroy() override;

private:
    void FindCube();
    void HandleCubeAdded(const LightCubePtr& cube);
    void HandleCubeRemoved(const LightCubePtr& cube);
    void HandleCubeButtonClicked();

    TumboButton* _cubeButton = nullptr;
    TumboImage* _cubeIconImage = nullptr;
    TumboImage* _cubeIconBackgroundImage = nullptr;
    QQuickItem* _cubeStatueIconImage = nullptr;
    QQuickItem* _disconnectedIndicator = nullptr;
    QQuickItem* _batteryHighIndicator = nullptr;
    QQuickItem* _batteryLowIndicator = nullptr;
    QList<QUrl> _cubeIcons;
    // QML may leave this out, and a disconnected cube's icon then gets an alpha of 0.5.
    float _alphaWhenDisconnected = 0.5f;

    // Starting as Connected makes the first SetLightCube(nullptr) count as a change, so the
    // indicators get set. With Disconnected here, SetCubeState would return early and leave them
    // as QML had them.
    CubeState _cubeState = CubeState::Connected;
    ObjectType _objectType = ObjectType::Block_LIGHTCUBE1;
    LightCubePtr _lightCube;
    CubeFlash _flash;
};

} // namespace Quor::Tumbo
