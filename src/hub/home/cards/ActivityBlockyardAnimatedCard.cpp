/*
 * Runs a loop that renews itself: a round moves the robot and one random block, and the end of the
 * robot's hop times the next round. Start stores the resting places that both movements return to.
 * Leaving the active state stops the timer and restarts the round count.
 */
#include "hub/home/cards/ActivityBlockyardAnimatedCard.h"

#include "platform/core/Random.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"

#include <QQuickItem>

namespace Quor::Tumbo {

void ActivityBlockyardAnimatedCard::Start() {
    _tumboOrigin = AnchoredPosition(_tumbo);
    _blockCenterOrigin = AnchoredPosition(_blockCenter);
    _blockRightOrigin = AnchoredPosition(_blockRight);
    _backIndex = SiblingIndex(_blockCenter);
    _frontIndex = SiblingIndex(_blockRight);
    SetSprite(_blockCenter, _centerSprite);
    SetSprite(_blockRight, _rightSprite);
    AnimatedCardBase::Start();
}

void ActivityBlockyardAnimatedCard::StartActiveState() {
    Hop();
    JumpBlock();
}

void ActivityBlockyardAnimatedCard::StartInactiveState() {
    Timer().Stop("tumbo_timer");
    _swapCount = 0;
}

void ActivityBlockyardAnimatedCard::Hop() {
    Tween::Sequence(this)
        .AppendInterval(0.3f)
        .Append(MoveTo(_tumbo, _tumboOrigin + QPointF(0, 50), 0.2f, Ease::OutQuad))
        .Append(MoveTo(_tumbo, _tumboOrigin, 0.2f, Ease::InQuad))
        .OnComplete({this, &ActivityBlockyardAnimatedCard::HandleHopEnd});
}

void ActivityBlockyardAnimatedCard::JumpBlock() {
    const bool right = Random::Range(0, 2) == 0;
    QQuickItem* block = right ? _blockRight : _blockCenter;
    QQuickItem* other = right ? _blockCenter : _blockRight;
    // The block about to jump is placed last, so it ends up at the front index.
    SetSiblingIndex(other, _backIndex);
    SetSiblingIndex(block, _frontIndex);
    const QPointF origin = right ? _blockRightOrigin : _blockCenterOrigin;
    Tween::Sequence(this)
        .AppendInterval(0.3f + 0.15f)
        .Append(MoveTo(block, origin + QPointF(0, 30), 0.15f, Ease::OutQuad))
        .AppendCallback(
            {this,
             [this, block] {
                 // With pictures 6 and 3 showing and seven in the list, the choice is among 0, 1,
                 // 2, 4 and 5, so the new picture differs from both.
                 SetSprite(block, RandomIndexExcept(int(_blockSprites.size()), {_centerSprite, _rightSprite}));
             }})
        .Append(MoveTo(block, origin, 0.2f, Ease::InOutBack));
}

void ActivityBlockyardAnimatedCard::HandleHopEnd() {
    // A hop can end after the card has left the active state; without this test it would restart
    // the timer that StartInactiveState stopped.
    if (GetState() != State::Active)
        return;
    float wait = 0.75f;
    if (++_swapCount == 3) {
        _swapCount = 0;
        wait = 1.25f;
    }
    Timer().Start(wait, {this, &ActivityBlockyardAnimatedCard::StartActiveState}, "tumbo_timer");
}

void ActivityBlockyardAnimatedCard::SetSprite(QQuickItem* block, int index) {
    // An index outside the list leaves both the picture and the stored index as they were.
    if (index < 0 || index >= _blockSprites.size())
        return;
    (block == _blockCenter ? _centerSprite : _rightSprite) = index;
    block->setProperty("sprite", _blockSprites[index]);
}

} // namespace Quor::Tumbo
