/*
 * Checks the order in which scene objects live and end, and how events, timers, routines and
 * tweens behave around that. Diarist objects append each step to a diary shared with the fixture;
 * a test moves time on by frames or seconds and then reads the diary as one line of text. The
 * order of the words is what counts. Destruction has two parts, disabling at once and the end a
 * frame later, and much here concerns what may still happen in between.
 */
#include "platform/core/Guard.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Timers.h"
#include "platform/tween/Tween.h"
#include "support/platform/PlatformTest.h"

#include <functional>
#include <new>

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::IsEmpty;

/// Writes each step of its life into a diary.
class Diarist : public SceneObject {
public:
    // The diary is held by reference, so it has to outlive the object, whose last note comes as it
    // is destroyed.
    Diarist(QStringList& diary, QString name) : _diary(diary), _name(std::move(name)) {}

    void Note(const QString& step) { _diary << _name + '.' + step; }
    void Ring() { Note("ring"); }

    // Notes the first number as soon as it is started and waits after each one, the last included,
    // so Count(2) takes two seconds.
    Routine Count(int to) {
        for (int i = 1; i <= to; ++i) {
            Note(QString::number(i));
            co_await Seconds(1);
        }
    }

    // Destroying its own object does not cut the routine off on the spot. It runs on to its next
    // wait and is not resumed from there, so "still here" is noted and "too late" is not.
    Routine CountThenEnd() {
        co_await Count(2);
        Destroy(this);
        Note("still here");
        co_await NextFrame();
        Note("too late");
    }

    /// Waits for `ready` at the ends of frames, then sets `done`, each at the end of a frame.
    Routine Relay(const bool* ready, bool* done) {
        co_await EndOfFrame();
        co_await EndOfFrameUntil([ready] { return *ready; });
        Note("relayed");
        *done = true;
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }

    // The exception of the inner routine passes through the wait into this one, so its note is
    // never reached.
    Routine CallFailing() {
        co_await Fail();
        Note("after the failure");
    }

    // Off by default, as a note in each frame would drown the others.
    bool notesUpdates = false;
    bool throws = false;

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }

    void Update() override {
        if (throws)
            throw std::runtime_error("broken update");
        if (notesUpdates)
            Note("update");
    }

    QStringList& _diary;
    QString _name;
};

class Frames : public PlatformTest {
protected:
    // The run ends here and not in the base class, because the objects still write to the diary
    // while they end, and it is gone by the time the base destructor runs.
    ~Frames() override { EndRun(); }

    // Gives an object that has already started. Clearing drops the notes of the other objects as
    // well, so read them before starting another.
    Diarist* Started(const QString& name) {
        auto* object = Scene::Create<Diarist>(nullptr, diary, name);
        Step();
        diary.clear();
        return object;
    }

    QString Read() { return std::exchange(diary, {}).join(' '); }

    QStringList diary;
};

TEST_F(Frames, ObjectsGoThroughTheirLifeInOrder) {
    // Built outside the scene, the tree notes nothing until it is adopted.
    auto* parent = new Diarist(diary, "a");
    const QPointer<Diarist> hidden = new Diarist(diary, "b");
    Scene::Reparent(hidden, parent);
    hidden->setVisible(false);
    Scene::Reparent(new Diarist(diary, "c"), parent);
    parent->notesUpdates = hidden->notesUpdates = true;

    Scene::Adopt(parent);
    // Waking goes from parent to child, enabling from child to parent. The hidden object wakes
    // too, but is neither enabled nor started until it is shown.
    EXPECT_EQ(Read(), "a.awake b.awake c.awake c.enable a.enable");
    Step();
    EXPECT_EQ(Read(), "a.start c.start a.update");
    hidden->setVisible(true);
    Step();
    EXPECT_EQ(Read(), "b.enable b.start a.update b.update");

    Destroy(parent);
    EXPECT_EQ(Read(), "a.disable b.disable c.disable");
    // Disabled at once, but the memory stays valid until the frame has run, so code still holding
    // the pointer can ask whether it is destroyed.
    EXPECT_TRUE(hidden && hidden->IsDestroyed());
    Step();
    EXPECT_EQ(Read(), "a.destroy b.destroy c.destroy");
    EXPECT_FALSE(hidden);
}

