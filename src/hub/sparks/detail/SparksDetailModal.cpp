/*
 * Shows one trick or game, takes its price, starts it and follows a trick to its end. One of the
 * two initialisers must run first; they fill the texts and bind the button, whose handler checks
 * for edge cases, pays and starts. A game then closes the modal, while a trick keeps it open until
 * the engine or a script runner reports the end to HandleSparkEnded. The button is redrawn from
 * the robot, the runner and the inventory rather than from a remembered state. CleanUp undoes the
 * subscriptions and the hold on request games.
 */
#include "hub/sparks/detail/SparksDetailModal.h"

#include "blocks/tricks/BlockyardScriptCreator.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/ItemDataConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "games/requests/RequestGameManager.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/shared/EnumConcept.h"
#include "platform/scene/Scene.h"
#include "platform/text/LumUtil.h"
#include "robot/HubWorldBase.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/alerts/AlertModal.h"
#include "ui/buttons/TumboButton.h"
#include "ui/context/ContextManager.h"
#include "ui/dialogs/TweenSettings.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

using ExternalInterface::HardSparkEndedByEngine;

// What the alert controller is told to look for; both payment paths ask it before they take
// anything.
constexpr ChallengeEdgeCases kEdgeCases = ChallengeEdgeCases::CheckForDriveOffCharger |
                                          ChallengeEdgeCases::CheckForDizzy | ChallengeEdgeCases::CheckForOnTreads |
                                          ChallengeEdgeCases::CheckForHiccups | ChallengeEdgeCases::CheckForOS;

Inventory& PlayerInventory() {
    return DataPersistenceManager::Instance().Profile().Inventory;
}

/// The fire truck's data names its trick, or its class.
bool IsFireTruckData(const JsonValue& data) {
    // Matches part of the string, so a "$type" with a namespace before "FireTruckScriptData" still
    // counts. Data that is no object, or a member that is missing or not a string, gives false.
    const auto has = [&](const char* member, const char* text) {
        const JsonValue* value = data.IsObject() ? data.Find(member) : nullptr;
        return value && value->IsString() && value->AsString().contains(text);
    };
    return has("actionId", "FireTruckAlarm") || has("$type", "FireTruckScriptData");
}

} // namespace

SparksDetailModal::SparksDetailModal() = default;

SparksDetailModal::~SparksDetailModal() = default;

// Setting up

void SparksDetailModal::InitializeSparksDetailModal(const ChallengeManager::ChallengeStatePacket& challengePacket) {
    const ChallengeData& challenge = *challengePacket.Data;
    _unlockInfo = UnlockablesManager::Instance()->GetUnlockableInfo(challenge.UnlockId(), true);
    _challengeId = challenge.ChallengeID();
    _challengeTitleLocKey = challenge.ChallengeTitleLocKey();
    _isLockedGame = !challengePacket.IsChallengeUnlocked;
    _icon->SetSprite(challenge.ChallengeIcon());
    _title->SetKey(challenge.ChallengeTitleLocKey());
    _description->SetKey(challenge.ChallengeDescriptionLocKey());
    // Returning here leaves the alert controller unset, which is why CleanUp tests it before use.
    if (!_unlockInfo) { // nothing to pay with, nor to pay for
        _sparkButton->Initialize({}, "spark_specific_game_button", LumEventDialogName());
        _sparkButton->SetInteractable(false);
        return;
    }
    // Comes before the button is initialised, because it extends the dialog name that the button
    // is given.
    InitializeUnlockInfo();
    _sparkButton->Initialize({this, &SparksDetailModal::SparkGame}, "spark_specific_game_button", LumEventDialogName());
    SetUpButtonState();
    _notSparkableLabel->setVisible(false);
    _edgeCaseAlertController.emplace(PriorityData(), kEdgeCases);
    // Held off while the modal is up; CleanUp enables them again unless engine clean-up is to be
    // skipped.
    RequestGameManager::Instance().DisableRequestGameBehaviorGroups();
}

