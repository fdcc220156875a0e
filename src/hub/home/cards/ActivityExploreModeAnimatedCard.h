/*
 * Declares a card that carries the phase and rate of its hand swing from frame to frame, while its
 * state hooks set the rate to ease towards.
 */
#pragma once

#include "hub/home/cards/AnimatedCardBase.h"
#include "platform/tween/Tween.h"

namespace Quor::Tumbo {

/// The explore card: the robot waves its hands and looks around with a blinking reticle.
class ActivityExploreModeAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cubeLight MEMBER _cubeLight REQUIRED)
    Q_PROPERTY(QQuickItem* backpackLight MEMBER _backpackLight REQUIRED)
    Q_PROPERTY(QQuickItem* tumbo MEMBER _tumbo REQUIRED)
    Q_PROPERTY(QQuickItem* hands MEMBER _hands REQUIRED)
    Q_PROPERTY(QQuickItem* reticle MEMBER _reticle REQUIRED)

public:
    using AnimatedCardBase::AnimatedCardBase;

protected:
    void Update() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void ToggleReticle();
    void TweenRate(float rate);

    QQuickItem* _cubeLight = nullptr;
    QQuickItem* _backpackLight = nullptr;
    QQuickItem* _tumbo = nullptr;
    QQuickItem* _hands = nullptr;
    QQuickItem* _reticle = nullptr;
    // In radians, wrapped at a full turn by Update.
    float _phase = 0;
    // Radians per second added to _phase, eased towards 3 on activation and 0 on deactivation.
    float _rate = 0;
    // Kept so that TweenRate can kill a tween that is still running.
    Tween _rateTween;
};

} // namespace Quor::Tumbo