// A screen that another takes the place of: what searches the canvas no longer finds it, and its deletion waits.
TEST_F(Frames, ATreeDeletedLaterEndsWithTheFrameButIsDeletedTwoFramesOnOrWithTheRun) {
    const QPointer<Diarist> parent = Started("a");
    const QPointer<Diarist> child = Scene::Create<Diarist>(parent, diary, "b");
    const QSizeF size = parent->size();
    Step();
    Read();

    DestroyAndDeleteLater(parent);
    EXPECT_EQ(Read(), "a.disable b.disable");
    Step();
    // The objects end with this frame as usual; only freeing them is put off. They are still there
    // after the second step and gone after the third.
    EXPECT_EQ(Read(), "a.destroy b.destroy");
    ASSERT_TRUE(parent && child);
    EXPECT_TRUE(Scene::IsDestroyed(parent));
    EXPECT_THAT(FindAllInChildren<SceneObject>(PhoneScreen::Get().Canvas()), IsEmpty());
    EXPECT_EQ(parent->size(), size);
    Step();
    EXPECT_TRUE(parent);
    Step();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);

    const QPointer<Diarist> last = Started("c");
    DestroyAndDeleteLater(last);
    Step();
    ASSERT_TRUE(last);
    // The end of the run does not wait out the two frames.
    EndRun();
    EXPECT_FALSE(last);
}

TEST_F(Frames, AKeptObjectSurvivesASceneLoadAndIsTheLastToEnd) {
    Scene::KeepAcrossLoads(Started("kept"));
    Started("boot");
    QQuickItem* scene = Scene::Load(TemplateFrom("Item {}"));
    Step();
    // Loading a scene ends what stands in the old one, but not the kept object, which appears only
    // in the last reading, after "main".
    EXPECT_EQ(Read(), "boot.disable boot.destroy");
    EXPECT_EQ(scene->objectName(), "Sample(Clone)");

    Started("main");
    EndRun();
    EXPECT_EQ(Read(), "main.disable main.destroy kept.disable kept.destroy");
}

TEST_F(Frames, AnObjectMayDestroyItselfFromItsHandlerRoutineOrTween) {
    Event<> event;
    const QPointer<Diarist> a = Started("a"), b = Started("b"), c = Started("c");
    // The handler may still use the object after Destroy, since it is deleted only with the frame.
    event += {a.data(), [&] { Destroy(a), a->Note("still here"); }};
    b->StartRoutine(b->CountThenEnd());
    // The fade after the callback has lost its target and must not touch it.
    Tween::Sequence(c).AppendInterval(3).AppendCallback({c.data(), [&] { Destroy(c); }}).Append(Tween::Fade(c, 0, 1));

    event();
    Wait(5);
    // b.1 comes first because a routine runs up to its first wait inside StartRoutine, before the
    // event is raised. Then a ends in the first frame, b after two seconds and c after three.
    EXPECT_EQ(Read(), "b.1 a.disable a.still here a.destroy b.2 b.disable b.still here b.destroy c.disable c.destroy");
    EXPECT_FALSE(a || b || c);
}

TEST_F(Frames, NothingReachesAnOwnerThatHasGone) {
    Diarist* object = Started("a");
    const Callback<void()> ring{object, &Diarist::Ring};
    Event<int> event;
    // A handler may take fewer arguments than the event passes: Ring ignores the int.
    event += {object, &Diarist::Ring};
    // A delay of 0 still does not call at once, so the owner is destroyed before the call is due.
    Timers::After(0, ring);
    const RoutineHandle routine = object->StartRoutine(object->Count(5));
    // The owner of this callback lives on, yet it must not run: the tween ends with its target
    // instead of completing.
    const Tween tween = Tween::Fade(object, 0, 1).OnComplete({&owner, [] { FAIL(); }});

    Destroy(object);
    Wait(2);
    ring();
    event(1);
    EXPECT_EQ(Read(), "a.1 a.disable a.destroy");
    EXPECT_FALSE(ring || routine.IsRunning() || tween.IsActive() || !event.IsEmpty());
}

