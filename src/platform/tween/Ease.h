#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// How a tween's value moves between its ends. `Unset` stands for the default, `OutQuad`.
namespace Quor::Tumbo::Ease {
Q_NAMESPACE
QML_ELEMENT

// clang-format off
enum Type {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
Q_ENUM_NS(Type)

/// The eased share of the way for a share of the time from 0 to 1.
float Evaluate(Type ease, float progress);

} // namespace Quor::Tumbo::Ease
