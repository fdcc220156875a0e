/*
 * Turns an eased rate into a sine swing of the hands, while a timer that renews itself shows and
 * hides the reticle and two lights fade with the card's state.
 */
#include "hub/home/cards/ActivityExploreModeAnimatedCard.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Coordinates.h"

#include <QQuickItem>

#include <cmath>

namespace Quor::Tumbo {

void ActivityExploreModeAnimatedCard::Update() {
    AnimatedCardBase::Update();
    // The phase stands still outside the active state, so the hands hold their last angle. At rate
    // 3 a full swing takes about 2.1 seconds.
    if (GetState() == State::Active)
        _phase = std::fmod(_phase + _rate * Time::Delta(), kTwoPi);
    SetLocalRotation(_hands, std::sin(_phase) * 10);
}

void ActivityExploreModeAnimatedCard::StartActiveState() {
    Tween::Fade(_backpackLight, 1, 0.5f);
    Tween::Fade(_cubeLight, 1, 0.5f);
    ToggleReticle();
    TweenRate(3);
}

void ActivityExploreModeAnimatedCard::StartInactiveState() {
    Tween::Fade(_backpackLight, 0, 0.5f);
    Tween::Fade(_cubeLight, 0, 0.5f);
    _reticle->setVisible(false);
    TweenRate(0);
    Timer().Stop("reticle_id");
}

void ActivityExploreModeAnimatedCard::ToggleReticle() {
    const bool shown = !_reticle->isVisible();
    _reticle->setVisible(shown);
    Timer().Start(shown ? Random::Range(2.f, 3.f) : Random::Range(0.8f, 1.2f),
                  {this, &ActivityExploreModeAnimatedCard::ToggleReticle}, "reticle_id");
}

void ActivityExploreModeAnimatedCard::TweenRate(float rate) {
    // Ends the earlier tween, so that two of them do not write _rate at once.
    _rateTween.Kill();
    _rateTween = TweenValue(this, _rate, rate, 0.5f, Ease::InOutQuad);
}

} // namespace Quor::Tumbo