TEST_F(Frames, MemoryThatRunsOutInATimedCallEndsTheAppWithOneClearLine) {
    // Swallowed, it would leave the stage of the start that it cut short waiting for ever.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Timers::After(0, {&owner, [] { throw std::bad_alloc(); }});
            Step(2);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "tumbo: The system gave the app no more memory");
}

TEST_F(Frames, MemoryThatRunsOutWhereTheAppCannotCatchItEndsTheAppTheSameWay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            EndForWantOfMemoryWhereverItRunsOut();
            const std::function<void()> allocate = [] { throw std::bad_alloc(); };
            // As inside Qt, which lets no exception through.
            const auto qt = [&]() noexcept { allocate(); };
            qt();
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "tumbo: The system gave the app no more memory");
}

TEST_F(Frames, AnEventIsRaisedOverASnapshot) {
    Diarist *a = Started("a"), *b = Started("b");
    // Held by pointer so that a handler can delete the event while it is being raised.
    auto event = std::make_unique<Event<>>();
    *event += {a, &Diarist::Ring};
    *event += {&owner, [&] {
                   // The handler removes itself, one of the two rings of a, and adds b. None of
                   // this touches the raise under way, which still rings a twice.
                   event->RemoveAll(&owner);
                   *event -= {a, &Diarist::Ring};
                   *event += {b, &Diarist::Ring};
               }};
    *event += {a, &Diarist::Ring};

    (*event)();
    EXPECT_EQ(Read(), "a.ring a.ring");
    *event += {&owner, [&] { event.reset(); }};
    *event += {a, &Diarist::Ring};
    (*event)();
    // The list was a, b, the deleting handler, a. The last ring comes after the event itself has
    // gone, so the raise must not depend on it any more.
    EXPECT_EQ(Read(), "a.ring b.ring a.ring");

    // The end of a raise inside a raise keeps the list that the outer one goes over.
    Event<> outer, inner;
    // inner empties outer while outer is being raised; b is still rung, and the list is empty only
    // afterwards.
    inner += {&owner, [&] { outer.Clear(); }};
    outer += {&owner, [&] { inner(); }};
    outer += {b, &Diarist::Ring};
    outer();
    EXPECT_EQ(Read(), "b.ring");
    EXPECT_TRUE(outer.IsEmpty());
}

TEST_F(Frames, ACallbackEqualsItsCopiesAndTheSameMethodAndGivesADefaultOnceItsOwnerHasGone) {
    Diarist *a = Started("a"), *b = Started("b");
    const Callback<void()> ring{a, &Diarist::Ring};
    // Owner and method decide equality, so a callback can be named again later without keeping the
    // first one.
    EXPECT_TRUE(ring == (Callback<void()>{a, &Diarist::Ring}));
    EXPECT_FALSE(ring == (Callback<void()>{b, &Diarist::Ring}));

    const auto doubled = [](int n) { return 2 * n; };
    const Callback<int(int)> twice{a, doubled}, copy = twice;
    EXPECT_TRUE(copy == twice);
    // Two callbacks made from the same lambda differ; only a copy equals its original. To remove a
    // lambda, keep the callback.
    EXPECT_FALSE(twice == (Callback<int(int)>{a, doubled}));
    EXPECT_EQ(copy(4), 8);

    Destroy(a);
    Step();
    EXPECT_EQ(twice(4), 0);
    // IsSet tells that a function was once given, the conversion to bool whether it can still be
    // called.
    EXPECT_TRUE(twice.IsSet() && !twice && !twice.Owner());
}

TEST_F(Frames, AnExceptionEndsOneCallOnly) {
    log.ExpectError("broken update");
    log.ExpectError("broken routine");
    Diarist *a = Started("a"), *b = Started("b");
    a->throws = b->notesUpdates = true;
    a->StartRoutine(a->CallFailing());
    Step(2);
    // Only b writes: the throwing update of a stops neither the other objects nor the next frame.
    EXPECT_EQ(Read(), "b.update b.update");
}

