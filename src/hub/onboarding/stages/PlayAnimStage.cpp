/*
 * Chains two animations and leaves the stage when the second one ends: Start plays the configured
 * animation, its end picks a greeting, and the greeting's end goes to the next stage. The robot
 * found at Start is held weakly, so the later steps speak to that same robot and can tell when it
 * is gone.
 */
#include "hub/onboarding/stages/PlayAnimStage.h"

#include "data/unlocks/UnlockablesManager.h"
#include "platform/scene/Coordinates.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {
namespace {

IdTag PlayOnce(IRobot& robot, AnimationTrigger animation, const RobotCallback& callback) {
    return robot.SendAnimationTrigger(animation, callback, IRobot::kNow, true, false, false, false, 1);
}

} // namespace

void PlayAnimStage::Start() {
    OnboardingBaseStage::Start();
    const RobotPtr robot = CurrentRobot();
    _currentRobot = robot;
    GameAudioClient::SetMusicState(MusicState::Onboarding);
    if (!robot)
        return;
    PlayOnce(*robot, _animation.Value(), {this, &PlayAnimStage::HandleAnimationEnded});
    // The two items may have different parents, so the point is mapped into the logo's parent
    // first. A place at (10, 20) in a parent whose origin lies at (100, 0) in the logo's parent
    // gives (110, 20).
    if (_logo && _oldRobotLogoPos && UnlockablesManager::Instance()->IsUnlocked(UnlockId::StackTwoCubes))
        _logo->setPosition(
            _logo->parentItem()->mapFromItem(_oldRobotLogoPos->parentItem(), _oldRobotLogoPos->position()));
}

void PlayAnimStage::HandleAnimationEnded(bool /*success*/) {
    const RobotPtr robot = _currentRobot.lock();
    if (HasEnded() || !robot)
        return; // a skipped stage greets nobody
    const AnimationTrigger greeting = robot->EnrolledFaces().empty() ? AnimationTrigger::OnboardingHelloWorld
                                                                     : AnimationTrigger::OnboardingHelloPlayer;
    PlayOnce(*robot, greeting, {this, &PlayAnimStage::HandleGreetingEnded});
}

void PlayAnimStage::HandleGreetingEnded(bool /*success*/) {
    GoToNextStage();
}

void PlayAnimStage::SkipPressed() {
    // Stops the running animation, so that it does not play on into the next stage.
    if (const RobotPtr robot = _currentRobot.lock())
        robot->CancelAction(RobotActionType::PLAY_ANIMATION);
    GoToNextStage();
}

void PlayAnimStage::OnDestroy() {
    OnboardingBaseStage::OnDestroy();
    if (const RobotPtr robot = _currentRobot.lock()) { // an ended stage hears of no animation
        // Either callback may be the pending one, depending on how far the chain got.
        robot->CancelCallback({this, &PlayAnimStage::HandleAnimationEnded});
        robot->CancelCallback({this, &PlayAnimStage::HandleGreetingEnded});
    }
    GameAudioClient::PostUIEvent(UiSound::Attention_Device);
}

} // namespace Quor::Tumbo
