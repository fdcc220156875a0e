/*
 * Builds a curve from keyframes or a template's list of maps and evaluates it by cubic
 * interpolation. The constructors sort the keys by time, and the binary search in Evaluate depends
 * on that order.
 */
#include "platform/math/Curve.h"

#include <QVariantMap>
#include <algorithm>

namespace Quor::Tumbo {
namespace {

std::vector<Keyframe> ReadKeys(const QVariantList& authored) {
    std::vector<Keyframe> keys;
    for (const QVariant& entry : authored) {
        // A field missing from the map reads as 0.
        const QVariantMap key = entry.toMap();
        keys.push_back(
            {key["time"].toFloat(), key["value"].toFloat(), key["inTangent"].toFloat(), key["outTangent"].toFloat()});
    }
    return keys;
}

// The two times must differ, which Evaluate ensures. From {0, 0, outTangent 2} to {1, 1, inTangent
// 0}, time 0.5 gives 0.5 + 0.25 = 0.75.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

} // namespace

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Keys with equal times keep their given order, and at that time the curve jumps to the last
    // of them.
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

Curve::Curve(const QVariantList& keys) : Curve(ReadKeys(keys)) {}

Curve::operator QVariantList() const {
    QVariantList keys;
    for (const Keyframe& key : _keys) {
        keys.append(QVariantMap{
            {"time", key.time}, {"value", key.value}, {"inTangent", key.inTangent}, {"outTangent", key.outTangent}});
    }
    return keys;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin())
        return _keys.front().value;
    if (next == _keys.end())
        return _keys.back().value;
    return Hermite(*std::prev(next), *next, time);
}

} // namespace Quor::Tumbo
