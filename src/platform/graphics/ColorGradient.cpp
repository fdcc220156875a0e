/*
 * Keeps stops sorted by position and blends between the two around the one asked for. Lists from
 * templates pass through ReadStops into the same sorting constructor.
 */
#include "platform/graphics/ColorGradient.h"

#include "platform/math/Math.h"

#include <QVariantMap>

namespace Quor::Tumbo {
namespace {

std::vector<ColorGradient::Stop> ReadStops(const QVariantList& authored) {
    std::vector<ColorGradient::Stop> stops;
    for (const QVariant& entry : authored) {
        const QVariantMap stop = entry.toMap();
        stops.push_back({stop["position"].toFloat(), stop["color"].value<QColor>()});
    }
    return stops;
}

} // namespace

ColorGradient::ColorGradient(std::vector<Stop> stops) : _stops(std::move(stops)) {
    // Stable, so stops that share a position keep their given order and form a hard edge.
    std::ranges::stable_sort(_stops, {}, &Stop::position);
}

ColorGradient::ColorGradient(const QVariantList& stops) : ColorGradient(ReadStops(stops)) {}

ColorGradient::operator QVariantList() const {
    QVariantList stops;
    for (const Stop& stop : _stops)
        stops.append(QVariantMap{{"position", stop.position}, {"color", stop.color.ToQColor()}});
    return stops;
}

Color ColorGradient::Evaluate(float position) const {
    if (_stops.empty())
        return Color::White();
    // Finds the first stop beyond the position. With stops at 0, 0.5, 0.5 and 1, asking for 0.5
    // starts from the second of the pair, so the two blended stops never share a position.
    const auto next = std::ranges::upper_bound(_stops, position, {}, &Stop::position);
    if (next == _stops.begin())
        return _stops.front().color;
    if (next == _stops.end())
        return _stops.back().color;
    const Stop& previous = *std::prev(next);
    return Math::Lerp(previous.color, next->color, Math::InverseLerp(previous.position, next->position, position));
}

} // namespace Quor::Tumbo
