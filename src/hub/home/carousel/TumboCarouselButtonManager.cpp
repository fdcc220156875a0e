/*
 * Builds the hub's row of cards and keeps one of them in focus as the row is scrolled, dragged or
 * flung. Initialize loads the bundle, then BuildCards adds the cards and listens to the scroll
 * area. Each scroll change leads to FindCentreCard, which enlarges the card nearest the middle and
 * stores its index, while the end of a drag picks a card and glides to it. The index is shared
 * through Runtime, where the animated cards read it to learn whether they are active.
 */
#include "hub/home/carousel/TumboCarouselButtonManager.h"

#include "engine/assets/AssetBundleManager.h"
#include "hub/home/cards/AnimatedCardBase.h"
#include "hub/home/carousel/ActivityCard.h"
#include "hub/home/carousel/NeedsHubCarouselData.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Timers.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/manager/UIManager.h"
#include "ui/tooltips/TooltipManager.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kBundleName = "needs_hub_view";
constexpr float kTweenSeconds = 0.2f;
/// Of the whole way; anything shorter is no drag.
constexpr float kMinimumDrag = 0.045f;
/// A faster fling runs on for a moment before it snaps.
constexpr float kMaxSnapVelocity = 6000;
constexpr float kSnapDelaySeconds = 0.25f;

// Kept outside the manager, so that a carousel built later opens at the card that was last in
// focus. A negative index means that there is none yet.
struct CarouselMemory {
    int activeButtonIndex = -1;
};

int& RememberedIndex() {
    return Runtime::Service<CarouselMemory>().activeButtonIndex;
}

} // namespace

int TumboCarouselButtonManager::ActiveButtonIndex() {
    return RememberedIndex();
}

// Building

void TumboCarouselButtonManager::Initialize(Callback<void()> completeHandler) {
    // Only the first call builds anything; a later one returns without calling its handler.
    if (std::exchange(_isInitialized, true))
        return;
    const auto build = [=, this](bool success) {
        // The cards are built and the handler is called even after a failed load. The flag makes
        // OnDestroy unload only what was loaded.
        _holdsBundle = success;
        BuildCards();
        completeHandler();
    };
    AssetBundleManager::Instance()->LoadAssetBundleAsync(kBundleName, {this, build});
}

void TumboCarouselButtonManager::OnDestroy() {
    if (AssetBundleManager* bundles = AssetBundleManager::Instance(); bundles && _holdsBundle)
        bundles->UnloadAssetBundle(kBundleName);
}

void TumboCarouselButtonManager::BuildCards() {
    const NeedsHubCarouselData& document = NeedsHubCarouselData::LoadOnce(_carouselCardData);
    for (const NeedsHubCarouselCardData& card : document.CardData)
        AddCard(card);
    // The snap below measures where the cards stand in the scene, so they must have been laid out
    // by then.
    ForceLayout(this);

    ScrollRect->onValueChanged += {this, &TumboCarouselButtonManager::FindCentreCard};
    ScrollRect->OnBeginDragEvent += {this, &TumboCarouselButtonManager::HandleBeginDrag};
    ScrollRect->OnEndDragEvent += {this, &TumboCarouselButtonManager::HandleEndDrag};
    SnapToIndexAndSetFocus(RememberedIndex() < 0 ? document.InitialCardIndex : RememberedIndex());
}

void TumboCarouselButtonManager::AddCard(const NeedsHubCarouselCardData& data) {
    const Template prefab = AssetBundleManager::Instance()->LoadAsset(kBundleName, data.PrefabName);
    QQuickItem* card = prefab ? UIManager::CreateUIElement(prefab, _carouselScrollingContent) : nullptr;
    auto* button = card ? FindInChildren<TumboButton>(card) : nullptr;
    // A card without a button is logged and left out, and the next card takes its index, which
    // keeps the indices without gaps.
    if (!button) {
        Lum::Error("TumboCarouselButtonManager.AddCard", "There is no card template named " + data.PrefabName);
        Destroy(card);
        return;
    }

    // Taken by value before the card joins the list, so the count is its own index: 0 for the
    // first. Further down the card has been added, hence the count minus 1.
    button->onClick += {this, [index = CardCount()] { RememberedIndex() = index; }};
    SetLocalScale(card, {_buttonUnfocusedTweenScale, _buttonUnfocusedTweenScale});
    _carouselButtons.push_back(card);
    if (auto* activity = FindInChildren<ActivityCard>(card))
        _activityCardList.push_back(activity);
    if (auto* animated = FindInChildren<AnimatedCardBase>(card))
        animated->SetCarouselIndex(CardCount() - 1);

    using enum NeedsHubCarouselButtonType;
    if (data.ButtonType == Games)
        _gamesButton = button;
    else if (data.ButtonType == Tricks)
        _tricksButton = button;
    else if (data.ButtonType == FreeTime)
        _freePlayButton = button;
}

std::vector<ButtonPressedDimmer*> TumboCarouselButtonManager::ButtonDimmers() const {
    return FindAllInChildren<ButtonPressedDimmer>(_carouselScrollingContent);
}

// The focus

