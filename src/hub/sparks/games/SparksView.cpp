/*
 * Builds a scrolling row of cards from a JSON document and gives each card the action that a tap
 * runs. InitializeSparkView is the entry: it creates the action object, takes the records from a
 * cache that outlives the page, and asks for their icons. The cards themselves are made in the
 * callback that delivers the loaded records. ActionFor answers the two list types here and leaves
 * the others to PlayCardActions. CleanUp takes back the subscriptions made on the way.
 */
#include "hub/sparks/games/SparksView.h"

#include "data/inventory/Inventory.h"
#include "data/links/PendingLinks.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/rewards/RewardedActionManager.h"
#include "hub/sparks/detail/SparksDetailModal.h"
#include "hub/sparks/games/FeaturedProject.h"
#include "hub/sparks/games/PlayCard.h"
#include "hub/sparks/games/PlayCardActions.h"
#include "hub/sparks/tricks/SparksListModal.h"
#include "hub/world/HubTutorial.h"
#include "platform/core/Runtime.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using Self = SparksView;

// Counted from zero, so this is the second card of the row.
constexpr int kFeaturedCardIndex = 1;

/// The page's own copy of the document, read once in a run.
struct Cache {
    // No value means that the document has not been read yet. An empty vector is a finished read
    // without cards, and it is not read again.
    std::optional<std::vector<PlayCardData>> loadedPlayCardData;
};

bool IsPlayIntroRequired() {
    return OnboardingProgress::Instance().IsOnboardingRequired(OnboardingPhases::PlayIntro);
}

} // namespace

SparksView::SparksView() = default;

SparksView::~SparksView() = default;

QUuid SparksView::AutoOpenBlockyardProjectGuid() {
    return PendingLinks::Instance().AutoOpenBlockyardProjectGuid();
}

void SparksView::SetAutoOpenBlockyardProjectGuid(const QUuid& project) {
    PendingLinks::Instance().SetAutoOpenBlockyardProjectGuid(project);
}

bool SparksView::ShouldAutoOpenProject() {
    return PendingLinks::Instance().ShouldAutoOpenProject();
}

void SparksView::ResetAutoOpenBlockyardProject() {
    PendingLinks::Instance().ResetAutoOpenBlockyardProject();
}

void SparksView::InitializeSparkView(const ChallengeManager::Packets& minigameData) {
    _backButton->Initialize({this, [this] { OnBackButtonPressed(NeedId::Count); }}, "back_button",
                            LumEventDialogName());
    _minigameData = minigameData;
    ShowOnboarding(IsPlayIntroRequired());
    // The page listens to the tutorial only while the intro is still due, so that it can lift the
    // dimmers as soon as that phase completes.
    if (IsPlayIntroRequired())
        if (HubTutorial* tutorial = HubTutorial::Instance())
            tutorial->OnOnboardingPhaseCompleted += {this, &Self::HandleOnboardingPhaseComplete};
    // Inventory events report every item, so the handler lets through only the spark item, on
    // whose count the cards' buttons are refreshed.
    for (Inventory::ValueChanged* event : Inventory::ChangeEvents())
        *event += {this, [this](const QString& itemId, int, int) {
                       if (itemId == RewardedActionManager::SparkID())
                           _updateButtonEvent();
                   }};

    // This must exist before any card is created, because ActionFor asks it for the action of
    // every type that is not a list.
    _actions = std::make_unique<PlayCardActions>(
        _DisableTouchKey, Callback<void()>{this, [this] { OnBeginBlockyardGame(); }},
        Callback<void(NeedId)>{this, [this](NeedId need) { OnBackButtonPressed(need); }});

    std::vector<PlayCardData>& cards = LoadPlayCardData();
    if (const IFeaturedProjects* featured = Runtime::Find<IFeaturedProjects>())
        PlaceFeaturedProject(cards, *featured);
    // The records are copied here, so the section title below and the changes that ActionFor makes
    // stay out of the cache.
    std::vector<PlayCardInfo> infos(cards.begin(), cards.end());
    // With no card or just one, there is no second card to carry the title, and the index would be
    // out of range.
    if (std::ssize(infos) > kFeaturedCardIndex)
        infos[kFeaturedCardIndex].SectionTitleText = "sparksView.featuredGames.title";
    PlayCardActions::LoadCardIcons(this, std::move(infos),
                                   [this](const std::vector<PlayCardInfo>& loaded) { CreatePlayCards(loaded); });
}

