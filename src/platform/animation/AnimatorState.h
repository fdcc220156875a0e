#pragma once

#include <QObject>
#include <QQmlListProperty>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace Quor::Tumbo {

/// How far a state of an `Animator` has played.
struct AnimatorStateInfo {
    QString name;
    /// Seconds of one full play.
    float length = 0;
    /// 1 is one full play; it counts on for as long as the state lasts.
    float normalizedTime = 0;

    bool IsName(const QString& stateName) const { return name == stateName; }
};

/// Code that a template attaches to a state by writing it inside that state.
class StateBehavior : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void OnStateEnter(const AnimatorStateInfo& info) = 0;
    virtual void OnStateMove(const AnimatorStateInfo& info) = 0;
    virtual void OnStateExit(const AnimatorStateInfo& info) = 0;
};

/// Raises the animator's `OnAnimationEvent` with `name` once its state has played for `time` seconds.
class AnimatorEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name REQUIRED)
    Q_PROPERTY(float time MEMBER time)

public:
    QString name;
    float time = 0;
};

/// A way into the state `to`: out of the state that it is written in, or out of any state when it is written in the
/// animator itself. It is taken when each parameter in `when` has the value given there, and uses up the triggers among
/// them. With `atEnd`, or without conditions, it also waits for the end of the first play.
class AnimatorTransition : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString to MEMBER to REQUIRED)
    Q_PROPERTY(QVariantMap when MEMBER when)
    Q_PROPERTY(bool atEnd MEMBER atEnd)

public:
    QString to;
    QVariantMap when;
    bool atEnd = false;
};

/// One state of an `Animator`. It plays its `animation`, any QML animation, from the start each time it is entered, and
/// holds the behaviours, events and transitions written inside it.
class AnimatorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name REQUIRED)
    Q_PROPERTY(QObject* animation MEMBER _animation)
    /// Seconds of one play. Left out, it is the length of the animation; of one round, if that loops for ever.
    Q_PROPERTY(float duration MEMBER _duration)
    Q_PROPERTY(QQmlListProperty<QObject> parts READ PartList)
    Q_CLASSINFO("DefaultProperty", "parts")

public:
    const QString& Name() const { return _name; }
    float Length() const;

    template <class Part>
    std::vector<Part*> Parts() const {
        std::vector<Part*> found;
        for (QObject* part : _parts) {
            if (auto* match = qobject_cast<Part*>(part))
                found.push_back(match);
        }
        return found;
    }

    void StartAnimation();
    /// Leaves everything as it is, or as the animation would have ended.
    void StopAnimation(bool skipToEnd);
    void PauseAnimation(bool pause);

private:
    QQmlListProperty<QObject> PartList() { return {this, &_parts}; }

    QString _name;
    QObject* _animation = nullptr;
    float _duration = 0;
    QList<QObject*> _parts;
};

/// A set of states that an `Animator` can take in place of its own, as a screen of another shape needs other motion.
class AnimatorController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> parts READ PartList)
    Q_CLASSINFO("DefaultProperty", "parts")

private:
    QQmlListProperty<QObject> PartList() { return {this, &_parts}; }

    QList<QObject*> _parts;
};

} // namespace Quor::Tumbo
