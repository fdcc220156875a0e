#pragma once

#include "messages/shared/LightEnums.h"
#include "platform/graphics/Color.h"
#include "robot/commands/RobotCommands.h"
#include "robot/lights/Light.h"

namespace Quor::Tumbo {

/// The lights of the robot's back, and the sending of all lights. Setting a light only changes the app's copy: once a
/// frame, each object whose lights have changed sends one message.
class RobotLights : public virtual RobotCommands {
public:
    /// Indexed by `LEDId`: two arrows that have only a brightness, and between them the three lights of the bar.
    using Backpack = std::array<Light, std::size_t(LEDId::NUM_BACKPACK_LEDS)>;

    Backpack& BackpackLights() { return _backpackLights; }
    const Backpack& BackpackLights() const { return _backpackLights; }
    bool LightsChanged() const;

    void SetBackpackLED(LEDId ledToChange, const LightPattern& pattern = Light::Steady(0));
    void SetBackpackLEDs(const LightPattern& pattern = Light::Steady(0));
    void SetBackpackBarLED(LEDId ledToChange, Color color);
    void SetAllBackpackBarLED(Color color);
    void SetAllBackpackBarLED(std::uint32_t colorUint);
    void SetBackbackArrowLED(LEDId ledId, float intensity);
    void SetFlashingBackpackLED(LEDId ledToChange, Color color, std::uint32_t onDurationMs = 200,
                                std::uint32_t offDurationMs = 200, std::uint32_t transitionDurationMs = 0);
    void TurnOffBackpackLED(LEDId ledToChange) { SetBackpackLED(ledToChange); }
    void TurnOffAllBackpackBarLED() { SetAllBackpackBarLED(0); }
    /// Those of the back and of the cubes, but not the charger's.
    void TurnOffAllLights(bool now = false);

    /// Sends what has changed. While the engine is not connected, the changes wait.
    void UpdateLightMessages(bool now = false);
    /// Sends the lights of the back, changed or not.
    void SetAllBackpackLEDs();
    /// Records them as sent.
    void SetLastLEDs();

    // The patterns that the engine itself shows on the cubes

    /// The id -1 means every object.
    void SetEnableFreeplayLightStates(bool enable, int objectID = -1);
    /// The same with one message for each connected cube.
    void SetEnableFreeplayLightStatesOfEachCube(bool enable);
    void EnableCubeSleep(bool enable, bool skipAnimation = false);
    void EnableCubeLightsStateTransitionMessages(bool enable);
    void FlashCurrentLightsState(std::uint32_t objectId);

private:
    Backpack _backpackLights;
};

} // namespace Quor::Tumbo
