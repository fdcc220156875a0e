// One dialog: how a modal or a view comes and goes, is closed and reported, and what it leaves behind. Priorities
// and views, and the layers beneath and above a modal, have files of their own.

#include "ui/DialogTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One dialog

TEST_F(DialogTest, AModalDropsInWithTouchLockedAndShieldsWhatIsBeneath) {
    OpenViewWithButton();
    const QPointer modal = Request("modal");
    EXPECT_EQ(modal->size(), UIManager::GetUICanvas()->size());
    // Positive y points up here, so the modal starts 75 above its resting place and falls while it
    // fades in from nothing.
    EXPECT_EQ(LocalPosition(modal), QPointF(0, 75));
    EXPECT_EQ(modal->opacity(), 0);
    EXPECT_FALSE(Input::IsTouchEnabled());

    Settle();
    EXPECT_EQ(LocalPosition(modal), QPointF(0, 0));
    EXPECT_EQ(modal->opacity(), 1);
    EXPECT_TRUE(Input::IsTouchEnabled());
    // The tap goes to the place of the button beneath. Touch is enabled again by now, so the empty
    // list shows that the modal itself stops the tap, not the lock.
    Tap(buttonPlace);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(modal->IsClosed());

    modal->CloseDialog();
    // The lock is back as soon as the closing begins, before any frame has passed.
    EXPECT_FALSE(Input::IsTouchEnabled());
    Settle();
    EXPECT_FALSE(modal);
    Tap(buttonPlace);
    EXPECT_THAT(heard, ElementsAre("beneath"));
}

// The start of the drop is a fixed place, while the way out is measured from where the modal
// rests: it starts at 75 although it rests at 400, and ends at 400 - 75 = 325.
TEST_F(DialogTest, AModalThatRestsAboveTheMiddleDropsFromTheSamePlaceAndAwayByTheSameDistance) {
    const QPointer modal = Request("modal", {}, "anchors.topMargin: -400; anchors.bottomMargin: 400");
    EXPECT_EQ(LocalPosition(modal), QPointF(0, 75));
    Settle();
    EXPECT_EQ(LocalPosition(modal), QPointF(0, 400));

    QPointF closedAt;
    // The position is read inside the event because the modal is deleted by the time Settle
    // returns, and the QPointer is null from then on.
    modal->DialogCloseAnimationFinished += {&owner, [&] { closedAt = LocalPosition(modal); }};
    modal->CloseDialog();
    Settle();
    EXPECT_EQ(closedAt, QPointF(0, 325));
}

// Runs every combination of three starting states, four ways to end and five handlers, sixty in
// all. Each handler ends the modal a second time from within its own events, or does nothing, so a
// close that is not guarded against re-entry shows up as a repeated event or a lock that stays.
TEST_F(DialogTest, HoweverADialogEndsItsEventsComeOnceAndTouchComesBack) {
    using End = std::function<void(BaseModal*)>;
    const std::map<QString, End> ends{
        {"closed", [](BaseModal* modal) { modal->CloseDialog(); }},
        {"forced", [](BaseModal* modal) { modal->ForceCloseModal(); }},
        {"closed at once", [](BaseModal* modal) { modal->CloseDialogImmediately(); }},
        {"destroyed", [](BaseModal* modal) { Destroy(modal); }},
    };
    std::map<QString, End> handlers = ends;
    // The plain case, in which no listener interferes, runs beside the four re-entrant ones.
    handlers["nothing"] = [](BaseModal*) {};

    for (const DialogState from : {DialogState::IsOpening, DialogState::Open, DialogState::IsClosing}) {
        for (const auto& [how, end] : ends) {
            for (const auto& [again, handler] : handlers) {
                SCOPED_TRACE(QString("%1 in state %2, then %3").arg(how).arg(int(from)).arg(again).toStdString());
                heard.clear();
                const QPointer modal = Request("modal", {}, "dimBackground: true");
                ASSERT_TRUE(modal);
                modal->DialogClosed += Note("closed");
                modal->DialogCloseAnimationFinished += Note("finished");
                // The handler hangs on both events, so the second ending is tried at the start of
                // the closing as well as at its end.
                for (Event<>* event : {&modal->DialogClosed, &modal->DialogCloseAnimationFinished})
                    *event += {&owner, [&, handler = handler] { handler(modal); }};
                // Without this the modal is still in its opening animation, which is the state
                // wanted for IsOpening.
                if (from != DialogState::IsOpening)
                    Settle();
                // No Settle follows, so the modal is still closing when it is ended again below.
                if (from == DialogState::IsClosing)
                    modal->CloseDialog();

                end(modal);
                Settle();
                EXPECT_FALSE(modal);
                // The match is exact: a missing event, a second one or the reverse order fails.
                EXPECT_THAT(heard, ElementsAre("closed", "finished"));
                EXPECT_TRUE(Input::IsTouchEnabled());
                EXPECT_FALSE(Ui().AreAnyModalsOpen());
                EXPECT_THAT(Layers(), IsEmpty());
            }
        }
    }
}

