#pragma once

#include "messages/shared/NeedsEnums.h"
#include "standin/engine/core/Alarm.h"
#include "standin/engine/core/Memory.h"

#include <algorithm>

namespace Quor::Tumbo::Standin {

inline constexpr int32_t kStarsPerLevel = 3;

/// Repair, energy and play: they sink slowly, also while the app is closed, and care brings them back.
class Needs {
public:
    Needs(Bus& bus, RobotMemory& robot);

    static NeedBracketId BracketOf(float level);
    NeedBracketId Bracket(NeedId need) const { return BracketOf(_robot.needLevels.at(Plix::ToUnderlying(need))); }
    bool IsCritical(NeedId need) const { return Bracket(need) == NeedBracketId::Critical; }
    bool HasHiccups() const { return _hiccups; }
    /// Whether the app has paused the needs, wholly or in part.
    bool IsPaused() const {
        return _fullPause ||
               std::ranges::any_of(_pauses, [](const Pause& pause) { return pause.decay || pause.actions; });
    }

    void SetLevel(NeedId need, float level);
    void Complete(NeedsActionId action);
    /// Lets that much time pass at once, as if the app had been with the robot all along.
    void PassTime(float minutes);
    void SendState(NeedsActionId cause = NeedsActionId::NoAction);
    /// Play that the robot has without the app: it adds `amount`, but only up to `ceiling`.
    void Amuse(float amount, float ceiling);

    /// Called when play has been filled, before the new state is sent.
    Bus::Job onPlayFilled;

private:
    struct Pause {
        bool decay = false;
        bool actions = false;
        float decayOwed = 0;
    };

    void ListenToOverrides();
    /// Back to full needs and an undamaged robot, as a new one has.
    void Wipe();
    void SetFullPause(const SetNeedsPauseState& request);
    void SetPauses(const SetNeedsPauseStates& request);
    void SetDamagedParts(const std::array<bool, 3>& damaged);
    void SetHiccups(bool hiccups);

    void Decay();
    void Repair(size_t part);
    void Raise(size_t need, float amount);
    void Change(size_t need, float level);
    int DamagedCount() const;

    Bus& _bus;
    RobotMemory& _robot;
    std::array<Pause, 3> _pauses;
    bool _fullPause = false;
    std::vector<NeedsActionId> _afterFullPause;
    bool _hiccups = false;
    Alarm _hiccupsAlarm{_bus};
};

} // namespace Quor::Tumbo::Standin
