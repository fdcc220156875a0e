/*
 * Draws a cube's lights as coloured dots with paler halos, from given colours or from a cube it
 * follows. Both kinds of light report are reduced to one colour per light and go through
 * `SetColors` to `SetLightSpriteColor`. Following uses one of two sources, the cube's own event or
 * the engine's message, and `StopFollowLightCube` detaches from both.
 */
#include "ui/cubes/LightCubeSprite.h"

#include "engine/link/EngineLink.h"
#include "messages/reports/CubeReports.h"
#include "platform/graphics/TumboPalette.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {
namespace {

// Alpha counts as well: fully transparent black is a whole unit away from opaque black, so it is
// not off.
bool IsOff(Color color) {
    const Color d = color - Color::Black();
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

/// A still picture of a blinking light shows whichever of its packed colours shines.
Color ShiningColor(auto onColor, auto offColor) {
    const Color on = TumboPalette::ToColor(onColor);
    // An on colour of black with an off colour of red gives red; if both are black the light is
    // off.
    return IsOff(on) ? TumboPalette::ToColor(offColor) : on;
}

Color HaloColor(Color color) {
    Hsv hsv = color.ToHsv();
    // The halo is paler than its dot: a saturation of 0.9 becomes 0.7.
    hsv.saturation -= 0.2f;
    return Color::FromHsv(hsv);
}

} // namespace

void LightCubeSprite::SetIcon(ObjectType objectType) {
    switch (objectType) {
    case ObjectType::Block_LIGHTCUBE1:
        return _cubeIcon->SetSprite(_lightCubeOneSprite);
    case ObjectType::Block_LIGHTCUBE2:
        return _cubeIcon->SetSprite(_lightCubeTwoSprite);
    case ObjectType::Block_LIGHTCUBE3:
        return _cubeIcon->SetSprite(_lightCubeThreeSprite);
    default:
        return _cubeIcon->setVisible(false);
    }
}

void LightCubeSprite::SetAlpha(float alpha) {
    if (_alphaController)
        _alphaController->setOpacity(alpha);
}

void LightCubeSprite::SetColors(std::span<const Color> colors) {
    // Also keeps the modulo below from dividing by zero.
    if (colors.empty())
        return;
    // Two colours on four lights alternate: first, second, first, second.
    for (int i = 0; i < _lightSpritesClockwise.size(); ++i)
        SetLightSpriteColor(i, colors[i % colors.size()]);
}

void LightCubeSprite::SetLightSpriteColor(int index, Color color) {
    // `value` gives null for an index outside the list, so a bad index does nothing.
    TumboImage* dot = _lightSpritesClockwise.value(index);
    if (!dot)
        return;
    dot->setVisible(!IsOff(color));
    dot->SetColor(color);
    // Halos are optional, and pair with the dots by index.
    if (TumboImage* halo = _lightSpritesSignalClockwise.value(index)) {
        halo->setVisible(!IsOff(color));
        halo->SetColor(HaloColor(color));
    }
}

void LightCubeSprite::SetColorsBasedOnLights(std::span<const ObjectLights::Light> lights) {
    std::vector<Color> colors;
    for (const ObjectLights::Light& light : lights)
        colors.push_back(ShiningColor(light.OnColor(), light.OffColor()));
    SetColors(colors);
}

void LightCubeSprite::SetColorsBasedOnLights(std::span<const LightState> lights) {
    // The engine reports the lights as dim as it drives them.
    std::vector<Color> colors;
    // The choice is made on the reported colours and the result is then doubled, so a channel at
    // 0.3 becomes 0.6.
    for (const LightState& light : lights)
        colors.push_back(ShiningColor(light.onColor(), light.offColor()) * 2);
    SetColors(colors);
}

void LightCubeSprite::FollowLightCube(std::shared_ptr<LightCube> lightCube, bool isFreeplay) {
    if (!lightCube)
        return;
    // Detaches from the previous cube first, or its changes would go on repainting this picture.
    if (_currentLightCube)
        StopFollowLightCube();
    _currentLightCube = std::move(lightCube);
    // Only subscribes: the picture keeps its colours until the first report.
    if (!isFreeplay)
        _currentLightCube->OnLightsChanged += {this, &LightCubeSprite::HandleLightsChanged};
    else if (EngineLink* link = EngineLink::Find())
        link->AddCallback<ExternalInterface::CubeLightsStateTransition>(
            {this, &LightCubeSprite::HandleCubeLightsStateTransition});
}

void LightCubeSprite::StopFollowLightCube() {
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
    SetColor(Color::Black());
    // The member is emptied before the handler is removed, and the local pointer keeps the cube
    // alive meanwhile.
    if (const auto cube = std::exchange(_currentLightCube, nullptr))
        cube->OnLightsChanged.RemoveAll(this);
}

// A handler that was removed during a raise is still called once, so these two may find no cube.

void LightCubeSprite::HandleLightsChanged() {
    if (_currentLightCube)
        SetColorsBasedOnLights(_currentLightCube->Lights());
}

void LightCubeSprite::HandleCubeLightsStateTransition(const ExternalInterface::CubeLightsStateTransition& message) {
    // The message may be about another cube, so its factory id must match the followed one.
    if (_currentLightCube && message.factoryID() == _currentLightCube->FactoryID())
        SetColorsBasedOnLights(message.lights());
}

} // namespace Quor::Tumbo
