/*
 * Declares a tappable row that joins a button to a cube readout, both supplied from QML.
 */
#pragma once

#include "platform/scene/SceneObject.h"
#include "robot/pool/BlockPoolData.h"

Q_MOC_INCLUDE("hub/settings/cubes/swap/CubeReadout.h")
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class CubeReadout;
class TumboButton;

/// A cube that is near but not connected, as a row to tap.
class CubeLabelWidget : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* button MEMBER _button REQUIRED)
    Q_PROPERTY(Quor::Tumbo::CubeReadout* readout MEMBER _readout REQUIRED)

public:
    void SetCubeIndex(int index);
    // The entry must not be null, because the readout is filled from it at once.
    void SetBlockPoolData(BlockPoolDataPtr data);

    // Carries the entry held at the moment of the tap, not the one held at Start.
    Event<const BlockPoolDataPtr&> OnClicked;

protected:
    void Start() override;

private:
    TumboButton* _button = nullptr;
    CubeReadout* _readout = nullptr;
    BlockPoolDataPtr _blockPoolData;
};

} // namespace Quor::Tumbo
