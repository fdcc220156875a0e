#include "platform/input/Input.h"
#include "platform/scene/Coordinates.h"
#include "support/ui/UiTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/BackgroundColorController.h"
#include "ui/dialogs/TouchCatcher.h"
#include "ui/dialogs/TweenSettings.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/ObjectTagRegistryManager.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum ModalPriorityLayer;
using IfLower = LowPriorityModalAction;
using Else = HighPriorityModalAction;

constexpr ModalPriorityData kWaiting{Low, 0, IfLower::Queue, Else::Queue};
constexpr ModalPriorityData kForcing{High, 0, IfLower::Queue, Else::ForceCloseOthersAndOpen};
constexpr QPointF kOutside{40, 1000};

class DialogTest : public UiTest {
protected:
    Template Dialog(const QString& type, const QString& name, const QString& body) {
        return TemplateFrom(QString("%1 {\nlumEventDialogName: '%2'\n%3\n}").arg(type, name, body));
    }
    Template Modal(const QString& name, const QString& body = {}) { return Dialog("BaseModal", name, body); }
    Template View(const QString& name, const QString& body = {}) { return Dialog("BaseView", name, body); }

    /// Null unless it is created at once. A cancellation is noted in `heard`.
    QPointer<BaseModal> Request(const QString& name, const ModalPriorityData& priority = {}, const QString& body = {}) {
        const auto made = std::make_shared<QPointer<BaseModal>>();
        const auto cancelled = [this, name](CreationCancelledReason reason) {
            heard << name + (reason == CreationCancelledReason::CancelledSelf ? " refused" : " cleared");
        };
        UIManager::OpenModal(Modal(name, body), priority, {&owner, [made](BaseModal* modal) { *made = modal; }},
                             {.creationCancelledCallback = {&owner, cancelled}});
        return *made;
    }

    Callback<void()> Note(const QString& text) {
        return {&owner, [this, text] { heard << text; }};
    }

    /// The dialogs on the canvas and the dimmer, from the bottom up.
    static QStringList Layers() {
        QStringList names;
        for (QQuickItem* item : UIManager::GetUICanvas()->childItems()) {
            if (const auto* dialog = qobject_cast<BaseDialog*>(item))
                names << dialog->LumEventDialogName();
            else if (item->objectName() == "DimBackground(Clone)")
                names << "dimmer";
        }
        return names;
    }

    /// A view with one button in its lower left corner, whose taps are noted as "beneath".
    void OpenViewWithButton() {
        OpenView(View("view", "PrimaryButton { x: 0; y: 940; text: 'Go' }"), [this](BaseView* view) {
            FindInChildren<TumboButton>(view)->Initialize(Note("beneath"), "go", "view");
        });
        buttonPlace = CenterOf(Screen::FindButton("go"));
    }

    QStringList heard;
    QPointF buttonPlace;
};

// One dialog

TEST_F(DialogTest, AModalDropsInWithTouchLockedAndShieldsWhatIsBeneath) {
    OpenViewWithButton();
    const QPointer modal = Request("modal");
    EXPECT_EQ(modal->size(), UIManager::GetUICanvas()->size());
    EXPECT_EQ(LocalPosition(modal), QPointF(0, 75));
    EXPECT_EQ(modal->opacity(), 0);
    EXPECT_FALSE(Input::IsTouchEnabled());

    Settle();
    EXPECT_EQ(LocalPosition(modal), QPointF(0, 0));
    EXPECT_EQ(modal->opacity(), 1);
    EXPECT_TRUE(Input::IsTouchEnabled());
    Tap(buttonPlace);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(modal->IsClosed());

    modal->CloseDialog();
    EXPECT_FALSE(Input::IsTouchEnabled());
    Settle();
    EXPECT_FALSE(modal);
    Tap(buttonPlace);
    EXPECT_THAT(heard, ElementsAre("beneath"));
}

TEST_F(DialogTest, AModalThatRestsAboveTheMiddleDropsFromTheSamePlaceAndAwayByTheSameDistance) {
    const QPointer modal = Request("modal", {}, "anchors.topMargin: -400; anchors.bottomMargin: 400");
    EXPECT_EQ(LocalPosition(modal), QPointF(0, 75));
    Settle();
    EXPECT_EQ(LocalPosition(modal), QPointF(0, 400));

    QPointF closedAt;
    modal->DialogCloseAnimationFinished += {&owner, [&] { closedAt = LocalPosition(modal); }};
    modal->CloseDialog();
    Settle();
    EXPECT_EQ(closedAt, QPointF(0, 325));
}

