#pragma once

#include "hub/home/cards/AnimatedCardBase.h"
#include "platform/tween/Tween.h"

#include <QPointF>

namespace Quor::Tumbo {

/// The free-play card: the robot drives across the card between two blinking cubes, and stops in the middle once the
/// card has lost the focus.
class ActivityFreePlayAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* light1 MEMBER _light1 REQUIRED)
    Q_PROPERTY(QQuickItem* light2 MEMBER _light2 REQUIRED)
    Q_PROPERTY(QQuickItem* tumbo MEMBER _tumbo REQUIRED)

public:
    enum class TumboState { Right, Left, BetweenCubes, RightFlip, LeftFlip, BetweenCubesFlip };
    Q_ENUM(TumboState)

    using AnimatedCardBase::AnimatedCardBase;

    TumboState Direction() const { return _direction; }

protected:
    void Start() override;
    void Update() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void SetDirection(TumboState direction, bool resetPosition);
    void ToggleLight(QQuickItem* light, const QString& timerId);

    QQuickItem* _light1 = nullptr;
    QQuickItem* _light2 = nullptr;
    QQuickItem* _tumbo = nullptr;
    TumboState _direction = TumboState::Right;
    QPointF _home;
    QPointF _heading;
    float _moveRate = 0;
    bool _stopped = false;
    Tween _rateTween;
};

} // namespace Quor::Tumbo
