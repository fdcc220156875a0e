/*
 * Drives a QML animation through Qt's meta-object system, by property and method name, and turns
 * its milliseconds into the seconds that a state reports. Without an animation, a state has only
 * its written duration and the playback calls do nothing.
 */
#include "platform/animation/AnimatorState.h"

#include <QQmlListReference>

namespace Quor::Tumbo {
namespace {

// Qt keeps its animation classes private, so they are reached through their QML properties. Groups do not tell their
// length.
int Milliseconds(QObject* animation) {
    int round = animation->property("duration").toInt();
    const QQmlListReference members(animation, "animations");
    const bool isSequence = animation->inherits("QQuickSequentialAnimation");
    for (qsizetype i = 0; members.isValid() && i < members.count(); ++i) {
        const int member = Milliseconds(members.at(i));
        // Members of 200 and 300 ms give 500 in a sequence and 300 side by side; with `loops: 2`
        // that makes 1000 or 600.
        round = isSequence ? round + member : std::max(round, member);
    }
    // Endless loops are a negative number, which counts as one round here.
    return round * std::max(animation->property("loops").toInt(), 1);
}

} // namespace

float AnimatorState::Length() const {
    return _duration > 0 || !_animation ? _duration : static_cast<float>(Milliseconds(_animation)) / 1000;
}

void AnimatorState::StartAnimation() {
    if (_animation)
        QMetaObject::invokeMethod(_animation, "restart");
}

void AnimatorState::PauseAnimation(bool pause) {
    if (_animation)
        QMetaObject::invokeMethod(_animation, pause ? "pause" : "resume");
}

void AnimatorState::StopAnimation(bool skipToEnd) {
    if (!_animation)
        return;
    if (skipToEnd)
        QMetaObject::invokeMethod(_animation, "complete");
    QMetaObject::invokeMethod(_animation, "stop");
}

} // namespace Quor::Tumbo
