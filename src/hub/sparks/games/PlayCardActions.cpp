/*
 * Supplies the callbacks behind the play cards and guards the time between asking the robot for
 * something and its response. ActionFor picks a callback by card type; the callback first runs the
 * edge-case checks, then calls the robot or leaves a pending link and starts the block activity.
 * Asking for a game or a trick takes the touch lock and shows the context foreground, and
 * ReenableTouches undoes both, whichever event comes first. The constructor subscribes to events
 * that outlive the object, and the destructor takes those subscriptions back.
 */
#include "hub/sparks/games/PlayCardActions.h"

#include "data/links/PendingLinks.h"
#include "data/segmentation/SegmentationService.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/assets/AssetBundleManager.h"
#include "games/requests/RequestGameManager.h"
#include "hub/sparks/detail/SparksDetailModal.h"
#include "platform/core/Lum.h"
#include "platform/scene/Timers.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/alerts/controllers/NeedSevereAlertController.h"
#include "ui/context/ContextManager.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using enum ChallengeEdgeCases;
using Self = PlayCardActions;

constexpr ModalPriorityData kNeedSeverePriority{ModalPriorityLayer::High, 1, LowPriorityModalAction::CancelSelf,
                                                HighPriorityModalAction::Stack};

} // namespace

// The two edge-case controllers differ in one check: asking the robot looks for hiccups, while the
// block activity looks at the OS instead.
PlayCardActions::PlayCardActions(QString disableTouchKey, Callback<void()> beginBlockyardGame,
                                 Callback<void(NeedId)> backToHub)
    : _disableTouchKey(std::move(disableTouchKey)), _beginBlockyardGame(std::move(beginBlockyardGame)),
      _needSevereAlertController(std::make_unique<NeedSevereAlertController>(kNeedSeverePriority)),
      _edgeCaseAlertController({}, CheckForDriveOffCharger | CheckForDizzy | CheckForOnTreads | CheckForHiccups),
      _blockyardEdgeCaseAlertController({}, CheckForDriveOffCharger | CheckForDizzy | CheckForOnTreads | CheckForOS) {
    RequestGameManager::Instance().OnRequestGameAlertCreated += {this, &Self::ReenableTouches};
    _needSevereAlertController->SetAllowAlert(true);
    _needSevereAlertController->OnNeedSevereAlertClosed += backToHub;
    // A started spark both holds back the severe-need alert and ends the wait for the robot.
    // Ending and quitting each allow the alert again, so both must be subscribed.
    SparksDetailModal::OnSparkTrickStarted += {this, [this] {
                                                   _needSevereAlertController->SetAllowAlert(false);
                                                   ReenableTouches();
                                               }};
    for (Event<>* event : {&SparksDetailModal::OnSparkTrickEnded, &SparksDetailModal::OnSparkTrickQuit})
        *event += {this, [this] { _needSevereAlertController->SetAllowAlert(true); }};
}

PlayCardActions::~PlayCardActions() {
    RequestGameManager::Instance().OnRequestGameAlertCreated.RemoveAll(this);
    for (Event<>* event : {&SparksDetailModal::OnSparkTrickStarted, &SparksDetailModal::OnSparkTrickEnded,
                           &SparksDetailModal::OnSparkTrickQuit})
        event->RemoveAll(this);
    _needSevereAlertController->CleanUp();
    Timers::CancelAll(this);
    // Comes last, so that a page closed while it waits for the robot does not leave touches locked
    // under its key.
    ReenableTouches();
}

// Writes the analytics names into the info as well as returning the callback, so
// PlayCard::Initialize must be given the info after this call. A "blockyard" card at index 2
// becomes "blockyard_play_button_2".
Callback<void()> PlayCardActions::ActionFor(PlayCardInfo& info, int index) {
    const QString& type = info.data.PlayCardType;
    if (type == "spark_a_game") {
        info.LumEventButtonName = "ask_for_game";
        return {this, &Self::AskForGame};
    }
    if (type == "spark_a_trick") {
        info.LumEventButtonName = "ask_for_trick";
        return {this, &Self::AskForTrick};
    }
    if (type == "more_games") {
        info.LumEventButtonName = "more_games";
        return {this, &Self::OpenMoreGames};
    }
    if (type == "blockyard") {
        info.LumEventButtonName = "blockyard_play_button_" + QString::number(index);
        info.LumEventExtraData = info.data.BlockyardFeatureId;
        // Copied because the callback may run long after the info is gone.
        const QUuid project = info.data.BlockyardProjectGuid;
        return {this, [this, project] { OpenBlockyardProject(project); }};
    }
    return {};
}

