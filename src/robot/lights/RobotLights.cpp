/*
 * Sets patterns on the robot's back lights and sends the changed lights of cubes, charger and back
 * to the engine. The back's setters end in SetBackpackLED or SetBackpackLEDs, which write only to
 * _backpackLights. UpdateLightMessages later looks for differences and sends them, and
 * SetAllBackpackLEDs records what went out, so that the same state is not sent again. The methods
 * for the engine's own cube patterns keep no state here and send at once.
 */
#include "robot/lights/RobotLights.h"

#include "engine/link/EngineLink.h"
#include "messages/commands/LightCommands.h"
#include "platform/core/Lum.h"
#include "platform/core/Time.h"
#include "platform/graphics/TumboPalette.h"
#include "platform/math/Math.h"
#include "platform/text/Format.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

namespace {

// The lights that take a full colour. The two arrows are left out, so setting the whole bar leaves
// them as they are.
constexpr std::array kBarLights{LEDId::LED_BACKPACK_BACK, LEDId::LED_BACKPACK_MIDDLE, LEDId::LED_BACKPACK_FRONT};

void SendIfChanged(ObservableObject& object) {
    if (object.LightsChanged())
        object.SetAllLEDs();
}

} // namespace

bool RobotLights::LightsChanged() const {
    return std::ranges::any_of(_backpackLights, &Light::Changed);
}

void RobotLights::SetBackpackLED(LEDId ledToChange, const LightPattern& pattern) {
    // at() throws for an id outside the array, such as NUM_BACKPACK_LEDS itself.
    _backpackLights.at(std::size_t(ledToChange)).SetPattern(pattern);
}

void RobotLights::SetBackpackLEDs(const LightPattern& pattern) {
    for (Light& light : _backpackLights)
        light.SetPattern(pattern);
}

void RobotLights::SetBackpackBarLED(LEDId ledToChange, Color color) {
    if (ledToChange != LEDId::LED_BACKPACK_LEFT && ledToChange != LEDId::LED_BACKPACK_RIGHT) {
        SetBackpackLED(ledToChange, Light::Steady(TumboPalette::ColorToUInt(color)));
        return;
    }
    Lum::Warn("Robot", "BackpackLighting - LEDId.LED_BACKPACK_LEFT or LEDId.LED_BACKPACK_RIGHT does not have the full "
                       "range of color. Taking the highest RGB value to use as the light intensity.");
    // For instance, (0.2, 0.6, 0.4) on an arrow gives the intensity 0.6, which is stored as the
    // grey (0.6, 0.6, 0.6).
    SetBackbackArrowLED(ledToChange, std::max({color.r, color.g, color.b}));
}

void RobotLights::SetAllBackpackBarLED(Color color) {
    SetAllBackpackBarLED(TumboPalette::ColorToUInt(color));
}

void RobotLights::SetAllBackpackBarLED(std::uint32_t colorUint) {
    for (const LEDId led : kBarLights)
        SetBackpackLED(led, Light::Steady(colorUint));
}

void RobotLights::SetBackbackArrowLED(LEDId ledId, float intensity) {
    // An intensity of 1.5 counts as 1 and one of -0.2 as 0.
    const float grey = Math::Clamp01(intensity);
    SetBackpackLED(ledId, Light::Steady(TumboPalette::ColorToUInt({grey, grey, grey})));
}

void RobotLights::SetFlashingBackpackLED(LEDId ledToChange, Color color, std::uint32_t onDurationMs,
                                         std::uint32_t offDurationMs, std::uint32_t transitionDurationMs) {
    SetBackpackLED(ledToChange, Light::Flashing(TumboPalette::ColorToUInt(color), onDurationMs, offDurationMs,
                                                transitionDurationMs));
}

void RobotLights::TurnOffAllLights(bool now) {
    for (const auto& [id, cube] : LightCubes())
        cube->SetLEDsOff();
    SetBackpackLEDs();
    // Without `now`, the change waits in the app's copy for the next UpdateLightMessages.
    if (now)
        UpdateLightMessages(true);
}

void RobotLights::UpdateLightMessages(bool now) {
    const EngineLink* link = Link();
    // `now` skips only the wait at the start of the app, not the need for a connection. Returning
    // here records nothing as sent, so changes stay pending.
    if (!link || !link->IsConnectedToEngine() || (!now && Time::Now() <= Light::MessageDelay))
        return;

    // By index, because whoever hears that a cube's lights went out may change the table.
    for (std::size_t i = 0; i < LightCubes().size(); ++i) {
        // The iterator is made anew each round and the pointer is copied, so neither refers into
        // the table while SendIfChanged runs. The size is also read again, which keeps the index
        // in range if the table shrinks.
        const LightCubePtr cube = std::next(LightCubes().begin(), std::ptrdiff_t(i))->second;
        SendIfChanged(*cube);
    }
    if (const ActiveObjectPtr charger = Charger())
        SendIfChanged(*charger);
    if (LightsChanged())
        SetAllBackpackLEDs();
}

void RobotLights::SetAllBackpackLEDs() {
    ExternalInterface::SetBackpackLEDs message;
    for (std::size_t i = 0; i < _backpackLights.size(); ++i)
        _backpackLights[i].CopyTo(message, i);
    Send(message);
    // Without this, LightsChanged would stay true and the message would go out on each update.
    SetLastLEDs();
}

void RobotLights::SetLastLEDs() {
    for (Light& light : _backpackLights)
        light.SetLastInfo();
}

void RobotLights::SetEnableFreeplayLightStates(bool enable, int objectID) {
    Lum::Debug("Robot", Format("SetEnableFreeplayLightStates: {0}", enable));
    Send(ExternalInterface::EnableLightStates(enable, objectID));
}

void RobotLights::SetEnableFreeplayLightStatesOfEachCube(bool enable) {
    for (const auto& [id, cube] : LightCubes())
        SetEnableFreeplayLightStates(enable, id);
}

void RobotLights::EnableCubeSleep(bool enable, bool skipAnimation) {
    Send(ExternalInterface::EnableCubeSleep(enable, skipAnimation));
}

void RobotLights::EnableCubeLightsStateTransitionMessages(bool enable) {
    Send(ExternalInterface::EnableCubeLightsStateTransitionMessages(enable));
}

void RobotLights::FlashCurrentLightsState(std::uint32_t objectId) {
    Send(ExternalInterface::FlashCurrentLightsState(objectId));
}

} // namespace Quor::Tumbo
