/*
 * Runs the hub from load to teardown: it picks the first screen from a pending deep link, opens
 * the hub screen and the pages behind it, and gives way to a challenge when one is chosen.
 * Templates load asynchronously through `LoadGameObjectData`, and the hub subscribes to a screen's
 * events once it is created. A challenge usually passes through `SetCurrentChallenge`,
 * `ResetRobotBehavior`, the closing of the open views and `StartLoadChallenge`; when its view has
 * closed, the hub screen opens again. `LoadHubWorld` has to run first, as it creates the challenge
 * manager that these paths use.
 */
#include "hub/world/NeedsHub_2018.h"

#include "data/events/GameEventManager.h"
#include "data/links/PendingLinks.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "games/requests/RequestGameListConfig.h"
#include "games/requests/RequestGameManager.h"
#include "hub/world/HubDialogs.h"
#include "messages/reports/ActivityReports.h"
#include "platform/util/StringUtil.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/pool/BlockPoolTracker.h"
#include "ui/manager/UIManager.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

constexpr float kConnectedTimeIntervalCheck = 60;
// Names the hub's own hold on touches; disabling and enabling must pass the same key.
constexpr const char* kDisableTouchesDuringRequestAnim = "needs_hub_request_anim";

} // namespace

// The hub's own life

void NeedsHub_2018::LoadHubWorld() {
    // Must exist before `FollowPendingLink` below, which may ask it for a challenge at once, and
    // before the hub screen's routine, which uses it without a null check.
    _challengeManager = std::make_unique<ChallengeManager>(_challengeDataPrefabAssetBundle);
    _challengeManager->OnShowEndGameDialog += {this, [this] { _freeplay.ResumeActivity(); }};
    _challengeManager->OnChallengeViewFinishedClosing += {this, &NeedsHub_2018::HandleChallengeViewFinishedClosing};
    _challengeManager->OnChallengeCompleted += {this, &NeedsHub_2018::HandleChallengeComplete};
    _challengeManager->OnChallengeFinishedLoading +=
        {this, [this](AnimationTrigger getOut) { _freeplay.SetChallengeGetOut(getOut); }};
    RequestGameManager::Instance().OnRequestGameConfirmed += {this, &NeedsHub_2018::HandleStartChallengeRequest};
    RobotEngineManager* link = RobotEngineManager::Instance();
    link->AddCallback<ScriptTrickStarted>({this, [this] { _scriptedTrick.StartFireTruck(_fireTruckScript); }});
    link->AddCallback<HardSparkStartedByEngine>({this, &NeedsHub_2018::HandleRandomTrickStarted});
    // This event and the next belong to the classes, not to one modal, so the subscriptions
    // outlast any modal and `DestroyHubWorld` has to remove them.
    BaseModal::BaseModalOpened += {this, &NeedsHub_2018::HandleModalOpened};
    SparksDetailModalBase::OnSparkGameClicked += {this, &NeedsHub_2018::HandleStartChallengePressed};

    BecomeInstance();
    // Both start equal, so the first interval is counted from the hub's load.
    _connectedTimeStartedTimestamp = _connectedTimeIntervalLastTimestamp = Time::Now();
    const PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    profile.Inventory.ForceEngineValueSync();

    const bool isEduMode = OnboardingProgress::Instance().EduMode();
    if (isEduMode && link->BlockPoolTracker())
        link->BlockPoolTracker()->EnableAutoBlockPool(!profile.IsManualBlockPoolEnabled, 0);
    FollowPendingLink();
    if (isEduMode)
        OnboardingProgress::Instance().SkipOnBoarding();
}

void NeedsHub_2018::DestroyHubWorld() {
    // Comes before the animation callbacks are cancelled below: once they are gone, no completion
    // would lift the hold on touches.
    EnableTouchEvents();
    if (_challengeManager)
        _challengeManager->CleanUp();
    RequestGameManager::Instance().OnRequestGameConfirmed.RemoveAll(this);
    RobotEngineManager::Instance()->RemoveCallbacks(this);
    BaseModal::BaseModalOpened.RemoveAll(this);
    SparksDetailModalBase::OnSparkGameClicked.RemoveAll(this);
    if (const RobotPtr robot = CurrentRobot()) {
        robot->CancelCallback({this, &NeedsHub_2018::HandleNonGuidDeepLink});
        robot->CancelCallback({this, &NeedsHub_2018::HandleRequestAnimationComplete});
        _freeplay.CancelCallbacks(*robot);
    }
    DeregisterHubViewEvents();
    for (std::size_t kind = 0; kind < _pages.size(); ++kind)
        DeregisterPageEvents(PageKind(kind));
    DeregisterFreePlayViewEvents();
    // A view that was closing for a game to start may finish after the hub has gone, and the game must not start then.
    for (BaseView* view : OpenViews())
        view->DialogCloseAnimationFinished.RemoveAll(this);
    // Ends a routine that is still waiting to open the hub screen; otherwise it would go on using
    // this hub.
    StopAllRoutines();
    ReleaseHeldBundles();
    Destroy(this);
}

