#pragma once

// What a template authors to have its parts fly or fade in and out, one after another:
//
//     moveTweenSettings: MoveTweenSettings {
//         staggerType: StaggerType.CustomUniform
//         uniformStagger_sec: 0.1
//         MoveTweenTarget { target: titleBar; originOffset: Qt.point(0, 200) }
//         MoveTweenTarget { target: card; originOffset: Qt.point(0, -900); openSetting { useCustom: true; … } }
//     }
//
// `UIDefaultTransitionSettings` turns them into tweens.

#include "platform/tween/Ease.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

#include <optional>

namespace Quor::Tumbo {

/// When the targets start: at the app's usual interval, at the list's own, or each at its `startTime_sec`.
namespace StaggerType {
Q_NAMESPACE
QML_ELEMENT

enum Type { DefaultUniform, CustomUniform, Custom };
Q_ENUM_NS(Type)
} // namespace StaggerType

/// The timing of one target in one direction.
struct TweenSetting {
    Q_GADGET
    Q_PROPERTY(float startTime_sec MEMBER startTime_sec)
    Q_PROPERTY(bool useCustom MEMBER useCustom)
    Q_PROPERTY(float duration_sec MEMBER duration_sec)
    Q_PROPERTY(Quor::Tumbo::Ease::Type easing MEMBER easing)

public:
    float startTime_sec = 0;
    bool useCustom = false;
    float duration_sec = 0;
    Ease::Type easing = Ease::Unset;

    /// Each is zero, which stands for the default, unless `useCustom` is set.
    float CustomDuration() const { return useCustom ? duration_sec : 0; }
    Ease::Type CustomEasing() const { return useCustom ? easing : Ease::Unset; }

    bool operator==(const TweenSetting&) const = default;
};

class TweenTarget : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* target MEMBER target)
    Q_PROPERTY(Quor::Tumbo::TweenSetting openSetting MEMBER openSetting)
    Q_PROPERTY(Quor::Tumbo::TweenSetting closeSetting MEMBER closeSetting)

public:
    QPointer<QQuickItem> target;
    TweenSetting openSetting;
    TweenSetting closeSetting;
};

class FadeTweenTarget : public TweenTarget {
    Q_OBJECT
    QML_ELEMENT
};

class MoveTweenTarget : public TweenTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF originOffset MEMBER originOffset)

public:
    /// From its resting place to where it comes from and goes to, y up.
    QPointF originOffset;
};

/// For a part that is shown and hidden many times: it remembers its resting place, so an interrupted move does no harm.
class RepeatableMoveTweenTarget : public MoveTweenTarget {
    Q_OBJECT
    QML_ELEMENT

public:
    std::optional<QPointF> storedInitialPosition;
};

class TweenSettings : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quor::Tumbo::StaggerType::Type staggerType MEMBER staggerType)
    Q_PROPERTY(float uniformStagger_sec MEMBER uniformStagger_sec)

public:
    StaggerType::Type staggerType = StaggerType::DefaultUniform;
    float uniformStagger_sec = 0;
};

class FadeTweenSettings : public TweenSettings {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::FadeTweenTarget> targets READ TargetList)
    Q_CLASSINFO("DefaultProperty", "targets")

public:
    QList<FadeTweenTarget*> targets;

private:
    QQmlListProperty<FadeTweenTarget> TargetList() { return {this, &targets}; }
};

class MoveTweenSettings : public TweenSettings {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::MoveTweenTarget> targets READ TargetList)
    Q_CLASSINFO("DefaultProperty", "targets")

public:
    QList<MoveTweenTarget*> targets;

private:
    QQmlListProperty<MoveTweenTarget> TargetList() { return {this, &targets}; }
};

class RepeatableMoveTweenSettings : public TweenSettings {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::RepeatableMoveTweenTarget> targets READ TargetList)
    Q_CLASSINFO("DefaultProperty", "targets")

public:
    QList<RepeatableMoveTweenTarget*> targets;

private:
    QQmlListProperty<RepeatableMoveTweenTarget> TargetList() { return {this, &targets}; }
};

} // namespace Quor::Tumbo
