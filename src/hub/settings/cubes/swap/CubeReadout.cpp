/*
 * Turns a cube's index and pool entry into a picture, a number and a signal icon.
 */
#include "hub/settings/cubes/swap/CubeReadout.h"

#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void CubeReadout::SetCubeIndex(int index) {
    // QList::value returns an empty URL for an index outside the list, so a bad index does not
    // read out of bounds.
    _cubeImage->SetSprite(_cubeIcons.value(index));
}

void CubeReadout::SetCubeText(const QString& text) {
    _cubeText->SetPlainText(text);
}

void CubeReadout::SetCubeStatus(BlockConnectionStrength status) {
    // The status is itself the index into _wifiIcons, so the list must follow the order of the
    // enum.
    if (status != BlockConnectionStrength::Disconnected)
        _wifiImage->SetSprite(_wifiIcons.value(qsizetype(status)));
}

void CubeReadout::Show(const BlockPoolData& data) {
    SetCubeText(QString::number(data.FactoryID()));
    SetCubeStatus(data.BlockConnectionStrength());
}

} // namespace Quor::Tumbo