// The info must not be null here: it is read at once, unlike in the challenge version, which copes
// without it.
void SparksDetailModal::InitializeSparksDetailModal(UnlockableInfoPtr unlockInfo, bool isEngineDriven) {
    _unlockInfo = std::move(unlockInfo);
    // Set before InitializeUnlockInfo, which chooses the displayed cost by it.
    _isEngineDrivenTrick = isEngineDriven;
    _icon->SetSprite(_unlockInfo->UpgradeIcon());
    _title->SetKey(_unlockInfo->TitleKey);
    _description->SetKey(_unlockInfo->DescriptionKey);
    InitializeUnlockInfo();
    _sparkButton->Initialize({this, &SparksDetailModal::OnSparkButtonPressed}, "spark_specific_trick_button",
                             LumEventDialogName());

    const bool isSparkable = _unlockInfo->IsSparkable;
    // A trick that cannot be sparked never subscribes to the inventory through this path, as its
    // button has no price to follow.
    if (isSparkable)
        SetUpButtonState();
    else
        SetSparkState(SparkState::NotSparkable);
    for (QQuickItem* container : _sparkableInfoContainers)
        container->setVisible(isSparkable);
    _notSparkableLabel->setVisible(!isSparkable);
    _edgeCaseAlertController.emplace(PriorityData(), kEdgeCases);
    RequestGameManager::Instance().DisableRequestGameBehaviorGroups();
    // Only the trick version listens for this message; a started game closes the modal instead of
    // waiting for a result.
    EngineLink::Instance().AddCallback<HardSparkEndedByEngine>({this, &SparksDetailModal::HandleSparkEnded});

    // An engine-driven trick does not go through SparkTrick, so its sounds and start notice are
    // given here, with no payment.
    if (!isEngineDriven)
        return;
    if (ContextManager* context = ContextManager::Instance())
        context->HideForeground();
    PlaySparkedSounds();
    EngineLink::Instance().Send(ExternalInterface::RequestPyramidPreReqState{});
    OnSparkTrickStarted();
}

void SparksDetailModal::InitializeUnlockInfo() {
    SetLumEventDialogName(LumEventDialogName() + "_" + _unlockInfo->LumName());
    // This figure is for display only: Pay reads the unlockable's own cost, whatever is shown for
    // an engine-driven trick.
    const int cost = _isEngineDrivenTrick ? int(EnumConcept::GetSparkCosts(SparkableThings::DoATrick, 0))
                                          : _unlockInfo->RequestTrickCostAmount();
    if (_sparksCostText)
        _sparksCostText->SetPlainText(Localization::GetNumber(cost));
    const int cubes = _unlockInfo->CubesRequired;
    const ItemData* cube = ItemDataConfig::GetCubeData();
    // The arguments are set before the key, so that the text has its cube count and name when the
    // key is applied. Without cube data the name is an empty string.
    _cubesRequiredLabel->SetFormattingArgs({cubes, cube ? cube->GetAmountName(cubes) : QString()});
    _cubesRequiredLabel->SetKey(_cubeRequirementLocKey);
    _cubesRequiredLabel->setVisible(cubes > 0); // nothing to say of no cubes
}

// The button

void SparksDetailModal::SetUpButtonState() {
    for (Inventory::ValueChanged* event : Inventory::ChangeEvents())
        *event += {this, &SparksDetailModal::HandleItemValueChanged};
    UpdateButtonState(false);
}

// Changes to other items are ignored, since they cannot alter whether this price can be paid.
void SparksDetailModal::HandleItemValueChanged(const QString& itemId, int, int) {
    if (_unlockInfo && itemId == _unlockInfo->RequestTrickCostItemId)
        UpdateButtonState(false);
}

// The pointer can still be set after the scene has destroyed the object, so a null test alone
// would not do.
bool SparksDetailModal::HasRunner() const {
    return _scriptCreator && !Scene::IsDestroyed(_scriptCreator);
}

bool SparksDetailModal::IsRunnerPlaying() const {
    return HasRunner() && _scriptCreator->IsPlaying();
}

