// What lies beneath and above a dialog: the dimmer, the touch lock and its catcher, and the authored transitions.

#include "ui/DialogTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The dimmer, the lock and the catcher

TEST_F(DialogTest, TheDimmerLiesBelowTheTopmostModalThatWasDimmedFor) {
    const QString dims = "dimBackground: true";
    // QPointer turns null once the modal is destroyed, so a test can hold it across closings.
    const QPointer first = Request("first", {}, dims);
    const QPointer second = Request("second", {}, dims);
    // The option given with the call outranks the modal's own dimBackground, so the dimmer stays
    // beneath "second".
    UIManager::OpenModal(Modal("overridden", dims), {}, {}, {.overrideBackgroundDim = false});
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("first", "dimmer", "second", "overridden"));

    Ui().CurrentModal()->CloseDialog();
    // With the last dimmed modal above it gone, the dimmer moves down beneath "first", which had
    // asked for it too.
    second->CloseDialog();
    Settle();
    EXPECT_THAT(Layers(), ElementsAre("dimmer", "first"));

    // A new modal catches it on its way out.
    const QPointer dimmer = FindByName("DimBackground(Clone)");
    first->CloseDialogImmediately();
    // Five frames catch the dimmer partway through its fade: still there, but no longer opaque.
    Step(5);
    EXPECT_THAT(dimmer->opacity(), ::testing::AllOf(::testing::Gt(0), ::testing::Lt(1)));
    // "third" asks for no dimming itself, so the option alone has to bring it. The pointer staying
    // valid shows that the fading dimmer is taken over and not replaced by a new one.
    UIManager::OpenModal(Modal("third"), {}, {}, {.overrideBackgroundDim = true});
    Wait(1);
    ASSERT_TRUE(dimmer);
    EXPECT_EQ(dimmer->opacity(), 1);

    Ui().CurrentModal()->CloseDialog();
    Settle();
    // With no modal left to dim for, the dimmer is destroyed after its fade and not just hidden.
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
        // On its own the lower modal has a dimmer only if it asks for one.
        EXPECT_EQ(Layers().contains("dimmer"), QString(under).contains("true"));
        Request("over", {}, over);
        Settle();
        // With two modals the dimmer lies between them in each case, even when neither asks for
        // it.
        EXPECT_THAT(Layers(), ElementsAre("under", "dimmer", "over")) << under << " / " << over;
        Ui().CurrentModal()->CloseDialog();
        Settle();
        // The dimmer outlasts the closing modal by its own fade, so the layers are read only after
        // that.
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
    // This card is smaller than the 1400 by 900 one placed beneath it later, so if the lower modal
    // were drawn it would show around the edges and the pictures would differ.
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
    // It is only left out of the drawing. It stays active, so its work goes on while it is
    // covered.
    EXPECT_TRUE(under->IsActiveAndEnabled());

    Ui().CurrentModal()->CloseDialog();
    Settle();
    EXPECT_EQ(Screenshot("modal-uncovered"), underAlone);
}

TEST_F(DialogTest, TheTouchLockHasOneOwner) {
    OpenViewWithButton();
    // Empties `heard` before tapping, so the answer reflects this tap alone and the lambda can be
    // called again and again.
    const auto isTouchable = [&] {
        heard.clear();
        Tap(buttonPlace);
        return !heard.isEmpty();
    };

    UIManager::DisableTouchEvents("A");
    // "A" already holds the lock, so "B" gets no share in it and its release changes nothing.
    // Opening and closing a modal must not free it either.
    UIManager::DisableTouchEvents("B");
    UIManager::EnableTouchEvents("B");
    OpenModal(Modal("modal"))->CloseDialog();
    Settle();
    EXPECT_FALSE(isTouchable());
    UIManager::EnableTouchEvents("A");
    EXPECT_TRUE(isTouchable());

    UIManager::DisableTouchEvents("A");
    // A release without a name frees the lock whoever holds it.
    UIManager::EnableTouchEvents();
    EXPECT_TRUE(isTouchable());

    // A lock taken without a name belongs to nobody in particular, so any name may release it.
    UIManager::DisableTouchEvents({});
    EXPECT_FALSE(isTouchable());
    UIManager::EnableTouchEvents("anyone");
    EXPECT_TRUE(isTouchable());
}

TEST_F(DialogTest, TheTouchCatcherTakesEveryTapWhileItIsShown) {
    // Hiding is allowed when no catcher is shown.
    Ui().HideTouchCatcher();
    Ui().ShowTouchCatcher(Note("old"));
    // Hiding drops the catcher without running its callback, which is why "old" is not among the
    // words heard at the end.
    Ui().HideTouchCatcher();
    EXPECT_FALSE(Ui().TouchCatcher());
    OpenViewWithButton();

    Ui().ShowTouchCatcher(Note("caught"));
    EXPECT_EQ(Ui().TouchCatcher()->LumEventButtonName(), "touch_catcher");
    // The same place is tapped twice. The first tap stops at the catcher, and the second reaches
    // the button once the catcher is hidden.
    Tap(buttonPlace);
    Ui().HideTouchCatcher();
    Tap(buttonPlace);
    EXPECT_THAT(heard, ElementsAre("caught", "beneath"));
}

// Authored transitions

TEST_F(DialogTest, AuthoredTargetsTakeThePlaceOfTheDefaultAnimationAndAMissingOneKeepsItsTurn) {
    // The empty move target still uses up the first turn, so `a` starts after 1 second and arrives
    // at 2. At 0.9 it waits at its offset of 100, and at 1.5 the linear move is halfway, at 50.
    // `b` starts to fade in at 1.6, so it is still invisible at 1.5 and done by 2.05.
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
    // Since targets are authored, the modal itself is in place and opaque from the first moment,
    // and only `a` and `b` move or fade.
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

    // Each run is killed after two frames, which leaves the item between its places. If the next
    // run measured from there, the offset would add up: from -200 it would start at -500 instead
    // of -300.
    for (int interrupted = 0; interrupted < 2; ++interrupted) {
        const Tween sequence = Tween::Sequence(&owner);
        defaults.ConstructOpenRepeatableMoveTween(sequence, &settings);
        EXPECT_EQ(AnchoredPosition(item), QPointF(0, -300));
        Step(2);
        sequence.Kill();
    }
    // Closing likewise starts from the resting place, not from where the killed opening left the
    // item.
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

    // Three frames later this fade is still running when the next colour is set.
    background->SetBackgroundColor(TintMe, Color::Red());
    Step(3);
    background->SetBackgroundColor(Yellow);
    // The new fade starts from the sprite and tint last asked for, although they had not fully
    // appeared. The incoming image begins transparent above them.
    EXPECT_EQ(from.Sprite(), background->GetSpriteBasedOnColor(TintMe));
    EXPECT_EQ(from.GetColor(), Color::Red());
    EXPECT_TRUE(from.isVisible());
    EXPECT_EQ(to.GetColor().a, 0);

    Wait(1);
    EXPECT_FALSE(from.isVisible());
    EXPECT_EQ(to.Sprite(), background->GetSpriteBasedOnColor(Yellow));
    // Yellow is set without a tint, so its image ends up white and the earlier red does not carry
    // over.
    EXPECT_EQ(to.GetColor(), Color::White());
}

} // namespace
} // namespace Quor::Tumbo::Testing
