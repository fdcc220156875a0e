/*
 * Engine reports come in through the callbacks that FollowEngine registers, are fitted to a fixed
 * size, stored as the latest state and announced by events. The Pop methods then copy single
 * entries from the latest state into the displayed one. Commands go the other way through Send,
 * and the pausing ones take education mode into account first. Lookups use an id's value as a list
 * position, so the lists must keep the sizes that DefaultState gives them.
 */
#include "data/needs/NeedsStateManager.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ProgressReports.h"
#include "platform/scene/OnlyInstance.h"
#include "platform/text/EnumNames.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

constexpr NeedId kNeeds[] = {NeedId::Repair, NeedId::Energy, NeedId::Play};

std::size_t Index(auto id) {
    return static_cast<std::size_t>(id);
}

std::vector<bool> ForAllNeeds(bool value) {
    return std::vector<bool>(std::size(kNeeds), value);
}

NeedsValue ValueIn(const NeedsState& state, NeedId need) {
    return {state.curNeedLevel().at(Index(need)), state.curNeedBracket().at(Index(need))};
}

/// The engine chooses how many entries it sends.
template <class List>
void FitTo(List& entries, const List& previous) {
    // A short list is filled up from the same positions of the previous one, and the resize below
    // cuts a long one. With levels {0.2, 0.9} received and {0.5, 0.5, 0.7} held, the result is
    // {0.2, 0.9, 0.7}.
    for (std::size_t i = entries.size(); i < previous.size(); ++i)
        entries.push_back(previous[i]);
    entries.resize(previous.size());
}

bool IsEduMode() {
    return DataPersistenceManager::Instance().Data().DeviceSettings.EduModeActivated();
}

// Without a link the message is dropped, not queued. A state request lost that way is made up for
// by the one that follows ConnectedToClient.
void Send(const OutgoingMessage& message) {
    if (EngineLink* link = EngineLink::Find())
        link->Send(message);
}

} // namespace

NeedsStateManager* NeedsStateManager::Instance() {
    return SceneInstance<NeedsStateManager>::Find();
}

// FitTo carries these list sizes over to each later state, so an entry exists for each need and
// part even before the first report.
NeedsState NeedsStateManager::DefaultState() {
    NeedsState state;
    state.curNeedLevel().assign(std::size(kNeeds), 0.0f);
    state.curNeedBracket().assign(std::size(kNeeds), NeedBracketId::Critical);
    state.partIsDamaged().assign(EnumMembers<RepairablePartId>().size(), false);
    return state;
}

void NeedsStateManager::OnEnable() {
    // An instance that is turned away here must not subscribe, or each report and reset would be
    // handled twice.
    if (!BecomeOnlyInstance(this))
        return;
    FollowEngine();
    DataPersistenceManager::Instance().OnSaveDataReset += {this, &NeedsStateManager::HandleSaveDataReset};
    // DeviceProfile stores the new mode before it raises this, so the IsEduMode() inside
    // SetFullPause already agrees with the argument. Switching the mode off therefore really sends
    // false.
    DeviceProfile::OnEduModeActivatedChanged += {this, &NeedsStateManager::SetFullPause};
    RequestNeedsState();
    SetFullPause(IsEduMode());
}

void NeedsStateManager::FollowEngine() {
    EngineLink* link = EngineLink::Find();
    if (!link)
        return;
    const auto keepStarLevel = [](const StarLevelCompleted& level) {
        DataPersistenceManager::Instance().AddNewStarLevel(level);
    };
    // Only the star count changes here. The needs events wait for a full report.
    const auto countStars = [this](const StarUnlocked& star) { _latestState.SetNumStarsAwarded(star.currentStars()); };

    link->ConnectedToClient += {this, &NeedsStateManager::RequestNeedsState};
    link->AddCallback<NeedsState>({this, &NeedsStateManager::HandleNeedsStateFromEngine});
    link->AddCallback<StarLevelCompleted>({this, keepStarLevel});
    link->AddCallback<StarUnlocked>({this, countStars});
    link->AddCallback<RobotChangedFromLastSession>({this, [this] { _hasRobotChangedFromLastSession = true; }});
}

