#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

#include <optional>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

class QQmlComponent;

namespace Quor::Tumbo {

class DroneModeActionData;
class TumboButton;

/// One of drone mode's context buttons: a labelled button that runs an action of the drive state, and says whether it
/// needs a cube or a face in focus. Only one row of them shows at a time, so each makes its button when it is first
/// shown and keeps what it is told until then.
class DroneModeActionButton : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* actionButtonPrefab MEMBER _actionButtonPrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* actionButton READ Button NOTIFY actionButtonChanged)

public:
    void Initialize(const QString& lumButtonName, const QString& lumViewName, const DroneModeActionData& data,
                    Callback<void()> action, bool needsCubeSeen, bool needsFaceSeen);

    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    bool NeedsCubeSeen() const { return _needsCubeSeen; }
    bool NeedsFaceSeen() const { return _needsFaceSeen; }
    /// Null until the button is first shown.
    TumboButton* Button() const { return _actionButton; }

signals:
    void actionButtonChanged();

protected:
    void OnEnable() override;

private:
    struct Names {
        QString lumButtonName;
        QString lumViewName;
        QString labelKey;
    };

    void SetUp();
    void HandleClicked() { _actionCallback(); }

    QQmlComponent* _actionButtonPrefab = nullptr;
    TumboButton* _actionButton = nullptr;
    std::optional<Names> _names;
    Callback<void()> _actionCallback;
    bool _isInteractable = true;
    bool _needsCubeSeen = false;
    bool _needsFaceSeen = false;
};

} // namespace Quor::Tumbo