TEST_F(DialogTest, HoweverADialogEndsItsEventsComeOnceAndTouchComesBack) {
    using End = std::function<void(BaseModal*)>;
    const std::map<QString, End> ends{
        {"closed", [](BaseModal* modal) { modal->CloseDialog(); }},
        {"forced", [](BaseModal* modal) { modal->ForceCloseModal(); }},
        {"closed at once", [](BaseModal* modal) { modal->CloseDialogImmediately(); }},
        {"destroyed", [](BaseModal* modal) { Destroy(modal); }},
    };
    std::map<QString, End> handlers = ends;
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
                for (Event<>* event : {&modal->DialogClosed, &modal->DialogCloseAnimationFinished})
                    *event += {&owner, [&, handler = handler] { handler(modal); }};
                if (from != DialogState::IsOpening)
                    Settle();
                if (from == DialogState::IsClosing)
                    modal->CloseDialog();

                end(modal);
                Settle();
                EXPECT_FALSE(modal);
                EXPECT_THAT(heard, ElementsAre("closed", "finished"));
                EXPECT_TRUE(Input::IsTouchEnabled());
                EXPECT_FALSE(Ui().AreAnyModalsOpen());
                EXPECT_THAT(Layers(), IsEmpty());
            }
        }
    }
}

TEST_F(DialogTest, AModalThatEndsBadlyLeavesNothingInTheWay) {
    UIManager::OpenModal(Modal("stillborn", "dimBackground: true"), {},
                         {&owner, [](BaseModal* modal) { modal->CloseDialogImmediately(); }});
    Settle();
    EXPECT_THAT(Layers(), IsEmpty());

    log.ExpectError("listener failed");
    const QPointer modal = Request("modal", {}, "dimBackground: true");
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
    ASSERT_TRUE(WaitUntil([&] { return Ui().CurrentView() != first; }));
    EXPECT_THAT(Layers(), ElementsAre("next"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsDestroyed());
    Step();
    EXPECT_TRUE(first);
    Step();
    EXPECT_FALSE(first);
}

TEST_F(DialogTest, TheManagerTakesItsLockAndItsQueueWithIt) {
    OpenView(View("view"));
    Request("opening")->DialogCloseAnimationFinished += Note("finished");
    Request("waiting", kWaiting);
    UIManager::OpenView(View("next"), {&owner, Note("view made")});
    ASSERT_FALSE(Input::IsTouchEnabled());

    Destroy(&Ui());
    Step();
    EXPECT_THAT(heard, ElementsAre("waiting cleared", "finished"));
    EXPECT_TRUE(Input::IsTouchEnabled());
}

TEST_F(DialogTest, TheUserClosesAModalByItsButtonOrByATapOutsideItsCard) {
    const QString card =
        "optionalCloseDialogTumboButton: close\nDialogCard { title: 'Hi'; CloseButton { id: close } }\n";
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
    Tap(kOutside); // still opening
    Settle();
    Tap(modal); // on the card
    EXPECT_THAT(heard, IsEmpty());
    Tap(kOutside);
    Settle();
    EXPECT_THAT(heard, ElementsAre("user", "user finished"));
    EXPECT_EQ(log.Named("ui.button").back().value, "close_view_by_touch_outside_button");

    open(card + "closeDialogOnTapOutside: true", false);
    Settle();
    Tap(kOutside);
    EXPECT_THAT(heard, IsEmpty());
    Tap("default_close_view_button");
    Settle();
    EXPECT_THAT(heard, ElementsAre("user", "user finished"));

    open(card, true)->CloseDialog();
    Settle();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(DialogTest, DialogsAreReportedByKindAndName) {
    log.ExpectError("Dialog is missing a _LumEventDialogName!");
    OpenView(View("home", "lumEventExtraData: 'first'"));
    const QString fallbackName = OpenModal(Modal(""))->objectName();
    UIManager::OpenAlert({.LumEventAlertName = "notice"});
    UIManager::OpenView(View("away"));
    Settle();

    for (const char* moment : {".enter", ".exit"}) {
        const LumEntry view = log.Named(QString("ui.view") + moment).at(0);
        EXPECT_EQ(view.value, "home");
        EXPECT_EQ(view.keyValues, (LumData{{"$data", "first"}}));
        EXPECT_EQ(log.Named(QString("ui.modal") + moment).at(0).value, fallbackName);
        EXPECT_EQ(log.Named(QString("ui.alert") + moment).at(0).value, "notice");
    }
}

// Priorities

TEST_F(DialogTest, PriorityDecidesWhetherAModalStacksWaitsOrIsRefused) {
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
        UIManager::CloseModal(top);
        Settle();
        Wait(0.5); // the veil of a modal that stacked on it fades then
        EXPECT_EQ(Layers(), each.afterTopHasClosed);
        EXPECT_EQ(heard, each.heard);
        UIManager::CloseModalImmediately(Ui().CurrentModal());
        Settle();
    }
}

TEST_F(DialogTest, TheQueueIsServedByPriorityThenArrivalAsTheUserClosesEachModal) {
    const QString body = "closeDialogOnTapOutside: true";
    Request("open", {VeryHigh, 0, IfLower::Queue, Else::Stack}, body);
    Request("first", kWaiting, body);
    {
        const QObject gone;
        UIManager::OpenModal(Modal("orphan"), kWaiting, {&gone, [] {}});
    }
    Request("urgent", {High, 0, IfLower::Queue, Else::Queue}, body);
    Request("second", kWaiting, body);

    for (Settle(); Ui().AreAnyModalsOpen() && heard.size() < 10; Settle()) {
        heard << Layers().join('+');
        Tap(kOutside);
    }
    EXPECT_THAT(heard, ElementsAre("open", "urgent", "first", "second"));
}

TEST_F(DialogTest, ADuplicateIsDroppedSilentlyButAClosingModalOnlyCountsForPriority) {
    const QPointer open = Request("open", {High, 0, IfLower::Queue, Else::Stack});
    Request("waiting", kWaiting);
    EXPECT_FALSE(Request("open", kForcing));
    EXPECT_FALSE(Request("waiting", kForcing));
    EXPECT_THAT(heard, IsEmpty());

    open->CloseDialog();
    EXPECT_FALSE(Request("open"));
    EXPECT_THAT(heard, ElementsAre("open refused"));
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
    top->ModalForceClosed += {&owner, [&] {
                                  heard << "top forced";
                                  middle->CloseDialogImmediately();
                                  Request("from handler", kForcing);
                              }};
    const auto askAgain = [this] { Request("from callback"); };
    UIManager::OpenModal(Modal("waiting"), kWaiting, {}, {.creationCancelledCallback = {&owner, askAgain}});
    Request("also waiting", kWaiting);

    Request("forcing", kForcing);
    Settle();
    EXPECT_THAT(heard, ElementsAre("also waiting cleared", "top forced", "bottom forced", "bottom finished"));
    EXPECT_EQ(log.Count("UIManager.OpenModalInternal.ForceCloseInProgress"), 2);

    heard.clear();
    for (; Ui().AreAnyModalsOpen() && heard.size() < 10; Settle(), Wait(0.5)) {
        heard << Layers().join('+');
        Ui().CurrentModal()->CloseDialog();
    }
    EXPECT_THAT(heard, ElementsAre("firm+dimmer+forcing", "firm", "from handler", "from callback"));
}

// Views

TEST_F(DialogTest, ANewViewClosesTheModalsAndWaitsForTheOldView) {
    OpenView(View("old"));
    Request("modal");
    Request("waiting", kWaiting);
    UIManager::OpenView(View("new"));
    EXPECT_THAT(heard, ElementsAre("waiting cleared"));
    EXPECT_THAT(Layers(), ElementsAre("old", "modal"));
    EXPECT_TRUE(Ui().IsClosingCurrentView());

    log.ExpectError("UIManager.OpenViewInternal.OpenTwoViews");
    UIManager::OpenView(View("late"));
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("new"));

    // A view that is closing already leaves the modals alone.
    Request("stays", {}, "dimBackground: true");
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
    UIManager::OpenView(View("start"));
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("start"));
}

