/*
 * Declares a dialog about a single cube, which Init fills and its buttons answer.
 */
#pragma once

#include "robot/model/RobotTypes.h"
#include "robot/pool/BlockPoolData.h"
#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("hub/settings/cubes/swap/CubeReadout.h")

namespace Quor::Tumbo {

class CubeReadout;

/// Flashes a newly connected cube and asks whether to keep it. However it closes, the cube gets its lights back.
class SettingsConnectToCube : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* connectButton MEMBER _connectButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* cancelButton MEMBER _cancelButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::CubeReadout* readout MEMBER _readout REQUIRED)
    Q_PROPERTY(bool isTryingToFlashCube MEMBER _isTryingToFlashCube)

public:
    // The entry must not be null, because the readout shows it at once. Until this is called,
    // Update does nothing.
    void Init(int cubeIndex, BlockPoolDataPtr data);

    // Raised after CloseDialog has been called, for the button that was tapped.
    Event<> OnConfirm, OnCancel;

protected:
    void Start() override;
    void RaiseDialogClosed() override;

private:
    void Update() override;

    void HandleConnect();
    void HandleCancel();

    TumboButton* _connectButton = nullptr;
    TumboButton* _cancelButton = nullptr;
    CubeReadout* _readout = nullptr;
    // If QML sets this to false, Update leaves the cube's lights alone.
    bool _isTryingToFlashCube = true;

    RobotPtr _robot;
    BlockPoolDataPtr _blockPoolData;
    // Empty until Update finds the cube. On closing, it tells whether there are lights to give
    // back.
    LightCubePtr _lightCube;
};

} // namespace Quor::Tumbo
