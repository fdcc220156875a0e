#pragma once

#include <QVariantList>
#include <vector>

namespace Quor::Tumbo {

/// A point that a curve passes through. The tangents are slopes, in value per unit of time.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A smooth function through keyframes, level before the first and after the last.
///
/// A component offers one to its template with `Q_PROPERTY(QVariantList burstCurve MEMBER _burstCurve)` on a `Curve`
/// field, and the template writes `burstCurve: [{time: 0, value: 0, outTangent: 2}, {time: 1, value: 1}]`.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector(keys)) {}
    explicit Curve(std::vector<Keyframe> keys);

    /// The form in which templates write a curve.
    Curve(const QVariantList& keys);
    operator QVariantList() const;

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

    bool operator==(const Curve&) const = default;
    bool operator==(const QVariantList& keys) const { return *this == Curve(keys); }

private:
    std::vector<Keyframe> _keys;
};

} // namespace Quor::Tumbo
