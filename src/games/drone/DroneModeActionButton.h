#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class DroneModeActionData;
class TumboButton;

/// One of drone mode's context buttons: a labelled button that runs an action of the drive state, and says whether it
/// needs a cube or a face in focus.
class DroneModeActionButton : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* actionButton MEMBER _actionButton REQUIRED)

public:
    void Initialize(const QString& lumButtonName, const QString& lumViewName, const DroneModeActionData& data,
                    Callback<void()> action, bool needsCubeSeen, bool needsFaceSeen);

    bool Interactable() const;
    void SetInteractable(bool interactable);
    bool NeedsCubeSeen() const { return _needsCubeSeen; }
    bool NeedsFaceSeen() const { return _needsFaceSeen; }
    TumboButton* Button() const { return _actionButton; }

private:
    void HandleClicked() { _actionCallback(); }

    TumboButton* _actionButton = nullptr;
    Callback<void()> _actionCallback;
    bool _needsCubeSeen = false;
    bool _needsFaceSeen = false;
};

} // namespace Quor::Tumbo
