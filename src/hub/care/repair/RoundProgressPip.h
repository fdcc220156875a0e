/*
 * Switches between two items, of which SetComplete leaves one set visible and the other hidden;
 * until its first call both keep the visibility they were created with.
 */
#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// The mark for one round of a tune-up.
class RoundProgressPip : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* roundIncomplete MEMBER _roundIncomplete REQUIRED)
    Q_PROPERTY(QQuickItem* roundComplete MEMBER _roundComplete REQUIRED)

public:
    void SetComplete(bool complete) {
        _roundComplete->setVisible(complete);
        _roundIncomplete->setVisible(!complete);
    }

private:
    QQuickItem* _roundIncomplete = nullptr;
    QQuickItem* _roundComplete = nullptr;
};

} // namespace Quor::Tumbo
