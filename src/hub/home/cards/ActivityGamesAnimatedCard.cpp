/*
 * Switches two rows of lights on a timer and plays a slap when both show the same index. The hand
 * angle has two writers that take turns by _handState: the idle sway in Update, and the tweens of
 * the slap, whose last callback hands the angle back.
 */
#include "hub/home/cards/ActivityGamesAnimatedCard.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Coordinates.h"

#include <QQuickItem>

#include <cmath>

namespace Quor::Tumbo {

void ActivityGamesAnimatedCard::Start() {
    AnimatedCardBase::Start();
    _handState = HandState::Idle;
    Light(_lightsBack, 1);
    Light(_lightsFront, 2);
}

void ActivityGamesAnimatedCard::Update() {
    AnimatedCardBase::Update();
    if (GetState() == State::Active && _handState == HandState::Idle) {
        // The sine takes 30 times the phase, a whole multiple, so wrapping at a full turn causes
        // no jump in the sway.
        _phase = std::fmod(_phase + 0.1f * Time::Delta(), kTwoPi);
        _handAngle = std::sin(30 * _phase);
    }
    SetLocalRotation(_hand, _handAngle);
}

void ActivityGamesAnimatedCard::StartActiveState() {
    _switchesUntilSlap = 0;
    Timer().Start(0.5f, {this, &ActivityGamesAnimatedCard::SwitchLights}, "light_timer_id");
}

void ActivityGamesAnimatedCard::StartInactiveState() {
    SetEyes(true);
    Timer().Stop("light_timer_id");
}

void ActivityGamesAnimatedCard::SwitchLights() {
    // Zero on activation makes the first switch a forced match. A slap sets 3, so the next three
    // switches (2, 1, 0) choose freely and the fourth forces a match, unless a chance match
    // restarts the count.
    if (--_switchesUntilSlap < 0) {
        const int index = Random::Range(0, 3);
        Light(_lightsBack, index);
        Light(_lightsFront, index);
    } else {
        Light(_lightsBack, RandomIndexExcept(3, {_backIndex}));
        Light(_lightsFront, RandomIndexExcept(3, {_frontIndex}));
    }
    SetEyes(true);
    if (_backIndex == _frontIndex)
        Slap();
    Timer().Start(2.5f, {this, &ActivityGamesAnimatedCard::SwitchLights}, "light_timer_id");
}

// The row is recognised by its address, so callers must pass the member lists themselves; a copy
// of the back row would be recorded as the front.
void ActivityGamesAnimatedCard::Light(const QList<QQuickItem*>& row, int index) {
    for (int each = 0; each < row.size(); ++each)
        row[each]->setOpacity(each == index ? 1 : 0);
    (&row == &_lightsBack ? _backIndex : _frontIndex) = index;
}

void ActivityGamesAnimatedCard::Slap() {
    _handState = HandState::Win;
    ++_slaps;
    _switchesUntilSlap = 3;
    // Phase 0 gives a sway angle of 0, which is where the slap ends, so the sway resumes smoothly.
    _phase = 0;
    Tween::Sequence(this)
        .Append(TweenValue(this, _handAngle, -20, 0.15f, Ease::InQuad))
        .AppendCallback({this, [this] { SetEyes(false); }})
        .Append(TweenValue(this, _handAngle, 0, 0.27f, Ease::OutQuad))
        .AppendCallback({this, [this] { _handState = HandState::Idle; }});
}

void ActivityGamesAnimatedCard::SetEyes(bool playing) {
    _eyesPlaying->setVisible(playing);
    _eyesLosing->setVisible(!playing);
}

} // namespace Quor::Tumbo
