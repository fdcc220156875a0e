/*
 * Fills the page with a row of trick cards, in one of two ways that InitializeTricksView chooses
 * between. The ordinary row is built by a routine that spreads the cards over several frames, then
 * places the separator and follows a pending link. The tutorial's row is built in one go, because
 * its dimmers are placed by the finished layout. Both ways make their cards through
 * CreateSparkCell, which fills _sparksCellList in row order; the separator and the link search
 * depend on that list. CleanUp takes back the event subscriptions that either way has made.
 */
#include "hub/sparks/tricks/TricksView.h"

#include "hub/sparks/cells/SparkCellFactory.h"

#include "data/links/PendingLinks.h"
#include "data/needs/NeedsStateManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/unlocks/UnlockablesManager.h"
#include "hub/sparks/cells/SparkCell.h"
#include "hub/sparks/cells/SparkCellAsset.h"
#include "hub/sparks/detail/SparksDetailModal.h"
#include "hub/sparks/tricks/TrickUnlockLevels.h"
#include "hub/world/HubTutorial.h"
#include "platform/core/Lum.h"
#include "platform/scene/Scene.h"
#include "ui/alerts/controllers/NeedSevereAlertController.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/layout/TumboHorizontalLayoutGroup.h"
#include "ui/manager/UIManager.h"

#include <cmath>
#include <functional>

