/*
 * Animates the pictures on the hub's activity cards, with one class for each card on top of
 * AnimatedCardBase. StartActiveState sets a card's loop going and StartInactiveState ends it; in
 * between, the loops keep themselves alive through named timers, tween callbacks or Update. Going
 * inactive stops the timers but mostly lets running tweens finish, so that pictures come to rest
 * properly. For that reason, a tween callback that would start another round asks GetState first.
 */
#include "hub/home/cards/ActivityAnimatedCards.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"

#include <QQuickItem>

#include <cmath>
#include <numbers>

namespace Quor::Tumbo {

namespace {

// Phases are wrapped at a full turn, which keeps the number small without a jump in the sine.
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

Tween MoveTo(QQuickItem* item, QPointF position, float seconds, Ease::Type ease) {
    return Tween::AnchoredMove(item, position, seconds).SetEase(ease);
}

/// Tweens a number that the card keeps; the card owns the tween.
Tween TweenValue(const QObject* owner, float& value, float to, float seconds, Ease::Type ease) {
    // The lambdas hold a reference to `value`, so it must live as long as the tween; the callers
    // pass members of the owner.
    return Tween::To({owner, [&value] { return value; }}, {owner, [&value](float next) { value = next; }}, to, seconds)
        .SetEase(ease);
}

/// A random index below `count` that is none of those given.
int RandomIndexExcept(int count, std::initializer_list<int> taken) {
    std::vector<int> free;
    for (int index = 0; index < count; ++index)
        if (std::ranges::find(taken, index) == taken.end())
            free.push_back(index);
    // The upper bound is exclusive. With a count of 3 and index 1 taken, `free` holds 0 and 2 and
    // one of them is drawn. If nothing is free the result is 0, although that index is taken.
    return free.empty() ? 0 : free[std::size_t(Random::Range(0, int(free.size())))];
}

} // namespace

// The programming card

void ActivityBlockyardAnimatedCard::Start() {
    // Resting places are read once, before anything moves. Each jump starts from and returns to
    // these values, so repeated rounds cannot drift.
    _tumboOrigin = AnchoredPosition(_tumbo);
    _blockCenterOrigin = AnchoredPosition(_blockCenter);
    _blockRightOrigin = AnchoredPosition(_blockRight);
    // The starting order of the two blocks supplies the back and front places that JumpBlock later
    // swaps between them.
    _backIndex = SiblingIndex(_blockCenter);
    _frontIndex = SiblingIndex(_blockRight);
    SetSprite(_blockCenter, _centerSprite);
    SetSprite(_blockRight, _rightSprite);
    // The base starts last, so whatever it sets off finds the origins and sprites ready.
    AnimatedCardBase::Start();
}

// Both sequences run side by side. The hop ends after 0.7 seconds and the block after 0.8; the
// next round comes at least 0.75 seconds after the hop, when the block is at rest again.
void ActivityBlockyardAnimatedCard::StartActiveState() {
    Hop();
    JumpBlock();
}

// Only the pause between rounds is cancelled; a jump under way still lands on its origin.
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
    // The draw gives 0 or 1, so each block is equally likely to jump.
    const bool right = Random::Range(0, 2) == 0;
    QQuickItem* block = right ? _blockRight : _blockCenter;
    QQuickItem* other = right ? _blockCenter : _blockRight;
    // The resting block goes back before the jumping one comes forward, so the jumper ends up in
    // front.
    SetSiblingIndex(other, _backIndex);
    SetSiblingIndex(block, _frontIndex);
    const QPointF origin = right ? _blockRightOrigin : _blockCenterOrigin;
    // The block leaves at 0.45 seconds, just before the hop reaches its top at 0.5.
    Tween::Sequence(this)
        .AppendInterval(0.3f + 0.15f)
        .Append(MoveTo(block, origin + QPointF(0, 30), 0.15f, Ease::OutQuad))
        .AppendCallback(
            {this,
             [this, block] {
                 // Changes the picture at the top of the jump. Excluding both current sprites
                 // means the block gets a new one that also differs from its neighbour's, as long
                 // as there are at least three.
                 SetSprite(block, RandomIndexExcept(int(_blockSprites.size()), {_centerSprite, _rightSprite}));
             }})
        .Append(MoveTo(block, origin, 0.2f, Ease::InOutBack));
}

