#pragma once

#include "hub/settings/cubes/CubeFlash.h"
#include "hub/settings/cubes/swap/LightCubeCommand.h"
#include "platform/scene/SceneObject.h"

#include <QQmlListProperty>

#include <deque>
#include <map>

Q_MOC_INCLUDE("hub/settings/cubes/swap/CubeReadout.h")
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")

namespace Quor::Tumbo {

class CubeLabelWidget;
class CubeReadout;
class TumboButton;
class TumboImage;

/// One cube slot: its connected cube, and the others of that type that are near. A tap on one of those swaps it in, by
/// a queue of commands that run one at a time. Without a robot or a cube pool at its start, it does nothing.
class CubeConnectionWidget : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::CubeReadout* readout MEMBER _readout REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* cubeButton MEMBER _cubeButton REQUIRED)
    Q_PROPERTY(QQuickItem* connectedIndicator MEMBER _connectedIndicator REQUIRED)
    Q_PROPERTY(QQuickItem* disconnectedIndicator MEMBER _disconnectedIndicator REQUIRED)
    /// Dimmed while no cube is connected.
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::TumboImage> cubeAlphaImages READ CubeAlphaImages)
    Q_PROPERTY(float iconsAlphaWhenDisconnected MEMBER _iconsAlphaWhenDisconnected)
    Q_PROPERTY(QQuickItem* cubeLabelWidgetParent MEMBER _cubeLabelWidgetParent REQUIRED)
    Q_PROPERTY(QUrl cubeLabelWidget MEMBER _cubeLabelWidget REQUIRED)
    Q_PROPERTY(QUrl connectToCubePrefab MEMBER _connectToCubePrefab REQUIRED)

public:
    /// The slot, 0 to 2. Set it before the widget starts.
    void SetCubeIndex(int index);
    /// Lists the cubes that are near anew. The list changes at no other time.
    void Refresh();

    /// Asks the host for a refresh.
    Event<> OnRefresh;
    /// Asks the host to dim the screen while a swap runs, and to stop that.
    Event<bool> OnRefreshToggle;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;

    QQmlListProperty<TumboImage> CubeAlphaImages() { return {this, &_cubeAlphaImages}; }
    bool IsOfThisSlot(ObjectType type) const;

    void HandleCubeAdded(const LightCubePtr& cube);
    void HandleCubeRemoved(const LightCubePtr& cube);
    void SetConnectedData(LightCubePtr cube);
    void SetCubeStatus(BlockConnectionStrength status);
    void FlashConnectedCube();

    void InstantiateCubeLabelWidget(const BlockPoolDataPtr& data);
    void HandleCubeLabelWidgetClicked(const BlockPoolDataPtr& data);
    void OpenConfirmation(const BlockPoolDataPtr& data);
    void HandleConnectToCubeCancel();

    void QueueAction(Callback<void()> action);
    void QueueRefreshToggle(bool dims);
    /// Disconnects the connected cube, if there is one, and connects this one, if there is one.
    void QueueSwap(std::optional<std::uint32_t> factoryID);
    void CommandCompleted() { _currentCommand.reset(); }
    void CommandFailed();

    CubeReadout* _readout = nullptr;
    TumboButton* _cubeButton = nullptr;
    QQuickItem* _connectedIndicator = nullptr;
    QQuickItem* _disconnectedIndicator = nullptr;
    QList<TumboImage*> _cubeAlphaImages;
    float _iconsAlphaWhenDisconnected = 0.5f;
    QQuickItem* _cubeLabelWidgetParent = nullptr;
    QUrl _cubeLabelWidget;
    QUrl _connectToCubePrefab;

    int _cubeIndex = 0;
    RobotPtr _robot;
    QPointer<BlockPoolTracker> _blockPoolTracker;
    LightCubePtr _connectedLightCube;
    /// The factory id of the cube that a cancelled swap goes back to.
    std::optional<std::uint32_t> _lastConnected;
    CubeFlash _flash;
    std::vector<QPointer<CubeLabelWidget>> _labels;

    std::deque<std::unique_ptr<LightCubeCommand>> _lightCubeCommands;
    std::unique_ptr<LightCubeCommand> _currentCommand;
    float _lastCommandStartTime = 0;
};

} // namespace Quor::Tumbo
