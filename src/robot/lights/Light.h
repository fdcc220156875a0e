#pragma once

#include "robot/lights/ILight.h"

#include <cstddef>

namespace Quor::Tumbo {

/// How a light shines: it fades to its on colour, stays, fades to its off colour, stays, and starts over.
struct LightPattern {
    std::uint32_t onColor = 0;
    std::uint32_t offColor = 0;
    std::uint32_t onPeriodMs = 0;
    std::uint32_t offPeriodMs = 0;
    std::uint32_t transitionOnPeriodMs = 0;
    std::uint32_t transitionOffPeriodMs = 0;

    bool operator==(const LightPattern&) const = default;
};

/// The wanted state of one light of the robot, a cube or the charger, beside the state that the engine was last sent.
class Light : public ILight {
public:
    /// The on period of a steady light.
    static constexpr std::uint32_t FOREVER = 0xFFFFFFFF;
    /// Lights go out only once the app time is past this, unless they are forced.
    static constexpr float MessageDelay = 0;

    static constexpr LightPattern Steady(std::uint32_t color) { return {.onColor = color, .onPeriodMs = FOREVER}; }
    static constexpr LightPattern Flashing(std::uint32_t color, std::uint32_t onDurationMs, std::uint32_t offDurationMs,
                                           std::uint32_t transitionMs) {
        return {color, 0, onDurationMs, offDurationMs, transitionMs, transitionMs};
    }

    const LightPattern& Pattern() const { return _wanted; }
    void SetPattern(const LightPattern& pattern) { _wanted = pattern; }

    std::uint32_t OnColor() const final { return _wanted.onColor; }
    void SetOnColor(std::uint32_t color) final { _wanted.onColor = color; }
    std::uint32_t OffColor() const final { return _wanted.offColor; }
    void SetOffColor(std::uint32_t color) final { _wanted.offColor = color; }
    std::uint32_t OnPeriodMs() const final { return _wanted.onPeriodMs; }
    void SetOnPeriodMs(std::uint32_t period) final { _wanted.onPeriodMs = period; }
    std::uint32_t OffPeriodMs() const final { return _wanted.offPeriodMs; }
    void SetOffPeriodMs(std::uint32_t period) final { _wanted.offPeriodMs = period; }
    std::uint32_t TransitionOnPeriodMs() const final { return _wanted.transitionOnPeriodMs; }
    void SetTransitionOnPeriodMs(std::uint32_t period) final { _wanted.transitionOnPeriodMs = period; }
    std::uint32_t TransitionOffPeriodMs() const final { return _wanted.transitionOffPeriodMs; }
    void SetTransitionOffPeriodMs(std::uint32_t period) final { _wanted.transitionOffPeriodMs = period; }

    /// The pattern's phase in milliseconds. A new offset alone does not count as a change.
    int Offset() const { return _offset; }
    void SetOffset(int offset) { _offset = offset; }

    void SetLastInfo() final { _lastSent = _wanted; }
    bool Changed() const final { return _wanted != _lastSent; }
    void ClearData() override {
        _wanted = _lastSent = {.onPeriodMs = 1000};
        _offset = 0;
    }

    /// Writes the colours and periods into one slot of a message that has an array of each.
    template <class Message>
    void CopyTo(Message& message, std::size_t index) const {
        message.onColor()[index] = _wanted.onColor;
        message.offColor()[index] = _wanted.offColor;
        message.onPeriod_ms()[index] = _wanted.onPeriodMs;
        message.offPeriod_ms()[index] = _wanted.offPeriodMs;
        message.transitionOnPeriod_ms()[index] = _wanted.transitionOnPeriodMs;
        message.transitionOffPeriod_ms()[index] = _wanted.transitionOffPeriodMs;
    }

private:
    LightPattern _wanted;
    LightPattern _lastSent;
    int _offset = 0;
};

} // namespace Quor::Tumbo