void PlayCardActions::AskForGame() {
    const RobotPtr robot = CurrentRobot();
    // The alert check stands first and so runs even when there is no robot; either result ends the
    // request before anything is locked.
    if (_edgeCaseAlertController.ShowEdgeCaseAlertIfNeeded({}, 0, true, {}) || !robot)
        return;
    robot->RequestRandomGame();
    if (ContextManager* context = ContextManager::Instance())
        context->ShowForeground();
    DisableTouches();
}

void PlayCardActions::AskForTrick() {
    const RobotPtr robot = CurrentRobot();
    if (_edgeCaseAlertController.ShowEdgeCaseAlertIfNeeded({}, 0, true, {}) || !robot)
        return;
    if (ContextManager* context = ContextManager::Instance())
        context->ShowForeground();
    // The lock is taken before the robot is asked, so if OnSparkTrickStarted came during the call
    // it would find a lock to release.
    DisableTouches();
    robot->DoRandomSpark();
    SegmentationService::Instance().UpdateLastSparkedTrickDate(DateTime::Now(), UnlockId::Invalid);
}

// Not a pure query: it may open an alert, so call it once per press. Missing unlock info counts as
// a refusal, and the short circuit keeps the null info from being dereferenced.
bool PlayCardActions::IsBlockyardRefused() {
    const UnlockableInfoPtr info = UnlockablesManager::Instance()->GetUnlockableInfo(UnlockId::BlockyardGame, true);
    return !info || _blockyardEdgeCaseAlertController.ShowEdgeCaseAlertIfNeeded(
                        "unlockable.Blockyard.Title", info->CubesRequired, UnlockablesManager::IsOSSupported(*info),
                        info->AndroidReleaseVersion);
}

void PlayCardActions::OpenMoreGames() {
    if (IsBlockyardRefused())
        return;
    // Set only after the refusal check, so a refused press leaves no link behind, and before the
    // activity begins, so the link is already there when it starts.
    PendingLinks::Instance().SetShouldAutoOpenFeaturedMenu(true);
    _beginBlockyardGame();
}

void PlayCardActions::OpenBlockyardProject(const QUuid& project) {
    if (IsBlockyardRefused())
        return;
    PendingLinks::Instance().SetAutoOpenBlockyardProjectGuid(project);
    _beginBlockyardGame();
}

void PlayCardActions::DisableTouches() {
    _isDisablingTouches = true;
    UIManager::DisableTouchEvents(_disableTouchKey);
    Timers::After(_ReenableTouchTimeout_s, {this, &Self::ReenableTouches});
}

void PlayCardActions::ReenableTouches() {
    // Spark start, request alert, timeout, pause and destructor all end up here. Clearing the flag
    // in the same step lets the first one release the lock and turns the rest into no-ops.
    if (!std::exchange(_isDisablingTouches, false))
        return;
    UIManager::EnableTouchEvents(_disableTouchKey);
    if (ContextManager* context = ContextManager::Instance())
        context->HideForeground();
}

void PlayCardActions::HandleApplicationPause() {
    // The timer is found by the same object and method that DisableTouches gave it, so the two
    // must match.
    Timers::Cancel({this, &Self::ReenableTouches});
    ReenableTouches();
}

void PlayCardActions::LoadCardIcons(QObject* owner, std::vector<PlayCardInfo> infos,
                                    std::function<void(const std::vector<PlayCardInfo>&)> build) {
    // Loads may finish after this function has returned, so the cards and the counter are shared
    // by the callbacks.
    auto shared = std::make_shared<std::vector<PlayCardInfo>>(std::move(infos));
    if (shared->empty())
        return build(*shared);
    // Starts at the full count, before any load is requested, so a load that reports at once
    // cannot bring it to zero early. With three cards it goes 3, 2, 1, 0 and `build` runs on the
    // third report, even if one of them failed. Cards that share a bundle are counted separately.
    auto pending = std::make_shared<int>(int(shared->size()));
    for (const PlayCardInfo& info : *shared) {
        const QString bundle = AssetBundleManager::Instance()->RemapVariantName(info.data.IconAssetBundleName + ".uhd");
        const auto loaded = [bundle, build, shared, pending](bool success) {
            if (!success)
                Lum::Error("SparksView.InitializeSparkView.loadCardAssetBundlesError",
                           "Unable to load AssetBundle: " + bundle);
            if (--*pending == 0)
                build(*shared);
        };
        AssetBundleManager::Instance()->LoadAssetBundleAsync(bundle, {owner, loaded});
    }
}

} // namespace Quor::Tumbo
