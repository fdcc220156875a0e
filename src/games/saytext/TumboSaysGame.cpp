/*
 * Sets up the say-text game around its one slide. It turns the robot towards the last face, opens
 * the slide full screen and keeps the quit button in step with what the slide holds. When the turn
 * is over, the robot gets an idle animation and a default head and lift pose, and CleanUpOnDestroy
 * takes both back. Robot, view and slide can each be missing, so they are checked before use.
 */
#include "games/saytext/TumboSaysGame.h"

#include "games/framework/IGameScreen.h"
#include "games/saytext/SayTextSlide.h"
#include "games/saytext/TumboSaysGameConfig.h"
#include "games/screen/SharedMinigameView.h"
#include "platform/scene/Scene.h"
#include "robot/IRobot.h"

#include <numbers>

namespace Quor::Tumbo {

void TumboSaysGame::RegisterConfig() {
    ChallengeConfigBase::JsonTypes().Add<TumboSaysGameConfig>("Quor.Tumbo.TumboSaysGameConfig");
}

void TumboSaysGame::InitializeGame(const ChallengeConfigBase* /*challengeConfigData*/) {
    if (const RobotPtr robot = CurrentRobot())
        robot->TurnTowardsLastFacePose(std::numbers::pi_v<float>, false, AnimationTrigger::Count,
                                       AnimationTrigger::Count, {this, &TumboSaysGame::TurnTowardsLastFaceDone});
    Quor::Tumbo::SharedMinigameView* view = SharedMinigameView();
    if (!view)
        return;
    view->HideShelf();
    QQuickItem* slide =
        view->ShowFullScreenGameStateSlide(_sayTextSlidePrefab, kSlideName, {this, &TumboSaysGame::HandleSlideEntered});
    _sayTextSlide = slide ? FindInChildren<SayTextSlide>(slide) : nullptr;
    if (!_sayTextSlide)
        return;
    _sayTextSlide->Initialize(this);
    connect(_sayTextSlide, &SayTextSlide::textChanged, this, &TumboSaysGame::AskBeforeQuittingIfASentenceIsHeld);
    connect(_sayTextSlide, &SayTextSlide::playingChanged, this, &TumboSaysGame::AskBeforeQuittingIfASentenceIsHeld);
    // Called once by hand, since the connections only report later changes and the quit button
    // needs its first state now.
    AskBeforeQuittingIfASentenceIsHeld();
}

// With nothing typed there is nothing to lose, so the cross leaves at once.
void TumboSaysGame::AskBeforeQuittingIfASentenceIsHeld() {
    Quor::Tumbo::SharedMinigameView* view = SharedMinigameView();
    if (!view || !view->HasQuitButton() || !_sayTextSlide)
        return;
    view->ShowQuitButtonThatAsks(_sayTextSlide->HoldsASentence());
}

SayTextSlide* TumboSaysGame::Slide() const {
    return _sayTextSlide;
}

void TumboSaysGame::TurnTowardsLastFaceDone() {
    // Whatever the turn's result: the robot waits, facing the child as well as it can.
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Pushed under kIdleLockName, the name by which CleanUpOnDestroy removes it again; the two
    // must stay the same.
    robot->PushIdleAnimation(AnimationTrigger::TumboSaysIdle, kIdleLockName);
    // The head angle is read after the turn, so the default pose keeps the head where the turn has
    // left it.
    robot->SetDefaultHeadAndLiftState(true, robot->GetHeadAngleFactor(), 0);
}

void TumboSaysGame::HandleSlideEntered() {
    const Quor::Tumbo::SharedMinigameView* view = SharedMinigameView();
    if (_sayTextSlide && view && !view->IsQuitAlertViewOpen())
        _sayTextSlide->RegisterInputFocus();
}

void TumboSaysGame::CleanUpOnDestroy() {
    if (const RobotPtr robot = CurrentRobot()) {
        robot->SetDefaultHeadAndLiftState(false, 0, 0);
        robot->RemoveIdleAnimation(kIdleLockName);
    }
}

} // namespace Quor::Tumbo