// The cases are tried in order: locked, then sparked, then affordable or not. With forceRestore a
// playing runner no longer counts as sparked, which lets the price state come back while the
// runner still exists. It does not override a robot that is sparked with this trick.
void SparksDetailModal::UpdateButtonState(bool forceRestore) {
    if (_isLockedGame) {
        _sparkButton->SetInteractable(false);
        SetCostColor(false);
        _buttonPromptTitle->SetKey("unlockable.ComingSoon.Title");
        SetPromptDescription("sparks.Locked.Desc");
        SetSparkState(SparkState::Locked);
        return;
    }
    const RobotPtr robot = CurrentRobot();
    // The robot counts only when its spark is for this very trick; with another trick's spark the
    // button falls through to the price check.
    const bool isSparked = (robot && robot->IsSparked() && robot->SparkUnlockId() == _unlockInfo->Id.Value()) ||
                           (IsRunnerPlaying() && !forceRestore);
    if (isSparked) {
        ShowSparkedState(_unlockInfo->SparkedStateDescription, false);
        return;
    }
    // Only asks whether the amount could be removed. The count can still change before the tap, so
    // Pay checks again.
    const bool canAfford = PlayerInventory().CanRemoveItemAmount(_unlockInfo->RequestTrickCostItemId,
                                                                 _unlockInfo->RequestTrickCostAmount());
    _sparkButton->SetInteractable(canAfford);
    SetCostColor(canAfford);
    _buttonPromptTitle->SetKey(canAfford ? "sparks.SparkTumbo" : "sparks.NotEnoughSparks.Title");
    SetPromptDescription(canAfford ? _unlockInfo->SparkButtonDescription : "sparks.NotEnoughSparks.Desc");
    if (_sparkSpinnerContainer)
        _sparkSpinnerContainer->setVisible(false);
    SetSparkState(canAfford ? SparkState::Affordable : SparkState::TooFewSparks);
}

// The button is disabled here, so a second tap cannot pay again while the trick runs.
void SparksDetailModal::ShowSparkedState(const QString& descriptionKey, bool usesCanAffordColor) {
    _sparkButton->SetInteractable(false);
    SetCostColor(usesCanAffordColor);
    _buttonPromptTitle->SetKey("sparks.Sparked");
    SetPromptDescription(descriptionKey);
    if (_sparkSpinnerContainer)
        _sparkSpinnerContainer->setVisible(true);
    SetSparkState(SparkState::Sparked);
}

// The description text is optional in the layout, as are the cost text and the spinner, hence the
// null tests around them.
void SparksDetailModal::SetPromptDescription(const QString& key) {
    if (_buttonPromptDescription)
        _buttonPromptDescription->SetKey(key);
}

void SparksDetailModal::SetCostColor(bool canAfford) {
    const SparkCostTint tint = UIColorPalette::ButtonSparkTintColor();
    if (_sparksCostText)
        _sparksCostText->SetColor(canAfford ? tint.CanAffordColor : tint.CannotAffordColor);
}

// The exchange stores the new state and hands back the old one, so the signal goes out only on a
// real change and its listeners already read the new state.
void SparksDetailModal::SetSparkState(SparkState state) {
    if (std::exchange(_sparkState, state) != state)
        emit sparkStateChanged();
}

// Paying

bool SparksDetailModal::Pay() {
    const int cost = _unlockInfo->RequestTrickCostAmount();
    // The removal itself decides: when it fails, no payment is recorded and the caller must not
    // start anything.
    if (!PlayerInventory().RemoveItemAmount(_unlockInfo->RequestTrickCostItemId, cost)) {
        UpdateButtonState(false); // the count has fallen since the button was last drawn
        return false;
    }
    // With a cost of 10 this holds 10 until HandleSparkEnded sets it back to 0, so the same
    // payment cannot be returned twice.
    _unrefundedPayment = cost;
    // Saved at once, so that the spending does not wait for the end of the trick.
    DataPersistenceManager::Instance().Save();
    return true;
}

