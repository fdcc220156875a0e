/*
 * Shows slides one at a time in one of four containers, and animates the change between them. The
 * methods for each kind first clear what would clash with the slide, then go through
 * ShowGameStateSlide, which makes the slide current, logs it and starts its entry.
 * HideGameStateSlide moves the current slide to _transitionOutSlide, where it fades and is
 * destroyed. The slide's name is its identity: asking for the name already shown returns the slide
 * as it stands, without animating it or running the end callback. _slideXOffset holds the current
 * slide's offset until the next one enters, so that a slide leaves by the distance it came in
 * with.
 */
#include "games/screen/SharedMinigameViewSlides.h"

#include "engine/localization/Localization.h"
#include "games/screen/slides/AnimationSlide.h"
#include "games/screen/slides/ChallengeEndedDialog.h"
#include "games/screen/slides/ShowTumboCubeSlide.h"
#include "games/screen/slides/WinnerStateSlide.h"
#include "platform/input/CanvasGroup.h"
#include "platform/scene/Coordinates.h"
#include "ui/cubes/CubePalette.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

// Used for the entry, the exit and the wait between them, so the wait lasts as long as the exit
// fade. A slide that follows another is fully in after 0.25 + 0.25 = 0.5 seconds.
constexpr float kSlideSeconds = 0.25f;
/// How far a wide, narrow or info slide moves as it comes in and goes out; a full-screen slide does not move.
constexpr float kSlideOffset = 100;

} // namespace

// The slides that games show

ShowTumboCubeSlide* SharedMinigameViewSlides::ShowTumboCubesSlide(int numCubesRequired, bool showTransparentCube,
                                                                  const Callback<void()>& endInTweenCallback) {
    // Has to be read before the slide is shown: that call sets _currentSlideName, and the
    // comparison would then hold for a new slide too.
    const bool isShown = _currentSlideName == "setup_cubes_slide";
    auto* slide = ComponentOf<ShowTumboCubeSlide>(
        ShowWideGameStateSlide(_showTumboCubesSlidePrefab, "setup_cubes_slide", endInTweenCallback));
    // A slide that is shown already has its icons.
    if (!isShown) {
        const CubePalette& palette = *CubePalette::Instance();
        slide->Initialize(numCubesRequired, palette.InViewColor(), palette.OutOfViewColor(), showTransparentCube);
    }
    return slide;
}

WinnerStateSlide* SharedMinigameViewSlides::ShowWinnerStateSlide(bool playerWon, const QString& centerText,
                                                                 const QString& footerText) {
    // Uses the silent removal and not HideQuitButton, as an end slide usually finds no quit
    // button.
    RemoveQuitButton();
    auto* slide =
        ComponentOf<WinnerStateSlide>(ShowNarrowGameStateSlide(_winnerStateSlidePrefab, "Winnerstate_end_slide"));
    // Done on each call, unlike the cubes' setup: a second call while this slide is up keeps the
    // slide but renews its portrait and texts.
    slide->Init(playerWon ? _playerPortraitSprite : _tumboPortraitSprite, centerText, footerText);
    return slide;
}

ChallengeEndedDialog* SharedMinigameViewSlides::ShowChallengeEndedSlide(ChallengeDataPtr data) {
    RemoveQuitButton();
    auto* slide =
        ComponentOf<ChallengeEndedDialog>(ShowWideGameStateSlide(_challengeEndViewPrefab, "challenge_end_slide"));
    slide->SetupDialog(std::move(data));
    return slide;
}

AnimationSlide* SharedMinigameViewSlides::ShowWideAnimationSlide(const QString& descLocKey, const QString& slideLumName,
                                                                 const Template& animationPrefab,
                                                                 const Callback<void()>& endInTweenCallback,
                                                                 const QString& headerLocKey) {
    // Read before the show call, as in ShowTumboCubesSlide. The name alone decides: a repeat with
    // the same slideLumName keeps the earlier animation and texts, even if the other arguments
    // differ.
    const bool isShown = _currentSlideName == slideLumName;
    auto* slide =
        ComponentOf<AnimationSlide>(ShowWideGameStateSlide(_animationSlidePrefab, slideLumName, endInTweenCallback));
    // A slide that is shown already has its animation.
    if (!isShown)
        slide->Initialize(animationPrefab, descLocKey, headerLocKey);
    return slide;
}

QQuickItem* SharedMinigameViewSlides::ShowWideSlideWithText(const QString& descLocKey,
                                                            const Callback<void()>& endInTweenCallback) {
    // The key is part of the name, so another text counts as another slide although the prefab is
    // the same. Key "hint" gives "wide_info_slide_hint" here and "info_slide_hint" in the narrow
    // frame, so the two are never taken for one another.
    QQuickItem* slide =
        ShowWideGameStateSlide(_infoTextSlidePrefab, "wide_info_slide_" + descLocKey, endInTweenCallback);
    slide->setVisible(true);
    if (auto* text = ComponentOf<TumboText>(slide))
        text->SetText(Localization::Get(descLocKey));
    return slide;
}

// Full screen, wide and narrow