void NeedsStateManager::SetLatestStateFromEngine(NeedsState state) {
    // The fitting reads the old latest state, so it has to come before the move that replaces it.
    FitTo(state.curNeedLevel(), _latestState.curNeedLevel());
    FitTo(state.curNeedBracket(), _latestState.curNeedBracket());
    FitTo(state.partIsDamaged(), _latestState.partIsDamaged());
    _latestState = std::move(state);
}

void NeedsStateManager::HandleNeedsStateFromEngine(const NeedsState& newState) {
    // The comparison below uses the stored states, not newState: entries that the report lacks
    // have been filled in with their old values by then and so do not count as changes.
    const NeedsState before = _latestState;
    SetLatestStateFromEngine(newState);
    const NeedsState after = _latestState; // a handler may reset the save data, and the latest state with it

    const NeedsActionId action = after.actionCausingTheUpdate();
    OnNeedsActionReceived(action);
    if (before.curNeedLevel() != after.curNeedLevel())
        OnNeedsLevelChanged(action);
    for (const NeedId need : kNeeds) {
        if (ValueIn(before, need).Bracket != ValueIn(after, need).Bracket)
            OnNeedsBracketChanged(action, need);
    }

    // The flag is cleared before the call, so the save data hears of a new robot's first needs
    // once, not with each report. Handlers of the events above still find the flag set.
    if (std::exchange(_hasRobotChangedFromLastSession, false))
        DataPersistenceManager::Instance().OnFirstNeedsUpdate();
}

// Resetting both copies keeps a screen from animating between the old player's values and the
// defaults. No event is raised, and the flag for a changed robot stays as it is.
void NeedsStateManager::HandleSaveDataReset() {
    _latestState = DefaultState();
    _currentDisplayState = DefaultState();
}

NeedsValue NeedsStateManager::GetCurrentDisplayValue(NeedId need) const {
    return ValueIn(_currentDisplayState, need);
}

NeedsValue NeedsStateManager::PeekLatestEngineValue(NeedId need) const {
    return ValueIn(_latestState, need);
}

NeedsValue NeedsStateManager::PopLatestEngineValue(NeedId need) {
    const NeedsValue latest = PeekLatestEngineValue(need);
    _currentDisplayState.curNeedLevel()[Index(need)] = latest.Value;
    _currentDisplayState.curNeedBracket()[Index(need)] = latest.Bracket;
    return latest;
}

bool NeedsStateManager::PeekLatestEnginePartIsBroken(RepairablePartId part) const {
    return _latestState.partIsDamaged().at(Index(part));
}

bool NeedsStateManager::PopLatestEnginePartIsBroken(RepairablePartId part) {
    const bool isBroken = PeekLatestEnginePartIsBroken(part);
    _currentDisplayState.partIsDamaged()[Index(part)] = isBroken;
    return isBroken;
}

void NeedsStateManager::RequestNeedsState() const {
    Send(GetNeedsState{});
}

void NeedsStateManager::SetFullPause(bool fullPause) const {
    Send(SetNeedsPauseState{fullPause || IsEduMode()});
}

// The pause list is built in the order of kNeeds. For Energy it is {true, false, true}: actions on
// Repair and Play are paused, those on Energy are not.
void NeedsStateManager::PauseExceptForNeed(NeedId need) const {
    SetNeedsPauseStates pauses;
    pauses.decayPause() = ForAllNeeds(true);
    for (const NeedId other : kNeeds)
        pauses.actionPause().push_back(other != need);
    Send(pauses);
}

void NeedsStateManager::ResumeAllNeeds() const {
    // The message below would lift the pause of each need, so in education mode nothing is sent at
    // all.
    if (IsEduMode())
        return;
    SetNeedsPauseStates pauses;
    pauses.decayPause() = ForAllNeeds(false);
    pauses.actionPause() = ForAllNeeds(false);
    pauses.decayDiscardAfterUnpause() = ForAllNeeds(true);
    Send(pauses);
}

void NeedsStateManager::RegisterNeedActionCompleted(NeedsActionId action) const {
    Send(RegisterNeedsActionCompleted{action});
}

} // namespace Quor::Tumbo
