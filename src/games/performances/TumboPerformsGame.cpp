/*
 * Runs the performance activity: it turns the robot towards the last face, puts up the one slide
 * and hands itself to the TumboPerformsUI found in it. The turn finishes later through a callback,
 * which sets the robot's waiting pose; CleanUpOnDestroy takes that pose back. Robot and view may
 * each be missing, and the other part still goes ahead.
 */
#include "games/performances/TumboPerformsGame.h"

#include "data/segmentation/SegmentationService.h"
#include "games/performances/TumboPerformsGameConfig.h"
#include "games/performances/TumboPerformsUI.h"
#include "games/screen/SharedMinigameView.h"
#include "platform/scene/Scene.h"
#include "robot/IRobot.h"

#include <numbers>

namespace Quor::Tumbo {

void TumboPerformsGame::RegisterConfig() {
    ChallengeConfigBase::JsonTypes().Add<TumboPerformsGameConfig>("Quor.Tumbo.TumboPerformsGameConfig");
}

void TumboPerformsGame::InitializeGame(const ChallengeConfigBase* /*challengeConfigData*/) {
    if (const RobotPtr robot = CurrentRobot())
        robot->TurnTowardsLastFacePose(std::numbers::pi_v<float>, false, AnimationTrigger::Count,
                                       AnimationTrigger::Count, {this, [this](bool) { HandleTurnTowardsFaceDone(); }});
    if (Quor::Tumbo::SharedMinigameView* view = SharedMinigameView()) {
        view->HideShelf();
        QQuickItem* slide = view->ShowFullScreenGameStateSlide(_tumboPerformsPrefab, kSlideName, {});
        // Stays null if there is no slide or it holds no TumboPerformsUI, so users of Screen()
        // must check.
        _screen = slide ? FindInChildren<TumboPerformsUI>(slide) : nullptr;
        if (_screen)
            _screen->Initialize(this);
    }
    SegmentationService::Instance().UpdateUnlockHasPlayedMap(UnlockId::TumboPerforms);
}

TumboPerformsUI* TumboPerformsGame::Screen() const {
    return _screen;
}

void TumboPerformsGame::HandleTurnTowardsFaceDone() {
    // Whatever the turn's result: the robot waits, facing the child as well as it can.
    const RobotPtr robot = CurrentRobot();
    // The robot is fetched afresh, as it may have gone during the turn.
    if (!robot)
        return;
    // Pushed under kIdleLockName, the same name that CleanUpOnDestroy needs to remove it.
    robot->PushIdleAnimation(AnimationTrigger::TumboSaysIdle, kIdleLockName);
    // Holds the head at its present angle, with a lift value of 0.
    robot->SetDefaultHeadAndLiftState(true, robot->GetHeadAngleFactor(), 0);
}

void TumboPerformsGame::CleanUpOnDestroy() {
    if (const RobotPtr robot = CurrentRobot()) {
        robot->SetDefaultHeadAndLiftState(false, 0, 0);
        robot->RemoveIdleAnimation(kIdleLockName);
    }
}

} // namespace Quor::Tumbo