TEST_F(DialogTest, AViewCanBeOpenedFromTheEndOfTheLastOne) {
    OpenView(View("first"))->DialogCloseAnimationFinished += {&owner, [this] { UIManager::OpenView(View("second")); }};
    UIManager::CloseCurrentView();
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("second"));
    OpenView(View("third"));
    EXPECT_THAT(Layers(), ElementsAre("third"));
}

// The dimmer, the lock and the catcher

TEST_F(DialogTest, TheDimmerLiesBelowTheTopmostModalThatWasDimmedFor) {
    const QString dims = "dimBackground: true";
    const QPointer first = Request("first", {}, dims);
    const QPointer second = Request("second", {}, dims);
    UIManager::OpenModal(Modal("overridden", dims), {}, {}, {.overrideBackgroundDim = false});
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("first", "dimmer", "second", "overridden"));

    Ui().CurrentModal()->CloseDialog();
    second->CloseDialog();
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("dimmer", "first"));

    // A new modal catches it on its way out.
    const QPointer dimmer = FindByName("DimBackground(Clone)");
    first->CloseDialogImmediately();
    Step(5);
    EXPECT_THAT(dimmer->opacity(), ::testing::AllOf(::testing::Gt(0), ::testing::Lt(1)));
    UIManager::OpenModal(Modal("third"), {}, {}, {.overrideBackgroundDim = true});
    Wait(1);
    ASSERT_TRUE(dimmer);
    EXPECT_EQ(dimmer->opacity(), 1);

    Ui().CurrentModal()->CloseDialog();
    Settle();
    EXPECT_FALSE(dimmer);
}

