#pragma once

#include "robot/model/RobotTypes.h"
#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class BehaviorTransition;
}

/// Makes the robot ask for a random game.
class GameRequestPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* requestRandomGameButton MEMBER _requestRandomGameButton REQUIRED)

public:
    /// Interactable with a robot that is not asking for a game already, and only when `enable`.
    void UpdateRequestRandomGameButtonState(bool enable);

protected:
    void Start() override;

private:
    void HandleRequestRandomGame();
    void HandleBehaviorTransition(const ExternalInterface::BehaviorTransition& message);

    QQuickItem* _requestRandomGameButton = nullptr;
    RobotPtr _robot;
};

} // namespace Quor::Tumbo
