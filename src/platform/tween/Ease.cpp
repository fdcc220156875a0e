/*
 * Evaluates an ease through Qt's curve of the same name, from a table built on the first call.
 */
#include "platform/tween/Ease.h"

#include <QEasingCurve>
#include <QMetaEnum>

namespace Quor::Tumbo::Ease {
namespace {

// Qt's curves bear the same names.
std::vector<QEasingCurve> MakeCurves() {
    const auto ours = QMetaEnum::fromType<Type>();
    const auto qt = QMetaEnum::fromType<QEasingCurve::Type>();
    std::vector<QEasingCurve> curves{QEasingCurve::OutQuad};
    // Key index and enum value agree, as the enum counts up from 0 without gaps; slot 0, Unset, is
    // filled above.
    for (int ease = Linear; ease < ours.keyCount(); ++ease)
        curves.emplace_back(QEasingCurve::Type(qt.keyToValue(ours.key(ease))));
    return curves;
}

} // namespace

float Evaluate(Type ease, float progress) {
    static const std::vector<QEasingCurve> curves = MakeCurves();
    // A value outside the enum, even a negative one, falls back to the curve of Unset.
    return float(curves[std::size_t(ease) < curves.size() ? ease : Unset].valueForProgress(progress));
}

} // namespace Quor::Tumbo::Ease
