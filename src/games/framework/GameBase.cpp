#include "games/framework/GameBase.h"

#include "data/needs/NeedsStateManager.h"
#include "data/save/DataPersistenceManager.h"
#include "data/skills/SkillSystem.h"
#include "games/framework/IGameScreen.h"
#include "games/framework/IGameScreenOpener.h"
#include "platform/core/Lum.h"
#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/analytics/LumTracker.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/LightCube.h"
#include "ui/alerts/AlertModal.h"
#include "ui/context/ContextManager.h"
#include "ui/manager/UIManager.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {
namespace {

constexpr ModalPriorityData kInterruptionPriority{ModalPriorityLayer::High, 0, LowPriorityModalAction::Queue,
                                                  HighPriorityModalAction::ForceCloseOthersAndOpen};

} // namespace

GameBase::GameBase(QQuickItem* parent) : GameEnd(parent) {}

GameBase::~GameBase() = default;

// Running.

void GameBase::Update() {
    UpdateBlinkLights(Time::Delta());
    _stateMachine.UpdateStateMachine();
    UpdateAutoAdvance();
    UpdateChallengeInterval();
    for (const auto& player : GetPlayers())
        player->UpdateGoal();
}

void GameBase::HandleLightCubeRemoved(const LightCubePtr& removed) {
    const RobotPtr robot = CurrentRobot();
    const std::vector<int> ids = CubeIdsForGame;
    for (const int id : ids) {
        if (removed && id == removed->ID()) {
            if (robot)
                robot->OnLightCubeRemoved.RemoveAll(this);
            ShowInterruptionQuitGameView("cube_lost_alert", "minigame.lostTrackOfBlock.title",
                                         "minigame.lostTrackOfBlock.description");
        } else if (robot && robot->LightCubes().contains(id)) {
            robot->LightCubes().at(id)->SetLEDsOff();
        }
    }
}

float GameBase::GetGameTimeElapsedInSeconds() const {
    return Time::Now() - _gameStartTime;
}

void GameBase::UpdateChallengeInterval() {
    const float now = Time::Now();
    if (_gameIntervalLastTimestamp < 0) {
        _gameIntervalLastTimestamp = now;
    } else if (now - _gameIntervalLastTimestamp > kGameIntervalCheck) {
        _gameIntervalLastTimestamp = now;
        Fire(GameEvent::OnChallengeInterval, {GetGameTimeElapsedInSeconds()});
    }
}

int GameBase::HighestLevelCompleted() const {
    const int stored = Profile().GameDifficulty.value(_challengeId, 0);
    return std::clamp(stored, 0, std::max(0, int(_difficultyOptions.size()) - 1));
}

// Interruptions.

void GameBase::ShowDontMoveTumboAlertView() {
    ShowInterruptionQuitGameView("tumbo_moved_by_user_alert", "minigame.dontMoveTumbo.title",
                                 "minigame.dontMoveTumbo.description");
}

void GameBase::ShowInterruptionQuitGameView(const QString& alertName, const QString& titleKey,
                                            const QString& descriptionKey) {
    if (_isClosing || _interruptedAlertView)
        return;
    _wasInterrupted = true;
    _stateMachine.Stop();
    SoftEndGameRobotReset();
    if (IGameScreen* screen = Screen())
        screen->HideQuitButton();
    OpenInterruptionAlert(alertName, titleKey, descriptionKey);
}

void GameBase::OpenInterruptionAlert(const QString& alertName, const QString& titleKey, const QString& descriptionKey) {
    const AlertModalData data{
        .LumEventAlertName = alertName,
        .TitleLocKey = titleKey,
        .DescriptionLocKey = descriptionKey,
        .PrimaryButtonData = AlertModalButtonData{"okay_button", "button.okay", {this, &GameBase::RaiseChallengeQuit}},
    };
    const auto created = [=, this](AlertModal* alert) {
        _interruptedAlertView = alert;
        alert->ModalClosedWithCloseButtonOrOutside += {this, &GameBase::RaiseChallengeQuit};
        // Another modal must not take the game's only way out.
        alert->ModalForceClosed += {this, [=, this] {
                                        _interruptedAlertView = nullptr;
                                        if (!_isClosing)
                                            OpenInterruptionAlert(alertName, titleKey, descriptionKey);
                                    }};
        GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Game_End);
    };
    UIManager::OpenAlert(data, kInterruptionPriority, {this, created});
}

// Closing and clean-up.

void GameBase::CloseChallengeImmediately() {
    if (_isCleanedUp)
        return;
    Lum::Info("GameBase.CloseChallengeImmediately", "Close Challenge Immediately");
    _isClosing = true;
    if (IsMinigame() && !_resultsViewReached)
        ResetPendingRewards();
    _stateMachine.Stop();
    ReleaseNeedsPause();
    ForgetScreen();
    CleanUp();
}

void GameBase::CleanUp() {
    if (std::exchange(_isCleanedUp, true))
        return;
    _isClosing = true;
    Lum::Debug("GameBase.CleanUp", "cleanup called");
    if (IGameScreen* screen = Screen())
        screen->ScreenClosed().RemoveAll(this);
    PauseManager::Instance()->SetAllowFreeplayOnResume(true);
    if (ContextManager* context = ContextManager::Instance()) {
        context->OnAppHoldStart.RemoveAll(this);
        context->OnAppHoldEnd.RemoveAll(this);
        if (context->ManagerBusy())
            context->OnAppHoldEnd();
    }
    if (const RobotPtr robot = CurrentRobot()) {
        CancelStartUp(*robot);
        if (_stateMachine.GetReactionThatPausedGame() == ReactionTrigger::NoneTrigger)
            robot->CancelAction(RobotActionType::UNKNOWN);
        robot->OnLightCubeRemoved.RemoveAll(this);
    }
    if (_interruptedAlertView)
        UIManager::CloseModalImmediately(std::exchange(_interruptedAlertView, nullptr));
    CleanUpOnDestroy();
    Destroy(this);
}

void GameBase::ForgetScreen() {
    if (IGameScreen* screen = Screen()) {
        screen->ScreenClosed().RemoveAll(this);
        screen->QuitConfirmed().RemoveAll(this);
        screen->CloseScreen(false);
    }
    _screenObject = nullptr;
    _screen = nullptr;
}

void GameBase::OnDestroy() {
    _isClosing = true;
    _stateMachine.Stop();
    if (ContextManager* context = ContextManager::Instance())
        context->AppHoldEnd();
    Lum::Event("game.end", QString::number(GetGameTimeElapsedInSeconds()));
    Lum::SetGlobal("$game", "");
    LumTracker::Instance().TrackGameEnded();
    ForgetScreen();
    Lum::Info("GameBase.OnDestroy", "Finished GameBase On Destroy");
    SkillSystem::Instance().EndGame();
    if (const RobotPtr robot = CurrentRobot()) {
        robot->SetEnableFreeplayLightStates(true, -1);
        robot->OnLightCubeRemoved.RemoveAll(this);
    }
    RemoveReactionHandling();
    ReleaseNeedsPause();
    for (const auto& player : GetPlayers())
        player->SetGoal(nullptr);
    if (std::exchange(_screenRequested, false) && Opener())
        Opener()->Release();
}

} // namespace Quor::Tumbo
