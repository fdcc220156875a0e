/*
 * Plays tweens on QML items and checks where the items stand after given stretches of time. The
 * fixture opens a centred item for each test and keeps a call counter that the callbacks from
 * Counter raise. A test builds a tween, lets time pass with Wait or Step, then reads the item and
 * the counter, so each expected value follows from the sum of the waits before it.
 */
#include "platform/scene/Coordinates.h"
#include "platform/tween/Tween.h"
#include "support/platform/PlatformTest.h"

namespace Quor::Tumbo::Testing {
namespace {

class Tweens : public PlatformTest {
protected:
    Callback<void()> Counter() {
        return {&owner, [this] { ++calls; }};
    }

    QQuickItem* item = Open(TemplateFrom("Item { width: 100; height: 50; anchors.centerIn: parent }"));
    int calls = 0;
};

TEST_F(Tweens, ASequenceRunsItsStepsAtTheirTimesAndCanBePlayedAgain) {
    const Tween sequence = Tween::Sequence(item)
                               .Append(Tween::Fade(item, 0.5f, 1).SetEase(Ease::Linear))
                               .Join(Tween::Rotate(item, 90, 0.5f))
                               .AppendCallback(Counter())
                               .Append(Tween::Sequence(item).AppendInterval(1).Append(Tween::Fade(item, 0, 1)))
                               .SetDelay(1)
                               .SetAutoKill(false);
    // Each round has 1 s of delay, a fade from 1 to 0.5 until 2 s, the callback, 1 s of interval
    // and a last fade from 3 s to 4 s. At 1.5 s the linear fade is halfway, at 0.75. The second
    // round passes only if Restart also brings back the delay and the first opacity.
    for (int round = 1; round <= 2; ++round, sequence.Restart()) {
        Wait(1.5);
        EXPECT_NEAR(item->opacity(), 0.75, 0.001);
        // Tweens turn anticlockwise for positive angles and Qt clockwise, hence the minus sign.
        EXPECT_EQ(item->rotation(), -90);
        Wait(1.5);
        EXPECT_NEAR(item->opacity(), 0.5, 0.001);
        EXPECT_EQ(calls, round);
        Wait(1);
        EXPECT_EQ(item->opacity(), 0);
        EXPECT_FALSE(sequence.IsPlaying());
    }
}

TEST_F(Tweens, FromJumpsAtOnceAndMovesAnAnchoredItemWithYUp) {
    const QPointF rest = CenterOf(item);
    // From makes 75 the start and the present position, 0, the end. Up is positive for the tween
    // but negative in the scene, so the centre jumps by -75.
    Tween::LocalMoveY(item, 75, 1).From();
    EXPECT_EQ(CenterOf(item).toPoint(), rest.toPoint() - QPoint(0, 75));
    Wait(1);
    EXPECT_EQ(LocalPosition(item), QPointF());

    // Yoyo turns every second loop round: 0 to 10, back to 0 at 2 s, and to 10 again at 3 s.
    Tween::LocalMove(item, {10, 0}, 1).SetRelative().SetLoops(3, Tween::Loop::Yoyo);
    Wait(2);
    EXPECT_NEAR(LocalPosition(item).x(), 0, 0.01);
    Wait(1);
    EXPECT_EQ(LocalPosition(item), QPointF(10, 0));
}

TEST_F(Tweens, CompletionComesOnceAndNeverInsideTheBuildingCall) {
    // A fade of no length and an empty sequence are done at once, yet they report in the next
    // step; the killed tween does not report at all.
    Tween::Fade(item, 0, 0).OnComplete(Counter());
    Tween::Sequence(item).OnComplete(Counter());
    Tween::Scale(item, 9, 1).OnComplete(Counter()).Kill();
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 2);

    Tween::Scale(item, QPointF(-1, 2), 1).OnComplete(Counter()).Complete();
    EXPECT_EQ(LocalScale(item), QPointF(-1, 2));
    Wait(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(Tweens, StartsAfterTheDelayOnceEachPlayAndMovesAlongTheCanvas) {
    QQuickItem* inner = Open(TemplateFrom("Item { x: 300; scale: 2; Item { width: 10 } }"));
    auto* child = inner->childItems().front();
    const float startX = WorldX(child);
    const qreal startEdge = child->mapToScene({0, 0}).x();
    // The outer item doubles its contents, but the 100 units are measured on the canvas, so the
    // child's own x changes by just 50.
    const Tween move = Tween::MoveX(child, startX + 100, 1).SetDelay(0.5f).SetAutoKill(false).OnStart(Counter());
    Wait(0.4);
    EXPECT_EQ(calls, 0);
    Wait(0.2);
    EXPECT_EQ(calls, 1);
    Wait(1);
    EXPECT_NEAR(WorldX(child), startX + 100, 0.01);
    EXPECT_NEAR(child->mapToScene({0, 0}).x(), startEdge + 100, 0.01);
    move.Restart();
    Wait(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, APausedTweenWaitsAnyNumberOfFramesAndGoesOnWhenPlayedUnlessKilledOrItsTargetHasGone) {
    const Tween fade = Tween::Fade(item, 0, 2).SetEase(Ease::Linear).OnComplete(Counter());
    Wait(1);
    fade.Pause();
    Wait(3);
    EXPECT_NEAR(item->opacity(), 0.5, 0.02);
    EXPECT_TRUE(fade.IsActive());
    // A second Play must change nothing: the remaining second of the fade still ends with a single
    // completion.
    fade.Play().Play();
    Wait(1.5);
    EXPECT_EQ(item->opacity(), 0);
    EXPECT_EQ(calls, 1);

    const Tween killed = Tween::Scale(item, 3, 1).Pause();
    Wait(0.5);
    // KillAll has to reach paused tweens too, and Play must not revive a killed one.
    Tween::KillAll(item);
    killed.Play();
    Wait(2);
    EXPECT_EQ(item->scale(), 1);

    auto* gone = new QObject;
    // The callback's owner is the tween's target here. Once it is deleted, Play must neither call
    // the lambda nor leave the tween active.
    const Tween orphan = Tween::Value(0, 1, 1, {gone, [this](float) { ++calls; }}).Pause();
    Wait(0.5);
    delete gone;
    Wait(3);
    orphan.Play();
    Step();
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
