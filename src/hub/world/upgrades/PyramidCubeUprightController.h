#pragma once

#include "platform/scene/SceneObject.h"

#include <QPointer>
#include <QUrl>

namespace Quor::Tumbo {

class PyramidCubeUprightModal;

namespace ExternalInterface {
class PyramidPreReqState;
}

/// Asks the user to stand the cubes upright while the engine says that they are not, and asks again a while after the
/// user has put the pop-up away.
class PyramidCubeUprightController : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl pyramidCubeUprightModalPrefab MEMBER _pyramidCubeUprightModalPrefab REQUIRED)
    Q_PROPERTY(float reopenModalCooldown_sec MEMBER _reopenModalCooldown_sec REQUIRED)

public:
    static constexpr float kDontCheckModalTimestamp = -1;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void HandleReceivedPyramidPreReqState(const ExternalInterface::PyramidPreReqState& message);
    bool IsWaiting() const;
    void OpenCubeShouldBeUprightModal();
    void HandleModalCreated(PyramidCubeUprightModal* modal);
    void HandleCubeUprightModalClosedByUser();
    void CloseCubeShouldBeUprightModal();

    QUrl _pyramidCubeUprightModalPrefab;
    float _reopenModalCooldown_sec = 0;
    QPointer<PyramidCubeUprightModal> _pyramidCubeUprightModalInstance;
    float _reopenModalCooldownStartTimestamp = kDontCheckModalTimestamp;
    bool _areCubesUpright = true;
};

} // namespace Quor::Tumbo
