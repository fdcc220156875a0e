/*
 * Declares a cartoon that overrides the base card's start, its update and both of its state hooks,
 * and moves items handed to it from QML. The eyes, the hand and both rows of lights are required
 * properties, while the counters, indices and angles are plain members that QML cannot bind to.
 * C++ code can read the slap count through Slaps().
 */
#pragma once

#include "hub/home/cards/AnimatedCardBase.h"

namespace Quor::Tumbo {

/// The games card: the robot and a hand wait over two rows of three lights, and the hand slaps when they match.
class ActivityGamesAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* eyesPlaying MEMBER _eyesPlaying REQUIRED)
    Q_PROPERTY(QQuickItem* eyesLosing MEMBER _eyesLosing REQUIRED)
    Q_PROPERTY(QQuickItem* hand MEMBER _hand REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> lightsBack MEMBER _lightsBack REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> lightsFront MEMBER _lightsFront REQUIRED)

public:
    enum class HandState { Idle, Win };

    using AnimatedCardBase::AnimatedCardBase;

    int Slaps() const { return _slaps; }

protected:
    void Start() override;
    void Update() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void SwitchLights();
    void Light(const QList<QQuickItem*>& row, int index);
    void Slap();
    void SetEyes(bool playing);

    QQuickItem* _eyesPlaying = nullptr;
    QQuickItem* _eyesLosing = nullptr;
    QQuickItem* _hand = nullptr;
    QList<QQuickItem*> _lightsBack, _lightsFront;
    HandState _handState = HandState::Idle;
    // The rows begin on different indices, so they do not match at the outset.
    int _backIndex = 1, _frontIndex = 2;
    int _switchesUntilSlap = 0;
    int _slaps = 0;
    float _phase = 0;
    float _handAngle = 0;
};

} // namespace Quor::Tumbo
