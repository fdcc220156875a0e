#pragma once

#include "robot/world/ObjectLights.h"
#include "ui/images/TumboImage.h"

#include <QQmlListProperty>

#include <span>

namespace Quor::Tumbo {

class LightCube;
class LightState;
enum class ObjectType : std::int32_t;

namespace ExternalInterface {
class CubeLightsStateTransition;
}

/// A picture of a cube with its number and its four lights, each with a halo. It can mirror a real cube's lights.
/// `CubePalette` has the ready-made ones.
class LightCubeSprite : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::TumboImage> lightSpritesClockwise READ DotList)
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::TumboImage> lightSpritesSignalClockwise READ HaloList)
    Q_PROPERTY(Quor::Tumbo::TumboImage* cubeIcon MEMBER _cubeIcon REQUIRED)
    Q_PROPERTY(QQuickItem* alphaController MEMBER _alphaController)
    Q_PROPERTY(QUrl lightCubeOneSprite MEMBER _lightCubeOneSprite)
    Q_PROPERTY(QUrl lightCubeTwoSprite MEMBER _lightCubeTwoSprite)
    Q_PROPERTY(QUrl lightCubeThreeSprite MEMBER _lightCubeThreeSprite)

public:
    /// Anything but one of the three cubes hides the icon.
    void SetIcon(ObjectType objectType);
    void SetAlpha(float alpha);

    // Opaque black switches a light off. A list is repeated round the lights, and an empty one changes nothing.

    void SetColor(Color color) { SetColors({&color, 1}); }
    void SetColors(std::span<const Color> colors);
    void SetLightSpriteColor(int index, Color color);
    void SetColorsBasedOnLights(std::span<const ObjectLights::Light> lights);
    void SetColorsBasedOnLights(std::span<const LightState> lights);

    /// In free play the engine drives the lights and reports them; otherwise the app does.
    void FollowLightCube(std::shared_ptr<LightCube> lightCube, bool isFreeplay);
    /// Also switches the lights off.
    void StopFollowLightCube();

private:
    QQmlListProperty<TumboImage> DotList() { return {this, &_lightSpritesClockwise}; }
    QQmlListProperty<TumboImage> HaloList() { return {this, &_lightSpritesSignalClockwise}; }
    void HandleLightsChanged();
    void HandleCubeLightsStateTransition(const ExternalInterface::CubeLightsStateTransition& message);

    QList<TumboImage*> _lightSpritesClockwise;
    QList<TumboImage*> _lightSpritesSignalClockwise;
    TumboImage* _cubeIcon = nullptr;
    QQuickItem* _alphaController = nullptr;
    QUrl _lightCubeOneSprite;
    QUrl _lightCubeTwoSprite;
    QUrl _lightCubeThreeSprite;
    std::shared_ptr<LightCube> _currentLightCube;
};

} // namespace Quor::Tumbo
