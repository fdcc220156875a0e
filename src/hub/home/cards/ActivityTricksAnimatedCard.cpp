/*
 * Slides one picture out to the right and the next one in from the left, for as long as the card
 * is active. A timer calls Swap, whose nested callbacks show the next picture and then set the
 * timer again, so a new slide cannot be timed before the last has ended.
 */
#include "hub/home/cards/ActivityTricksAnimatedCard.h"

#include "platform/scene/Coordinates.h"

#include <QQuickItem>

namespace Quor::Tumbo {

void ActivityTricksAnimatedCard::Start() {
    AnimatedCardBase::Start();
    ShowOnly(0);
}

void ActivityTricksAnimatedCard::StartActiveState() {
    Timer().Start(0.3f, {this, &ActivityTricksAnimatedCard::Swap}, "swap_image");
}

// A slide under way still finishes; the state check at its end is what stops the loop.
void ActivityTricksAnimatedCard::StartInactiveState() {
    Timer().Stop("swap_image");
}

void ActivityTricksAnimatedCard::Swap() {
    if (_images.isEmpty())
        return;
    QQuickItem* shown = _images[_shown];
    Tween::Sequence(this)
        .Append(MoveTo(shown, {350, AnchoredPosition(shown).y()}, 0.15f, Ease::InBack))
        .AppendCallback({this, [this] {
                             // Wraps after the last picture: with three, 2 is followed by (2 + 1)
                             // % 3 = 0.
                             ShowOnly((_shown + 1) % int(_images.size()));
                             QQuickItem* next = _images[_shown];
                             const float y = float(AnchoredPosition(next).y());
                             SetAnchoredPosition(next, {-350, y});
                             Tween::Sequence(this)
                                 .Append(MoveTo(next, {0, y}, 0.15f, Ease::OutBack))
                                 .AppendCallback({this, [this] {
                                                      // StartActiveState adds its own 0.3 s, so a picture
                                                      // rests for about 1.95 s.
                                                      if (GetState() == State::Active)
                                                          Timer().Start(
                                                              1.65f,
                                                              {this, &ActivityTricksAnimatedCard::StartActiveState},
                                                              "swap_image");
                                                  }});
                         }});
}

void ActivityTricksAnimatedCard::ShowOnly(int index) {
    _shown = index;
    for (int each = 0; each < _images.size(); ++each)
        _images[each]->setVisible(each == index);
}

} // namespace Quor::Tumbo