void SparksDetailModal::SparkGame() {
    // Asked before payment, so a tap that ends in an alert costs nothing.
    if (_edgeCaseAlertController->ShowEdgeCaseAlertIfNeeded(_challengeTitleLocKey, _unlockInfo->CubesRequired,
                                                            UnlockablesManager::IsOSSupported(*_unlockInfo),
                                                            _unlockInfo->AndroidReleaseVersion))
        return;
    const int cost = _unlockInfo->RequestTrickCostAmount();
    Lum::Event("meta.spark_specific_game", _unlockInfo->LumName(), {{"$data", QString::number(cost)}});
    if (!Pay())
        return;
    // Ends a running spark before the game starts. The first argument skips the redraw of the
    // button, as the modal is about to close.
    StopSparkTrick(true, _doEngineCleanUp, true);
    OnSparkGameClicked(_challengeId, _unlockInfo->AppSparkableData.IsNull());
    // Has to be set before closing: CleanUp then leaves out its own StopSparkTrick, and the close
    // animation adds the start-game move.
    _isSparkingGame = true;
    CloseDialog();
}

void SparksDetailModal::OnSparkButtonPressed() {
    SparkTrick();
}

void SparksDetailModal::SparkTrick() {
    SegmentationService::Instance().UpdateLastSparkedTrickDate(DateTime::Now(), _unlockInfo->Id.Value());
    if (_edgeCaseAlertController->ShowEdgeCaseAlertIfNeeded(_unlockInfo->TitleKey, _unlockInfo->CubesRequired,
                                                            UnlockablesManager::IsOSSupported(*_unlockInfo),
                                                            _unlockInfo->AndroidReleaseVersion))
        return;
    const bool isAppSide = !_unlockInfo->AppSparkableData.IsNull();
    // The runner is made before paying, so a trick that has none costs nothing. In return, a
    // failed payment below has to destroy it again.
    if (isAppSide && !PrepareScriptRunner()) {
        Lum::Error("SparksDetailModal.SparkTumbo", "No runner for the trick " + _unlockInfo->LumName());
        return;
    }
    if (!Pay()) {
        DestroyScriptCreator();
        return;
    }
    // The hub may be running a script of its own, which must stop before this trick starts.
    StopScriptFreeplayTrick();
    Lum::Event("meta.upgrade_replay", _unlockInfo->LumName(),
               {{"$data", QString::number(_unlockInfo->RequestTrickCostAmount())}});
    if (const RobotPtr robot = CurrentRobot()) {
        // An app-side trick is played by the script runner; any other is handed to the engine by
        // its unlock id.
        if (isAppSide)
            _scriptCreator->Prepare(true);
        else
            robot->EnableSparkUnlock(_unlockInfo->Id.Value());
    }
    PlaySparkedSounds();
    // Follows the start, because it reads the state of the robot and the runner to decide how to
    // draw the button.
    UpdateButtonState(false);
    OnSparkTrickStarted();
    DataPersistenceManager::Instance().Profile().TrickStatistics.RegisterTrickStat(_unlockInfo->SparkableThingID(),
                                                                                   TrickStatType::ATTEMPTED);
}

bool SparksDetailModal::PrepareScriptRunner() {
    // Fire truck data with its script template set is the one case that gets a runner. Other
    // app-side data gives false, and SparkTrick then stops before paying.
    if (!IsFireTruckData(_unlockInfo->AppSparkableData) || !_fireTruckScript)
        return false;
    _scriptCreator = Scene::Instantiate<BlockyardScriptCreator>(Template(_fireTruckScript), this);
    if (!_scriptCreator)
        return false;
    _scriptCreator->Init(_unlockInfo);
    // The runner's end goes to the same handler as the engine's message, so both kinds of trick
    // finish along one path.
    _scriptCreator->OnTumboScriptTrickEnded += {this, &SparksDetailModal::HandleSparkEnded};
    return true;
}

void SparksDetailModal::DestroyScriptCreator() {
    // The member is cleared first, so HasRunner is false from here on and a second call does
    // nothing. The handler comes off before the runner is destroyed, so it cannot report back to
    // this modal.
    if (BlockyardScriptCreator* runner = std::exchange(_scriptCreator, nullptr)) {
        runner->OnTumboScriptTrickEnded.RemoveAll(this);
        Destroy(runner);
    }
}

void SparksDetailModal::StopScriptFreeplayTrick() {
    NeedsHub_2018* hub = NeedsHub_2018::Instance();
    // Without a hub, or with a hub that has no runner, there is nothing to stop.
    if (BlockyardScriptCreator* runner = hub ? hub->GetScriptCreatorInstance() : nullptr)
        runner->StopExecution(false);
}

