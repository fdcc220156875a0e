/*
 * Declares a pane whose QML side supplies four buttons and two sliders, which Start connects to
 * the robot. The handlers take no value: they read the slider themselves when it moves.
 */
#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

/// Drives the robot with four hold buttons, and moves its head and lift with two sliders.
class RemoteControlPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* forwardButton MEMBER _forward REQUIRED)
    Q_PROPERTY(QQuickItem* backwardsButton MEMBER _backwards REQUIRED)
    Q_PROPERTY(QQuickItem* leftButton MEMBER _left REQUIRED)
    Q_PROPERTY(QQuickItem* rightButton MEMBER _right REQUIRED)
    Q_PROPERTY(QQuickItem* headAngle MEMBER _headAngle REQUIRED)
    Q_PROPERTY(QQuickItem* liftHeight MEMBER _liftHeight REQUIRED)
    /// In mm/s.
    Q_PROPERTY(float speed MEMBER _speed)

protected:
    void Start() override;

private:
    // The factors scale the speed for each wheel, with the sign giving the direction; releasing
    // the button stops both wheels.
    void HoldToDrive(QQuickItem* button, float leftFactor, float rightFactor);
    void HandleHeadAngle();
    void HandleLiftHeight();

    QQuickItem* _forward = nullptr;
    QQuickItem* _backwards = nullptr;
    QQuickItem* _left = nullptr;
    QQuickItem* _right = nullptr;
    QQuickItem* _headAngle = nullptr;
    QQuickItem* _liftHeight = nullptr;
    // Used unless QML sets another speed.
    float _speed = 100;
};

} // namespace Quor::Tumbo
