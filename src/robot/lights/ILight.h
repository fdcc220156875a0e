#pragma once

#include <cstdint>

namespace Quor::Tumbo {

/// One light that the app sets. Colours are packed as RRGGBBAA.
class ILight {
public:
    virtual ~ILight() = default;

    virtual std::uint32_t OnColor() const = 0;
    virtual void SetOnColor(std::uint32_t color) = 0;
    virtual std::uint32_t OffColor() const = 0;
    virtual void SetOffColor(std::uint32_t color) = 0;
    virtual std::uint32_t OnPeriodMs() const = 0;
    virtual void SetOnPeriodMs(std::uint32_t period) = 0;
    virtual std::uint32_t OffPeriodMs() const = 0;
    virtual void SetOffPeriodMs(std::uint32_t period) = 0;
    virtual std::uint32_t TransitionOnPeriodMs() const = 0;
    virtual void SetTransitionOnPeriodMs(std::uint32_t period) = 0;
    virtual std::uint32_t TransitionOffPeriodMs() const = 0;
    virtual void SetTransitionOffPeriodMs(std::uint32_t period) = 0;

    /// Records the light as sent.
    virtual void SetLastInfo() = 0;
    /// Whether a colour or a period differs from what was last sent.
    virtual bool Changed() const = 0;
    /// Dark, with nothing to send.
    virtual void ClearData() = 0;
};

} // namespace Quor::Tumbo