void SparksDetailModal::PlaySparkedSounds() {
    GameAudioClient::PostSFXEvent(SfxSound::Spark_Launch);
    if (const RobotPtr robot = CurrentRobot()) {
        // A default-valued id means that the trick names no music of its own, so the default state
        // is played.
        const SparkedMusicStateWrapper music =
            _unlockInfo->SparkedMusicState.Sparked() == SparkedMusicStateWrapper::Id{}
                ? SparkedMusicStateWrapper::DefaultState()
                : _unlockInfo->SparkedMusicState;
        robot->SetSparkedMusicState(music);
    }
}

// The end of a trick

void SparksDetailModal::HandleSparkEnded(const HardSparkEndedByEngine& message) {
    // Serves both the engine's message and the runner's end event; either way the trick is over
    // when this runs.
    const bool success = message.success();
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    const SparkableThings thing = _unlockInfo->SparkableThingID();
    if (success) {
        ++DataPersistenceManager::Instance().CurrentSession().SparkCount[_unlockInfo->Id.Value()];
        profile.TrickStatistics.RegisterTrickStat(thing, TrickStatType::COMPLETED);
    } else {
        // Only what this modal took, and only once: an engine-driven or scripted trick was never paid for here.
        if (!_isEngineDrivenTrick && !HasRunner() && _unrefundedPayment > 0)
            PlayerInventory().AddItemAmount(_unlockInfo->RequestTrickCostItemId, std::exchange(_unrefundedPayment, 0));
        profile.TrickStatistics.RegisterTrickStat(thing, TrickStatType::CANCELED);
    }
    // Cleared on success too, so that a later failure cannot give back the price of a trick that
    // was performed.
    _unrefundedPayment = 0;
    // Goes before StopSparkTrick, whose redraw then finds no runner and judges the button by the
    // robot and the price alone.
    DestroyScriptCreator();
    StopSparkTrick(false, true, true);
    // A question about leaving the trick has no point once the trick has ended.
    UIManager::CloseModal(_quitConfirmAlertModal);
    DataPersistenceManager::Instance().Save();
    // After a failure, a trick that the user started keeps the modal open with its button redrawn,
    // so it can be tried again. An engine-driven trick closes the modal either way.
    if (success) {
        CloseDialog();
        OnSparkCompleteToReturn();
    } else if (_isEngineDrivenTrick) {
        CloseDialog();
    }
}

// isDialogCleanup skips the redraw for a modal that is going away. doEngineCleanup covers both the
// robot's spark and the music, so resumeFreeplayMusic has no effect without it. The end notice is
// given in every case.
void SparksDetailModal::StopSparkTrick(bool isDialogCleanup, bool doEngineCleanup, bool resumeFreeplayMusic) {
    if (doEngineCleanup) {
        const RobotPtr robot = CurrentRobot();
        if (robot && robot->IsSparked())
            robot->StopSparkUnlock();
        if (resumeFreeplayMusic)
            GameAudioClient::SetMusicState(MusicState::Freeplay);
    }
    // HasRunner is passed as forceRestore: a runner that is still playing would otherwise make the
    // button show as sparked.
    if (!isDialogCleanup)
        UpdateButtonState(HasRunner());
    OnSparkTrickEnded();
}

// Leaving

void SparksDetailModal::CloseAndSkipEngineCleanup() {
    // Set before closing, as CleanUp reads it: the request groups stay disabled, and neither the
    // robot's spark nor the music is touched.
    _doEngineCleanUp = false;
    CloseDialog();
}

void SparksDetailModal::HandleUserClose() {
    const RobotPtr robot = CurrentRobot();
    // A spark on the robot asks for confirmation whichever trick it belongs to, but a playing
    // runner does so only if the trick is not engine-driven. The modal stays open meanwhile, and
    // HandleQuitAlertClosed closes it if the user confirms.
    if ((robot && robot->IsSparked()) || (IsRunnerPlaying() && !_isEngineDrivenTrick)) {
        OpenQuitAlert();
        return;
    }
    OnSparkTrickQuit();
    SparksDetailModalBase::HandleUserClose();
}