TEST_F(DialogTest, AModalThatEndsBadlyLeavesNothingInTheWay) {
    // The callback ends the modal as soon as it is handed over, before it has had a frame to open
    // in.
    UIManager::OpenModal(Modal("stillborn", "dimBackground: true"), {},
                         {&owner, [](BaseModal* modal) { modal->CloseDialogImmediately(); }});
    Settle();
    EXPECT_THAT(Layers(), IsEmpty());

    log.ExpectError("listener failed");
    const QPointer modal = Request("modal", {}, "dimBackground: true");
    // The exception comes at the very end of the closing, where the next dialog has yet to be let
    // in. It must end up in the log and not keep the waiting modal from opening or touch from
    // coming back.
    modal->DialogCloseAnimationFinished += {&owner, [] { throw std::runtime_error("listener failed"); }};
    Request("next", kWaiting);
    modal->CloseDialog();
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("next"));
    EXPECT_TRUE(Input::IsTouchEnabled());
}

// Building the next view and deleting the last in one frame would hold up the next view's first frame.
TEST_F(DialogTest, AViewThatTheNextReplacesIsGoneFromTheCanvasAtOnceAndDeletedOnceTheNextHasShown) {
    const QPointer<BaseView> first = OpenView(View("first"));
    UIManager::OpenView(View("next"));
    // With a view already open the next one does not take its place within the call, so the test
    // waits for the change.
    ASSERT_TRUE(WaitUntil([&] { return Ui().CurrentView() != first; }));
    EXPECT_THAT(Layers(), ElementsAre("next"));
    ASSERT_TRUE(first);
    // Two things are told apart here: IsDestroyed is true as soon as the view is off the canvas,
    // while the QPointer clears when the object is really deleted, which takes two more steps.
    EXPECT_TRUE(first->IsDestroyed());
    Step();
    EXPECT_TRUE(first);
    Step();
    EXPECT_FALSE(first);
}

// A screen that the next one follows only after a wait stays as it stands, taking no taps, beneath whatever opens,
// until a view has opened fully over it.
TEST_F(DialogTest, AViewThatClosesUntilCoveredStaysInSightBeneathTheNextUntilThatHasOpenedFully) {
    OpenViewWithButton();
    const QPointer<BaseView> kept = Ui().CurrentView();
    kept->DialogCloseAnimationFinished += Note("finished");
    kept->CloseDialogUntilCovered();
    Settle();
    // The closing counts as finished and is reported although the view stays on the canvas.
    EXPECT_THAT(heard, ElementsAre("finished"));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->opacity(), 1);
    // The manager no longer has it as the current view, which is why the next view below opens
    // within the call instead of waiting for a replacement.
    EXPECT_FALSE(Ui().CurrentView());
    Tap(buttonPlace);
    EXPECT_THAT(heard, ElementsAre("finished")) << "it takes no taps";

    // A question asked meanwhile leaves it in sight.
    const QPointer modal = Request("question");
    Settle();
    EXPECT_TRUE(kept && !kept->IsDestroyed());
    UIManager::CloseModal(modal);
    Settle();

    UIManager::OpenView(View("next"));
    // Layers are listed from the bottom up, so the kept view lies beneath the new one.
    EXPECT_THAT(Layers(), ElementsAre("view", "next"));
    const QPointer<BaseView> next = Ui().CurrentView();
    ASSERT_TRUE(next && next->IsAnimating());
    EXPECT_TRUE(kept && !kept->IsDestroyed()) << "gone before the next has covered it";
    Settle();
    EXPECT_EQ(next->CurrentDialogState(), DialogState::Open);
    // Either answer will do, since a view that is marked as destroyed may still wait a few frames
    // for its deletion.
    EXPECT_TRUE(!kept || kept->IsDestroyed());
    EXPECT_THAT(Layers(), ElementsAre("next"));
}

