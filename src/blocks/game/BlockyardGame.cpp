#include "blocks/game/BlockyardGame.h"

#include "blocks/commands/BlockyardBlockCommands.h"
#include "blocks/commands/InProgressScratchBlock.h"
#include "blocks/game/BlockyardGameConfig.h"
#include "blocks/protocol/BlockyardPageProtocol.h"
#include "data/needs/NeedsStateManager.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "games/framework/IGameScreen.h"
#include "messages/commands/TwoWayMessages.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/phone/Phone.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;
using Grammar = SessionState::GrammarMode;

namespace {

/// What the activity remembers from one opening to the next.
struct Remembered {
    QString lastOpenedTab = "horizontal";
};

} // namespace

QString& BlockyardGame::LastOpenedTab() {
    return Runtime::Service<Remembered>().lastOpenedTab;
}

BlockyardGame::BlockyardGame(QQuickItem* parent)
    : GameBase(parent), _protocol(std::make_unique<BlockyardPageProtocol>(*this)),
      _commands(std::make_unique<BlockyardBlockCommands>(*this)) {}

BlockyardGame::~BlockyardGame() = default;

void BlockyardGame::RegisterConfig() {
    ChallengeConfigBase::JsonTypes().Add<BlockyardGameConfig>("Quor.Tumbo.BlockyardGameConfig");
}

void BlockyardGame::SetRequestToOpenProject(RequestToOpenProjectOnWorkspace request, const QString& projectUUID) {
    _RequestToOpenProjectOnWorkspace = request;
    _ProjectUUIDToOpen = projectUUID;
}

// Start.

void BlockyardGame::Start() {
    GameBase::Start();
    StartRoutine(WarmUpWebEngine());
}

void BlockyardGame::InitializeGame(const ChallengeConfigBase* /*challengeConfigData*/) {
    _SessionState.StartSession();
    _DeviceGyroSupportReportingInaccurrate = Phone::Instance().Device().model.contains("Amazon");
    _RequestToOpenProjectOnWorkspace = RequestToOpenProjectOnWorkspace::DisplayNoProject;
    _ProjectUUIDToOpen.reset();
    Lum::Debug("Loading Webview", "");
    if (IGameScreen* screen = Screen())
        screen->HideMiddleBackground();
    if (const RobotPtr robot = CurrentRobot())
        robot->SetEnableFreeplayLightStates(true, -1);
    BlockyardProjectStore::TransitionUserProjectsFromListToOnDiskStorage();
    BlockyardProjectStore::GiveEachProjectAnIdOfItsOwn();
    _projects.LoadSampleProjects("sample-projects.json", false);
    _projects.ReloadFeaturedProjects();
    if (RobotEngineManager* link = RobotEngineManager::Instance())
        link->AddCallback<GameToGame>({this, &BlockyardGame::HandleGameToGame});
    BlockyardProjectStore::ProjectImported += {this, &BlockyardGame::ShowImportedProject};
    BlockyardProjectStore::ImportRefused += {this, &BlockyardGame::ShowRefusedImport};
    SegmentationService::Instance().UpdateUnlockHasPlayedMap(UnlockId::BlockyardGame);
    LoadWebView();
}

void BlockyardGame::LoadWebView() {
    if (const RobotPtr robot = CurrentRobot()) {
        robot->PushDrivingAnimations(AnimationTrigger::Count, AnimationTrigger::Count, AnimationTrigger::Count,
                                     kBlockyardGameDrivingAnimLock);
        robot->EnterSDKMode(false);
        if (IsOnOrVeryNearCharger(*robot)) {
            Lum::Info("Blockyard.LoadWebView.OnCharger", "Step1: Drive off contacts");
            _IsPerformingIntroActions = true;
            robot->DriveOffChargerContacts({this, &BlockyardGame::OnLoadedOnChargerStep1Complete},
                                           QueueActionPosition::NOW);
        } else {
            Lum::Info("Blockyard.LoadWebView.OffCharger", "Last Step");
            OnLoadedOnChargerStep2Complete(true);
        }
    } else {
        Lum::Error("Blockyard.LoadWebView.NullRobot", "");
    }
    if (_WebView)
        return;
    CreateWebView();
    ShowWayOut();
    ChooseFirstPage();
}

// Every frame.

void BlockyardGame::Update() {
    GameBase::Update();
    if (_SessionState.GetGrammarMode() == Grammar::Vertical && IsWorkspacePage()) {
        for (int& frames : _protocol->framesSinceTapped)
            frames = std::min(frames + 1, kMaxFramesSinceCubeTapped);
        _protocol->SendWorldStateToWebView();
        InProgressScratchBlockPool::UpdateBlocks();
    }
    CheckForCharger();
}

