/*
 * Fills in the alert's number, signal strength and picture from the pool data of one cube.
 */
#include "ui/alerts/special/ConnectToCubeAlertModal.h"

#include "robot/TumboUtil.h"
#include "robot/pool/BlockPoolData.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void ConnectToCubeAlertModal::UpdateInfo(const BlockPoolData& data) {
    // A type other than these three gets an empty URL from `value` below. The text and icon items
    // have to be in place before this runs.
    const QMap<ObjectType, QUrl> sprites{{ObjectType::Block_LIGHTCUBE1, _lightCubeOneSprite},
                                         {ObjectType::Block_LIGHTCUBE2, _lightCubeTwoSprite},
                                         {ObjectType::Block_LIGHTCUBE3, _lightCubeThreeSprite}};
    _idText->SetText(QString::number(data.FactoryID()));
    _strengthText->SetText(TumboUtil::GetStrengthFromRSSI(data));
    _cubeIcon->SetSprite(sprites.value(data.ObjectType()));
}

} // namespace Quor::Tumbo