void NeedsHub_2018::Update() {
    const float now = Time::Now();
    // The interval is checked once a frame and must be exceeded, while the event carries the whole
    // time since the load. Loaded at 100, the hub fires at, say, 160.5 with 60.5, and next after
    // 220.5.
    if (!_challengeManager || now - _connectedTimeIntervalLastTimestamp <= kConnectedTimeIntervalCheck)
        return;
    _connectedTimeIntervalLastTimestamp = now;
    GameEventManager::Instance().FireGameEvent(GameEvent::OnConnectedInterval, {now - _connectedTimeStartedTimestamp});
}

void NeedsHub_2018::OnApplicationPause(bool isPaused) {
    if (isPaused)
        return;
    // A request's animation may have lost its completion while the app was away, and that
    // completion is what normally gives touches back.
    EnableTouchEvents();
    // Going away resets the robot, which drops the animation's completion, and the link would never be followed.
    if (const RobotPtr robot = CurrentRobot(); robot && _isAwaitingLinkAnimation) {
        // Cancelled before the direct call, so that a completion that does still arrive cannot
        // follow the link a second time.
        robot->CancelCallback({this, &NeedsHub_2018::HandleNonGuidDeepLink});
        HandleNonGuidDeepLink();
    }
}

// Deep links

void NeedsHub_2018::FollowPendingLink() {
    const PendingLinks& links = PendingLinks::Instance();
    const RobotPtr robot = CurrentRobot();
    // The order matters: a GUID is tested before the charger, so a linked project opens without
    // the drive off it. Only the named links wait for that animation, and they are followed at
    // once if there is no robot or it stands elsewhere.
    if (!links.HasDeepLink())
        StartLoadNeedsHubView(true, NeedId::Count);
    else if (StringUtil::IsGUID(links.DeepLink()))
        OpenLinkedChallenge(kBlockyardChallengeId); // the game opens that project, and clears the link
    else if (robot && robot->IsOnOrVeryNearCharger()) {
        _isAwaitingLinkAnimation = true;
        robot->SendAnimationTrigger(AnimationTrigger::OnboardingWakeUpDriveOffCharger,
                                    {this, &NeedsHub_2018::HandleNonGuidDeepLink});
    } else
        HandleNonGuidDeepLink();
}

void NeedsHub_2018::HandleNonGuidDeepLink() {
    _isAwaitingLinkAnimation = false;
    // Copied before the reset below, because parsing and the error message need the text.
    const QString text = PendingLinks::Instance().DeepLink();
    const std::optional<HubLink> link = HubLink::Parse(text);
    // An unknown link is cleared too, so it is not followed again the next time the hub loads.
    // Only a link whose page still has to read it is kept.
    if (!link || !link->staysPending)
        PendingLinks::Instance().ResetDeepLink();

    if (!link) {
        Lum::Error(this, "NeedsHub.HandleNonGuidDeepLink Unhandled Deep Link : " + text);
        StartLoadNeedsHubView(true, NeedId::Count);
    } else if (const auto* page = std::get_if<HubPage>(&link->target)) {
        OpenPage(*page, link->startsFreeplay);
    } else {
        OpenLinkedChallenge(std::get<const char*>(link->target));
    }
}

void NeedsHub_2018::OpenLinkedChallenge(const QString& challengeId) {
    if (!_challengeManager->CanPlay(challengeId)) {
        Lum::Warn("NeedsHub.OpenLinkedChallenge", "There is no game for " + challengeId);
        StartLoadNeedsHubView(true, NeedId::Count);
        return;
    }
    // The challenge is set first because `ResetRobotBehavior` looks up the request that belongs to
    // it.
    _challengeManager->SetCurrentChallenge(challengeId, false);
    if (challengeId != kBlockyardChallengeId)
        ResetRobotBehavior();
    // Started directly: while a link is being followed no hub view is open yet, so
    // `HandleRequestAnimationComplete` has none to close and would not start the load.
    StartLoadChallenge();
}

