/*
 * Holds the wanted state of an object's four lights next to the state last sent, and sends the
 * whole set to the engine in one message. Almost all colour setters end in `Paint`, which writes
 * the lights and drops any relative reference. `LightsChanged` compares the wanted state with the
 * sent one, and `SetAllLEDs` sends it and then records it, which makes the two equal again. The
 * engine's own animations go out at once as separate messages and leave the colours kept here
 * untouched.
 */
#include "robot/world/ObjectLights.h"

#include "engine/link/EngineLink.h"
#include "messages/commands/LightCommands.h"
#include "platform/graphics/TumboPalette.h"

namespace Quor::Tumbo {

namespace {

// Lets `Paint` treat both kinds of colour list alike: numbers are already packed and pass through
// as they are.
std::uint32_t Pack(std::uint32_t color) {
    return color;
}

std::uint32_t Pack(Color color) {
    return TumboPalette::ColorToUInt(color);
}

// Without a link the message is dropped and nothing is queued for later.
void Send(const OutgoingMessage& message) {
    if (EngineLink* link = EngineLink::Find())
        link->Send(message);
}

} // namespace

void ObjectLights::Light::SetFlashingLED(Color onColor, std::uint32_t onDurationMs, std::uint32_t offDurationMs,
                                         std::uint32_t transitionMs) {
    SetPattern(Flashing(Pack(onColor), onDurationMs, offDurationMs, transitionMs));
    SetOffset(0);
}

// Gives all four lights the same pattern apart from the on colour and the offset, so the on colour
// that callers put in `pattern` is a mere filler. Two colours A and B land as A, B, A, B, and
// offsets {10, 20} as 10, 20, 0, 0. Colours beyond the fourth are ignored.
template <class OnColor>
void ObjectLights::Paint(std::span<const OnColor> onColors, LightPattern pattern, std::span<const int> offsets) {
    if (onColors.empty())
        return;
    for (std::size_t i = 0; i < kLightCount; ++i) {
        pattern.onColor = Pack(onColors[i % onColors.size()]);
        _lights[i].SetPattern(pattern);
        _lights[i].SetOffset(i < offsets.size() ? offsets[i] : 0);
    }
    // A plain setter thereby ends an earlier relative mode. An empty list has already returned and
    // leaves the mode as it was.
    _reference = {};
}

std::array<Color, ObjectLights::kLightCount> ObjectLights::GetLEDs() const {
    std::array<Color, kLightCount> colors;
    std::ranges::transform(_lights, colors.begin(), TumboPalette::UIntToColor, &Light::OnColor);
    return colors;
}

void ObjectLights::SetLEDs(Color onColor) {
    SetLEDs(std::span(&onColor, 1));
}

void ObjectLights::SetLEDs(std::span<const Color> onColors) {
    Paint(onColors, Light::Steady(0));
}

void ObjectLights::SetLEDs(std::uint32_t onColor, std::uint32_t offColor, std::uint32_t onPeriod_ms,
                           std::uint32_t offPeriod_ms, std::uint32_t transitionOnPeriod_ms,
                           std::uint32_t transitionOffPeriod_ms, std::span<const int> offsets) {
    Paint(std::span<const std::uint32_t>(&onColor, 1),
          {0, offColor, onPeriod_ms, offPeriod_ms, transitionOnPeriod_ms, transitionOffPeriod_ms}, offsets);
}

void ObjectLights::SetLEDs(std::span<const std::uint32_t> lightColors, std::uint32_t offColor,
                           std::uint32_t onPeriod_ms, std::uint32_t offPeriod_ms, std::uint32_t transitionOnPeriod_ms,
                           std::uint32_t transitionOffPeriod_ms) {
    Paint(lightColors, {0, offColor, onPeriod_ms, offPeriod_ms, transitionOnPeriod_ms, transitionOffPeriod_ms});
}

void ObjectLights::SetLEDsOff() {
    SetLEDs(Color::Clear());
}

void ObjectLights::SetFlashingLEDs(Color onColor, std::uint32_t onDurationMs, std::uint32_t offDurationMs,
                                   std::uint32_t transitionMs) {
    SetFlashingLEDs(Pack(onColor), onDurationMs, offDurationMs, transitionMs);
}

void ObjectLights::SetFlashingLEDs(std::uint32_t onColor, std::uint32_t onDurationMs, std::uint32_t offDurationMs,
                                   std::uint32_t transitionMs) {
    // The off colour 0 is black with zero alpha, and the one transition time serves for both
    // fading in and fading out.
    SetLEDs(onColor, 0, onDurationMs, offDurationMs, transitionMs, transitionMs);
}

void ObjectLights::SetFlashingLEDs(std::span<const Color> onColors, Color offColor, std::uint32_t onDurationMs,
                                   std::uint32_t offDurationMs, std::uint32_t transitionMs) {
    Paint(onColors, {0, Pack(offColor), onDurationMs, offDurationMs, transitionMs, transitionMs});
}

void ObjectLights::SetLEDsRelative(QVector2D relativeTo, std::uint32_t onColor, std::uint32_t offColor,
                                   MakeRelativeMode relativeMode, std::uint32_t onPeriod_ms, std::uint32_t offPeriod_ms,
                                   std::uint32_t transitionOnPeriod_ms, std::uint32_t transitionOffPeriod_ms) {
    SetLEDsRelative(relativeTo.x(), relativeTo.y(), onColor, offColor, relativeMode, onPeriod_ms, offPeriod_ms,
                    transitionOnPeriod_ms, transitionOffPeriod_ms);
}

void ObjectLights::SetLEDsRelative(float relativeToX, float relativeToY, std::uint32_t onColor, std::uint32_t offColor,
                                   MakeRelativeMode relativeMode, std::uint32_t onPeriod_ms, std::uint32_t offPeriod_ms,
                                   std::uint32_t transitionOnPeriod_ms, std::uint32_t transitionOffPeriod_ms) {
    // This must come first, because `Paint` resets the reference that the next line sets.
    SetLEDs(onColor, offColor, onPeriod_ms, offPeriod_ms, transitionOnPeriod_ms, transitionOffPeriod_ms);
    _reference = {relativeMode, relativeToX, relativeToY};
}

void ObjectLights::PlayAnim(CubeAnimationTrigger trigger) {
    Send(ExternalInterface::PlayCubeAnim{_objectID, trigger});
    // Withdraws a resend that an earlier `StopAnim` asked for, so that unchanged lights are not
    // sent over the new animation.
    _animFinished = false;
}

void ObjectLights::StopAnim(CubeAnimationTrigger trigger) {
    Send(ExternalInterface::StopCubeAnim{_objectID, trigger});
    _animFinished = true;
}

bool ObjectLights::LightsChanged() {
    // The flag stands first so that it is cleared on every call; further back, an earlier true
    // operand would skip the exchange and leave the resend pending. The other operands only
    // compare, so they stay true until `SetLastLEDs` runs.
    return std::exchange(_animFinished, false) || _reference != _lastReference ||
           _rotationPeriodMs != _lastRotationPeriodMs || std::ranges::any_of(_lights, &Light::Changed);
}

// The message carries the full state of all lights, not just the differences, so the engine needs
// no memory of earlier messages to apply it.
void ObjectLights::SetAllLEDs() {
    ExternalInterface::SetAllActiveObjectLEDs message;
    message.SetObjectID(_objectID);
    for (std::size_t i = 0; i < kLightCount; ++i) {
        _lights[i].CopyTo(message, i);
        message.offset()[i] = _lights[i].Offset();
    }
    message.SetMakeRelative(_reference.mode);
    message.SetRelativeToX(_reference.x);
    message.SetRelativeToY(_reference.y);
    message.SetRotationPeriod_ms(_rotationPeriodMs);
    Send(message);
    OnLightsChanged();
    SetLastLEDs();
}

// A new field that is to trigger sending needs a line here as well as in `LightsChanged`, or it
// would count as changed for ever.
void ObjectLights::SetLastLEDs() {
    _lastReference = _reference;
    _lastRotationPeriodMs = _rotationPeriodMs;
    for (Light& light : _lights)
        light.SetLastInfo();
}

} // namespace Quor::Tumbo
