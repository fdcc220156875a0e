#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// An overlay line with what the robot is doing: its behaviour, or in animation mode its animation.
class RobotStateTextField : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* robotStateLabel MEMBER _robotStateLabel REQUIRED)

public:
    /// The mode lasts for the run, for every overlay.
    static void UseAnimString(bool enable);
    static bool IsAnimString();

private:
    void Update() override;

    QQuickItem* _robotStateLabel = nullptr;
};

} // namespace Quor::Tumbo