// Screens

void NeedsHub_2018::LoadGameObjectData(const AssetBundleAssetLink& dataLink, Callback<void(Template)> successCallback) {
    // Loading has two asynchronous steps, the bundle and then the asset inside it; this handler is
    // the second. On failure of either the error is logged and `successCallback` is not called, so
    // the caller gets no screen and no other signal.
    const auto handleTemplate = [=, this](const Template& loaded) {
        if (IsDestroyed())
            return;
        if (loaded)
            successCallback(loaded);
        else
            Lum::Error("NeedsHub.LoadGameObjectData", "loadedGameObject is null dataLink=" + dataLink.ToString());
    };
    const auto handleBundle = [=, this](bool success) {
        if (!success) {
            Lum::Error("NeedsHub.LoadGameObjectData", "Failed to load asset bundle " + dataLink.AssetBundle());
            return;
        }
        // A screen that opens again finds its bundle held already, and the reference that it took goes back.
        if (!_heldBundles.insert(dataLink.AssetBundle()).second)
            AssetBundleManager::Instance()->UnloadAssetBundle(dataLink.AssetBundle());
        dataLink.LoadAssetData({this, handleTemplate});
    };
    AssetBundleManager::Instance()->LoadAssetBundleAsync(dataLink.AssetBundle(), {this, handleBundle});
}

void NeedsHub_2018::ReleaseHeldBundles() {
    // The set is emptied before the unloading, and each bundle in it stands for one reference. A
    // screen opened three times took three, gave two back on loading, and gives the last one back
    // here.
    for (const QString& bundle : std::exchange(_heldBundles, {}))
        AssetBundleManager::Instance()->UnloadAssetBundle(bundle);
}

void NeedsHub_2018::StartLoadNeedsHubView(bool transitionToFreeplay, NeedId needWindowToOpen) {
    // With `transitionToFreeplay` false the robot is left as it is, as on the way back from a page
    // or after a challenge failed to load.
    const auto open = [=, this](const Template& prefab) {
        StartRoutine(OpenHubViewWhenReady(prefab, transitionToFreeplay, needWindowToOpen));
    };
    LoadGameObjectData(_needsHubViewPrefabData, {this, open});
}

// The parameters are taken by value because the routine is suspended across frames, when
// references to the caller's objects could dangle.
Routine NeedsHub_2018::OpenHubViewWhenReady(Template prefab, bool transitionToFreeplay, NeedId needWindowToOpen) {
    // Looks again each frame until the previous challenge has ended and the unlocks have loaded;
    // the screen is not created before both hold.
    while (_challengeManager->IsChallengePlaying() || !UnlockablesManager::Instance()->UnlocksLoaded())
        co_await NextFrame();
    const auto created = [=, this](HubScreen* view) {
        HandleHubViewCreated(view, transitionToFreeplay, needWindowToOpen);
    };
    UIManager::OpenView<HubScreen>(prefab, {this, created});
}

void NeedsHub_2018::HandleHubViewCreated(HubScreen* view, bool transitionToFreeplay, NeedId needWindowToOpen) {
    _needsViewHubInstance = view;
    view->OnGamesButtonClicked += {this, [this] { OpenPage(HubPage::Games, true); }};
    view->OnTricksButtonClicked += {this, [this] { OpenPage(HubPage::Tricks, true); }};
    view->OnFreePlayButtonClicked += {this, [this] { OpenPage(HubPage::FreePlay, false); }};
    view->OnActivityButtonPressed += {this, [this](const QString& id, bool) { PlayChallenge(id, false); }};

    // A scripted trick that is still running keeps the robot; the reset in `TransitionTo` would
    // cut into it.
    if (transitionToFreeplay && !GetScriptCreatorInstance())
        _freeplay.TransitionTo();
    // Other needs, `Count` among them, open nothing.
    if (needWindowToOpen == NeedId::Repair)
        view->ForceOpenRepairModal();
    else if (needWindowToOpen == NeedId::Energy)
        view->ForceOpenEnergyModal();
}

void NeedsHub_2018::DeregisterHubViewEvents() {
    HubScreen* view = _needsViewHubInstance;
    if (!view)
        return;
    view->OnGamesButtonClicked.RemoveAll(this);
    view->OnTricksButtonClicked.RemoveAll(this);
    view->OnFreePlayButtonClicked.RemoveAll(this);
    view->OnActivityButtonPressed.RemoveAll(this);
    // Removed as well, so that a closing handler added after this call is the only one of the
    // hub's on the view.
    view->DialogCloseAnimationFinished.RemoveAll(this);
}

