#pragma once

#include "hub/home/cards/AnimatedCardBase.h"

#include <QPointF>
#include <QUrl>

namespace Quor::Tumbo {

/// The programming card: the robot hops beside two blocks, and one of them jumps and changes its picture.
class ActivityBlockyardAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tumbo MEMBER _tumbo REQUIRED)
    Q_PROPERTY(QQuickItem* blockCenter MEMBER _blockCenter REQUIRED)
    Q_PROPERTY(QQuickItem* blockRight MEMBER _blockRight REQUIRED)
    /// At least seven, so that a jumping block always has a picture to change to.
    Q_PROPERTY(QList<QUrl> blockSprites MEMBER _blockSprites REQUIRED)

public:
    using AnimatedCardBase::AnimatedCardBase;

protected:
    void Start() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void Hop();
    void JumpBlock();
    void HandleHopEnd();
    void SetSprite(QQuickItem* block, int index);

    QQuickItem* _tumbo = nullptr;
    QQuickItem* _blockCenter = nullptr;
    QQuickItem* _blockRight = nullptr;
    QList<QUrl> _blockSprites;
    QPointF _tumboOrigin, _blockCenterOrigin, _blockRightOrigin;
    int _backIndex = 0, _frontIndex = 0;
    int _centerSprite = 6, _rightSprite = 3;
    int _swapCount = 0;
};

} // namespace Quor::Tumbo
