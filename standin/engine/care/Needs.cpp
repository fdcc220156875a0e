/*
 * Keeps the robot's levels of repair, energy and play between 0 and 1, lowers them as time passes,
 * raises them through care and reports them to the app. Completed actions go through Complete to
 * Repair or Raise. Change sets a level and keeps the damaged parts in step with repair. Decay
 * settles the time since the last update, so a long absence counts as well. A full pause holds
 * back actions and forgives decay, while the pause of a single need drops its actions and lets
 * decay build up as a debt.
 */
#include "standin/engine/care/Needs.h"

#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/NeedsReports.h"
#include "messages/reports/ProgressReports.h"
#include "messages/reports/RobotEventReports.h"
#include "messages/reports/StorageReports.h"
#include "standin/engine/robot/Geometry.h"

namespace Quor::Tumbo::Standin {
namespace {

/// The order of every list of needs.
enum : size_t { kRepair, kEnergy, kPlay, kNeedCount };

/// The least level of `Full`, `Normal` and `Warning`.
constexpr std::array kBracketFloors{0.99f, 0.5f, 0.2f};
/// Below each of these, one more part is damaged.
constexpr std::array kDamageLevels{0.8f, 0.5f, 0.2f};
/// The repair level that goes with each number of damaged parts.
constexpr std::array kLevelWithDamage{1.0f, 0.7f, 0.4f, 0.15f};

// Both lists follow the order of the needs. Connected, energy falls from 1 to 0.5 in two hours;
// apart, that takes 62.5 hours.
constexpr std::array kDecayPerHourTogether{0.08f, 0.25f, 0.2f};
constexpr std::array kDecayPerHourApart{0.004f, 0.008f, 0.008f};
constexpr float kDecayFloor = 0.05f;
constexpr double kDecaySeconds = 60;
constexpr double kWipeSeconds = 1;
/// A longer gap means that the app was closed or the computer asleep.
constexpr double kLongestGapTogether = 600;

constexpr float kMeal = 0.35f;
constexpr float kGame = 0.3f;
constexpr float kLeastRepair = 0.1f;
constexpr int32_t kRepairRounds = 2;
constexpr double kHiccupsSeconds = 45;

/// What a meal adds: one that would leave the meter all but full, where it looks full, fills it.
float Meal(float level) {
    // The margin is 0.0875. From 0.5 a meal leads to 0.85; from 0.6 it would leave 0.05 missing,
    // so it adds 0.4 and fills the meter. Near the top it adds only what is missing.
    return 1 - (level + kMeal) < kMeal / 4 ? 1 - level : kMeal;
}

int DamageAt(float level) {
    // Counts the marks above the level: 0.45 lies below 0.8 and 0.5, which makes two damaged
    // parts.
    return static_cast<int>(std::ranges::count_if(kDamageLevels, [=](float limit) { return level < limit; }));
}

bool FlagAt(const std::vector<bool>& flags, size_t index) {
    // An entry missing from a list that is too short counts as false.
    return index < flags.size() && flags[index];
}

} // namespace

Needs::Needs(Bus& bus, RobotMemory& robot) : _bus(bus), _robot(robot) {
    ListenToOverrides();
    bus.On(this, &Needs::SetFullPause);
    bus.On(this, &Needs::SetPauses);
    bus.On<GetNeedsState>([this] { SendState(); });
    bus.On<RegisterNeedsActionCompleted>([this](const auto& done) { Complete(done.actionCompleted()); });
    bus.On<NotifyOverfeedingShouldTriggerHiccups>([this] { SetHiccups(true); });
    bus.On<WipeRobotNeedsData>([this] { Wipe(); });

    const auto sendOnboarding = [this] { _bus.Send(WantsNeedsOnboarding(_robot.onboardingStage)); };
    bus.On<GetWantsNeedsOnboarding>(sendOnboarding);
    bus.On<RegisterOnboardingComplete>([this](const auto& done) {
        _robot.onboardingStage = done.onboardingStage();
        if (done.finalStage()) // the tutorial's trick fills the play meter, which brings its first crate
            SetLevel(NeedId::Play, 1);
    });
    bus.OnConnected([=, this] {
        sendOnboarding();
        if (_robot.isNew)
            _bus.Send(RobotChangedFromLastSession());
        SendState();
        // SetHiccups reports changes only while connected, so hiccups that began earlier are told
        // here.
        if (_hiccups)
            _bus.Send(RobotHiccupsChanged(true));
    });
    bus.OnStep([this](float) { Decay(); });
    // Settles at once the time that has passed since the stored levels were last updated.
    Decay();
}

void Needs::ListenToOverrides() {
    _bus.On<ForceSetNeedsLevels>([this](const auto& forced) {
        // A shorter list leaves the remaining needs as they are, and surplus entries are ignored.
        for (size_t need = 0; need < std::min<size_t>(kNeedCount, forced.newNeedLevel().size()); ++need)
            Change(need, forced.newNeedLevel()[need]);
        SendState();
    });
    _bus.On<ForceSetDamagedParts>([this](const auto& forced) {
        const std::vector<bool>& parts = forced.partIsDamaged();
        SetDamagedParts({FlagAt(parts, 0), FlagAt(parts, 1), FlagAt(parts, 2)});
    });
    _bus.On(Deed::Kind::SetNeedLevel,
            [this](const Deed& deed) { SetLevel(static_cast<NeedId>(deed.subject), deed.x); });
    _bus.On(Deed::Kind::SetDamagedParts, [this](const Deed& deed) {
        // Each part has one bit: 5 damages the first and the third.
        SetDamagedParts({(deed.subject & 1) != 0, (deed.subject & 2) != 0, (deed.subject & 4) != 0});
    });
    _bus.On(Deed::Kind::SetHiccups, [this](const Deed& deed) { SetHiccups(deed.subject != 0); });
}

NeedBracketId Needs::BracketOf(float level) {
    // Counts the floors above the level, so the brackets have to be numbered from the fullest
    // down: 0.6 lies only below 0.99, which gives 1, Normal.
    return static_cast<NeedBracketId>(
        std::ranges::count_if(kBracketFloors, [=](float floor) { return level < floor; }));
}

void Needs::SetLevel(NeedId need, float level) {
    Change(Plix::ToUnderlying(need), level);
    SendState();
}

void Needs::Complete(NeedsActionId action) {
    using enum NeedsActionId;
    if (_fullPause) {
        _afterFullPause.push_back(action);
        return;
    }
    // Rests on the order of NeedsActionId: the repairs follow one another as the parts do, and
    // whatever lies between Feed and Count is a game.
    if (action >= RepairHead && action <= RepairTreads)
        Repair(Plix::ToUnderlying(action) - Plix::ToUnderlying(RepairHead));
    else if (action == Feed)
        Raise(kEnergy, Meal(_robot.needLevels[kEnergy]));
    else if (action > Feed && action < Count)
        Raise(kPlay, kGame);
    SendState(action);
}

void Needs::Wipe() {
    // A failed wipe leaves levels and parts alone, and the delayed answer carries the failure.
    const bool wiped = !_bus.faults.Fails("WipeRobotNeedsData");
    if (wiped) {
        _robot.needLevels = {1, 1, 1};
        _robot.damagedParts = {};
    }
    _bus.AfterIfConnected(kWipeSeconds, [this, wiped] {
        _bus.Send(RestoreRobotStatus(true, wiped));
        SendState();
    });
}

void Needs::PassTime(float minutes) {
    Decay();
    // Moving the time stamp back makes the next Decay see these minutes as passed. While
    // connected, 5 minutes count at the rate for being together, but 60 exceed the longest gap and
    // count as time apart.
    _robot.needsUpdatedAt -= static_cast<double>(minutes) * 60;
    Decay();
    SendState(NeedsActionId::Decay);
}

void Needs::Amuse(float amount, float ceiling) {
    // At a level of 0.9 with a ceiling of 1, an amount of 0.15 adds only 0.1. During a pause the
    // gain is lost, not kept for later.
    const float gain = std::min(amount, ceiling - _robot.needLevels[kPlay]);
    if (gain <= 0 || _fullPause || _pauses[kPlay].actions)
        return;
    Raise(kPlay, gain);
    SendState();
}

void Needs::SetFullPause(const SetNeedsPauseState& request) {
    // Set before the stored actions are run: when the pause ends they take effect in their order,
    // and when it is renewed Complete stores them again, in the list that the exchange has
    // emptied.
    _fullPause = request.pause();
    for (NeedsActionId action : std::exchange(_afterFullPause, {}))
        Complete(action);
}

void Needs::SetPauses(const SetNeedsPauseStates& request) {
    for (size_t need = 0; need < kNeedCount; ++need) {
        Pause& pause = _pauses[need];
        pause.decay = FlagAt(request.decayPause(), need);
        pause.actions = FlagAt(request.actionPause(), need);
        // Without the discard, the debt built up during the pause is taken off in one go at the
        // next decay.
        if (!pause.decay && FlagAt(request.decayDiscardAfterUnpause(), need))
            pause.decayOwed = 0;
    }
}

void Needs::SetDamagedParts(const std::array<bool, 3>& damaged) {
    // The level is only ever lowered here: with two damaged parts 0.9 falls to 0.4, while 0.3
    // stays.
    _robot.damagedParts = damaged;
    // A repair has to have room to raise the level.
    _robot.needLevels[kRepair] = std::min(_robot.needLevels[kRepair], kLevelWithDamage[DamagedCount()]);
    SendState();
}

void Needs::SetHiccups(bool hiccups) {
    if (hiccups)
        _hiccupsAlarm.Set(kHiccupsSeconds, [this] { SetHiccups(false); });
    if (std::exchange(_hiccups, hiccups) != hiccups)
        _bus.SendIfConnected(RobotHiccupsChanged(hiccups));
}

void Needs::Decay() {
    // A stamp that was never set, or that lies ahead because the clock was put back, starts the
    // count from now.
    if (_robot.needsUpdatedAt == 0 || _robot.needsUpdatedAt > _bus.UnixNow())
        _robot.needsUpdatedAt = _bus.UnixNow();
    const double seconds = _bus.UnixNow() - _robot.needsUpdatedAt;
    // Returns without moving the stamp, so short steps add up to a full minute and no time is
    // lost.
    if (seconds < kDecaySeconds)
        return;
    // Moved on even during a full pause, so the time spent in it is never charged.
    _robot.needsUpdatedAt = _bus.UnixNow();
    if (_fullPause)
        return;

    const std::array before = _robot.needLevels;
    const auto& rates = _bus.Connected() && seconds < kLongestGapTogether ? kDecayPerHourTogether : kDecayPerHourApart;
    for (size_t need = 0; need < kNeedCount; ++need) {
        Pause& pause = _pauses[need];
        pause.decayOwed += rates[need] * static_cast<float>(seconds / 3600);
        // Taking the debt also clears it. Decay stops at the floor but lifts nothing up to it:
        // 0.06 with a debt of 0.02 ends at 0.05, while 0.03 stays at 0.03.
        if (!pause.decay)
            Change(need,
                   std::max(before[need] - std::exchange(pause.decayOwed, 0), std::min(before[need], kDecayFloor)));
    }
    if (_bus.Connected() && _robot.needLevels != before)
        SendState(NeedsActionId::Decay);
}

void Needs::Repair(size_t part) {
    if (_pauses[kRepair].actions)
        return;
    _robot.damagedParts[part] = false;
    float& level = _robot.needLevels[kRepair];
    // Repairing one of two damaged parts at 0.4 gives the larger of 0.46 and 0.7. If the part was
    // whole already, the level still rises by a tenth of what is missing.
    level = std::max(std::lerp(level, 1.0f, kLeastRepair), kLevelWithDamage[DamagedCount()]);
}

void Needs::Raise(size_t need, float amount) {
    if (_pauses[need].actions)
        return;
    Change(need, _robot.needLevels[need] + amount);
    // Runs at each raise that ends in the Full bracket, even if the meter was full before. Levels
    // set through SetLevel do not come this way.
    if (need == kPlay && BracketOf(_robot.needLevels[kPlay]) == NeedBracketId::Full && onPlayFilled)
        onPlayFilled();
}

void Needs::Change(size_t need, float level) {
    level = Limited(level, 0, 1);
    const float before = std::exchange(_robot.needLevels.at(need), level);
    if (need != kRepair)
        return;
    // Raising repair to 0.8 or more mends all parts, whichever way the level was changed.
    if (DamageAt(level) == 0 && level > before)
        _robot.damagedParts = {};
    // Parts break as the level passes their marks, and a robot that needs repair always has one to repair.
    const int wanted = DamageAt(level) > DamageAt(before) ? DamageAt(level) : std::min(1, DamageAt(level));
    // A fall from 0.9 to 0.45 wants two damaged parts and breaks them from the first on, counting
    // those already damaged. At most three are wanted, so the index stays within the parts.
    for (size_t part = 0; DamagedCount() < wanted; ++part)
        _robot.damagedParts[part] = true;
}

int Needs::DamagedCount() const {
    return static_cast<int>(std::ranges::count(_robot.damagedParts, true));
}

void Needs::SendState(NeedsActionId cause) {
    const auto& levels = _robot.needLevels;
    const auto& damaged = _robot.damagedParts;
    _bus.Send(NeedsState({levels.begin(), levels.end()},
                         {BracketOf(levels[kRepair]), BracketOf(levels[kEnergy]), BracketOf(levels[kPlay])},
                         {damaged[0], damaged[1], damaged[2]}, _robot.starLevel, _robot.stars, kStarsPerLevel, cause,
                         "", kRepairRounds));
}

} // namespace Quor::Tumbo::Standin