// The app has no free-play page yet: its card says so, and a link to it ends on the hub screen.
void NeedsHub_2018::OpenPage(HubPage page, bool startFreeplayWhenLoaded) {
    // Events are dropped before the load starts, since a second press on a card while the template
    // loads would open another page. The free-play screen opens only from a hub screen that
    // exists; a link that arrives without one goes to the hub screen instead, with free play
    // starting there.
    if (page != HubPage::FreePlay) {
        DeregisterHubViewEvents();
        StartLoadPage(page == HubPage::Games ? PageKind::Games : PageKind::Tricks, startFreeplayWhenLoaded);
    } else if (_needsViewHubInstance) {
        DeregisterHubViewEvents();
        StartLoadFreePlayView();
    } else {
        StartLoadNeedsHubView(true, NeedId::Count);
    }
}

void NeedsHub_2018::StartLoadPage(PageKind kind, bool startFreeplayWhenLoaded) {
    // Indexed by the numeric value of `PageKind`, so the entries must keep that enum's order; a
    // kind added or moved there needs the same change here, or the wrong template opens.
    static constexpr std::array kLinks{&NeedsHub_2018::_sparksViewPrefabData, &NeedsHub_2018::_gamesViewPrefabData_2018,
                                       &NeedsHub_2018::_tricksViewPrefabData};
    const auto open = [=, this](const Template& prefab) {
        UIManager::OpenView<HubPageView>(prefab,
                                         {this, [=, this](HubPageView* page) { HandlePageCreated(kind, page); }});
        if (startFreeplayWhenLoaded && !GetScriptCreatorInstance())
            StartFreeplay();
    };
    LoadGameObjectData(this->*kLinks[std::size_t(kind)], {this, open});
}

void NeedsHub_2018::HandlePageCreated(PageKind kind, HubPageView* page) {
    _pages[std::size_t(kind)] = page;
    // Subscribed before `InitializePage`, so an event raised while the page builds itself is not
    // missed.
    page->OnBackButtonPressed += {this, &NeedsHub_2018::HandleBackToNeedsFromSparksPressed};
    if (kind != PageKind::Tricks)
        page->OnBeginBlockyardGame += {this, &NeedsHub_2018::HandleBlockyardOpenFromSparksPressed};
    page->InitializePage(_challengeManager->GetMinigames());
}

void NeedsHub_2018::DeregisterPageEvents(PageKind kind) {
    HubPageView* page = _pages[std::size_t(kind)];
    if (!page || page->IsDestroyed())
        return;
    page->OnBackButtonPressed.RemoveAll(this);
    page->OnBeginBlockyardGame.RemoveAll(this);
    page->DialogCloseAnimationFinished.RemoveAll(this);
    // Goes with whichever page is being left, so that a trick ending in the modal afterwards does
    // not bring up the hub screen over what comes next.
    if (_sparksDetailModalInstance && !_sparksDetailModalInstance->IsDestroyed())
        _sparksDetailModalInstance->OnSparkCompleteToReturn.RemoveAll(this);
}

void NeedsHub_2018::HandleBackToNeedsFromSparksPressed(NeedId needIdToShow) {
    DeregisterPageEvents(PageKind::Sparks);
    StartLoadNeedsHubView(false, needIdToShow);
}

void NeedsHub_2018::StartLoadFreePlayView() {
    const auto open = [this](const Template& prefab) {
        UIManager::OpenView<FreePlayScreen>(prefab, {this, &NeedsHub_2018::HandleFreePlayViewCreated});
    };
    LoadGameObjectData(_freePlayViewPrefabData, {this, open});
}

void NeedsHub_2018::HandleFreePlayViewCreated(FreePlayScreen* view) {
    _freePlayView = view;
    view->OnBackButtonPressed += {this, &NeedsHub_2018::HandleBackFromFreePlay};
    view->InitializeFreePlayView();
}

void NeedsHub_2018::HandleBackFromFreePlay(NeedId needIdToShow) {
    // Dropped before the load, so a second press while the hub screen is loading cannot open it
    // twice.
    DeregisterFreePlayViewEvents();
    StartLoadNeedsHubView(false, needIdToShow);
}

void NeedsHub_2018::DeregisterFreePlayViewEvents() {
    if (_freePlayView && !_freePlayView->IsDestroyed())
        _freePlayView->OnBackButtonPressed.RemoveAll(this);
}

