#pragma once

#include "platform/core/Lum.h"
#include "platform/math/Math.h"
#include "platform/text/Format.h"

/// The arithmetic that the needs meter and the progress bar share.
namespace Quor::Tumbo::MeterMath {

constexpr float EaseOutQuad(float currentTimeSeconds, float startValue, float changeInValue, float duration) {
    const float progress = currentTimeSeconds / duration;
    return startValue - changeInValue * progress * (progress - 2);
}

/// Brings a target into 0..1, with a warning from `source` if it was outside.
inline float ClampTarget(float target, const char* source) {
    if (target >= 0 && target <= 1)
        return target;
    Lum::Warn(source,
              Format("Tried to set progress to value={0} which is not in the range of 0 to 1! Clamping.", target));
    return target > 1 ? 1 : 0;
}

} // namespace Quor::Tumbo::MeterMath