void SparksDetailModal::OpenQuitAlert() {
    // Starts as false, so an alert that goes away without the leave button being tapped counts as
    // staying.
    _confirmedQuitTrick = false;
    const AlertModalData alert{
        .LumEventAlertName = "confirm_quit_spark_alert",
        .TitleLocKey = "sparks.Spark.ConfirmQuit",
        .DescriptionLocKey = "sparks.Spark.ConfirmQuit.Description",
        .PrimaryButtonData = AlertModalButtonData{"stay_sparked_button",
                                                  "button.staySparked",
                                                  {this, [this] { _confirmedQuitTrick = false; }},
                                                  AudioEventParameter::UIEvent(UiSound::Click_Back)},
        .SecondaryButtonData = AlertModalButtonData{"quit_spark_confirm_button",
                                                    "button.leave",
                                                    {this, [this] { _confirmedQuitTrick = true; }}},
        .DialogCloseAnimationFinishedCallback = {this, &SparksDetailModal::HandleQuitAlertClosed}};
    // Ranked just above this modal, so that the question comes before what it asks about. The
    // pointer is kept so that HandleSparkEnded and CleanUp can close the alert.
    UIManager::OpenAlert(alert, ModalPriorityData::CreateSlightlyHigherData(PriorityData()),
                         {this, [this](AlertModal* modal) { _quitConfirmAlertModal = modal; }});
}

void SparksDetailModal::HandleQuitAlertClosed() {
    // The alert's buttons only record the choice; it is acted on here, once the close animation
    // has finished. The exchange resets it for the next alert.
    if (std::exchange(_confirmedQuitTrick, false)) {
        // Checked again because the trick may have ended while the alert was open.
        if (IsRunnerPlaying())
            _scriptCreator->StopExecution(false);
        OnSparkTrickQuit();
        CloseDialog();
    }
}

void SparksDetailModal::OnApplicationPause(bool isPaused) {
    Lum::Debug("CoreUpgradeDetailsDialog.OnApplicationPause",
               QString("Application pause: ") + (isPaused ? "True" : "False"));
    // Acts on the way out only; coming back does not restart the trick. The modal stays open,
    // hence the redraw that the first argument asks for.
    if (isPaused)
        StopSparkTrick(false, true, true);
}

void SparksDetailModal::CleanUp() {
    SparksDetailModalBase::CleanUp();
    if (_doEngineCleanUp)
        RequestGameManager::Instance().EnableRequestGameBehaviorGroups();
    const HubWorldBase* hub = HubWorldBase::Instance();
    // Left out when a game was started, since SparkGame has already stopped the spark, and when
    // the hub runs a scripted trick, which this would cut short. Without unlock info no trick can
    // have been started here.
    if (!_isSparkingGame && !(hub && hub->RunsScriptedTrick()) && _unlockInfo)
        StopSparkTrick(true, _doEngineCleanUp, true);
    EngineLink::Instance().RemoveCallbacks(this);
    UIManager::CloseModalImmediately(_quitConfirmAlertModal);
    if (_edgeCaseAlertController)
        _edgeCaseAlertController->CleanUp();
    for (Inventory::ValueChanged* event : Inventory::ChangeEvents())
        event->RemoveAll(this);
    // Covers a modal that closes with its runner still present, and does nothing if
    // HandleSparkEnded has already removed it.
    DestroyScriptCreator();
}

void SparksDetailModal::ConstructCloseAnimation(const Tween& sequence) {
    const auto& defaults = UIDefaultTransitionSettings::Instance();
    const bool moved = defaults.ConstructCloseMoveTween(sequence, _moveTweenSettings);
    if (_isSparkingGame) {
        defaults.ConstructCloseMoveTween(sequence, _startGameMoveTweenSettings);
        return;
    }
    // The fade is tried first, so it is added whether or not there was a move. The default popup
    // animation is used only when both calls return false.
    if (!defaults.ConstructCloseFadeTween(sequence, _fadeTweenSettings) && !moved)
        ConstructDefaultPopupCloseAnimation(sequence);
}

} // namespace Quor::Tumbo