void NeedsHub_2018::HandleBlockyardOpenFromSparksPressed() {
    // These are the kinds for which `HandlePageCreated` subscribes to the block activity; a tricks
    // page does not ask for it.
    for (const PageKind kind : {PageKind::Games, PageKind::Sparks}) {
        HubPageView* page = _pages[std::size_t(kind)];
        if (!page || page->IsDestroyed())
            continue;
        // Has to come before the subscription below, because it removes the hub's handlers for the
        // closing animation too. The other way round, the page would close and no game would load.
        DeregisterPageEvents(kind);
        page->DialogCloseAnimationFinished += {this, &NeedsHub_2018::LoadBlockyardGame};
        // In sight until the activity's getting-ready screen covers it, which comes after the robot's get-in.
        page->CloseDialogUntilCovered();
    }
}

std::vector<BaseView*> NeedsHub_2018::OpenViews() const {
    std::vector<BaseView*> views;
    // Both tests are needed: the pointer may be null, and a view that is still there may already
    // count as destroyed.
    if (_needsViewHubInstance && !_needsViewHubInstance->IsDestroyed())
        views.push_back(_needsViewHubInstance);
    for (const QPointer<HubPageView>& page : _pages) {
        if (page && !page->IsDestroyed())
            views.push_back(page);
    }
    if (_freePlayView && !_freePlayView->IsDestroyed())
        views.push_back(_freePlayView);
    return views;
}

// Tricks that the robot starts by itself

void NeedsHub_2018::HandleRandomTrickStarted(const HardSparkStartedByEngine& message) {
    const RobotPtr robot = CurrentRobot();
    const bool isModalOpen = _sparksDetailModalInstance && !_sparksDetailModalInstance->IsDestroyed();
    // Ignored while the trick tutorial is due, without a robot, or when a sparked robot already
    // has its modal open. A modal that is open without a spark does not block the new trick; it is
    // closed further down.
    if (OnboardingProgress::Instance().IsTrickOnboardingRequired() || !robot || (robot->IsSparked() && isModalOpen))
        return;
    const UnlockableInfoPtr info = UnlockablesManager::Instance()->GetUnlockableInfo(message.sparkStarted(), true);
    if (!info)
        return;
    if (isModalOpen)
        _sparksDetailModalInstance->CloseAndSkipEngineCleanup();
    // Kept in a member because the template loads later. The modal reads it when it is created, so
    // if another trick starts in the meantime, it shows the newer one.
    _offeredSparkUnlockInfo = info;
    const auto created = [this](SparksDetailModalBase* modal) {
        // The robot is fetched again, as it may have disconnected during the load; the modal is
        // still set up then.
        if (const RobotPtr robot = CurrentRobot())
            robot->SetCurrentSpark(_offeredSparkUnlockInfo->Id.Value());
        modal->InitializeSparksDetailModal(_offeredSparkUnlockInfo, true);
    };
    const auto open = [=, this](const Template& prefab) {
        UIManager::OpenModal<SparksDetailModalBase>(prefab, {}, {this, created});
    };
    LoadGameObjectData(_sparksDetailModalPrefabData, {this, open});
}

void NeedsHub_2018::HandleModalOpened(BaseModal* modal) {
    // Each modal that opens arrives here, and the cast picks out the detail ones, including those
    // that a page opened itself. While one is alive, a further one is not tracked.
    auto* detail = qobject_cast<SparksDetailModalBase*>(modal);
    if (!detail || (_sparksDetailModalInstance && !_sparksDetailModalInstance->IsDestroyed()))
        return;
    _sparksDetailModalInstance = detail;
    detail->OnSparkCompleteToReturn += {this, &NeedsHub_2018::HandleSparkEnded};
}

void NeedsHub_2018::HandleSparkEnded() {
    DeregisterPageEvents(PageKind::Sparks);
    StartLoadNeedsHubView(false, NeedId::Count);
}

// Challenges

ChallengeManager::Packets NeedsHub_2018::TumboActivities() const {
    // Before `LoadHubWorld` there is no manager; this and the next three queries then answer with
    // an empty list, null, zero or false.
    return _challengeManager ? _challengeManager->GetActivities() : ChallengeManager::Packets();
}

GameBase* NeedsHub_2018::GetChallengeInstance() const {
    return _challengeManager ? _challengeManager->ChallengeInstance() : nullptr;
}

int NeedsHub_2018::RefundChallengeCutShort() {
    return _challengeManager ? _challengeManager->RefundChallengeCutShort() : 0;
}

