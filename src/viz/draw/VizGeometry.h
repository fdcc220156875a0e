#pragma once

#include "platform/graphics/Color.h"

#include <QVector3D>

#include <cmath>

namespace Quor::Tumbo::Viz {

inline constexpr Color kClear = Color::Clear();

/// The vector divided by its length, or zero when it is too short to have a direction.
inline QVector3D Unit(QVector3D vector) {
    const float length = vector.length();
    return length > 1e-5f ? vector / length : QVector3D();
}

/// Colours this close are one, as the engine's colours are read from bytes.
inline bool SameColor(Color a, Color b) {
    const Color d = a + b * -1;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11f;
}

inline bool IsFinite(QVector3D vector) {
    return std::isfinite(vector.x()) && std::isfinite(vector.y()) && std::isfinite(vector.z());
}

} // namespace Quor::Tumbo::Viz
