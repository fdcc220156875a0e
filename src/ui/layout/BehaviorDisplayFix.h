#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Lets a template name the item that shows the robot's behaviour. It does nothing to that item.
class BehaviorDisplayFix : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rectElement MEMBER _rectElement)

private:
    QQuickItem* _rectElement = nullptr;
};

} // namespace Quor::Tumbo