TEST_F(DialogTest, AModalOverAnotherDimsItWhateverEitherSays) {
    struct Case {
        const char* under;
        const char* over;
    };
    for (const auto& [under, over] : {Case{"", ""}, Case{"dimBackground: true", ""}, Case{"", "dimBackground: true"}}) {
        Request("under", {}, under);
        Settle();
        EXPECT_EQ(Layers().contains("dimmer"), QString(under).contains("true"));
        Request("over", {}, over);
        Settle();
        EXPECT_THAT(Layers(), ElementsAre("under", "dimmer", "over")) << under << " / " << over;
        Ui().CurrentModal()->CloseDialog();
        Settle();
        Wait(0.5);
        EXPECT_EQ(Layers().contains("dimmer"), QString(under).contains("true")) << "the veil goes with the one above";
        Ui().CurrentModal()->CloseDialog();
        Settle();
        Wait(0.5);
        EXPECT_THAT(Layers(), ::testing::IsEmpty());
    }
}

TEST_F(DialogTest, AModalBeneathAnotherIsNotDrawnWhileTheOtherIsOpenAndGoesOnMeanwhile) {
    const QString card =
        "dimBackground: true\nRectangle { anchors.centerIn: parent; width: %1; height: %2; color: '%3' }";
    const QString over = card.arg(600).arg(400).arg("#35D0A0");
    Request("over", {}, over);
    Settle();
    const QImage overAlone = Screenshot("modal-over-alone");
    Ui().CurrentModal()->CloseDialog();
    Settle();

    const QPointer under = Request("under", {}, card.arg(1400).arg(900).arg("#FF6B5E"));
    Settle();
    const QImage underAlone = Screenshot("modal-under-alone");
    Request("over", {}, over);
    Settle();
    EXPECT_EQ(Screenshot("modal-over-another"), overAlone) << "nothing of the one beneath shows around it";
    EXPECT_TRUE(under->IsActiveAndEnabled());

    Ui().CurrentModal()->CloseDialog();
    Settle();
    EXPECT_EQ(Screenshot("modal-uncovered"), underAlone);
}

TEST_F(DialogTest, TheTouchLockHasOneOwner) {
    OpenViewWithButton();
    const auto isTouchable = [&] {
        heard.clear();
        Tap(buttonPlace);
        return !heard.isEmpty();
    };

    UIManager::DisableTouchEvents("A");
    UIManager::DisableTouchEvents("B");
    UIManager::EnableTouchEvents("B");
    OpenModal(Modal("modal"))->CloseDialog();
    Settle();
    EXPECT_FALSE(isTouchable());
    UIManager::EnableTouchEvents("A");
    EXPECT_TRUE(isTouchable());

    UIManager::DisableTouchEvents("A");
    UIManager::EnableTouchEvents();
    EXPECT_TRUE(isTouchable());

    UIManager::DisableTouchEvents({});
    EXPECT_FALSE(isTouchable());
    UIManager::EnableTouchEvents("anyone");
    EXPECT_TRUE(isTouchable());
}

TEST_F(DialogTest, TheTouchCatcherTakesEveryTapWhileItIsShown) {
    Ui().HideTouchCatcher();
    Ui().ShowTouchCatcher(Note("old"));
    Ui().HideTouchCatcher();
    EXPECT_FALSE(Ui().TouchCatcher());
    OpenViewWithButton();

    Ui().ShowTouchCatcher(Note("caught"));
    EXPECT_EQ(Ui().TouchCatcher()->LumEventButtonName(), "touch_catcher");
    Tap(buttonPlace);
    Ui().HideTouchCatcher();
    Tap(buttonPlace);
    EXPECT_THAT(heard, ElementsAre("caught", "beneath"));
}

// Authored transitions