namespace Quor::Tumbo {
namespace {

constexpr ModalPriorityData kNeedSeverePriority{ModalPriorityLayer::High, 1, LowPriorityModalAction::CancelSelf,
                                                HighPriorityModalAction::Stack};
constexpr float kDimmerFadeSeconds = 0.35f;
constexpr qreal kCardWidth = 440; // as the cell's template has it

// Takes its own copy, so the manager's list keeps its order. The sort is stable: tricks that
// compare equal stay in the order in which the manager gave them.
UnlockableInfos Sorted(UnlockableInfos infos) {
    std::ranges::stable_sort(infos, TricksLockedOrderComparer{});
    return infos;
}

bool IsSinging(const UnlockableInfoPtr& info) {
    return info->Id.Value() == UnlockId::TumboSings;
}

} // namespace

TricksView::TricksView() = default;

TricksView::~TricksView() = default;

// Adds to the shared factory function the bookkeeping of this page. A cell that could not be made
// is not recorded, so _sparksCellList can be shorter than the list of tricks, and an index into
// one is not an index into the other. The RollCube card is remembered here for the tutorial,
// whichever way the row is built.
template <class T>
T* TricksView::CreateSparkCell(UnlockableInfoPtr unlockInfo, const QUrl& modalPrefab) {
    T* cell = Tumbo::CreateSparkCell<T>(_sparksCellPrefab, _sparksListContainer, unlockInfo, modalPrefab,
                                        LumEventDialogName());
    if (!cell)
        return nullptr;
    if (unlockInfo->Id.Value() == UnlockId::RollCube) {
        _onboardingTrickCardTransform = cell->Asset();
        _onboardingTrickCard = cell->Asset()->SparksButton;
    }
    _sparksCellList.push_back(cell);
    return cell;
}

void TricksView::InitializeTricksView() {
    _backButton->Initialize({this, [this] { OnBackButtonPressed(NeedId::Count); }}, "back_button",
                            LumEventDialogName());
    _sparksCellList.clear();
    // The result is dropped on purpose: the call fills the cache before the sorting and the badge
    // ask for levels.
    TrickUnlockLevels::NeedsConfigLevels();
    if (OnboardingProgress::Instance().IsOnboardingRequired(OnboardingPhases::Trick_2018))
        BuildOnboardingList();
    else
        BuildList();
}

void TricksView::BuildList() {
    UnlockablesManager* unlocks = UnlockablesManager::Instance();
    UnlockableInfos unlocked, locked;
    // Singing is taken out of both lists because BuildCells puts it at the front with a cell class
    // and a detail modal of its own. Left in, it could appear a second time as an ordinary card.
    std::ranges::copy_if(Sorted(unlocks->GetUnlocked(UnlockableType::Action)), std::back_inserter(unlocked),
                         std::not_fn(IsSinging));
    std::ranges::copy_if(Sorted(unlocks->GetAvailableAndLocked(UnlockableType::Action)), std::back_inserter(locked),
                         std::not_fn(IsSinging));
    _separatorTransform->setVisible(false);

    // This event is static and outlives the page, so CleanUp has to remove the handler, which
    // captures this.
    SparksDetailModalBase::OnSparkGameClicked += {this, [this](const QString&, bool) { CloseDialogImmediately(); }};
    _needSevereAlertController = std::make_unique<NeedSevereAlertController>(kNeedSeverePriority);
    _needSevereAlertController->SetAllowAlert(true);
    _needSevereAlertController->OnNeedSevereAlertClosed += {this, [this](NeedId need) { OnBackButtonPressed(need); }};
    // The lists are moved into the routine's by-value parameters, which live in the coroutine's
    // frame. References to these locals would dangle as soon as the routine waited for a frame and
    // BuildList returned.
    StartRoutine(
        BuildCells(unlocks->GetUnlockableInfo(UnlockId::TumboSings, true), std::move(unlocked), std::move(locked)));
}

// The cards of the first screen are made as the page opens, and each of the others in a frame of its own after that,
// at its place in the row: the page opens in the time of the few cards that it shows. A card lies beyond the first
// screen for longer than the frames that the rest take. A page that closes meanwhile makes no more of them, nor opens
// the card that a link asked for.
Routine TricksView::BuildCells(UnlockableInfoPtr singing, UnlockableInfos unlocked, UnlockableInfos locked) {
    UnlockableInfos cards;
    if (singing)
        cards.push_back(singing);
    cards.insert(cards.end(), unlocked.begin(), unlocked.end());
    // An index into cards, not into _sparksCellList. With singing and four unlocked tricks it is
    // 5, and cards[5] is the first locked one.
    const std::size_t firstLockedAt = cards.size();
    cards.insert(cards.end(), locked.begin(), locked.end());
    int toMakeAtOnce = CardsOnFirstScreen();
    SparkCell* firstLocked = nullptr;
    for (std::size_t at = 0; at < cards.size(); ++at) {
        // With room for 4 cards, those at 0 to 3 bring the counter down to 0 and are made without
        // a wait. The card at 4 takes it to -1, and from there on each card waits for a frame
        // first.
        if (--toMakeAtOnce < 0) {
            co_await NextFrame();
            if (IsClosed())
                co_return;
        }
        if (cards[at] == singing) {
            CreateSparkCell<TumboSingsSparkCell>(singing, _tumboSingsSparksDetailModalPrefab);
            continue;
        }
        SparkCell* cell = CreateSparkCell<SparkCell>(cards[at], _sparksDetailModalPrefab);
        // Goes on only for the first locked trick that really got a cell. If its cell fails, the
        // next locked one takes over the separator and the badge.
        if (at < firstLockedAt || firstLocked || !cell)
            continue;
        firstLocked = cell;
        // The new cell is already in the list, so the size less one counts the cells before it:
        // with 6 cells in the list, 5 come before the separator.
        PlaceSeparator(_sparksCellList.size() - 1);
        const int level = TrickUnlockLevels::GetTrickUnlockIndex(*firstLocked->UnlockInfo());
        // With the current level at 3, a trick at index 4 or lower gets the badge and one at 5
        // does not. A trick without a level has -1 and passes too for a current level of 0 or
        // more.
        if (level <= NeedsStateManager::Instance()->LatestStateFromEngine().curNeedsUnlockLevel() + 1)
            firstLocked->ShowComingSoonBadge();
    }
    // Left to the end because it searches _sparksCellList, where a card not made yet could not be
    // found.
    CheckForDeeplink();
}

int TricksView::CardsOnFirstScreen() const {
    // A page 1920 wide with a spacing of 40 has a pitch of 480, which gives 4 + 1 = 5 cards. A
    // width of 0 still gives 1.
    const qreal pitch = kCardWidth + _sparksListContainer->Spacing();
    return int(std::ceil(width() / pitch)) + 1;
}

// The separator is the container's first child, so at the index of the last unlocked card it comes right after it.
// The locked cards that follow it come after it in the row.
void TricksView::PlaceSeparator(std::size_t unlockedCount) {
    _separatorTransform->setVisible(true);
    // Say the separator is child 0 and the unlocked cards are 1 to 5. Given index 5, it leaves its
    // place, the cards move down to 0 to 4, and it stands right behind them. With no unlocked card
    // it stays where it is, ahead of the locked ones.
    if (unlockedCount > 0)
        SetSiblingIndex(_separatorTransform, SiblingIndex(_sparksCellList[unlockedCount - 1]->Asset()));
}

void TricksView::BuildOnboardingList() {
    if (HubTutorial* tutorial = HubTutorial::Instance()) {
        tutorial->StartPhase(OnboardingPhases::Trick_2018);
        tutorial->OnOnboardingPhaseCompleted += {this, &TricksView::HandleOnboardingPhaseComplete};
    }
    _backButton->setVisible(false);

    UnlockablesManager* unlocks = UnlockablesManager::Instance();
    UnlockableInfos infos = unlocks->GetUnlocked(UnlockableType::Action);
    std::ranges::copy(unlocks->GetAvailableAndLocked(UnlockableType::Action), std::back_inserter(infos));
    SortUnlockables(infos);
    const auto isRollCube = [](const UnlockableInfoPtr& info) { return info->Id.Value() == UnlockId::RollCube; };
    const auto rollCube = std::ranges::find_if(infos, isRollCube);
    if (rollCube != infos.end()) {
        // Held by value because erase_if shifts the elements under the iterator. The trick goes
        // back in at index 1, so A, B, RollCube, C becomes A, RollCube, B, C; if it is alone it
        // goes in at 0.
        const UnlockableInfoPtr taught = *rollCube;
        std::erase_if(infos, isRollCube);
        infos.insert(infos.begin() + std::min<std::ptrdiff_t>(1, std::ssize(infos)), taught);
    } else {
        Lum::Error(this, "The tutorial has no trick to teach");
    }
    for (std::size_t index = 0; index < infos.size(); ++index) {
        auto* cell = CreateSparkCell<OnboardingSparksCell>(infos[index], _sparksDetailModalPrefab);
        // Index 1 is where the taught trick was put. Without a dimmer from that card the two
        // pointers stay null and SetOnboardingSparksDimmerVisibility does nothing.
        if (index != 1 || !cell || !cell->SparkDimmer())
            continue;
        _onboardingTrickCardSparksDimmer = cell->SparkDimmer();
        const QList<QQuickItem*> children = _onboardingTrickCardSparksDimmer->childItems();
        _onboardingTrickCardSparksDimmerImage =
            children.isEmpty() ? nullptr : FindInChildren<TumboImage>(children.first());
    }
    _separatorTransform->setVisible(false);
    // The dimmers are placed from the card's x and width, so the layout has to be brought up to
    // date before PlaceOnboardingDimmers reads them.
    _sparksListContainer->RebuildLayoutImmediately();
    ForceLayout(_scrollRect);
    if (rollCube != infos.end() && _onboardingTrickCardTransform)
        PlaceOnboardingDimmers();
}

void TricksView::PlaceOnboardingDimmers() {
    QQuickItem* left = OnboardingDimmerLeft();
    QQuickItem* right = OnboardingDimmerRight();
    for (QQuickItem* dimmer : {left, right}) {
        dimmer->setVisible(true);
        // Both go behind the card in the child order first. When the left one later takes the
        // card's index, say 2, the card is pushed up to 3 and is drawn over it.
        MoveToFront(dimmer);
    }
    // Both meet at the card's right edge: the left one covers what lies before it, the right one what follows.
    const QQuickItem* card = _onboardingTrickCardTransform;
    // A card at x 460 with a width of 440 has its edge at 900. A left dimmer 2000 wide then starts
    // at -1100, and the right one at 900.
    const qreal edge = card->x() + card->width();
    left->setX(edge - left->width());
    right->setX(edge);
    SetSiblingIndex(left, SiblingIndex(card)); // the card stays above it, the right one above all
}

void TricksView::SetOnboardingSparksDimmerVisibility(bool visible) {
    if (!_onboardingTrickCardSparksDimmer || !_onboardingTrickCardSparksDimmerImage)
        return;
    _onboardingTrickCardSparksDimmer->setVisible(true);
    TumboImage* image = _onboardingTrickCardSparksDimmerImage;
    // A fade still under way would go on writing the alpha against the new one. Fading in starts
    // again from 0, while fading out starts from whatever alpha the image has at that moment. The
    // item is hidden once the fade out is complete, not before, so that the fade can be seen.
    Tween::KillAll(image);
    if (visible)
        image->SetAlpha(0);
    const auto set = [image](float alpha) { image->SetAlpha(alpha); };
    Tween fade =
        Tween::Value(image->GetColor().a, visible ? kOnboardingSparksDimmerAlpha : 0, kDimmerFadeSeconds, {image, set});
    if (!visible)
        fade.OnComplete({this, [this] { _onboardingTrickCardSparksDimmer->setVisible(false); }});
    fade.Play();
}

void TricksView::CheckForDeeplink() {
    PendingLinks& links = PendingLinks::Instance();
    if (!links.HasDeepLink() || !links.DeepLink().contains(PendingLinks::kTricksModalKey))
        return;
    // Takes the part between the first and second underscore: "a_b_c" gives "b". With no
    // underscore, value(1) gives an empty string rather than reading out of range.
    const QString key = links.DeepLink().split('_').value(1);
    const auto matches = [&](const SparkCell* cell) { return EnumName(cell->UnlockInfo()->SparkableThingID()) == key; };
    const auto cell = std::ranges::find_if(_sparksCellList, matches);
    if (cell == _sparksCellList.end()) {
        Lum::Error(this, "TricksView.CheckForDeeplink. Deeplink contains specific tricks modal key but was unable to "
                         "find ID from existing tricks. Notification ID error?");
        return;
    }
    (*cell)->ForceOpenGameModal();
    // Reset after the card was found and opened, so that the same link does not open it again. A
    // link that matches no card is logged and stays pending.
    links.ResetDeepLink();
}

void TricksView::HandleOnboardingPhaseComplete(OnboardingPhases phase) {
    if (phase == OnboardingPhases::Trick_2018)
        OnBackButtonPressed(NeedId::Count);
}

void TricksView::CleanUp() {
    HubPageView::CleanUp();
    SparksDetailModalBase::OnSparkGameClicked.RemoveAll(this);
    if (HubTutorial* tutorial = HubTutorial::Instance())
        tutorial->OnOnboardingPhaseCompleted.RemoveAll(this);
    // The controller exists only after BuildList, so it is null in the tutorial. A delayed alert
    // is forced out first, since nothing could show it once the controller is gone; the page's
    // handler is removed before the controller is destroyed.
    if (_needSevereAlertController) {
        if (_needSevereAlertController->DelayedAlert())
            _needSevereAlertController->ForceNeedSevereAlertPopup();
        _needSevereAlertController->OnNeedSevereAlertClosed.RemoveAll(this);
        _needSevereAlertController->CleanUp();
        _needSevereAlertController.reset();
    }
}

} // namespace Quor::Tumbo
