#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// A small overlay with two quick spark buttons, which stays on the debug canvas after the menu has closed.
class InventoryTray : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* quickAddTreatButton MEMBER _quickAddTreatButton REQUIRED)
    Q_PROPERTY(QQuickItem* quickRemoveTreatButton MEMBER _quickRemoveTreatButton REQUIRED)

protected:
    void Start() override;

private:
    QQuickItem* _quickAddTreatButton = nullptr;
    QQuickItem* _quickRemoveTreatButton = nullptr;
};

} // namespace Quor::Tumbo