// Nothing that begins to open and closes again before it covers the kept view, as the screen of a challenge given up
// at once, leaves it behind; another that closes to stay until covered does not take it away.
TEST_F(DialogTest, AViewKeptUntilCoveredGoesWithANextViewThatClosesBeforeItHasOpened) {
    const QPointer<BaseView> screen = OpenView(View("screen"));
    // Two stay at once, as the hub's screen and a page over it may.
    const QPointer page = Scene::Instantiate<BaseView>(View("page"), UIManager::GetUICanvas());
    // The page is made without the manager, because opening it there would replace the screen. Its
    // set-up and the start of its opening therefore have to be called by hand.
    page->Initialize();
    page->StartOpen();
    Settle();
    screen->CloseDialogUntilCovered();
    page->CloseDialogUntilCovered();
    Settle();
    EXPECT_TRUE(screen && !screen->IsDestroyed());
    EXPECT_TRUE(page && !page->IsDestroyed());

    UIManager::OpenView(View("given up"));
    const QPointer<BaseView> givenUp = Ui().CurrentView();
    // The view must still be opening here; once fully open it would clear the kept views by
    // covering them, and the case under test would be missed.
    ASSERT_TRUE(givenUp && givenUp->IsAnimating());
    givenUp->CloseDialog();
    // There is no Settle before these checks: the kept views go when the closing begins, not when
    // its animation ends.
    EXPECT_TRUE(!screen || screen->IsDestroyed());
    EXPECT_TRUE(!page || page->IsDestroyed());
    Settle();
    EXPECT_THAT(Layers(), IsEmpty());
}

// Destroys the manager with a modal opening, another queued and a view on its way. The queued one
// is told that it is cleared, the opening one still finishes, and the view's callback is never
// called.
TEST_F(DialogTest, TheManagerTakesItsLockAndItsQueueWithIt) {
    OpenView(View("view"));
    Request("opening")->DialogCloseAnimationFinished += Note("finished");
    Request("waiting", kWaiting);
    UIManager::OpenView(View("next"), {&owner, Note("view made")});
    // Makes sure that there is a lock to give back, without which the last check would prove
    // nothing.
    ASSERT_FALSE(Input::IsTouchEnabled());

    Destroy(&Ui());
    Step();
    EXPECT_THAT(heard, ElementsAre("waiting cleared", "finished"));
    EXPECT_TRUE(Input::IsTouchEnabled());
}