void BlockyardGame::CheckForCharger() {
    _CheckForChargerTimer += Time::Delta();
    if (_CheckForChargerTimer < kCheckForChargerThreshold)
        return;
    _CheckForChargerTimer = 0;
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    const bool onCharger = robot->Status(RobotStatusFlag::IS_ON_CHARGER);
    if (onCharger && !_IsPlacedOnCharger)
        SessionState::Lum_Event("robot.blockyard.placed_on_charger", LastOpenedTab());
    _IsPlacedOnCharger = onCharger;
}

// Programs.

void BlockyardGame::OnScriptStart() {
    Lum::Info("Blockyard.OnScriptStart", "");
    _SessionState.StartProgram();
    ClearQueue();
    ResetRobotToHomePos();
    if (_SessionState.GetGrammarMode() == Grammar::Vertical)
        StartVerticalHatBlockListeners();
    const QString& lumName = _SessionState.LumProjectName();
    // A run is added while the list holds the limit or fewer, so it keeps up to six runs, one more than the limit.
    if (_SessionState.GetProjectType() == SessionState::ProjectType::Featured && !lumName.isEmpty() &&
        int(_FeaturedProjectRunHistory.size()) <= kFeaturedProjectHistoryMax) {
        if (const auto action = ParseEnum<NeedsActionId>(lumName); action && lumName != QString::number(int(*action)))
            _FeaturedProjectRunHistory.push_back(*action);
        else
            Lum::Error("BlockyardGame.UpdatePlayNeed", "Failed to parse LumProjectName: " + lumName);
    }
}

void BlockyardGame::OnScriptStopped() {
    if (_SessionState.GetGrammarMode() == Grammar::Horizontal) {
        if (const RobotPtr robot = CurrentRobot())
            robot->SetVisionMode(VisionMode::EstimatingFacialExpression, false);
    }
    _SessionState.EndProgram();
    InProgressScratchBlockPool::ReleaseAllInUse();
    ClearQueue();
    QueueResetRobotToHomePos();
}

void BlockyardGame::OnStopAll() {
    Lum::Info("Blockyard.OnStopAll", "");
    if (_SessionState.GetGrammarMode() == Grammar::Vertical)
        StopVerticalHatBlockListeners();
    _SessionState.OnStopAll();
    InProgressScratchBlockPool::ReleaseAllInUse();
    ResetAllBlockyardAudio();
    ClearQueue();
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    if (_IsPerformingIntroActions) {
        Lum::Info("Blockyard.OnStopAll.StillPerformingIntro", "Not stopping motors or cancelling actions");
        return;
    }
    if (_PendingResetToHomeActions <= 0)
        robot->StopAllMotors();
    if (!IsResettingToHomePose())
        robot->CancelAction(RobotActionType::UNKNOWN);
}

void BlockyardGame::OnGreenFlagClicked() {
    Lum::Info("Blockyard.OnGreenFlagClicked", "");
    _SessionState.OnGreenFlagClicked();
}

void BlockyardGame::OnExitWorkspace() {
    if (_SessionState.GetGrammarMode() == Grammar::Vertical)
        StopVerticalHatBlockListeners();
}

// End.

void BlockyardGame::UpdatePlayNeed() {
    NeedsStateManager* needs = NeedsStateManager::Instance();
    for (const NeedsActionId action : _FeaturedProjectRunHistory) {
        if (needs)
            needs->RegisterNeedActionCompleted(action);
    }
}

void BlockyardGame::CleanUp() {
    UpdatePlayNeed();
    GameBase::CleanUp();
}

void BlockyardGame::CleanUpOnDestroy() {
    if (const RobotPtr robot = CurrentRobot()) {
        robot->CancelAction(RobotActionType::UNKNOWN);
        _TumboFaceDisplay.TakeDown();
        robot->RemoveDrivingAnimations(kBlockyardGameDrivingAnimLock);
        robot->ExitSDKMode(false, DataPersistenceManager::Instance().Data().DeviceSettings.EduModeActivated());
        robot->SetVisionMode(VisionMode::EstimatingFacialExpression, false);
        robot->SetEnableFreeplayLightStates(true, -1);
        robot->EnableCubeSleep(false, false);
    }
    _SessionState.EndSession();
    ResetAllBlockyardAudio();
    InProgressScratchBlockPool::ReleaseAllInUse();
    StopVerticalHatBlockListeners();
    if (_WebView)
        Destroy(_WebView);
    _WebView = nullptr;
    if (UIManager* ui = UIManager::Instance())
        ui->HideTouchCatcher();
    if (RobotEngineManager* link = RobotEngineManager::Instance())
        link->RemoveCallback<GameToGame>({this, &BlockyardGame::HandleGameToGame});
    BlockyardProjectStore::ProjectImported -= {this, &BlockyardGame::ShowImportedProject};
    BlockyardProjectStore::ImportRefused -= {this, &BlockyardGame::ShowRefusedImport};
}

} // namespace Quor::Tumbo
