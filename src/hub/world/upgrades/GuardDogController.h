#pragma once

#include "platform/scene/SceneObject.h"

#include <QPointer>
#include <QUrl>

namespace Quor::Tumbo {

class GuardDogModal;

/// Shows the guard-dog pop-up while the robot guards its cubes, as long as free play lets it.
class GuardDogController : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl guardDogModalPrefab MEMBER _guardDogModalPrefab REQUIRED)

public:
    /// The hub sets it with free play.
    bool EnableGuardDogModal = false;

protected:
    void Start() override;
    void OnDestroy() override;
    /// Leaves an open pop-up for the user to close.
    void OnApplicationPause(bool isPaused) override;

private:
    void HandleGuardDogStart();
    void HandleModalCreated(GuardDogModal* modal);
    void HandleGuardDogEnd();
    void CloseGuardDogModal();

    QUrl _guardDogModalPrefab;
    QPointer<GuardDogModal> _guardDogModalPrefabInstance;
    bool _isListeningForEnd = false;
};

} // namespace Quor::Tumbo
