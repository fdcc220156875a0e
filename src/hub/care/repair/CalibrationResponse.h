#pragma once

#include "hub/care/repair/ArrowPattern.h"
#include "messages/shared/NeedsEnums.h"
#include "platform/core/Event.h"

namespace Quor::Tumbo {

/// The robot acting out a pattern with the part that is being repaired, one animation for each arrow. When one of them
/// fails, or the robot is off its treads, it waits a second and starts over.
class CalibrationResponse : public QObject {
public:
    /// Before another round, the robot ends with a reaction.
    void Start(RepairablePartId part, ArrowPattern pattern, bool roundsRemain);
    /// The robot's animations go on, but nothing more is heard of them and nothing is tried again.
    void Stop();
    bool IsDone() const { return _robotResponseDone; }

    bool IsRobotOffTreads = false;

    Event<> OnAttemptStarted;
    /// With the arrow's place in the pattern.
    Event<int> OnArrowPlayed;

private:
    void PlayRobotCalibrationResponseAnim();
    void RetryAfterWait();
    void HandleCalibrateAnimPlayed(bool success);
    void HandleRobotResponseDone(bool success);

    RepairablePartId _part = RepairablePartId::Head;
    ArrowPattern _pattern;
    bool _roundsRemain = false;
    int _robotResponseIndex = 0;
    bool _waitingForAnimationsToBeRunnable = false;
    bool _robotResponseDone = false;
};

} // namespace Quor::Tumbo
