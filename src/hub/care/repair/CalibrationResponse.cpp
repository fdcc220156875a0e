/*
 * Queues a whole arrow pattern on the robot at once and reports progress as the callbacks come in.
 * Start stores the pattern and begins an attempt, and each attempt first drops whatever the
 * previous one still had pending. A failed animation leads to a wait and then to a fresh attempt
 * from the first arrow. The waiting flag ties these together: it limits an attempt to one retry
 * and keeps it from counting as done.
 */
#include "hub/care/repair/CalibrationResponse.h"

#include "hub/care/repair/RepairDemeanor.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {
namespace {

using Trigger = AnimationTrigger;

constexpr float kRetrySeconds = 1;

struct ResponseAnimations {
    Trigger getReady;
    Trigger arrows[3][2]; ///< By part, then up and down.
    Trigger roundReact;
};

constexpr ResponseAnimations kMild{Trigger::RepairFixMildGetReady,
                                   {{Trigger::RepairFixMildHeadUp, Trigger::RepairFixMildHeadDown},
                                    {Trigger::RepairFixMildLiftUp, Trigger::RepairFixMildLiftDown},
                                    {Trigger::RepairFixMildWheelsForward, Trigger::RepairFixMildWheelsBack}},
                                   Trigger::RepairFixMildRoundReact};
constexpr ResponseAnimations kSevere{Trigger::RepairFixSevereGetReady,
                                     {{Trigger::RepairFixSevereHeadUp, Trigger::RepairFixSevereHeadDown},
                                      {Trigger::RepairFixSevereLiftUp, Trigger::RepairFixSevereLiftDown},
                                      {Trigger::RepairFixSevereWheelsForward, Trigger::RepairFixSevereWheelsBack}},
                                     Trigger::RepairFixSevereRoundReact};

} // namespace

void CalibrationResponse::Start(RepairablePartId part, ArrowPattern pattern, bool roundsRemain) {
    _part = part;
    _pattern = std::move(pattern);
    _roundsRemain = roundsRemain;
    PlayRobotCalibrationResponseAnim();
}

void CalibrationResponse::Stop() {
    // Clearing the flag lets the coming attempt ask for a retry of its own. The callbacks dropped
    // below include a pending retry.
    _waitingForAnimationsToBeRunnable = false;
    _robotResponseDone = false;
    if (const RobotPtr robot = CurrentRobot()) {
        robot->CancelCallback({this, &CalibrationResponse::PlayRobotCalibrationResponseAnim});
        robot->CancelCallback({this, &CalibrationResponse::HandleCalibrateAnimPlayed});
        robot->CancelCallback({this, &CalibrationResponse::HandleRobotResponseDone});
    }
}

void CalibrationResponse::PlayRobotCalibrationResponseAnim() {
    // Animations of an earlier attempt may still be queued, and their callbacks would advance the
    // index that is reset here.
    Stop();
    _robotResponseIndex = 0;
    // Raised before the checks, so listeners also hear of attempts that end up queuing nothing.
    OnAttemptStarted();
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    if (IsRobotOffTreads)
        return RetryAfterWait();

    // Read anew for each attempt, so a retry can switch between the mild and the severe set.
    const ResponseAnimations& animations = RepairDemeanor::PopBracket() == NeedBracketId::Critical ? kSevere : kMild;
    const RobotCallback played{this, &CalibrationResponse::HandleCalibrateAnimPlayed};
    const RobotCallback done{this, &CalibrationResponse::HandleRobotResponseDone};
    const auto queue = [&](Trigger trigger, const RobotCallback& callback) {
        robot->SendAnimationTrigger(trigger, callback, QueueActionPosition::AT_END);
    };

    queue(animations.getReady, {});
    for (const ArrowInput& arrow : _pattern) {
        // Compares addresses, not values, because the last arrow's value can also occur earlier.
        // In Up, Down, Up only the third arrow matches.
        const bool endsResponse = &arrow == &_pattern.back() && !_roundsRemain;
        queue(animations.arrows[int(_part)][int(arrow)], endsResponse ? done : played);
    }
    if (_roundsRemain)
        queue(animations.roundReact, done);
}

void CalibrationResponse::RetryAfterWait() {
    const RobotPtr robot = CurrentRobot();
    // Several queued animations can fail in a row; the exchange lets only the first of them start
    // a wait.
    if (robot && !std::exchange(_waitingForAnimationsToBeRunnable, true))
        robot->WaitAction(kRetrySeconds, {this, &CalibrationResponse::PlayRobotCalibrationResponseAnim});
}

void CalibrationResponse::HandleCalibrateAnimPlayed(bool success) {
    if (!success)
        return RetryAfterWait();
    // The closing reaction comes through here as well. After three arrows the index is 3 by then,
    // so no arrow is reported for it.
    if (_robotResponseIndex < std::ssize(_pattern))
        OnArrowPlayed(_robotResponseIndex);
    ++_robotResponseIndex;
}

void CalibrationResponse::HandleRobotResponseDone(bool success) {
    HandleCalibrateAnimPlayed(success);
    // Has to follow the call above, which sets the flag on failure. A failure earlier in the
    // pattern also leaves it set, so a last animation that succeeds doesn't finish the response.
    _robotResponseDone = !_waitingForAnimationsToBeRunnable;
}

} // namespace Quor::Tumbo
