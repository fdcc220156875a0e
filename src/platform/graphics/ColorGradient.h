#pragma once

#include "platform/graphics/Color.h"

#include <QVariantList>
#include <vector>

namespace Quor::Tumbo {

/// Colours at positions, blended in straight lines between them and level beyond the ends.
///
/// A component offers one to its template with `Q_PROPERTY(QVariantList ramp MEMBER _ramp)` on a `ColorGradient` field,
/// and the template writes `ramp: [{position: 0, color: "black"}, {position: 1, color: Theme.accent}]`.
class ColorGradient {
public:
    struct Stop {
        float position = 0;
        Color color;

        bool operator==(const Stop&) const = default;
    };

    ColorGradient() = default;
    ColorGradient(std::initializer_list<Stop> stops) : ColorGradient(std::vector(stops)) {}
    explicit ColorGradient(std::vector<Stop> stops);

    /// The form in which templates write a gradient.
    ColorGradient(const QVariantList& stops);
    operator QVariantList() const;

    /// A gradient without stops is white.
    Color Evaluate(float position) const;

    bool operator==(const ColorGradient&) const = default;
    bool operator==(const QVariantList& stops) const { return *this == ColorGradient(stops); }

private:
    std::vector<Stop> _stops;
};

} // namespace Quor::Tumbo