void ActivityBlockyardAnimatedCard::HandleHopEnd() {
    // The hop is not cut short when the card goes inactive, so the loop has to end here.
    if (GetState() != State::Active)
        return;
    float wait = 0.75f;
    // Gives pauses of 0.75, 0.75 and 1.25 seconds, then starts over.
    if (++_swapCount == 3) {
        _swapCount = 0;
        wait = 1.25f;
    }
    Timer().Start(wait, {this, &ActivityBlockyardAnimatedCard::StartActiveState}, "tumbo_timer");
}

void ActivityBlockyardAnimatedCard::SetSprite(QQuickItem* block, int index) {
    // An index outside the list changes nothing, neither the picture nor the remembered index.
    if (index < 0 || index >= _blockSprites.size())
        return;
    (block == _blockCenter ? _centerSprite : _rightSprite) = index;
    block->setProperty("sprite", _blockSprites[index]);
}

// The explore card

void ActivityExploreModeAnimatedCard::Update() {
    AnimatedCardBase::Update();
    // The phase stands still while the card is inactive, so the hands keep their angle and later
    // go on from it.
    if (GetState() == State::Active)
        _phase = std::fmod(_phase + _rate * Time::Delta(), kTwoPi);
    // Swings between -10 and 10 degrees; at the full rate of 3 a whole swing takes about 2.1
    // seconds.
    SetLocalRotation(_hands, std::sin(_phase) * 10);
}

void ActivityExploreModeAnimatedCard::StartActiveState() {
    Tween::Fade(_backpackLight, 1, 0.5f);
    Tween::Fade(_cubeLight, 1, 0.5f);
    // StartInactiveState hides the reticle, so on a later activation this first toggle shows it.
    ToggleReticle();
    TweenRate(3);
}

void ActivityExploreModeAnimatedCard::StartInactiveState() {
    Tween::Fade(_backpackLight, 0, 0.5f);
    Tween::Fade(_cubeLight, 0, 0.5f);
    _reticle->setVisible(false);
    TweenRate(0);
    Timer().Stop("reticle_id");
}

// Restarts itself under the same timer id: the reticle stays for 2 to 3 seconds and is gone for
// 0.8 to 1.2.
void ActivityExploreModeAnimatedCard::ToggleReticle() {
    const bool shown = !_reticle->isVisible();
    _reticle->setVisible(shown);
    Timer().Start(shown ? Random::Range(2.f, 3.f) : Random::Range(0.8f, 1.2f),
                  {this, &ActivityExploreModeAnimatedCard::ToggleReticle}, "reticle_id");
}

void ActivityExploreModeAnimatedCard::TweenRate(float rate) {
    // Two tweens must not write _rate at the same time, which a quick change of state would
    // otherwise cause.
    _rateTween.Kill();
    _rateTween = TweenValue(this, _rate, rate, 0.5f, Ease::InOutQuad);
}

// The free-play card

namespace {

// The rotation of a direction, and the point from which its run across the card begins.
struct Heading {
    float degrees;
    QPointF start;
};

// The start points lie just inside the area that Update allows, with 440 against a limit of 450. A
// point outside it would make Update pick another direction at once.
Heading HeadingOf(ActivityFreePlayAnimatedCard::TumboState state, QPointF home) {
    using enum ActivityFreePlayAnimatedCard::TumboState;
    switch (state) {
    case Right:
        return {20, {314, -440}};
    case Left:
        return {230, {-300, 440}};
    case BetweenCubes:
        return {320, {-600, -440}};
    case RightFlip:
        return {200, {0, 440}};
    case LeftFlip:
        return {45, {500, -440}};
    case BetweenCubesFlip:
        return {130, {325, 440}};
    }
    // A value that is none of the six directions points straight up from the resting place.
    return {0, home};
}

// The lower edges belong to the area and the upper ones do not: with a half width of 300, -300 is
// inside and 300 is not.
bool Inside(QPointF point, float halfWidth, float halfHeight) {
    return point.x() >= -halfWidth && point.x() < halfWidth && point.y() >= -halfHeight && point.y() < halfHeight;
}

} // namespace

void ActivityFreePlayAnimatedCard::Start() {
    AnimatedCardBase::Start();
    // Nothing moves yet, so Update must not begin to slow down.
    _stopped = true;
    // Read before SetDirection, which hands it on to HeadingOf.
    _home = LocalPosition(_tumbo);
    SetDirection(TumboState::Right, false);
}

