#pragma once

// Children that show or hide their parent by the mode that the app is in.

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// For what only a debug mode would show: hides its parent when it starts.
class ActivateWithDebugMode : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override { parentItem()->setVisible(false); }
};

/// From its start on, its parent is visible exactly while education mode is on. Author the parent visible, or this
/// never starts.
class ActivateWithEduMode : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;

private:
    void ShowParent(bool isEduMode) { parentItem()->setVisible(isEduMode); }
};

} // namespace Quor::Tumbo
