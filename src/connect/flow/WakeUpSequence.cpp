/*
 * Plays an animation on a newly connected robot and raises `Finished` once it is over, whether or
 * not it succeeded. `Start` takes a reaction lock that outlasts `Finished` and is held until
 * `UnlockReactions`. `Cancel` withdraws the callback and leaves that lock in place.
 */
#include "connect/flow/WakeUpSequence.h"

#include "data/save/DataPersistenceManager.h"
#include "hub/onboarding/WakeUpAnimation.h"
#include "messages/commands/BehaviorCommands.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"

namespace Quor::Tumbo {

using namespace ReactionaryBehaviorEnableGroups;

void WakeUpSequence::Start(IRobot& robot) {
    EngineLink* link = EngineLink::Find();
    DataPersistenceManager& saved = DataPersistenceManager::Instance();
    const RobotCallback done{this, &WakeUpSequence::HandleWakeAnimationComplete};

    // Locked before any animation is sent, so that no reaction can slip in between.
    robot.DisableReactionsWithLock(kWakeupId, kWakeupTriggers);
    if (saved.IsSDKEnabled()) {
        robot.SendAnimationTrigger(AnimationTrigger::NeutralFace, done);
    } else if (link->RobotConnectionType() == EngineLink::ConnectionType::Sim) {
        // `Finished` is raised inside this call, so listeners must be attached before `Start`. In
        // SDK mode the branch above comes first, and even a simulated robot gets an animation.
        done(true);
    } else {
        robot.SendAnimationTrigger(GetAnimationForWakeUp(), done);
        link->Send(ExternalInterface::NotifyTumboWakeup{});
    }
    saved.Profile().RobotErrorStatistics.ResetSessionHistory();
}

void WakeUpSequence::Cancel() {
    if (const RobotPtr robot = CurrentRobot())
        robot->CancelCallback({this, &WakeUpSequence::HandleWakeAnimationComplete});
}

void WakeUpSequence::UnlockReactions() {
    if (const RobotPtr robot = CurrentRobot())
        robot->RemoveDisableReactionsLock(kWakeupId);
}

void WakeUpSequence::HandleWakeAnimationComplete(bool success) {
    Lum::Debug("ConnectionFlow.HandleWakeAnimationComplete", Format("wake up animation: {0}", success));
    // A tutorial stage that a disconnection cut off has left this lock behind.
    if (const RobotPtr robot = CurrentRobot())
        robot->RemoveDisableReactionsLock(QString(kOnboardingUpdateStageId) + "OnboardingInstructionsView(Clone)");
    Finished();
}

} // namespace Quor::Tumbo
