/*
 * Passes a cube's index and pool entry on to its readout, and keeps the entry so that a tap can
 * hand it to whoever listens on OnClicked.
 */
#include "hub/settings/cubes/swap/CubeLabelWidget.h"

#include "hub/settings/cubes/swap/CubeReadout.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void CubeLabelWidget::SetCubeIndex(int index) {
    _readout->SetCubeIndex(index);
}

void CubeLabelWidget::SetBlockPoolData(BlockPoolDataPtr data) {
    _blockPoolData = std::move(data);
    _readout->Show(*_blockPoolData);
}

void CubeLabelWidget::Start() {
    _button->Initialize({this, [this] { OnClicked(_blockPoolData); }}, "nearby_cube_button", "cube_connection_widget");
}

} // namespace Quor::Tumbo