TEST_F(DialogTest, AuthoredTargetsTakeThePlaceOfTheDefaultAnimationAndAMissingOneKeepsItsTurn) {
    UIManager::OpenModal(Modal("modal", R"(
        Item { id: a; objectName: "a" }
        Item { id: b; objectName: "b" }
        moveTweenSettings: MoveTweenSettings {
            staggerType: StaggerType.CustomUniform
            uniformStagger_sec: 1
            MoveTweenTarget {}
            MoveTweenTarget {
                target: a
                originOffset: Qt.point(100, 0)
                openSetting { useCustom: true; duration_sec: 1; easing: Ease.Linear }
            }
        }
        fadeTweenSettings: FadeTweenSettings {
            staggerType: StaggerType.Custom
            FadeTweenTarget { target: b; openSetting.startTime_sec: 1.6 }
            FadeTweenTarget {}
        })"));
    const BaseModal* modal = Ui().CurrentModal();
    const QQuickItem* a = FindByName("a");
    const QQuickItem* b = FindByName("b");
    EXPECT_EQ(modal->opacity(), 1);
    EXPECT_EQ(LocalPosition(modal), QPointF(0, 0));

    Wait(0.9);
    EXPECT_EQ(AnchoredPosition(a).x(), 100);
    Wait(0.6);
    EXPECT_NEAR(AnchoredPosition(a).x(), 50, 2);
    EXPECT_EQ(b->opacity(), 0);
    Wait(0.55);
    EXPECT_EQ(modal->CurrentDialogState(), DialogState::Open);
    EXPECT_EQ(AnchoredPosition(a).x(), 0);
    EXPECT_EQ(b->opacity(), 1);
}

TEST_F(DialogTest, ARepeatableMoveAlwaysRunsBetweenTheSameTwoPlaces) {
    QQuickItem* item = Open(TemplateFrom("Item {}"));
    RepeatableMoveTweenTarget target;
    target.target = item;
    target.originOffset = {0, -300};
    RepeatableMoveTweenSettings settings;
    settings.targets << &target;
    const auto& defaults = UIDefaultTransitionSettings::Instance();

    for (int interrupted = 0; interrupted < 2; ++interrupted) {
        const Tween sequence = Tween::Sequence(&owner);
        defaults.ConstructOpenRepeatableMoveTween(sequence, &settings);
        EXPECT_EQ(AnchoredPosition(item), QPointF(0, -300));
        Step(2);
        sequence.Kill();
    }
    defaults.ConstructCloseRepeatableMoveTween(Tween::Sequence(&owner), &settings);
    EXPECT_EQ(AnchoredPosition(item), QPointF(0, 0));
    Wait(1);
    EXPECT_EQ(AnchoredPosition(item), QPointF(0, -300));
}

TEST_F(DialogTest, ABackgroundCrossFadesOverWhatItShowedLast) {
    using enum BackgroundColorController::BackgroundColor;
    auto* background = Open<BackgroundColorController>(Bundled("basic_ui_prefabs", "ChangingBackground"));
    const auto images = FindAllInChildren<TumboImage>(background);
    const TumboImage &from = *images.at(0), &to = *images.at(1);

    background->SetBackgroundColor(TintMe, Color::Red());
    Step(3);
    background->SetBackgroundColor(Yellow);
    EXPECT_EQ(from.Sprite(), background->GetSpriteBasedOnColor(TintMe));
    EXPECT_EQ(from.GetColor(), Color::Red());
    EXPECT_TRUE(from.isVisible());
    EXPECT_EQ(to.GetColor().a, 0);

    Wait(1);
    EXPECT_FALSE(from.isVisible());
    EXPECT_EQ(to.Sprite(), background->GetSpriteBasedOnColor(Yellow));
    EXPECT_EQ(to.GetColor(), Color::White());
}

// Collected while nothing happens, a dialog's leftovers leave the next opening no heap to clear on its way.
TEST_F(DialogTest, WhatTheQmlEngineNoLongerReachesIsCollectedOnceTheScreenRestsAfterADialog) {
    const QPointer<QObject> garbage = qmlEngine(&Ui())->newQObject(new QObject).toQObject();
    const auto isCollected = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !garbage;
    };
    const QPointer modal = OpenModal(Modal("modal"));
    modal->CloseDialog();
    Settle();
    Press(kOutside);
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
    EXPECT_EQ(ObjectTagRegistryManager::Instance()->GetObjectByTag("tag"), first);

    Destroy(first);
    Step();
    EXPECT_FALSE(registry->GetObjectByTag("tag"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