QQuickItem* SharedMinigameViewSlides::ShowFullScreenGameStateSlide(const Template& prefab, const QString& slideLumName,
                                                                   const Callback<void()>& endInTweenCallback) {
    // Returns before anything is hidden. Otherwise a repeated call would take away a scoreboard or
    // continue button put up after the slide came in.
    if (slideLumName == _currentSlideName)
        return _currentSlide;
    HideShelf();
    HideContinueButton();
    HidePlayerScoreboard();
    HidePlayer2Scoreboard();
    HideTumboScoreboard();
    SetInfoTitleText({});
    // Starts the old slide's exit. The hide inside ShowGameStateSlide then finds no current slide
    // and does nothing.
    HideGameStateSlide();
    return ShowGameStateSlide(slideLumName, prefab, _fullScreenGameSlideContainer, endInTweenCallback, 0);
}

QQuickItem* SharedMinigameViewSlides::PrepareFullScreenGameStateSlide(const Template& prefab) {
    // Preparing the same template again returns the slide already waiting, with whatever was
    // filled in. Only one can wait at a time, so another template replaces it.
    if (_preparedSlide && _preparedPrefab == prefab)
        return _preparedSlide;
    Destroy(_preparedSlide);
    _preparedSlide = Scene::Instantiate(prefab, _fullScreenGameSlideContainer, {{"visible", false}});
    _preparedPrefab = prefab;
    return _preparedSlide;
}

QQuickItem* SharedMinigameViewSlides::TakePreparedSlide(const Template& prefab, const QQuickItem* container) {
    // Template and container must both match. A slide prepared for full screen is not taken for a
    // wide one of the same template; it stays hidden and waiting, and the caller builds a new
    // slide.
    if (!_preparedSlide || _preparedPrefab != prefab || _preparedSlide->parentItem() != container)
        return nullptr;
    // Clears the pointer as the slide is handed over. If it stayed set, the next prepare call
    // could return or destroy the slide that is on screen.
    QQuickItem* slide = std::exchange(_preparedSlide, nullptr);
    slide->setVisible(true);
    return slide;
}

QQuickItem* SharedMinigameViewSlides::ShowWideGameStateSlide(const Template& prefab, const QString& slideLumName,
                                                             const Callback<void()>& endInTweenCallback) {
    if (slideLumName == _currentSlideName)
        return _currentSlide;
    // Unlike a full-screen slide, a wide one leaves the shelf and the continue button alone.
    HidePlayerScoreboard();
    HidePlayer2Scoreboard();
    HideTumboScoreboard();
    SetInfoTitleText({});
    HideGameStateSlide();
    return ShowGameStateSlide(slideLumName, prefab, _wideGameSlideContainer, endInTweenCallback, kSlideOffset);
}

QQuickItem* SharedMinigameViewSlides::ShowNarrowGameStateSlide(const Template& prefab, const QString& slideLumName,
                                                               const Callback<void()>& endInTweenCallback) {
    if (slideLumName == _currentSlideName)
        return _currentSlide;
    // Scoreboards are left as they are, so the score can stay up beside a narrow slide.
    SetInfoTitleText({});
    HideGameStateSlide();
    return ShowGameStateSlide(slideLumName, prefab, _narrowGameSlideContainer, endInTweenCallback, kSlideOffset);
}

// The info texts

QString SharedMinigameViewSlides::InfoTitleText() const {
    // Reads the label, shown or not: after SetInfoRoundText has hidden the title line, this still
    // returns the last title.
    return _infoTitleTextLabel->Text();
}

void SharedMinigameViewSlides::SetInfoTitleText(const QString& text) {
    // Title and round are alternatives: each setter hides the other's line, even when its own text
    // is empty. The other label keeps its text.
    _infoRoundLayoutElement->setVisible(false);
    _infoTitleLayoutElement->setVisible(!text.isEmpty());
    _infoTitleTextLabel->SetText(text);
}

QString SharedMinigameViewSlides::InfoRoundText() const {
    return _infoRoundTextLabel->Text();
}

void SharedMinigameViewSlides::SetInfoRoundText(const QString& text) {
    _infoTitleLayoutElement->setVisible(false);
    _infoRoundLayoutElement->setVisible(!text.isEmpty());
    _infoRoundTextLabel->SetText(text);
}

QQuickItem* SharedMinigameViewSlides::ShowNarrowInfoTextSlideWithKey(const QString& localizationKey,
                                                                     const Callback<void()>& endInTweenCallback,
                                                                     const FormatArgs& args) {
    _infoTextSlideLayoutElement->setVisible(true);
    // Goes straight to ShowGameStateSlide, so the info title and the scoreboards stay, and only
    // the current slide gives way.
    QQuickItem* slide = ShowGameStateSlide("info_slide_" + localizationKey, _infoTextSlidePrefab,
                                           _infoTextGameSlideContainer, endInTweenCallback, kSlideOffset);
    // Set on each call, also when the slide was kept. The same key with new arguments, such as a
    // count going from 3 to 2, changes the words in place without an animation.
    if (auto* text = ComponentOf<TumboText>(slide))
        text->SetText(args.empty() ? Localization::Get(localizationKey)
                                   : Localization::GetWithArgs(localizationKey, args));
    return slide;
}