TEST_F(DialogTest, TheUserClosesAModalByItsButtonOrByATapOutsideItsCard) {
    const QString card =
        "optionalCloseDialogTumboButton: close\nDialogCard { title: 'Hi'; CloseButton { id: close } }\n";
    // An empty value for outside leaves the template's own setting in force; true or false
    // overrides it.
    const auto open = [&](const QString& body, std::optional<bool> outside) {
        heard.clear();
        UIManager::OpenModal(Modal("modal", body), {}, {}, {.overrideCloseOnTouchOutside = outside});
        BaseModal* modal = Ui().CurrentModal();
        modal->ModalClosedWithCloseButtonOrOutside += Note("user");
        modal->ModalClosedWithCloseButtonOrOutsideAnimationFinished += Note("user finished");
        modal->ModalForceClosed += Note("forced");
        return modal;
    };

    BaseModal* modal = open(card + "closeDialogOnTapOutside: true", {});
    // Touch is locked during the opening, so this tap is lost and does not close the modal early.
    Tap(kOutside); // still opening
    Settle();
    Tap(modal); // on the card
    EXPECT_THAT(heard, IsEmpty());
    Tap(kOutside);
    Settle();
    EXPECT_THAT(heard, ElementsAre("user", "user finished"));
    EXPECT_EQ(log.Named("ui.button").back().value, "close_view_by_touch_outside_button");

    // The override of false wins over the template's true, which leaves the close button as the
    // user's way out.
    open(card + "closeDialogOnTapOutside: true", false);
    Settle();
    Tap(kOutside);
    EXPECT_THAT(heard, IsEmpty());
    Tap("default_close_view_button");
    Settle();
    EXPECT_THAT(heard, ElementsAre("user", "user finished"));

    // A close from code raises neither the user's events nor the forced one, even where a tap
    // outside would have been allowed.
    open(card, true)->CloseDialog();
    Settle();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(DialogTest, DialogsAreReportedByKindAndName) {
    // The modal below has no name to report. That is logged as an error, and its object name
    // stands in for it.
    log.ExpectError("Dialog is missing a _LumEventDialogName!");
    OpenView(View("home", "lumEventExtraData: 'first'"));
    const QString fallbackName = OpenModal(Modal(""))->objectName();
    UIManager::OpenAlert({.LumEventAlertName = "notice"});
    UIManager::OpenView(View("away"));
    Settle();

    // Opening the second view is what ends the first view, the modal and the alert, so each has an
    // exit to compare with its enter. The first entry of a kind belongs to the earlier dialog.
    for (const char* moment : {".enter", ".exit"}) {
        const LumEntry view = log.Named(QString("ui.view") + moment).at(0);
        EXPECT_EQ(view.value, "home");
        EXPECT_EQ(view.keyValues, (LumData{{"$data", "first"}}));
        EXPECT_EQ(log.Named(QString("ui.modal") + moment).at(0).value, fallbackName);
        EXPECT_EQ(log.Named(QString("ui.alert") + moment).at(0).value, "notice");
    }
}

// Collected while nothing happens, a dialog's leftovers leave the next opening no heap to clear on its way.
TEST_F(DialogTest, WhatTheQmlEngineNoLongerReachesIsCollectedOnceTheScreenRestsAfterADialog) {
    // The engine owns the wrapped object and no script holds the wrapper, so the next garbage
    // collection frees it.
    const QPointer<QObject> garbage = qmlEngine(&Ui())->newQObject(new QObject).toQObject();
    const auto isCollected = [&] {
        // The collector deletes such an object by a posted event, which has to be delivered before
        // the pointer can clear.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !garbage;
    };
    const QPointer modal = OpenModal(Modal("modal"));
    modal->CloseDialog();
    Settle();
    Press(kOutside);
    // Twice as long as the wait that suffices below, so that it is the finger and not the time
    // that holds the collection back.
    Wait(3);
    EXPECT_FALSE(isCollected()) << "while a finger is down";
    Release();
    Wait(1.5);
    EXPECT_TRUE(isCollected());
}

TEST_F(DialogTest, ATagStaysWithItsFirstObjectAndNeverOutlivesIt) {
    auto* registry = Scene::Create<ObjectTagRegistryManager>();
    QQuickItem* first = Open(TemplateFrom("Item {}"));
    registry->RegisterTag("tag", first);
    log.ExpectError("Object tag already exist!");
    registry->RegisterTag("tag", registry);
    // Asked through Instance, this also shows that the registry just created is the one that
    // everybody gets.
    EXPECT_EQ(ObjectTagRegistryManager::Instance()->GetObjectByTag("tag"), first);

    Destroy(first);
    // Destroy takes effect with a later frame; after it the lookup must give null and not a stale
    // pointer.
    Step();
    EXPECT_FALSE(registry->GetObjectByTag("tag"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