bool NeedsHub_2018::CloseChallengeImmediately() {
    return _challengeManager && _challengeManager->CloseChallengeImmediately();
}

void NeedsHub_2018::HandleStartChallengeRequest(const QString& challengeId) {
    // Holds off touches so that nothing else is pressed while the robot reacts;
    // `HandleRequestAnimationComplete`, a return to the app or the hub's teardown lifts it.
    DisableTouchEvents();
    PlayChallenge(challengeId, true);
}

void NeedsHub_2018::PlayChallenge(const QString& challengeId, bool wasRequest) {
    _challengeManager->SetCurrentChallenge(challengeId, wasRequest);
    ResetRobotBehavior();
}

void NeedsHub_2018::ResetRobotBehavior() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    robot->SetEnableFreeplayActivity(false);
    _freeplay.AllowUI(false);
    PauseManager::Instance()->SetSleepDialogDisabled(true);

    // Both branches end in the same callback, which carries the flow on to closing the views.
    // `DestroyHubWorld` cancels it by this same object and method, so the two places must agree.
    const RobotCallback done{this, &NeedsHub_2018::HandleRequestAnimationComplete};
    // A config exists when the robot asked for the game, and it then answers with that request's
    // animation; a challenge that the player picked has the ordinary get-out.
    if (const RequestGameConfig* request = _challengeManager->GetCurrentRequestGameConfig())
        robot->SendAnimationTrigger(request->RequestAcceptedAnimationTrigger.Value(), done);
    else
        robot->PlayNeedsGetOutAnimIfNeeded(done);
}

void NeedsHub_2018::HandleRequestAnimationComplete() {
    EnableTouchEvents();
    // All handlers go before the closing ones are added in the loop, since deregistering
    // afterwards would remove those as well and the challenge would not load.
    DeregisterHubViewEvents();
    for (std::size_t kind = 0; kind < _pages.size(); ++kind)
        DeregisterPageEvents(PageKind(kind));
    DeregisterFreePlayViewEvents();
    for (BaseView* view : OpenViews()) {
        view->DialogCloseAnimationFinished += {this, &NeedsHub_2018::StartLoadChallenge};
        view->CloseDialogUntilCovered(); // in sight until the challenge's screen covers it
    }
}

void NeedsHub_2018::StartLoadChallenge() {
    if (IsDestroyed())
        return;
    DeregisterHubViewEvents();
    // The pointers are cleared, not just unsubscribed, so `OpenViews` no longer reports screens
    // that have given way to the challenge.
    _needsViewHubInstance = nullptr;
    for (std::size_t kind = 0; kind < _pages.size(); ++kind) {
        DeregisterPageEvents(PageKind(kind));
        _pages[kind] = nullptr;
    }
    DeregisterFreePlayViewEvents();
    _freePlayView = nullptr;
    // Comes once the screens are let go, as their templates came from these bundles; the next hub
    // screen loads its bundle afresh.
    ReleaseHeldBundles();
    StopScriptedTrick();
    // When nothing could be loaded the hub screen comes back, so the player is not left without a
    // screen.
    if (!_challengeManager->LoadChallenge())
        StartLoadNeedsHubView(false, NeedId::Count);
}

// The robot plays the challenge's get-out animation on the hub screen, and free play resumes.
void NeedsHub_2018::HandleChallengeViewFinishedClosing() {
    StartLoadNeedsHubView(true, NeedId::Count);
}

void NeedsHub_2018::HandleChallengeComplete() {
    DataPersistenceManager& saved = DataPersistenceManager::Instance();
    // An empty session list is only logged; the save below still goes ahead.
    if (saved.Profile().Sessions.empty())
        Lum::Error(this, "Somehow managed to complete a challenge with no sessions saved!");
    saved.Save();
}

void NeedsHub_2018::DisableTouchEvents() {
    // The flag makes repeated calls harmless: two disables reach `UIManager` once, and an enable
    // without a disable does not reach it at all. That is why teardown and the return to the app
    // can call `EnableTouchEvents` without checking first.
    if (!std::exchange(_isDisablingTouches, true))
        UIManager::DisableTouchEvents(kDisableTouchesDuringRequestAnim);
}

void NeedsHub_2018::EnableTouchEvents() {
    if (std::exchange(_isDisablingTouches, false))
        UIManager::EnableTouchEvents(kDisableTouchesDuringRequestAnim);
}

} // namespace Quor::Tumbo
