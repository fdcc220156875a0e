#pragma once

#include "messages/shared/LightEnums.h"
#include "platform/core/Event.h"
#include "platform/graphics/Color.h"
#include "robot/lights/Light.h"

#include <QVector2D>

#include <array>
#include <span>

namespace Quor::Tumbo {

enum class CubeAnimationTrigger : std::int32_t;

/// The four lights of a cube or of the charger. The setters change only the app's copy, which the robot sends once a
/// frame if it has changed. Colours given as numbers are packed as RRGGBBAA.
class ObjectLights {
public:
    class Light : public Tumbo::Light {
    public:
        void SetFlashingLED(Color onColor, std::uint32_t onDurationMs, std::uint32_t offDurationMs,
                            std::uint32_t transitionMs);
    };

    static constexpr std::size_t kLightCount = 4;

    std::array<Light, kLightCount>& Lights() { return _lights; }
    const std::array<Light, kLightCount>& Lights() const { return _lights; }
    /// Each light's on colour.
    std::array<Color, kLightCount> GetLEDs() const;

    // A list of colours is repeated round the lights, and an empty one changes nothing. Missing offsets are 0.

    void SetLEDs(Color onColor);
    void SetLEDs(std::span<const Color> onColors);
    void SetLEDs(std::uint32_t onColor, std::uint32_t offColor, std::uint32_t onPeriod_ms, std::uint32_t offPeriod_ms,
                 std::uint32_t transitionOnPeriod_ms, std::uint32_t transitionOffPeriod_ms,
                 std::span<const int> offsets = {});
    void SetLEDs(std::span<const std::uint32_t> lightColors, std::uint32_t offColor, std::uint32_t onPeriod_ms,
                 std::uint32_t offPeriod_ms, std::uint32_t transitionOnPeriod_ms, std::uint32_t transitionOffPeriod_ms);
    void SetLEDsOff();
    /// The time in which the pattern turns once round the cube, sent with the next colours; 0 holds it still.
    void SetRotationPeriodMs(std::uint32_t rotationPeriodMs) { _rotationPeriodMs = rotationPeriodMs; }
    std::uint32_t RotationPeriodMs() const { return _rotationPeriodMs; }

    void SetFlashingLEDs(Color onColor, std::uint32_t onDurationMs, std::uint32_t offDurationMs,
                         std::uint32_t transitionMs);
    void SetFlashingLEDs(std::uint32_t onColor, std::uint32_t onDurationMs, std::uint32_t offDurationMs,
                         std::uint32_t transitionMs);
    void SetFlashingLEDs(std::span<const Color> onColors, Color offColor, std::uint32_t onDurationMs,
                         std::uint32_t offDurationMs, std::uint32_t transitionMs);

    /// The engine turns the pattern towards a point of the world, until the next setter.
    void SetLEDsRelative(QVector2D relativeTo, std::uint32_t onColor, std::uint32_t offColor,
                         MakeRelativeMode relativeMode, std::uint32_t onPeriod_ms, std::uint32_t offPeriod_ms,
                         std::uint32_t transitionOnPeriod_ms, std::uint32_t transitionOffPeriod_ms);
    void SetLEDsRelative(float relativeToX, float relativeToY, std::uint32_t onColor, std::uint32_t offColor,
                         MakeRelativeMode relativeMode, std::uint32_t onPeriod_ms, std::uint32_t offPeriod_ms,
                         std::uint32_t transitionOnPeriod_ms, std::uint32_t transitionOffPeriod_ms);

    /// Starts one of the engine's own light animations.
    void PlayAnim(CubeAnimationTrigger trigger);
    /// Also has these lights sent again, over whatever the animation left.
    void StopAnim(CubeAnimationTrigger trigger);

    /// Whether there is something to send. Asking uses up the resend that `StopAnim` called for.
    bool LightsChanged();
    /// Sends the lights now, changed or not.
    void SetAllLEDs();
    /// Records them as sent.
    void SetLastLEDs();

    /// After the lights have been sent.
    Event<> OnLightsChanged;

protected:
    explicit ObjectLights(int objectID) : _objectID(std::uint32_t(objectID)) {}
    ~ObjectLights() = default;

private:
    struct Reference {
        MakeRelativeMode mode = MakeRelativeMode::RELATIVE_LED_MODE_OFF;
        float x = 0;
        float y = 0;

        bool operator==(const Reference&) const = default;
    };

    template <class OnColor>
    void Paint(std::span<const OnColor> onColors, LightPattern pattern, std::span<const int> offsets = {});

    std::uint32_t _objectID;
    std::array<Light, kLightCount> _lights;
    Reference _reference;
    Reference _lastReference;
    std::uint32_t _rotationPeriodMs = 0;
    std::uint32_t _lastRotationPeriodMs = 0;
    bool _animFinished = false;
};

} // namespace Quor::Tumbo
