#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Hides the object that it is a child of as soon as it starts, whatever the build: for what only a developer at an
/// editor should see. Never put it on the debug button.
class DeactivateIfNotDebug : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

} // namespace Quor::Tumbo
