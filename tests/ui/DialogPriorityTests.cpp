// Dialogs by priority: which stacks, waits or is refused, the queue, and the views that close the modals.

#include "ui/DialogTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Priorities

TEST_F(DialogTest, PriorityDecidesWhetherAModalStacksWaitsOrIsRefused) {
    // The open modal is High with 0. An equal priority takes the second action, as the first three
    // rows show. Low with 999 falls one short and takes the first action, while Low with 1000
    // reaches it and stacks.
    const struct {
        ModalPriorityData priority;
        QStringList atOnce;
        QStringList afterTopHasClosed;
        QStringList heard;
    } kCases[] = {
        {{High, 0, IfLower::CancelSelf, Else::Stack}, {"top", "dimmer", "new"}, {"new"}, {}},
        {{High, 0, IfLower::CancelSelf, Else::Queue}, {"top"}, {"new"}, {}},
        {{High, 0, IfLower::CancelSelf, Else::ForceCloseOthersAndOpen}, {"new"}, {"new"}, {}},
        {{Low, 999, IfLower::CancelSelf, Else::Stack}, {"top"}, {}, {"new refused"}},
        {{Low, 999, IfLower::Queue, Else::ForceCloseOthersAndOpen}, {"top"}, {"new"}, {}},
        {{Low, 1000, IfLower::CancelSelf, Else::Stack}, {"top", "dimmer", "new"}, {"new"}, {}},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(&each - kCases);
        heard.clear();
        const QPointer top = Request("top", {High, 0, IfLower::Queue, Else::Queue});
        Request("new", each.priority);
        Settle();
        EXPECT_EQ(Layers(), each.atOnce);
        // In the row that forces its way in, `top` is already closed by now, and the call must
        // leave "new" alone.
        UIManager::CloseModal(top);
        Settle();
        Wait(0.5); // the veil of a modal that stacked on it fades then
        EXPECT_EQ(Layers(), each.afterTopHasClosed);
        EXPECT_EQ(heard, each.heard);
        // Clears the canvas for the next row. After the refused request nothing is open, so the
        // call also has to cope with there being no modal.
        UIManager::CloseModalImmediately(Ui().CurrentModal());
        Settle();
    }
}

TEST_F(DialogTest, TheQueueIsServedByPriorityThenArrivalAsTheUserClosesEachModal) {
    const QString body = "closeDialogOnTapOutside: true";
    Request("open", {VeryHigh, 0, IfLower::Queue, Else::Stack}, body);
    Request("first", kWaiting, body);
    {
        // This object owns the orphan's callback and dies at the end of the block. When the
        // orphan's turn comes nobody is left to receive it, so it is skipped.
        const QObject gone;
        UIManager::OpenModal(Modal("orphan"), kWaiting, {&gone, [] {}});
    }
    Request("urgent", {High, 0, IfLower::Queue, Else::Queue}, body);
    Request("second", kWaiting, body);

    // Each round notes what is open and closes it by a tap outside. "urgent" arrives after "first"
    // but goes ahead of it by priority, and the equal "first" and "second" keep their order of
    // arrival. The limit of ten ends the loop if a modal fails to close.
    for (Settle(); Ui().AreAnyModalsOpen() && heard.size() < 10; Settle()) {
        heard << Layers().join('+');
        Tap(kOutside);
    }
    EXPECT_THAT(heard, ElementsAre("open", "urgent", "first", "second"));
}

TEST_F(DialogTest, ADuplicateIsDroppedSilentlyButAClosingModalOnlyCountsForPriority) {
    const QPointer open = Request("open", {High, 0, IfLower::Queue, Else::Stack});
    Request("waiting", kWaiting);
    // The name is checked before the priority: even a forcing request is dropped without a
    // cancellation if that modal is open, or waiting as in the next line.
    EXPECT_FALSE(Request("open", kForcing));
    EXPECT_FALSE(Request("waiting", kForcing));
    EXPECT_THAT(heard, IsEmpty());

    open->CloseDialog();
    // Once it is closing, the modal no longer counts as a duplicate, but its High priority still
    // stands in the way of this lower request. That is a refusal and is reported.
    EXPECT_FALSE(Request("open"));
    EXPECT_THAT(heard, ElementsAre("open refused"));
    // With an equal priority the second action applies, and the modal may stack on its closing
    // namesake.
    EXPECT_TRUE(Request("open", open->PriorityData()));
    EXPECT_TRUE(UIManager::GetTopModalName().endsWith("(Clone)"));
}

