/*
 * Runs a loop of scan, bop and rest while the card is active. Scan starts two sequences on the
 * beam and its trail, the end of the trail's sequence calls Bop, the end of that calls Ready, and
 * Ready sets the timer for the next Scan. Meanwhile Update keeps the trail on the beam's edge and
 * leaves fading copies from a fixed pool behind it.
 */
#include "hub/home/cards/ActivityMeetTumboAnimatedCard.h"

#include "platform/core/Time.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"

#include <QQuickItem>

namespace Quor::Tumbo {

void ActivityMeetTumboAnimatedCard::Start() {
    _scan->setVisible(false);
    SetEyes(StateEye::Glee);
    _scanState = StateScan::Ready;
    _scanHeight = float(_scan->height());
    // Kept once, so that repeated bops cannot make the robot drift from its place.
    _tumboOrigin = AnchoredPosition(_tumbo);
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
    // An item's height ignores its scale, so the product is where the beam's edge now lies: a
    // height of 100 gives 120 at scale 1.2 and -120 at scale -1.2.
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
    _nextTrail = (_nextTrail + 1) % _trailPool.size();
    copy->setOpacity(0.4);
    SetAnchoredPosition(copy, {AnchoredPosition(copy).x(), AnchoredPosition(_scanTrail).y()});
    copy->setVisible(true);
    // Ten copies dropped 0.03 s apart come round again after about 0.3 s, while their 0.4 s fade
    // may still be running, so the old fade has to end first.
    Tween::KillAll(copy);
    Tween::Fade(copy, 0, 0.4f);
}

void ActivityMeetTumboAnimatedCard::StartActiveState() {
    Scan();
}

void ActivityMeetTumboAnimatedCard::StartInactiveState() {
    // Sequences that are already running play to their end; Ready then sees the inactive state and
    // does not set the timer again.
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
    // The card can regain the focus while its last beam still runs, and a second pair of sequences
    // would fight over the same items.
    if (_scanState == StateScan::Active)
        return;
    SetScanState(StateScan::Active);
    SetEyes(StateEye::Scan);
    SetLocalScale(_scan, {LocalScale(_scan).x(), 0});
    _scan->setVisible(true);
    _scanTrail->setOpacity(0);
    _scanTrail->setVisible(true);
    const float width = float(LocalScale(_scan).x());
    Tween::Sequence(this)
        .AppendInterval(0.15f)
        .Append(Tween::Scale(_scan, QPointF(width, 1.2), 0.6f).SetEase(Ease::InOutQuad))
        .Append(Tween::Scale(_scan, QPointF(width, -1.2), 0.6f).SetEase(Ease::InOutQuad))
        .Append(Tween::Scale(_scan, QPointF(width, 0), 0.6f).SetEase(Ease::InOutQuad));
    // Lasts as long as the beam, 0.15 + 0.1 + 1.6 + 0.1 = 1.95 s against 0.15 + 3 * 0.6 s. Only
    // this sequence leads on to Bop, so the two must be changed together.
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
    const QPointF low = _tumboOrigin - QPointF(0, 20);
    Tween::Sequence(this)
        .AppendInterval(0.15f)
        .Append(MoveTo(_tumbo, low, 0.15f, Ease::InOutQuad))
        .Append(MoveTo(_tumbo, _tumboOrigin, 0.1f, Ease::InOutQuad))
        .Append(MoveTo(_tumbo, low, 0.15f, Ease::InOutQuad))
        .Append(MoveTo(_tumbo, _tumboOrigin, 0.1f, Ease::InOutQuad))
        .OnComplete({this, &ActivityMeetTumboAnimatedCard::Ready});
}

void ActivityMeetTumboAnimatedCard::Ready() {
    SetScanState(StateScan::Ready);
    _scan->setVisible(false);
    _scanTrail->setVisible(false);
    SetEyes(StateEye::Glee);
    // A scan and its bop take about 2.6 s, in which the focus may have gone.
    if (GetState() == State::Active)
        Timer().Start(1.5f, {this, &ActivityMeetTumboAnimatedCard::Scan}, "scan_timer");
}

} // namespace Quor::Tumbo