void ActivityFreePlayAnimatedCard::Update() {
    AnimatedCardBase::Update();
    QPointF position = LocalPosition(_tumbo);
    // An inactive card lets the figure run on until it crosses the middle, and only then brakes.
    // From the full rate of 600 it rolls about 100 units further, so it comes to rest in view.
    // _stopped keeps the braking from starting anew on each update.
    if (GetState() == State::Inactive && !_stopped && Inside(position, 300, 50)) {
        _stopped = true;
        _rateTween.Kill();
        _rateTween = TweenValue(this, _moveRate, 0, 0.5f, Ease::OutQuad);
    }
    if (Inside(position, 650, 450)) {
        SetLocalPosition(_tumbo, position + _heading * (_moveRate * Time::Delta()));
    } else {
        // The figure has left the card, so it enters again on a different course. This takes the
        // six directions to have the values 0 to 5.
        const int next = RandomIndexExcept(6, {int(_direction)});
        SetDirection(TumboState(next), true);
    }
}

void ActivityFreePlayAnimatedCard::StartActiveState() {
    _stopped = false;
    ToggleLight(_light1, "left_block_time");
    ToggleLight(_light2, "right_block_time");
    // A braking tween from the last inactive spell may still be running and would work against the
    // new one.
    _rateTween.Kill();
    _rateTween = TweenValue(this, _moveRate, 600, 0.5f, Ease::InQuad);
}

// Only the lights stop here; Update brings the figure to rest.
void ActivityFreePlayAnimatedCard::StartInactiveState() {
    _light1->setVisible(false);
    _light2->setVisible(false);
    Timer().Stop("left_block_time");
    Timer().Stop("right_block_time");
}

void ActivityFreePlayAnimatedCard::SetDirection(TumboState direction, bool resetPosition) {
    _direction = direction;
    const Heading heading = HeadingOf(direction, _home);
    SetLocalRotation(_tumbo, heading.degrees);
    // At 0 degrees the figure faces along positive y, hence the quarter turn. For Right, 20
    // becomes 110 degrees and a heading of about (-0.34, 0.94).
    const float radians = (heading.degrees + 90) * std::numbers::pi_v<float> / 180;
    _heading = {std::cos(radians), std::sin(radians)};
    // Start passes false to leave the figure where the template put it.
    if (resetPosition)
        SetLocalPosition(_tumbo, heading.start);
}

void ActivityFreePlayAnimatedCard::ToggleLight(QQuickItem* light, const QString& timerId) {
    light->setVisible(!light->isVisible());
    // Each light has its own timer id, so the two blink independently. The id is captured by value
    // because the parameter is gone when the timer fires.
    Timer().Start(Random::Range(0.5f, 5.f), {this, [this, light, timerId] { ToggleLight(light, timerId); }}, timerId);
}

// The games card

void ActivityGamesAnimatedCard::Start() {
    AnimatedCardBase::Start();
    _handState = HandState::Idle;
    // The rows begin on different lights, so the card does not open on a match.
    Light(_lightsBack, 1);
    Light(_lightsFront, 2);
}

void ActivityGamesAnimatedCard::Update() {
    AnimatedCardBase::Update();
    // During a slap the tweens own _handAngle, so the idle wave must keep away from it.
    if (GetState() == State::Active && _handState == HandState::Idle) {
        _phase = std::fmod(_phase + 0.1f * Time::Delta(), kTwoPi);
        // The factor 30 makes this 3 radians a second, a wave of one degree either way. As it is a
        // whole number, wrapping the phase causes no jump.
        _handAngle = std::sin(30 * _phase);
    }
    SetLocalRotation(_hand, _handAngle);
}

void ActivityGamesAnimatedCard::StartActiveState() {
    // The first switch takes this below zero, so each activation begins with a match and a slap.
    _switchesUntilSlap = 0;
    Timer().Start(0.5f, {this, &ActivityGamesAnimatedCard::SwitchLights}, "light_timer_id");
}

void ActivityGamesAnimatedCard::StartInactiveState() {
    SetEyes(true);
    Timer().Stop("light_timer_id");
}

void ActivityGamesAnimatedCard::SwitchLights() {
    // A slap sets the count to 3. The next three switches are random and the fourth forces a
    // match, unless chance brings one earlier and the count starts again.
    if (--_switchesUntilSlap < 0) {
        const int index = Random::Range(0, 3);
        Light(_lightsBack, index);
        Light(_lightsFront, index);
    } else {
        // Each row leaves out its own current light, so both visibly change, yet they may still
        // land on the same one.
        Light(_lightsBack, RandomIndexExcept(3, {_backIndex}));
        Light(_lightsFront, RandomIndexExcept(3, {_frontIndex}));
    }
    SetEyes(true);
    if (_backIndex == _frontIndex)
        Slap();
    // Long enough for the slap, which takes 0.42 seconds, to be over before the lights change
    // again.
    Timer().Start(2.5f, {this, &ActivityGamesAnimatedCard::SwitchLights}, "light_timer_id");
}

