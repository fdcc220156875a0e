#pragma once

#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// The cube help's way out for a starving robot whose cubes do not work: one quick snack, which needs no cube.
class CubeHelpSevereHelper : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* feedButton MEMBER _feedButton REQUIRED)

protected:
    void Awake() override;

private:
    void SetQuickSnackAvailable(bool isAvailable);
    void HandleFeedClicked();

    TumboButton* _feedButton = nullptr;
    bool _quickSnackAvailable = false;
};

} // namespace Quor::Tumbo