float TumboCarouselButtonManager::Focus(int index) {
    // Turns an index into a scroll position from 0 to 1 and remembers it on the way. Of five
    // cards, index 2 gives 2 / 4 = 0.5, and index 7 is clamped to 4 and gives 1. A single card or
    // none gives 0, which avoids a division by zero.
    const int last = std::max(CardCount() - 1, 0);
    RememberedIndex() = std::clamp(index, 0, last);
    return last > 0 ? float(RememberedIndex()) / float(last) : 0;
}

void TumboCarouselButtonManager::SnapToIndexAndSetFocus(int index) {
    _glide.Kill();
    ScrollRect->SetHorizontalNormalizedPosition(Focus(index));
    FindCentreCard();
}

// The target is remembered at once, but FindCentreCard may replace it during the glide with
// whichever card comes nearest the middle.
void TumboCarouselButtonManager::TweenToButtonIndex(int index, float normalizedOffset) {
    _glide.Kill();
    _glide =
        Tween::Property(ScrollRect, "horizontalNormalizedPosition", Focus(index) + normalizedOffset, kTweenSeconds);
}

// Negative to the left of the screen's middle, positive to the right.
qreal TumboCarouselButtonManager::OffsetFromCentre(int index) const {
    const QQuickItem* card = _carouselButtons[index];
    return card->mapToScene(card->boundingRect().center()).x() - PhoneScreen::Get().Size().width() / 2;
}

void TumboCarouselButtonManager::FindCentreCard() {
    if (_carouselButtons.empty())
        return;
    // Offsets of -300, 40 and 380 make index 1 the nearest; on a tie the leftmost card wins.
    const int nearest = std::ranges::min(std::views::iota(0, CardCount()), {},
                                         [this](int index) { return std::abs(OffsetFromCentre(index)); });
    // Scrolling calls this again and again; without the return the scale tweens would keep
    // restarting.
    if (nearest == _centreIndex)
        return;
    // The new centre is stored before the old card is tweened, since TweenCardScale compares with
    // it to choose the size. A negative old index is ignored there.
    TweenCardScale(std::exchange(_centreIndex, nearest));
    TweenCardScale(nearest);
    RememberedIndex() = nearest;
    emit focusMoved();
}

void TumboCarouselButtonManager::SetIsScaleAllowed(bool isAllowed) {
    _isScaleAllowed = isAllowed;
    TweenCardScale(_centreIndex);
}

void TumboCarouselButtonManager::TweenCardScale(int index) {
    if (index < 0)
        return;
    QQuickItem* card = _carouselButtons[index];
    // Otherwise a card that gains and soon loses the middle would be pulled to two sizes at once.
    Tween::KillAll(card);
    Tween::Scale(card, index == _centreIndex && _isScaleAllowed ? 1 : _buttonUnfocusedTweenScale, kTweenSeconds);
}

// Dragging

void TumboCarouselButtonManager::HandleBeginDrag() {
    if (TooltipManager* tooltips = TooltipManager::Instance())
        tooltips->HideToolTip();
    _dragOrigin = ScrollRect->HorizontalNormalizedPosition();
    _dragOriginIndex = RememberedIndex();
    _glide.Kill();
    // A snap still waiting from an earlier fling would pull the row away during the new drag.
    Timers::Cancel({this, &TumboCarouselButtonManager::SnapWithVelocity});
}

void TumboCarouselButtonManager::HandleEndDrag() {
    // Positions are fractions of the whole way: from 0.50 to 0.53 is 0.03, too short for a drag,
    // so the row returns to the focused card.
    if (std::abs(ScrollRect->HorizontalNormalizedPosition() - _dragOrigin) < kMinimumDrag)
        Snap(0);
    else if (UIManager::Instance()->AreAnyModalsOpen())
        return;
    else if (std::abs(ScrollRect->Velocity().x()) > kMaxSnapVelocity)
        Timers::After(kSnapDelaySeconds, {this, &TumboCarouselButtonManager::SnapWithVelocity});
    else
        SnapToNeighbour(ScrollRect->HorizontalNormalizedPosition() > _dragOrigin ? 1 : -1);
}

// A swipe that is no fling moves one card from where it began, however far it was dragged, and whichever card it
// left nearest the middle.
void TumboCarouselButtonManager::SnapToNeighbour(int direction) {
    // Focus clamps the result, so a swipe past either end returns to the end card.
    if (IsSnapAllowed && _dragOriginIndex >= 0)
        TweenToButtonIndex(_dragOriginIndex + direction);
}

void TumboCarouselButtonManager::SnapWithVelocity() {
    // Uses the velocity left after the delay, not the one at release.
    Snap(ScrollRect->Velocity().x() >= 0 ? 1 : -1);
}

// From the focused card, which a tap on a side card may have moved away from the middle. A card that is already on its
// way out of the middle gives way to the one that follows it.
void TumboCarouselButtonManager::Snap(int direction) {
    const int focused = RememberedIndex();
    if (!IsSnapAllowed || focused < 0 || focused >= CardCount())
        return;
    // With direction 1, a focused card 80 right of the middle is moving away, so index 2 gives way
    // to 1; at -80 it is still coming in and stays the target. Direction 0 makes the product 0 and
    // so keeps the focused card.
    const bool isLeaving = OffsetFromCentre(focused) * direction > 0;
    TweenToButtonIndex(isLeaving ? focused - direction : focused);
}

} // namespace Quor::Tumbo
