/*
 * Builds the games page and handles its presses. Until a classic game has been played, the page
 * holds the classic cards and one locked card; after that, the document's cards come from a cache,
 * the featured project is placed among them, and the cards are made once the icons are loaded.
 * Both paths end in FinishSetUp, which lays out the row and follows a pending link. A press on the
 * locked card scrolls the row home, opens a toast and makes the unplayed games swell in turn.
 * CleanUp drops the inventory subscriptions, the cards' update handlers and the timers.
 */
#include "hub/sparks/games/GamesView.h"

#include "data/inventory/Inventory.h"
#include "data/links/PendingLinks.h"
#include "data/rewards/RewardedActionManager.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/assets/AssetBundleManager.h"
#include "games/requests/RequestGameManager.h"
#include "hub/sparks/cells/ToastModal.h"
#include "hub/sparks/detail/SparksDetailModal.h"
#include "hub/sparks/games/FeaturedProject.h"
#include "hub/sparks/games/GamesCard_2018.h"
#include "hub/sparks/games/PlayCardActions.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"
#include "robot/HubWorldBase.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/buttons/TumboButton.h"
#include "ui/context/ContextManager.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/manager/UIManager.h"
#include "ui/video/ShowTumboVideo.h"

namespace Quor::Tumbo {
namespace {

constexpr float kScrollHomeSeconds = 0.2f;
// Longer than the scroll by 0.05 s, so the row has come to rest before the toast and the first
// swell.
constexpr float kScrollHomeInterval = 0.25f;
constexpr float kCardHighlightMaxSize = 1.075f;
constexpr float kCardHighlightRotation = 2;
constexpr float _kCardHighlightDelayTime = 0.17f;
// Equal to the delay between cards, so one card starts to grow as the one before it starts to
// shrink.
constexpr float _kCardHighlightSegmentTime = 0.17f;

// Holds the document's cards between pages. The optional tells a document not yet read from one
// that gave no cards, which is not read again.
struct Cache {
    std::optional<std::vector<PlayCardData>> loadedPlayCardData;
};

constexpr double kVideoWarmUpDelaySeconds = 0.5;

bool WasPlayed(const ChallengeManager::ChallengeStatePacket& packet) {
    return DataPersistenceManager::Instance().Profile().TotalGamesPlayed.value(packet.Data->ChallengeID()) > 0;
}

bool StartsWithItsVideo(const ChallengeManager::ChallengeStatePacket& packet) {
    return packet.Data && !packet.Data->InstructionVideoPath.isEmpty() &&
           !DataPersistenceManager::Instance().Profile().GameInstructionalVideoPlayed.contains(
               packet.Data->ChallengeID());
}

} // namespace

GamesView::GamesView() = default;

GamesView::~GamesView() = default;

// Setting up

void GamesView::InitializeGamesView(const ChallengeManager::Packets& minigameData) {
    _backButton->Initialize({this, [this] { OnBackButtonPressed(NeedId::Count); }}, "back_button",
                            LumEventDialogName());
    _updateButtonEvent();
    _minigameData = minigameData;
    for (Inventory::ValueChanged* event : Inventory::ChangeEvents())
        *event += {this, [this](const QString& itemId, int, int) {
                       if (itemId == RewardedActionManager::SparkID())
                           _updateButtonEvent();
                   }};
    DialogOpenAnimationFinished += {this, &GamesView::WarmUpVideoPlayer};
    // Made before the cards, since CreatePlayCards asks it for their actions.
    _actions = std::make_unique<PlayCardActions>(
        _DisableTouchKey, Callback<void()>{this, [this] { OnBeginBlockyardGame(); }},
        Callback<void(NeedId)>{this, [this](NeedId need) { OnBackButtonPressed(need); }});

    if (AreMinigamesLocked()) {
        CreateClassicCards();
        if (auto* locked = UIManager::CreateUIElement<TumboButton>(_lockedCardPrefab, _playCardContainer))
            locked->Initialize({this, &GamesView::HandleLockedBlockyardGamesCardPressed}, "locked_minigames",
                               LumEventDialogName());
        FinishSetUp();
        return;
    }
    // This is a reference into the cache, so a placed card stays there. If the same project is
    // featured next time, its card is found by guid and moved, not added again.
    std::vector<PlayCardData>& cards = LoadPlayCardData();
    if (const IFeaturedProjects* featured = Runtime::Find<IFeaturedProjects>())
        PlaceFeaturedProject(cards, *featured);
    std::vector<PlayCardInfo> infos;
    for (const PlayCardData& card : cards) {
        if (card.PlayCardType != "list_tricks_and_games" && card.PlayCardType != "list_tricks_and_games_old")
            infos.emplace_back(card);
    }
    // The icons must be loaded before a document card is made, as GamesCard_2018::Initialize takes
    // its icon from the bundle at once. The classic cards wait too, so the page fills in one step.
    PlayCardActions::LoadCardIcons(this, std::move(infos), [this](const std::vector<PlayCardInfo>& loaded) {
        CreateClassicCards();
        CreatePlayCards(loaded);
        FinishSetUp();
    });
}

std::vector<PlayCardData>& GamesView::LoadPlayCardData() const {
    std::optional<std::vector<PlayCardData>>& cache = Runtime::Service<Cache>().loadedPlayCardData;
    if (!cache)
        cache = PlayCardData::LoadPlayCardFile(_playCardDataFile);
    return *cache;
}

bool GamesView::AreMinigamesLocked() const {
    // none_of is true for an empty list, so a page without games counts as locked.
    return std::ranges::none_of(_minigameData, WasPlayed);
}

// A game that begins with its video finds the player built and the media library loaded while the page stood, rather
// than building them in the frames in which it opens. The hub keeps the player until a video screen takes it, and
// ends it with the connection.
void GamesView::WarmUpVideoPlayer() {
    if (std::ranges::any_of(_minigameData, StartsWithItsVideo))
        Timers::After(kVideoWarmUpDelaySeconds, {this, [] { ShowTumboVideo::WarmUp(HubWorldBase::Instance()); }});
}

void GamesView::FinishSetUp() {
    RebuildLayout();
    CheckForDeeplink(); // only now are there cards to match
}

GamesCard_2018* GamesView::CreateCard(QQuickItem* container) {
    auto* card = UIManager::CreateUIElement<GamesCard_2018>(_cardPrefab, container);
    if (!card)
        return nullptr;
    _updateButtonEvent += {card, &GamesCard_2018::HandleUpdateButton};
    _gamesCards.push_back(card);
    return card;
}

void GamesView::CreateClassicCards() {
    for (const ChallengeManager::ChallengeStatePacket& packet : _minigameData) {
        GamesCard_2018* card = CreateCard(_classicGamesContainer);
        if (!card)
            continue;
        card->Initialize(packet, LumEventDialogName());
        card->ActivityButton()->onClick += {this, &GamesView::CloseToast};
        // Classic cards only: the highlight reads the Data of each card's packet, which a document
        // card never sets.
        _mainGameCards.push_back(card);
    }
}

void GamesView::CreatePlayCards(const std::vector<PlayCardInfo>& infos) {
    for (int index = 0; index < int(infos.size()); ++index) {
        if (GamesCard_2018* card = CreateCard(_playCardContainer)) {
            // The list is const, so ActionFor gets a copy. It runs before Initialize, which then
            // sees the info as ActionFor left it.
            PlayCardInfo info = infos[index];
            Callback<void()> action = _actions->ActionFor(info, index);
            card->Initialize(info, LumEventDialogName(), std::move(action));
        }
    }
}

void GamesView::RebuildLayout() {
    // The layout comes first because the normalized position is a share of the scrollable width.
    ForceLayout(_scrollRect);
    _scrollRect->SetHorizontalNormalizedPosition(0);
}

void GamesView::OnApplicationPause(bool isPaused) {
    if (!isPaused)
        return;
    // Null before InitializeGamesView and again after CleanUp.
    if (_actions)
        _actions->HandleApplicationPause();
}

// The locked card

void GamesView::HandleLockedBlockyardGamesCardPressed() {
    if (_isTweeningToHighlightLockedGames)
        return;
    _isTweeningToHighlightLockedGames = true;
    float interval = 0;
    Tween scroll;
    if (_scrollRect->HorizontalNormalizedPosition() > 0) {
        scroll = Tween::Property(_scrollRect, "horizontalNormalizedPosition", 0, kScrollHomeSeconds).Play();
        interval = kScrollHomeInterval;
    }
    Timers::After(interval, {this, &GamesView::OpenLockedToast});
    HighlightUnplayedGames(interval);
    if (!_isTweeningToHighlightLockedGames)
        return;
    // Without a scroll, and with no unplayed game to highlight, no tween would clear the flag and
    // the locked card would stop responding, so the last branch clears it. With no classic cards
    // all_of is true as well.
    if (scroll.IsActive())
        scroll.OnComplete({this, [this] { _isTweeningToHighlightLockedGames = false; }});
    else if (std::ranges::all_of(_mainGameCards, [](GamesCard_2018* card) { return WasPlayed(card->Packet()); }))
        _isTweeningToHighlightLockedGames = false;
}

void GamesView::OpenLockedToast() {
    UIManager::OpenModal<ToastModal>(_toastPrefab, ToastModal::kPriority,
                                     {this, [this](ToastModal* toast) {
                                          _toastModalInstance = toast;
                                          toast->InitializeToastModal("sparksView.miniGames.lockedText");
                                      }});
}

void GamesView::HighlightUnplayedGames(float startInterval) {
    int highlighted = 0;
    Tween last;
    for (GamesCard_2018* card : _mainGameCards) {
        if (WasPlayed(card->Packet()))
            continue;
        // Only unplayed cards are counted, so played ones leave no gap. With three of them and a
        // start of 0.25 s the delays are 0.25, 0.42 and 0.59 s; the last card takes two segments,
        // 0.34 s, and ends at 0.93 s.
        const float delay = startInterval + _kCardHighlightDelayTime * float(highlighted++);
        const float segment = _kCardHighlightSegmentTime;
        // The appended scalings set the length; the inserted turns run beside them, out in the
        // first half and back in the second.
        last = Tween::Sequence(card)
                   .Append(Tween::Scale(card, kCardHighlightMaxSize, segment).SetEase(Ease::OutQuad))
                   .Append(Tween::Scale(card, 1, segment).SetEase(Ease::InQuad))
                   .Insert(0, Tween::Rotate(card, kCardHighlightRotation, segment).SetEase(Ease::OutQuad))
                   .Insert(segment, Tween::Rotate(card, 0, segment).SetEase(Ease::InQuad))
                   .SetDelay(delay)
                   .Play();
    }
    // The last unplayed card starts latest and so ends latest, which makes its end the end of the
    // whole highlight.
    if (last.IsActive())
        last.OnComplete({this, [this] { _isTweeningToHighlightLockedGames = false; }});
}

void GamesView::CloseToast() {
    // The pointer is cleared before the call, so a further press can't hand over the same toast
    // again.
    UIManager::CloseModal(std::exchange(_toastModalInstance, nullptr));
}

// A link to one game's details

void GamesView::CheckForDeeplink() {
    PendingLinks& links = PendingLinks::Instance();
    if (!links.HasDeepLink() || !links.DeepLink().contains(PendingLinks::kGamesModalKey))
        return;
    // The id is the part between the first and second underscore: "modal_abc_x" gives "abc".
    const QString challengeId = links.DeepLink().section('_', 1, 1);
    const auto card = std::ranges::find(_gamesCards, challengeId, &GamesCard_2018::ChallengeId);
    if (card == _gamesCards.end()) {
        Lum::Error(this, "GamesView.CheckForDeeplink. Deeplink contains specific games modal key but was unable to "
                         "find ID from existing games. Notification ID error?");
        return;
    }
    (*card)->ForceOpenGameModal();
    // Cleared once the modal has been asked for, so the same link doesn't open it again on the
    // next page.
    links.ResetDeepLink();
}

// The end

void GamesView::RaiseDialogClosed() {
    // The row goes home as the page fades; one that stays in sight until the next screen covers it stays as the child
    // left it.
    if (!StaysUntilCovered())
        Tween::Property(_scrollRect, "horizontalNormalizedPosition", 0, _closeViewInterpolateTime).Play();
    HubPageView::RaiseDialogClosed();
}

void GamesView::CleanUp() {
    HubPageView::CleanUp();
    for (Inventory::ValueChanged* event : Inventory::ChangeEvents())
        event->RemoveAll(this);
    for (GamesCard_2018* card : _gamesCards)
        _updateButtonEvent.RemoveAll(card);
    // Stops a waiting video warm-up or locked toast from running after the page has been cleaned
    // up.
    Timers::CancelAll(this);
    _actions.reset();
}

} // namespace Quor::Tumbo
