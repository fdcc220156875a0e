/*
 * Starts the cube-rolling trick and leaves when the engine reports its end. StartSparkIfAble is
 * the single way in: Start calls it, closing the off-treads alert calls it again, and so does a
 * resume from pause once a trick has begun. HandleSparkEnded is the way out, and takes the price
 * before it moves on. A separate routine finds the trick's card, so that the stage can lay itself
 * out beside it.
 */
#include "hub/onboarding/stages/OnboardingDoTrickStage.h"

#include "data/challenges/MusicStateWrappers.h"
#include "data/inventory/ItemDataConfig.h"
#include "data/rewards/RewardedActionManager.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "hub/sparks/tricks/TricksView.h"
#include "messages/reports/ActivityReports.h"
#include "messages/shared/EnumConcept.h"
#include "platform/scene/Scene.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/alerts/AlertModal.h"
#include "ui/manager/UIManager.h"
#include "ui/pause/PauseManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

constexpr ModalPriorityData kOffTreadsPriority{ModalPriorityLayer::High, 0, LowPriorityModalAction::CancelSelf,
                                               HighPriorityModalAction::Stack};

} // namespace

void OnboardingDoTrickStage::OnEnable() {
    OnboardingBaseStage::OnEnable();
    PauseManager::Instance()->OnPauseStateChanged += {this, &OnboardingDoTrickStage::HandlePauseStateChanged};
}

void OnboardingDoTrickStage::Start() {
    OnboardingBaseStage::Start();
    // Registered before the trick is started, so that its end cannot come unheard.
    EngineLink::Instance().AddCallback<ExternalInterface::HardSparkEndedByEngine>(
        {this, [this](const ExternalInterface::HardSparkEndedByEngine&) { HandleSparkEnded(); }});
    StartSparkIfAble();
    _findTrickCard = StartRoutine(FindTrickCard());
    if (_cubesRequiredLabel) {
        const ItemData* cube = ItemDataConfig::GetCubeData();
        _cubesRequiredLabel->SetFormattingArgs({1, cube ? cube->GetAmountName(1) : QString()});
        _cubesRequiredLabel->SetKey("coreUpgradeDetailsDialog.cubesNeeded");
    }
}

Routine OnboardingDoTrickStage::FindTrickCard() {
    co_await NextFrame(); // the page lays its cards out first
    for (const TricksView* view : FindAllInChildren<TricksView>(Scene::Root())) {
        // A view that is already being destroyed can still be found in the tree, so it is passed
        // over.
        const QQuickItem* card = view->IsDestroyed() ? nullptr : view->OnboardingTrickCardTransform();
        if (!card)
            continue;
        // Maps the card's top right corner into this stage: an unscaled card 200 wide with its
        // left edge at 50 gives 250. If several views have a card, the last one found counts.
        _trickCardRight = card->mapToItem(this, QPointF(card->width(), 0)).x();
        emit trickCardRightChanged();
    }
}

void OnboardingDoTrickStage::StartSparkIfAble() {
    const RobotPtr robot = CurrentRobot();
    // The alert can close, or the resume delay run out, after the stage has ended; no trick may
    // start then.
    if (!robot || HasEnded())
        return;
    if (robot->TreadState() == OffTreadsState::OnTreads) {
        // Lets a later resume restart the trick. While it is false, the alert's closing does the
        // retrying.
        _wasSparked = true;
        robot->ActivateHighLevelActivity(HighLevelActivity::Freeplay);
        robot->EnableCubeSleep(false, false);
        robot->EnableSparkUnlock(UnlockId::RollCube);
        const UnlockableInfoPtr info = UnlockablesManager::Instance()->GetUnlockableInfo(UnlockId::RollCube, false);
        const SparkedMusicStateWrapper music = info ? info->SparkedMusicState : SparkedMusicStateWrapper();
        // A missing unlock entry or one without valid music falls back to the default, so the
        // trick has music in either case.
        robot->SetSparkedMusicState(music.Sparked() != SparkedMusicStateWrapper::Id::Invalid
                                        ? music
                                        : SparkedMusicStateWrapper::DefaultState());
        return;
    }
    UIManager::OpenAlert({.LumEventAlertName = "tumbo_off_treads_alert",
                          .TitleLocKey = "challengeDetails.tumboNotOnTreads.title",
                          .DescriptionLocKey = "challengeDetails.tumboNotOnTreads.description",
                          .PrimaryButtonData = AlertModalButtonData::TextClose()},
                         kOffTreadsPriority,
                         {this, [this](AlertModal* alert) {
                              // Closing the alert checks the treads again, so it comes back until
                              // the robot stands on them or the stage ends.
                              alert->DialogClosed += {this, &OnboardingDoTrickStage::StartSparkIfAble};
                          }});
}

void OnboardingDoTrickStage::HandlePauseStateChanged(bool isPaused) {
    if (!isPaused && _wasSparked)
        _attemptSparkRestart = StartRoutine(AttemptSparkRestart());
}

Routine OnboardingDoTrickStage::AttemptSparkRestart() {
    co_await Seconds(0.05f);
    // Goes through the same checks as the first start, so a robot lifted during the pause brings
    // the alert and not the trick.
    StartSparkIfAble();
}

void OnboardingDoTrickStage::HandleSparkEnded() {
    // An end that is reported after the stage is over must not take the price.
    if (HasEnded())
        return;
    // Paid before the tutorial moves on: the next stage's news brings the crate, whose sparks the robot then counts
    // after the price, as the child sees them.
    const std::uint32_t cost = EnumConcept::GetSparkCosts(SparkableThings::RollCube, 1);
    DataPersistenceManager::Instance().Profile().Inventory.RemoveItemAmount(RewardedActionManager::SparkID(),
                                                                            int(cost));
    if (const RobotPtr robot = CurrentRobot()) {
        // The robot leaves freeplay and waits before the next stage starts, so that stage finds it
        // idle.
        robot->ActivateHighLevelActivity(HighLevelActivity::Selection);
        robot->ExecuteBehaviorByID(BehaviorID::Wait, -1);
        GoToNextStage();
    }
    GameAudioClient::SetMusicState(MusicState::Freeplay);
}

void OnboardingDoTrickStage::SkipPressed() {
    // No sparks are taken on this path; the price is paid only in HandleSparkEnded.
    OnboardingBaseStage::SkipPressed();
    if (const RobotPtr robot = CurrentRobot())
        robot->StopSparkUnlock();
}

void OnboardingDoTrickStage::OnDisable() {
    OnboardingBaseStage::OnDisable();
    // Both routines would otherwise resume and work on a disabled stage.
    _attemptSparkRestart.Stop();
    _findTrickCard.Stop();
    // The pause manager may be gone already at shutdown, and asking for its instance is avoided
    // then.
    if (PauseManager::InstanceExists())
        PauseManager::Instance()->OnPauseStateChanged.RemoveAll(this);
    EngineLink::Instance().RemoveCallbacks(this);
}

} // namespace Quor::Tumbo