// The row is recognised by its address, so callers must pass the member lists themselves and not
// copies.
void ActivityGamesAnimatedCard::Light(const QList<QQuickItem*>& row, int index) {
    for (int each = 0; each < row.size(); ++each)
        row[each]->setVisible(each == index);
    (&row == &_lightsBack ? _backIndex : _frontIndex) = index;
}

void ActivityGamesAnimatedCard::Slap() {
    _handState = HandState::Win;
    ++_slaps;
    _switchesUntilSlap = 3;
    // The wave then resumes from angle 0, exactly where the last tween leaves the hand.
    _phase = 0;
    Tween::Sequence(this)
        .Append(TweenValue(this, _handAngle, -20, 0.15f, Ease::InQuad))
        .AppendCallback({this, [this] { SetEyes(false); }})
        .Append(TweenValue(this, _handAngle, 0, 0.27f, Ease::OutQuad))
        .AppendCallback({this, [this] { _handState = HandState::Idle; }});
}

void ActivityGamesAnimatedCard::SetEyes(bool playing) {
    _eyesPlaying->setVisible(playing);
    _eyesLosing->setVisible(!playing);
}

// The face card

void ActivityMeetTumboAnimatedCard::Start() {
    _scan->setVisible(false);
    SetEyes(StateEye::Glee);
    _scanState = StateScan::Ready;
    // The unscaled height, from which Update works out the moving edge of the scan.
    _scanHeight = float(_scan->height());
    _tumboOrigin = AnchoredPosition(_tumbo);
    // The copies are made once and reused in turn. One that cannot be created is left out, so the
    // pool may be smaller or even empty.
    for (int copy = 0; copy < 10; ++copy) {
        if (QQuickItem* trail = Scene::Instantiate(_scanTrailPrefab, _scan->parentItem())) {
            trail->setVisible(false);
            _trailPool.push_back(trail);
        }
    }
    AnimatedCardBase::Start();
}

void ActivityMeetTumboAnimatedCard::Update() {
    AnimatedCardBase::Update();
    const QPointF trail = AnchoredPosition(_scanTrail);
    // Keeps the trail on the edge of the scan as it is scaled: a height of 100 at scale 0.5 gives
    // 50, and a negative scale puts it on the other side.
    SetAnchoredPosition(_scanTrail, {trail.x(), _scanHeight * LocalScale(_scan).y()});
    if (_scanState == StateScan::Active) {
        _trailTimer -= Time::Delta();
        if (_trailTimer < 0) {
            _trailTimer = 0.03f;
            DropTrail();
        }
    }
}

void ActivityMeetTumboAnimatedCard::DropTrail() {
    if (_trailPool.empty())
        return;
    QQuickItem* copy = _trailPool[_nextTrail];
    // At one copy every 0.03 seconds, a full pool of ten comes round in about 0.3, before the fade
    // of 0.4 is over.
    _nextTrail = (_nextTrail + 1) % _trailPool.size();
    copy->setOpacity(0.4);
    SetAnchoredPosition(copy, {AnchoredPosition(copy).x(), AnchoredPosition(_scanTrail).y()});
    copy->setVisible(true);
    // The old fade of a reused copy would otherwise go on darkening it.
    Tween::KillAll(copy);
    Tween::Fade(copy, 0, 0.4f);
}

void ActivityMeetTumboAnimatedCard::StartActiveState() {
    Scan();
}

void ActivityMeetTumboAnimatedCard::StartInactiveState() {
    // Stops only the pause between rounds; a running scan still passes through Bop and Ready and
    // tidies up there.
    Timer().Stop("scan_timer");
}

void ActivityMeetTumboAnimatedCard::SetEyes(StateEye eyes) {
    _eyesGlee->setVisible(eyes == StateEye::Glee);
    _eyesScan->setVisible(eyes == StateEye::Scan);
    _eyesThink->setVisible(eyes == StateEye::Think);
}

void ActivityMeetTumboAnimatedCard::SetScanState(StateScan state) {
    _scanState = state;
}