std::vector<PlayCardData>& SparksView::LoadPlayCardData() const {
    std::optional<std::vector<PlayCardData>>& cache = Runtime::Service<Cache>().loadedPlayCardData;
    if (!cache)
        cache = PlayCardData::LoadPlayCardFile(_playCardDataFile);
    return *cache;
}

void SparksView::CreatePlayCards(const std::vector<PlayCardInfo>& infos) {
    // The index is the position in the loaded records. A card that could not be created is skipped
    // without shifting the index of those after it.
    for (int index = 0; index < int(infos.size()); ++index) {
        auto* card = UIManager::CreateUIElement<PlayCard>(_cardPrefab, _playCardContainer);
        if (!card)
            continue;
        PlayCardInfo info = infos[index];
        // ActionFor also writes the flash, badge and analytics name into this copy, so it has to
        // run before Initialize receives the info.
        Callback<void()> action = ActionFor(info, index);
        card->Initialize(info, LumEventDialogName(), std::move(action));
        // The card is the owner of this subscription, which is why CleanUp removes it card by
        // card.
        _updateButtonEvent += {card, &PlayCard::HandleUpdateButton};
        _playCards.push_back(card);
    }
    // The layout is brought up to date first, since a normalized scroll position is relative to
    // the width of the content.
    ForceLayout(_scrollRect);
    _scrollRect->SetHorizontalNormalizedPosition(0);
}

Callback<void()> SparksView::ActionFor(PlayCardInfo& info, int index) {
    const QString& type = info.data.PlayCardType;
    if (type == "list_tricks_and_games") {
        info.RunFlash = true;
        info.LumEventButtonName = "unlockable_tricks_and_games";
        info.DoShowBottomBadge(PlayCardInfo::BottomBadgeColor::ORANGE, "whatsNew.button.openInBlockyard");
        return {this, &Self::OpenSparksList};
    }
    // This type opens the same list as the one above, but its card gets neither the flash nor the
    // badge.
    if (type == "list_tricks_and_games_old") {
        info.LumEventButtonName = "list_abilities_button";
        return {this, &Self::OpenSparksList};
    }
    return _actions->ActionFor(info, index);
}

void SparksView::OpenSparksList() {
    const auto created = [this](SparksListModal* list) { list->InitializeSparksListModal(_minigameData); };
    UIManager::OpenModal<SparksListModal>(_sparksListModalPrefab, {}, {this, created});
}

void SparksView::ShowOnboarding(bool shows) {
    for (QQuickItem* dimmer : _onboardingDimmers)
        dimmer->setVisible(shows);
    _backButton->setVisible(!shows);
}

void SparksView::HandleOnboardingPhaseComplete(OnboardingPhases phase) {
    if (phase == OnboardingPhases::PlayIntro)
        ShowOnboarding(false);
}

void SparksView::OnApplicationPause(bool isPaused) {
    // The action object is null before InitializeSparkView and again after CleanUp, and a pause
    // can be ignored then.
    if (isPaused && _actions)
        _actions->HandleApplicationPause();
}

void SparksView::CleanUp() {
    HubPageView::CleanUp();
    for (Inventory::ValueChanged* event : Inventory::ChangeEvents())
        event->RemoveAll(this);
    if (HubTutorial* tutorial = HubTutorial::Instance())
        tutorial->OnOnboardingPhaseCompleted.RemoveAll(this);
    for (PlayCard* card : _playCards)
        _updateButtonEvent.RemoveAll(card);
    _actions.reset();
}

} // namespace Quor::Tumbo