void SharedMinigameViewSlides::HideNarrowInfoTextSlide() {
    _infoTextSlideLayoutElement->setVisible(false);
    // Its words go with their frame: kept, they would fade out over the next words that the frame shows.
    if (_currentSlide && _currentSlide->parentItem() == _infoTextGameSlideContainer)
        HideGameStateSlide();
    // Also catches the slide that the hide above has just sent out, so its fade is cut short at
    // once. A slide that is leaving another container goes on fading.
    if (_transitionOutSlide && _transitionOutSlide->parentItem() == _infoTextGameSlideContainer) {
        _slideOutTween.Kill();
        Destroy(_transitionOutSlide);
    }
}

// In and out

QQuickItem* SharedMinigameViewSlides::ShowGameStateSlide(const QString& slideName, const Template& slidePrefab,
                                                         QQuickItem* slideContainer,
                                                         const Callback<void()>& endInTweenCallback,
                                                         float transitionXOffset) {
    if (slideName == _currentSlideName)
        return _currentSlide;
    // Must run before the new name is set, because it logs the exit under the old name and then
    // clears it.
    HideGameStateSlide();
    _currentSlideName = slideName;
    Lum::Event("ui.slide.enter", slideName);
    UpdateButtonLumViewControllerNames(slideName);

    QQuickItem* slide = TakePreparedSlide(slidePrefab, slideContainer);
    if (!slide)
        slide = Scene::Instantiate(slidePrefab, slideContainer);
    _currentSlide = slide;
    CanvasGroup& group = CanvasGroup::Of(slide);
    group.SetInteractable(true);
    group.SetBlocksTouches(true);
    _slideInTween.Kill();
    // Stored only after the old slide's exit has been set up with its own offset. From a wide
    // slide to a full-screen one, the old slide still moves by 100 while the new one has 0.
    _slideXOffset = transitionXOffset;
    // Words that take the place of others swap with them at once, so that the two never show through each other.
    const bool replacesInPlace = _transitionOutSlide && _transitionOutSlide->parentItem() == slideContainer;
    if (replacesInPlace) {
        _slideOutTween.Kill();
        Destroy(_transitionOutSlide);
    }
    // The screen's first slide stands there as the screen opens, so that it never opens blank.
    if (!std::exchange(_hasShownSlide, true) || replacesInPlace) {
        // Nothing moves or fades here, but the caller's callback still runs, through the same
        // _slideInTween as after an animated entry.
        _slideInTween = Tween::Sequence(this).AppendCallback(endInTweenCallback);
        return slide;
    }
    // Keeps the slide unseen during the wait below; otherwise it would stand at full strength over
    // the one that is leaving.
    slide->setOpacity(0);

    // Slides of two sizes overlap: the next one comes in once the last has faded, or its words would show through.
    const bool followsALeavingSlide = _transitionOutSlide && !Scene::IsDestroyed(_transitionOutSlide);
    // From() makes this the start and the slide's present position the end. With a resting x of 0
    // and an offset of 100 it travels from 100 to 0; with an offset of 0 it only fades in.
    const QPointF from = AnchoredPosition(slide) + QPointF(_slideXOffset, 0);
    _slideInTween = Tween::Sequence(this)
                        .AppendInterval(followsALeavingSlide ? kSlideSeconds : 0)
                        .Append(Tween::AnchoredMove(slide, from, kSlideSeconds).From().SetEase(Ease::OutQuad))
                        .Join(Tween::Fade(slide, 1, kSlideSeconds).SetEase(Ease::OutQuad))
                        .AppendCallback(endInTweenCallback);
    return slide;
}

void SharedMinigameViewSlides::HideGameStateSlide() {
    if (!_currentSlide)
        return;
    // At most one slide is leaving at a time. If a third is shown while the first still fades, the
    // first is destroyed here and the second takes over its role.
    Destroy(_transitionOutSlide);
    Lum::Event("ui.slide.exit", _currentSlideName);
    _transitionOutSlide = _currentSlide;
    _currentSlide = nullptr;
    _currentSlideName.clear();
    _slideOutTween.Kill();

    QQuickItem* leaving = _transitionOutSlide;
    // The move is relative and negative, so a slide that came in from +100 leaves towards -100, on
    // the opposite side. The completion handler holds its own QPointer to this slide instead of
    // reading _transitionOutSlide, which may name a later slide by then. Once the slide is
    // destroyed, _transitionOutSlide turns null by itself, and the next entry no longer waits.
    _slideOutTween =
        Tween::Sequence(this)
            .Append(
                Tween::AnchoredMove(leaving, {-_slideXOffset, 0}, kSlideSeconds).SetRelative().SetEase(Ease::OutQuad))
            .Join(Tween::Fade(leaving, 0, kSlideSeconds))
            .OnComplete({this, [leaving = QPointer(leaving)] { Destroy(leaving); }});
}

} // namespace Quor::Tumbo
