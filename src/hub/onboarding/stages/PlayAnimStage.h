#pragma once

#include "hub/onboarding/OnboardingBaseStage.h"
#include "robot/model/RobotTypes.h"

namespace Quor::Tumbo {

/// The robot plays an animation and then greets the player, by name if it knows a face. A robot that has played
/// before has the logo moved out of its way.
class PlayAnimStage : public OnboardingBaseStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString animation MEMBER _animation)
    Q_PROPERTY(QQuickItem* logo MEMBER _logo)
    Q_PROPERTY(QQuickItem* oldRobotLogoPos MEMBER _oldRobotLogoPos)

public:
    void SkipPressed() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleAnimationEnded(bool success);
    void HandleGreetingEnded(bool success);

    SerializableAnimationTrigger _animation;
    QQuickItem* _logo = nullptr;
    QQuickItem* _oldRobotLogoPos = nullptr;
    std::weak_ptr<IRobot> _currentRobot;
};

} // namespace Quor::Tumbo
