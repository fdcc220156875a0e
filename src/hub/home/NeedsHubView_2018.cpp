/*
 * Ties the hub screen to the robot, the engine's needs, the tutorial and the card carousel. Awake
 * and Start only wire up what can work without cards; HandleCarouselBuilt makes the meters widget
 * and sets up the rest once the carousel reports back. After the open animation, changes of the
 * repair or energy bracket pop the engine's values and lead to UpdateLocks, which works out the
 * lock of the cards afresh from the displayed needs. The end of the open animation may be handled
 * more than once, so its handler has to bear repetition.
 */
#include "hub/home/NeedsHubView_2018.h"

#include "data/needs/NeedsStateManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/console/DevFlags.h"
#include "games/requests/RequestGameManager.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/home/carousel/ActivityCard.h"
#include "hub/home/carousel/TumboCarouselButtonManager.h"
#include "hub/world/HubTutorial.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/commands/NeedsCommands.h"
#include "platform/core/Guard.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/tooltips/TooltipManager.h"

namespace Quor::Tumbo {
namespace {

// For this long after the open animation the cards can be disabled, but their veils do not move
// yet.
constexpr float kFirstOpenSeconds = 0.3f;
constexpr float kForceOpenDelaySeconds = 1;

// A robot with a body colour not in this table, or no robot at all, leaves the title logo as it
// is.
constexpr std::pair<BodyColor, const char*> kEditionLogos[] = {
    {BodyColor::BODY_STYLE_3, "logo_collectors_edition"},
    {BodyColor::BODY_STYLE_4, "logo_limited_edition"},
};

bool IsRequired(OnboardingPhases phase) {
    return OnboardingProgress::Instance().IsOnboardingRequired(phase);
}

// All four conditions must hold. If one fails, UpdateLocks returns at once and leaves cards, veils
// and tooltips as they were, so the tutorial's own changes to them are not overwritten.
bool DoNeedsControlTheCards() {
    return !HubTutorial::Instance()->IsOnboardingOverridingNavButtons() &&
           !ButtonPressedDimmer::OnboardingControlsDimmer() &&
           !OnboardingProgress::Instance().IsAnyOnboardingRequired() &&
           EngineLink::Instance().RobotConnectionType() != EngineLink::ConnectionType::Mock;
}

// Repair is looked at first, so it wins when both needs are critical. The display value is read,
// not the engine's latest, which is why callers that want fresh locks pop the values beforehand.
std::optional<NeedId> MostUrgentNeed() {
    for (const NeedId need : {NeedId::Repair, NeedId::Energy}) {
        if (NeedsStateManager::Instance()->GetCurrentDisplayValue(need).Bracket == NeedBracketId::Critical)
            return need;
    }
    return std::nullopt;
}

} // namespace

// Null until HandleCarouselBuilt has created the meters widget, and afterwards if that creation
// gave none.
TumboButton* NeedsHubView_2018::RepairButton() const {
    return _metersWidget ? _metersWidget->RepairButton() : nullptr;
}

TumboButton* NeedsHubView_2018::FeedButton() const {
    return _metersWidget ? _metersWidget->FeedButton() : nullptr;
}

// Relies on the required carousel having been set; the button itself may be null, and the code
// that uses it here checks for that.
TumboButton* NeedsHubView_2018::GamesButton() const {
    return _carouselScroll->GamesButton();
}

TumboButton* NeedsHubView_2018::TricksButton() const {
    return _carouselScroll->TricksButton();
}

TumboButton* NeedsHubView_2018::FreePlayButton() const {
    return _carouselScroll->FreePlayButton();
}

// Opening

void NeedsHubView_2018::Awake() {
    // These two work while the cards are still loading.
    SetUpButton(_settingsButton, {&_modals, &HubModals::OpenSettingsModal}, "settings_button");
    SetUpButton(_helpButton, {&_modals, &HubModals::OpenHelpTipsModal}, "help_button");
    // The tutorial receives the screen before the meters widget exists, so MetersWidget,
    // RepairButton and FeedButton still return null at this point.
    HubTutorial::Instance()->InitInitalOnboarding(this);
}

void NeedsHubView_2018::Start() {
    // Everything that touches a card waits for this callback.
    _carouselScroll->Initialize({this, &NeedsHubView_2018::HandleCarouselBuilt});
    DialogOpenAnimationFinished += {this, &NeedsHubView_2018::HandleOpenAnimationFinished};
    HubTutorial::Instance()->OnOnboardingPhaseCompleted += {this, &NeedsHubView_2018::HandleOnboardingPhaseCompleted};
    RequestGameManager::Instance().CancelMiniGameRequest();
}

// The null checks let the screen be torn down when a manager or the robot has already gone.
void NeedsHubView_2018::CleanUp() {
    if (NeedsStateManager* needs = NeedsStateManager::Instance())
        needs->OnNeedsBracketChanged.RemoveAll(this);
    if (HubTutorial* tutorial = HubTutorial::Instance())
        tutorial->OnOnboardingPhaseCompleted.RemoveAll(this);
    if (const RobotPtr robot = CurrentRobot())
        robot->OnNumBlocksConnectedChanged.RemoveAll(this);
}

// The meters widget comes first, because SetUpAllButtons and UpdateLocks reach the repair and feed
// buttons through it.
void NeedsHubView_2018::HandleCarouselBuilt() {
    _metersWidget = NeedsMetersWidget::Create(_metersWidgetPrefab, _metersAnchor, this, NeedId::Count);
    SetUpAllButtons();
    BindActivityCards();
    UpdateLocks();
    if (const RobotPtr robot = CurrentRobot())
        robot->OnNumBlocksConnectedChanged += {this, &NeedsHubView_2018::UpdateSettingsAlert};
    ApplyEditionBadge();
    UpdateSettingsAlert();

    // The tutorial has kept the screen hidden until after its open animation.
    if (CurrentDialogState() == DialogState::Open) {
        // The widget did not exist when the animation ended, so it has to be told by hand.
        if (_metersWidget)
            _metersWidget->HandleDialogFinishedOpenAnimation();
        HandleOpenAnimationFinished();
    }
}

// A null button is passed over, so a missing card or meters widget costs only its own button.
void NeedsHubView_2018::SetUpButton(TumboButton* button, Callback<void()> clicked, const char* name) {
    if (button)
        button->Initialize(std::move(clicked), name, LumEventDialogName());
}

void NeedsHubView_2018::SetUpAllButtons() {
    // Only these two are reported when absent; a carousel without a free-play card is accepted
    // silently. Set-up goes on in either case.
    if (!GamesButton() || !TricksButton())
        Lum::Error("NeedsHubView.SetUpAllButtons", "The carousel lacks its games card or its tricks card");
    SetUpButton(GamesButton(), {this, [this] { OnGamesButtonClicked(); }}, "open_games_button");
    SetUpButton(TricksButton(), {this, &NeedsHubView_2018::HandleTricksButtonClicked}, "open_tricks_button");
    SetUpButton(FreePlayButton(), {this, [this] { OnFreePlayButtonClicked(); }}, "open_free_play_button");
    SetUpButton(RepairButton(), {&_modals, &HubModals::OpenRepairModal}, "repair_need_meter_button");
    SetUpButton(FeedButton(), {&_modals, &HubModals::OpenEnergyModal}, "energy_need_meter_button");
}

// Pairs cards with the hub's activities by unlock id. A card whose id matches no activity is not
// initialised, and without a hub none is.
void NeedsHubView_2018::BindActivityCards() {
    const NeedsHub_2018* hub = NeedsHub_2018::Instance();
    if (!hub)
        return;
    for (const auto& activity : hub->TumboActivities()) {
        for (ActivityCard* card : _carouselScroll->ActivityCardList()) {
            if (card->UnlockId() != activity.Data->UnlockId())
                continue;
            card->Initialize(activity.Data, LumEventDialogName());
            card->OnActivityButtonPressed += {this, &NeedsHubView_2018::HandleActivityButtonPressed};
        }
    }
}

void NeedsHubView_2018::ApplyEditionBadge() {
    // Runs when the asset has loaded; an empty result keeps the present logo.
    const auto show = [this](const QUrl& logo) {
        if (!logo.isEmpty())
            _titleLogoImage->SetSprite(logo);
    };
    const RobotPtr robot = CurrentRobot();
    for (const auto& [color, logoName] : kEditionLogos) {
        if (robot && robot->BodyColor() == color)
            AssetBundleManager::Instance()->LoadAssetBundleAssetAsync<QUrl>("common_icon_sprites", logoName,
                                                                            {this, show});
    }
}

void NeedsHubView_2018::UpdateSettingsAlert() {
    _settingsAlertImage->setVisible(!RobotEngineManager::Instance()->AllCubesConnected());
}

// Reached from the dialog's event, from HandleCarouselBuilt when the screen is already open, and
// from OnboardingSkipped.
void NeedsHubView_2018::HandleOpenAnimationFinished() {
    PopLatestBracketAndUpdateButtons();
    Timers::After(kFirstOpenSeconds, {this, &NeedsHubView_2018::EndFirstOpen});

    auto& bracketChanged = NeedsStateManager::Instance()->OnNeedsBracketChanged;
    bracketChanged.RemoveAll(this); // a skipped tutorial comes here a second time
    bracketChanged += {this, &NeedsHubView_2018::HandleBracketChanged};

    // The tutorial was left between its play step and its trick step, so go straight on to the
    // tricks.
    if (!IsRequired(OnboardingPhases::PlayMeter_2018) && IsRequired(OnboardingPhases::Trick_2018))
        HandleTricksButtonClicked();
}

// The flag must fall before UpdateLocks runs, as this is the pass that may first move the veils.
// With repair critical at opening, the cards are disabled at once and veiled 0.3 seconds after the
// animation.
void NeedsHubView_2018::EndFirstOpen() {
    _isInFirstOpen = false;
    UpdateLocks();
}

// Locking the cards

void NeedsHubView_2018::HandleBracketChanged(NeedsActionId, NeedId need) {
    // The play need never locks a card, so its changes are ignored.
    if (need == NeedId::Repair || need == NeedId::Energy)
        PopLatestBracketAndUpdateButtons();
}

// Both values are popped before the locks are worked out, since MostUrgentNeed compares displayed
// brackets.
void NeedsHubView_2018::PopLatestBracketAndUpdateButtons() {
    NeedsStateManager::Instance()->PopLatestEngineValue(NeedId::Repair);
    NeedsStateManager::Instance()->PopLatestEngineValue(NeedId::Energy);
    UpdateLocks();
}

// Safe to repeat, as it derives everything from the current needs. A change between urgent and not
// urgent schedules one more pass; that pass finds _areCardsVeiled already equal and schedules
// nothing, so the chain ends. During the first open _areCardsVeiled is left alone, so the pass
// from EndFirstOpen still counts as a change.
void NeedsHubView_2018::UpdateLocks() {
    if (!DoNeedsControlTheCards())
        return;
    const std::optional<NeedId> urgent = MostUrgentNeed();
    // Feeding is dimmed only while repair is the urgent need, because repair has to come first.
    if (_metersWidget)
        _metersWidget->SetFeedDimmer(urgent == NeedId::Repair);
    for (TumboButton* card : {GamesButton(), TricksButton(), FreePlayButton()}) {
        if (card)
            LockCard(card, urgent);
    }

    // A veil that is still fading ignores a change, so look again when it has settled.
    if (!_isInFirstOpen && std::exchange(_areCardsVeiled, urgent.has_value()) != urgent.has_value())
        Timers::After(2 * ButtonPressedDimmer::kTweenTime, {this, &NeedsHubView_2018::UpdateLocks});
}

// An empty `lockedFor` unlocks the card. The button's state changes at once, while the veil fades
// and is left out during the first open.
void NeedsHubView_2018::LockCard(TumboButton* card, std::optional<NeedId> lockedFor) {
    card->SetComponentEnabled(!lockedFor);
    if (auto* dimmer = FindInChildren<ButtonPressedDimmer>(card); dimmer && !_isInFirstOpen)
        dimmer->TweenDimmerOnboardingState(lockedFor.has_value());

    TooltipManager* tooltips = TooltipManager::Instance();
    // The number picks the tooltip's message: 0 for repair, 1 for energy.
    if (tooltips && lockedFor)
        tooltips->SetToolTipMessage(card, *lockedFor == NeedId::Repair ? 0 : 1);
    else if (tooltips)
        tooltips->SetToolTipEnabled(card, false);
}

// What the player asks for

void NeedsHubView_2018::HandleTricksButtonClicked() {
    HubTutorial* tutorial = HubTutorial::Instance();
    // During the play step a click moves the tutorial on instead of opening the tricks;
    // HandleOnboardingPhaseCompleted opens them when that step is reported complete.
    if (tutorial->GetCurrentPhase() == OnboardingPhases::PlayMeter_2018)
        tutorial->GoToNextStage();
    else
        OnTricksButtonClicked();
}

// Opens the activity only if its unlock info is found and no alert had to be shown. The info is
// tested first because the alert's arguments read from it.
void NeedsHubView_2018::HandleActivityButtonPressed(const ChallengeData& activity) {
    const UnlockableInfoPtr info = UnlockablesManager::Instance()->GetUnlockableInfo(activity.UnlockId());
    if (info && !kEdgeCaseAlerts.ShowEdgeCaseAlertIfNeeded(activity.ChallengeTitleLocKey(), info->CubesRequired,
                                                           UnlockablesManager::IsOSSupported(*info),
                                                           info->AndroidReleaseVersion))
        OnActivityButtonPressed(activity.ChallengeID(), info->AppSparkableData.IsNull());
}

// OpenRepairModal makes its own checks when the delay is over, so even a forced modal may stay
// shut.
void NeedsHubView_2018::ForceOpenRepairModal() {
    Timers::After(kForceOpenDelaySeconds, {&_modals, &HubModals::OpenRepairModal});
}

void NeedsHubView_2018::ForceOpenEnergyModal() {
    Timers::After(kForceOpenDelaySeconds, {&_modals, &HubModals::OpenEnergyModal});
}

// The tutorial and demonstrations

void NeedsHubView_2018::HandleOnboardingPhaseCompleted(OnboardingPhases phase) {
    // Goes past HandleTricksButtonClicked, which would advance the tutorial again if its current
    // phase were still the play step.
    if (phase == OnboardingPhases::PlayMeter_2018 && IsRequired(OnboardingPhases::Trick_2018))
        OnTricksButtonClicked();
}

void NeedsHubView_2018::MakeWayForMeeting() {
    // Only the first call notifies; repeated calls change nothing.
    if (std::exchange(_isMakingWay, true))
        return;
    emit isMakingWayChanged();
}

void NeedsHubView_2018::OnboardingSkipped() {
    Lum::Warn(this, "Skipping onboarding");
    HandleOpenAnimationFinished();
    // Takes the phases to be numbered from 0 without gaps: five of them would give 4.
    const int lastPhase = int(EnumValues<OnboardingPhases>().size()) - 1;
    EngineLink::Instance().Send(
        ExternalInterface::RegisterOnboardingComplete(lastPhase, true, !DevFlags::Instance().DemoMode()));
    if (_metersWidget)
        _metersWidget->OnboardingSkipped();
}

void NeedsHubView_2018::HandleMechanimEvent(const QString& name) {
    Guard([&] { HubTutorial::Instance()->OnOnboardingAnimEvent(name); });
}

void NeedsHubView_2018::DemoSetNeedsLevels(float energyLevel, float playLevel, float repairLevel) {
    // The message wants repair, energy, play, whereas the parameters come as energy, play, repair.
    // The demo button's 0.4, 0.6, 0.5 is therefore sent as 0.5, 0.4, 0.6.
    EngineLink::Instance().Send(ExternalInterface::ForceSetNeedsLevels({repairLevel, energyLevel, playLevel}));
    PopLatestBracketAndUpdateButtons();
}

} // namespace Quor::Tumbo