TEST_F(DialogTest, AForcedCloseSparesWhatPreventsItAndSurvivesHandlersThatChangeTheLists) {
    const QPointer bottom = Request("bottom");
    const QPointer middle = Request("middle");
    Request("firm", {}, "preventForceClose: true");
    const QPointer top = Request("top");
    bottom->ModalForceClosed += Note("bottom forced");
    bottom->ModalForceClosedAnimationFinished += Note("bottom finished");
    // Runs in the midst of the forced close: it removes a modal that is still to be visited and
    // asks for a new one.
    top->ModalForceClosed += {&owner, [&] {
                                  heard << "top forced";
                                  middle->CloseDialogImmediately();
                                  Request("from handler", kForcing);
                              }};
    // Notes nothing itself, so the cancelled "waiting" is absent from `heard` and only "also
    // waiting" is listed.
    const auto askAgain = [this] { Request("from callback"); };
    UIManager::OpenModal(Modal("waiting"), kWaiting, {}, {.creationCancelledCallback = {&owner, askAgain}});
    Request("also waiting", kWaiting);

    Request("forcing", kForcing);
    Settle();
    // The queue is cleared first, then the modals are closed from the top down.
    EXPECT_THAT(heard, ElementsAre("also waiting cleared", "top forced", "bottom forced", "bottom finished"));
    // Both requests made from handlers arrive while the forced close is running. They are put off,
    // not lost.
    EXPECT_EQ(log.Count("UIManager.OpenModalInternal.ForceCloseInProgress"), 2);

    heard.clear();
    for (; Ui().AreAnyModalsOpen() && heard.size() < 10; Settle(), Wait(0.5)) {
        heard << Layers().join('+');
        Ui().CurrentModal()->CloseDialog();
    }
    // "firm" stays beneath the forcing modal. The two late requests wait until it has closed too,
    // and "from handler" goes first as its priority is higher, though it was asked for later.
    EXPECT_THAT(heard, ElementsAre("firm+dimmer+forcing", "firm", "from handler", "from callback"));
}

// Views

TEST_F(DialogTest, ANewViewClosesTheModalsAndWaitsForTheOldView) {
    OpenView(View("old"));
    Request("modal");
    Request("waiting", kWaiting);
    UIManager::OpenView(View("new"));
    // The queue is emptied at once, while the old view and its modal are still on the canvas,
    // closing.
    EXPECT_THAT(heard, ElementsAre("waiting cleared"));
    EXPECT_THAT(Layers(), ElementsAre("old", "modal"));
    EXPECT_TRUE(Ui().IsClosingCurrentView());

    // "new" is already waiting for its turn, so a further view is an error and is dropped.
    log.ExpectError("UIManager.OpenViewInternal.OpenTwoViews");
    UIManager::OpenView(View("late"));
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("new"));

    // A view that is closing already leaves the modals alone.
    Request("stays", {}, "dimBackground: true");
    // Unlike before, the view is closing by the time the next is asked for, so the modal stays.
    // The new view is placed beneath it and its dimmer.
    UIManager::CloseCurrentView();
    UIManager::OpenView(View("below"));
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("below", "dimmer", "stays"));
    EXPECT_TRUE(Input::IsTouchEnabled());
}

TEST_F(DialogTest, AWaitingViewWhoseOpenerHasGoneGivesWayToTheNextOne) {
    OpenView(View("old"));
    auto* opener = Scene::Create<SceneObject>();
    UIManager::OpenView(View("stale"), {opener, [](BaseView*) {}});
    Destroy(opener); // as a hub that goes while its page waits for the screen before it to close
    // No error is expected here, in contrast to a second view whose rival still has its opener:
    // the stale request simply loses its place.
    UIManager::OpenView(View("start"));
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("start"));
}

TEST_F(DialogTest, AViewCanBeOpenedFromTheEndOfTheLastOne) {
    // The handler runs as the first view ends, so the manager must be ready to take a new view
    // from inside its own closing. Opening "third" then shows that no unfinished closing was left
    // behind.
    OpenView(View("first"))->DialogCloseAnimationFinished += {&owner, [this] { UIManager::OpenView(View("second")); }};
    UIManager::CloseCurrentView();
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("second"));
    OpenView(View("third"));
    EXPECT_THAT(Layers(), ElementsAre("third"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