void ActivityMeetTumboAnimatedCard::Scan() {
    // If the card becomes active again during a scan, that scan carries on and its own chain leads
    // to the next round.
    if (_scanState == StateScan::Active)
        return;
    SetScanState(StateScan::Active);
    SetEyes(StateEye::Scan);
    SetLocalScale(_scan, {LocalScale(_scan).x(), 0});
    _scan->setVisible(true);
    _scanTrail->setOpacity(0);
    _scanTrail->setVisible(true);
    const float width = float(LocalScale(_scan).x());
    // Opens to one side, swings through to the other and closes. This sequence and the trail's
    // both last 1.95 seconds, so Bop begins just as the scan has closed; change their times
    // together.
    Tween::Sequence(this)
        .AppendInterval(0.15f)
        .Append(Tween::Scale(_scan, QPointF(width, 1.2), 0.6f).SetEase(Ease::InOutQuad))
        .Append(Tween::Scale(_scan, QPointF(width, -1.2), 0.6f).SetEase(Ease::InOutQuad))
        .Append(Tween::Scale(_scan, QPointF(width, 0), 0.6f).SetEase(Ease::InOutQuad));
    Tween::Sequence(this)
        .AppendInterval(0.15f)
        .Append(Tween::Fade(_scanTrail, 1, 0.1f))
        .AppendInterval(1.6f)
        .Append(Tween::Fade(_scanTrail, 0, 0.1f))
        .OnComplete({this, &ActivityMeetTumboAnimatedCard::Bop});
    _trailTimer = 0.1f;
}

void ActivityMeetTumboAnimatedCard::Bop() {
    SetScanState(StateScan::Bop);
    SetEyes(StateEye::Glee);
    // Both dips use fixed points, so the figure ends exactly at its origin.
    const QPointF low = _tumboOrigin - QPointF(0, 20);
    Tween::Sequence(this)
        .AppendInterval(0.15f)
        .Append(MoveTo(_tumbo, low, 0.15f, Ease::InOutQuad))
        .Append(MoveTo(_tumbo, _tumboOrigin, 0.1f, Ease::InOutQuad))
        .Append(MoveTo(_tumbo, low, 0.15f, Ease::InOutQuad))
        .Append(MoveTo(_tumbo, _tumboOrigin, 0.1f, Ease::InOutQuad))
        .OnComplete({this, &ActivityMeetTumboAnimatedCard::Ready});
}

// Hides the scan in either state, but only an active card arranges another round.
void ActivityMeetTumboAnimatedCard::Ready() {
    SetScanState(StateScan::Ready);
    _scan->setVisible(false);
    _scanTrail->setVisible(false);
    SetEyes(StateEye::Glee);
    if (GetState() == State::Active)
        Timer().Start(1.5f, {this, &ActivityMeetTumboAnimatedCard::Scan}, "scan_timer");
}

// The tricks card

void ActivityTricksAnimatedCard::Start() {
    AnimatedCardBase::Start();
    ShowOnly(0);
}

void ActivityTricksAnimatedCard::StartActiveState() {
    // Shares its timer id with the pause in Swap, so a single Stop cancels whichever is waiting.
    // Together they leave 1.95 seconds between swaps.
    Timer().Start(0.3f, {this, &ActivityTricksAnimatedCard::Swap}, "swap_image");
}

void ActivityTricksAnimatedCard::StartInactiveState() {
    Timer().Stop("swap_image");
}

void ActivityTricksAnimatedCard::Swap() {
    // With no images the loop ends here, as no new timer is started.
    if (_images.isEmpty())
        return;
    QQuickItem* shown = _images[_shown];
    Tween::Sequence(this)
        .Append(MoveTo(shown, {350, AnchoredPosition(shown).y()}, 0.15f, Ease::InBack))
        .AppendCallback({this, [this] {
                             // Wraps round, so with three images 2 is followed by 0. A single
                             // image follows itself.
                             ShowOnly((_shown + 1) % int(_images.size()));
                             QQuickItem* next = _images[_shown];
                             const float y = float(AnchoredPosition(next).y());
                             // An image that has left stays hidden at 350 on the right, so it must
                             // be moved to the left before it slides in.
                             SetAnchoredPosition(next, {-350, y});
                             Tween::Sequence(this)
                                 .Append(MoveTo(next, {0, y}, 0.15f, Ease::OutBack))
                                 .AppendCallback({this, [this] {
                                                      // The slide is not stopped when the card goes
                                                      // inactive, so this check is what ends the loop.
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
