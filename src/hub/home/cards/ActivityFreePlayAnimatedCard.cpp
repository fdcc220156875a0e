/*
 * Moves the robot in a straight line from frame to frame, by a heading and an eased speed. Once it
 * is out of bounds, Update picks another route and SetDirection puts it at that route's start.
 * Losing the focus does not halt it at once: it drives on until it is in a central zone, where the
 * speed eases to zero.
 */
#include "hub/home/cards/ActivityFreePlayAnimatedCard.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Coordinates.h"

#include <QQuickItem>

#include <cmath>

namespace Quor::Tumbo {

namespace {

struct Heading {
    float degrees;
    QPointF start;
};

// A start point must lie inside the 650 by 450 bounds tested in Update, or the next frame would
// pick another route. The line from it must also cross the central zone, or an inactive card would
// not stop on that route.
Heading HeadingOf(ActivityFreePlayAnimatedCard::TumboState state, QPointF home) {
    using enum ActivityFreePlayAnimatedCard::TumboState;
    switch (state) {
    case Right:
        return {20, {314, -440}};
    case Left:
        return {230, {-300, 440}};
    case BetweenCubes:
        return {320, {-600, -440}};
    case RightFlip:
        return {200, {0, 440}};
    case LeftFlip:
        return {45, {500, -440}};
    case BetweenCubesFlip:
        return {130, {325, 440}};
    }
    return {0, home};
}

bool Inside(QPointF point, float halfWidth, float halfHeight) {
    return point.x() >= -halfWidth && point.x() < halfWidth && point.y() >= -halfHeight && point.y() < halfHeight;
}

} // namespace

void ActivityFreePlayAnimatedCard::Start() {
    AnimatedCardBase::Start();
    _stopped = true;
    _home = LocalPosition(_tumbo);
    SetDirection(TumboState::Right, false);
}

void ActivityFreePlayAnimatedCard::Update() {
    AnimatedCardBase::Update();
    QPointF position = LocalPosition(_tumbo);
    if (GetState() == State::Inactive && !_stopped && Inside(position, 300, 50)) {
        _stopped = true;
        _rateTween.Kill();
        _rateTween = TweenValue(this, _moveRate, 0, 0.5f, Ease::OutQuad);
    }
    if (Inside(position, 650, 450)) {
        SetLocalPosition(_tumbo, position + _heading * (_moveRate * Time::Delta()));
    } else {
        // Six is the number of TumboState values; the current one is left out so that the route
        // changes.
        const int next = RandomIndexExcept(6, {int(_direction)});
        SetDirection(TumboState(next), true);
    }
}

void ActivityFreePlayAnimatedCard::StartActiveState() {
    _stopped = false;
    ToggleLight(_light1, "left_block_time");
    ToggleLight(_light2, "right_block_time");
    _rateTween.Kill();
    _rateTween = TweenValue(this, _moveRate, 600, 0.5f, Ease::InQuad);
}

void ActivityFreePlayAnimatedCard::StartInactiveState() {
    _light1->setVisible(false);
    _light2->setVisible(false);
    Timer().Stop("left_block_time");
    Timer().Stop("right_block_time");
}

void ActivityFreePlayAnimatedCard::SetDirection(TumboState direction, bool resetPosition) {
    _direction = direction;
    const Heading heading = HeadingOf(direction, _home);
    SetLocalRotation(_tumbo, heading.degrees);
    // The added 90 makes rotation 0 point along positive y. Right, at 20 degrees, becomes 110, a
    // heading of about (-0.34, 0.94).
    const float radians = (heading.degrees + 90) * std::numbers::pi_v<float> / 180;
    _heading = {std::cos(radians), std::sin(radians)};
    if (resetPosition)
        SetLocalPosition(_tumbo, heading.start);
}

void ActivityFreePlayAnimatedCard::ToggleLight(QQuickItem* light, const QString& timerId) {
    light->setVisible(!light->isVisible());
    // The lambda holds its own copy of the id, because the reference may be gone when the timer
    // fires.
    Timer().Start(Random::Range(0.5f, 5.f), {this, [this, light, timerId] { ToggleLight(light, timerId); }}, timerId);
}

} // namespace Quor::Tumbo
