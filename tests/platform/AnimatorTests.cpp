/*
 * Plays a small QML crate under a simulated clock and checks which starts, ends and events its
 * animator reports, and in what order. The fixture's handlers write into one list of notices, and
 * each reading of that list first lets time pass and then empties it. A test therefore steers the
 * animator, reads the notices, and compares them with the pose of the crate. Readings build on
 * each other: the times within a test add up.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorUtil.h"
#include "support/platform/PlatformTest.h"

namespace Quor::Tumbo::Testing {
namespace {

// Drop lasts one second: 500 ms of falling, then a parallel part as long as its longer branch,
// max(100, 500) ms. Landed thus comes halfway, just as the fall ends. Burst goes on to Glow
// without a condition, while the two transitions outside the states apply whichever state is
// playing. Changing a duration here shifts the waits in the tests below.
constexpr const char* kCrate = R"(Item {
    id: crate
    Animator {
        AnimatorState {
            name: "Drop"
            animation: SequentialAnimation {
                NumberAnimation { target: crate; property: "y"; from: -100; to: 0; duration: 500 }
                ParallelAnimation {
                    PauseAnimation { duration: 100 }
                    NumberAnimation { target: crate; property: "x"; from: 0; to: 10; duration: 500 }
                }
            }
            AnimationEventStateMachineBehavior {}
            AnimatorEvent { name: "Landed"; time: 0.5 }
            AnimatorTransition { to: "Burst"; when: ({Open: true}) }
        }
        AnimatorState {
            name: "Burst"
            animation: NumberAnimation { target: crate; property: "scale"; from: 1; to: 2; duration: 300 }
            AnimationEventStateMachineBehavior {}
            AnimatorTransition { to: "Glow" }
        }
        AnimatorState {
            name: "Glow"
            animation: NumberAnimation { target: crate; property: "opacity"; from: 0; to: 1; loops: Animation.Infinite }
            AnimationEventStateMachineBehavior {}
        }
        AnimatorState { name: "Rest"; duration: 1; AnimationEventStateMachineBehavior {} }
        AnimatorTransition { to: "Rest"; when: ({Mode: 2, Change: true}) }
        AnimatorTransition { to: "Glow"; when: ({Glowing: true}) }
    }
})";

// The order of the members matters: the animator is looked up inside the crate, and both handlers
// exist before the constructor's body registers them.
class AnimatorTest : public PlatformTest {
protected:
    AnimatorTest() {
        AnimatorUtil::ListenForAnimationStart(animator, noteStart);
        AnimatorUtil::ListenForAnimationEnd(animator, noteEnd);
        animator->OnAnimationEvent += {&owner, [this](const QString& name) { _notices << name; }};
    }

    /// What was noticed during that many seconds: "+" for a start, "-" for an end.
    QString NoticesIn(double seconds) {
        Wait(seconds);
        // Emptying the list makes each reading cover its own stretch of time only, so a notice
        // reported twice shows up in a later reading.
        return std::exchange(_notices, {}).join(' ');
    }

    // A QPointer turns null when the item is deleted, which one test relies on to see that the
    // crate has gone.
    QPointer<QQuickItem> crate = Scene::Instantiate(TemplateFrom(kCrate));
    Animator* animator = FindInChildren<Animator>(crate);
    // Kept as a member because the same handler is needed again to stop listening.
    AnimatorUtil::AnimationHandler noteStart{&owner, [this](const auto& info) { _notices << '+' + info.name; }};
    AnimatorUtil::AnimationHandler noteEnd{&owner, [this](const auto& info) { _notices << '-' + info.name; }};

private:
    QStringList _notices;
};

TEST_F(AnimatorTest, PlaysItsFirstStateAndEndsEachEntryOnce) {
    // The start value is in place before the first frame has run.
    EXPECT_EQ(crate->y(), -100);
    EXPECT_EQ(NoticesIn(0.25), "+Drop");
    // A quarter of a second is half of the fall, so y is about -50; the tolerance of 8 equals 40
    // ms of movement and allows for whole frames.
    EXPECT_NEAR(crate->y(), -50, 8);
    EXPECT_EQ(NoticesIn(0.7), "Landed");
    // Without Open no transition leaves Drop, so its end is reported once and the remaining time
    // stays silent.
    EXPECT_EQ(NoticesIn(2), "-Drop");

    animator->SetTrigger("Open");
    // Glow loops for ever, yet its end is reported after the first pass and not again.
    EXPECT_EQ(NoticesIn(2), "+Burst -Burst +Glow -Glow");
    EXPECT_EQ(crate->scale(), 2);
    // The transition used the trigger up.
    EXPECT_FALSE(animator->GetBool("Open"));

    AnimatorUtil::StopListenForAnimationStart(animator, noteStart);
    animator->Play("Rest");
    // Rest has a tenth of its second left, its start is no longer listened for, and Glow's end was
    // already reported, so nothing is due.
    EXPECT_EQ(NoticesIn(0.9), "");
    EXPECT_EQ(NoticesIn(0.2), "-Rest");
}

TEST_F(AnimatorTest, AStateLeftEarlyEndsThereAndThen) {
    NoticesIn(0.25);
    animator->Play("Rest");
    EXPECT_EQ(NoticesIn(0.5), "-Drop +Rest");
    // Leaving Drop midway keeps the crate where it was; it does not jump to the end value of 0.
    EXPECT_NEAR(crate->y(), -50, 10);

    log.ExpectError("Nowhere");
    animator->Play("Nowhere");
    Step();
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Rest"));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndOnlyATriggerRestartsAState) {
    animator->SetTrigger("Change");
    // Change alone is not enough while Mode is not 2, but it stays set, so the integer set next
    // completes the condition.
    EXPECT_EQ(NoticesIn(0.1), "+Drop");
    animator->SetInteger("Mode", 2);
    EXPECT_EQ(NoticesIn(0.1), "-Drop +Rest");
    animator->SetTrigger("Change");
    // Mode is still 2, so a new trigger enters Rest a second time. Glowing below also stays true,
    // but a plain bool starts Glow only once.
    EXPECT_EQ(NoticesIn(0.1), "-Rest +Rest");
    animator->SetBool("Glowing", true);
    EXPECT_EQ(NoticesIn(0.1), "-Rest +Glow");
}

TEST_F(AnimatorTest, BeginsAgainWhenSwitchedOffAndOn) {
    NoticesIn(0.25);
    animator->SetComponentEnabled(false);
    const double frozenAt = crate->y();
    EXPECT_EQ(NoticesIn(2), "");
    EXPECT_EQ(crate->y(), frozenAt);

    animator->SetComponentEnabled(true);
    // Switched on again, Drop plays from its beginning with a new start, and the run cut short
    // never reports an end.
    EXPECT_EQ(NoticesIn(2), "+Drop Landed -Drop");
    animator->SetTrigger("Open");
    crate->setVisible(false);
    crate->setVisible(true);
    // Hiding and showing restarts the state at once, before a frame has passed.
    EXPECT_EQ(crate->y(), -100);
    EXPECT_EQ(NoticesIn(0.1), "+Drop");
}

TEST_F(AnimatorTest, AHandlerMaySteerOrDestroyIt) {
    animator->OnAnimationEvent += {&owner, [this] { animator->Play("Burst"); }};
    // The fixture's handler was added first, so Landed is noted before the second handler leaves
    // Drop from inside the event.
    EXPECT_EQ(NoticesIn(0.6), "+Drop Landed -Drop +Burst");

    AnimatorUtil::ListenForAnimationEnd(animator, {&owner, [this] { Destroy(crate); }});
    animator->Play("Rest");
    // Burst is still playing, so Play ends it; that handler destroys the crate, and no start of
    // Rest follows.
    EXPECT_EQ(NoticesIn(2), "-Burst");
    EXPECT_FALSE(crate);
    AnimatorUtil::ListenForAnimationEnd(nullptr, noteEnd);
}

TEST_F(AnimatorTest, AFrozenAnimatorHoldsItsPoseAlsoWhenShownAgainAndThawsWhereItWas) {
    NoticesIn(0.25);
    animator->SetFrozen(true);
    const double frozenAt = crate->y();
    EXPECT_EQ(NoticesIn(2), "") << "no event, and no end";
    EXPECT_EQ(crate->y(), frozenAt);
    crate->setVisible(false);
    crate->setVisible(true);
    EXPECT_EQ(NoticesIn(1), "");
    EXPECT_EQ(crate->y(), -100) << "shown again, it begins again, but stands still";

    animator->SetFrozen(false);
    // The start held back while frozen is reported now, followed by the full run.
    EXPECT_EQ(NoticesIn(2), "+Drop Landed -Drop");
}

TEST_F(AnimatorTest, AnotherControllerTakesThePlaceOfItsStates) {
    QQuickItem* holder = Scene::Instantiate(TemplateFrom(R"(Item {
        readonly property QtObject wide: wide
        AnimatorController {
            id: wide
            AnimatorState { name: "Wide"; duration: 0.5; AnimationEventStateMachineBehavior {} }
        }
    })"));
    // The property wide hands the controller out of the QML, where its id is not visible to C++.
    auto* controller = qobject_cast<AnimatorController*>(holder->property("wide").value<QObject*>());
    ASSERT_TRUE(controller);
    NoticesIn(0.1);
    AnimatorUtil::ListenForAnimationStart(animator, noteStart);
    animator->SetController(controller);
    // No frame has run since the call, so the change of states takes effect at once. A null
    // controller brings the animator's own states back.
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Wide"));
    EXPECT_FALSE(animator->HasState("Drop"));
    animator->SetController(nullptr);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Drop"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