TEST_F(Frames, TimedCallsAndRoutinesRunOnWhileHiddenUntilStopped) {
    Diarist* object = Started("a");
    object->setVisible(false);
    // First after 0.5 seconds, then each second: rings at 0.5 and 1.5 fall between the counts at
    // 0, 1 and 2.
    Timers::Every(0.5, 1, {object, &Diarist::Ring});
    const RoutineHandle routine = object->StartRoutine(object->Count(9));
    Wait(2);
    EXPECT_EQ(Read(), "a.disable a.1 a.ring a.2 a.ring a.3");

    // A newly made callback is enough to cancel, as it equals the one registered.
    Timers::Cancel({object, &Diarist::Ring});
    routine.Stop();
    Wait(2);
    EXPECT_EQ(Read(), "");
}

TEST_F(Frames, AWaitAtTheEndOfAFrameGoesOnInTheEndThatMadeItsConditionTrueWhateverTheOrder) {
    Diarist* object = Started("a");
    // Each relay waits for the one started after it, and the last sets off the chain in one frame's end.
    bool ready = false;
    bool first = false;
    bool second = false;
    object->StartRoutine(object->Relay(&first, &second));
    object->StartRoutine(object->Relay(&ready, &first));
    // Uses up the first wait of both relays, so that they now stand at their conditions.
    Step();
    EXPECT_EQ(Read(), "");
    ready = true;
    // The relay started first finds its condition false until the second has run, so it has to be
    // looked at again within the same frame's end.
    Step();
    EXPECT_EQ(Read(), "a.relayed a.relayed");
    EXPECT_TRUE(second);
}

TEST_F(Frames, InTheBackgroundOnlyRealTimePasses) {
    // Its note of being disabled is cleared by the next Started. Being hidden, it hears nothing of
    // the pause below.
    Started("hidden")->setVisible(false);
    Started("a")->notesUpdates = true;
    const float appTime = Time::Now();
    const QDateTime wallClock = Time::UtcNow();

    // Not paused yet, so this changes nothing and leaves no note.
    FrameLoop::SetPaused(false);
    FrameLoop::SetPaused(true);
    Wait(30);
    FrameLoop::SetPaused(false);
    EXPECT_EQ(Read(), "a.blur a.pause a.resume a.focus");
    // The app's clock stood still for the 30 seconds, and no update was noted, while the wall
    // clock moved on.
    EXPECT_EQ(Time::Now(), appTime);
    EXPECT_EQ(wallClock.secsTo(Time::UtcNow()), 30);
}

TEST_F(Frames, QmlAnimationsAndTimersFollowTheFrameClockInEveryRun) {
    for (int run = 0; run < 2; ++run, RestartRun()) {
        // An animation written "on x" would start by itself, hence running: false. The timer
        // starts it after 10 seconds, so at 11 it is halfway through its 2 seconds, at 50. The
        // second round shows that a restarted run drives QML just the same.
        const QQuickItem* item = Open(TemplateFrom(R"(Item {
            Timer { interval: 10000; running: true; onTriggered: slide.start() }
            NumberAnimation on x { id: slide; running: false; to: 100; duration: 2000 }
        })"));
        Wait(11);
        EXPECT_NEAR(item->x(), 50, 6);
    }
}

TEST_F(Frames, ATemplateThatLacksARequiredPartFailsAtLoad) {
    log.ExpectError("Scene.Instantiate");
    EXPECT_FALSE(Scene::Instantiate(TemplateFrom("Item { required property Item part }")));
    EXPECT_FALSE(Scene::Instantiate<SceneObject>(TemplateFrom("Item {}")));
    // Failed attempts leave no half-made item in the scene.
    EXPECT_TRUE(Scene::Root()->childItems().empty());
}

} // namespace
} // namespace Quor::Tumbo::Testing
