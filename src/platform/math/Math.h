#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

/// Single-precision scalar helpers. Thresholds and packed colours depend on the arithmetic staying in `float`.
namespace Quor::Tumbo::Math {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
/// The float nearest to 180/pi; `kRadToDeg`, worked out from the rounded pi, is one step below it. The degrees that the
/// head slider and the block page are given are reckoned with this one.
inline constexpr float kRadToDegNearest = 57.29578f;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours; `t` is clamped to 0..1.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr float Lerp(float from, float to, float t) {
    return Lerp<float>(from, to, t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// Rounds halves to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// Drops the fraction. Unlike a cast it is defined for every value: it saturates, and not-a-number gives 0.
inline int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}

/// Equal but for the error that float arithmetic gathers.
inline bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

} // namespace Quor::Tumbo::Math
