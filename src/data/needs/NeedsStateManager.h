#pragma once

#include "messages/reports/NeedsReports.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

struct NeedsValue {
    float Value = 0; ///< From 0, empty, to 1, full.
    NeedBracketId Bracket = NeedBracketId::Critical;

    bool operator==(const NeedsValue&) const = default;
};

/// The robot's needs, twice: as the engine last reported them and as the screens last showed them. A screen animates
/// from the displayed value to the latest one, and pops the latest to make it the displayed one.
class NeedsStateManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using NeedsState = ExternalInterface::NeedsState;

    /// Null while there is none.
    static NeedsStateManager* Instance();

    // Each report raises these in this order, with the action that caused it.

    Event<NeedsActionId> OnNeedsActionReceived;
    Event<NeedsActionId> OnNeedsLevelChanged;           ///< When any level has moved.
    Event<NeedsActionId, NeedId> OnNeedsBracketChanged; ///< Once for each need whose bracket has changed.

    /// It always has three levels, three brackets and three parts.
    const NeedsState& LatestStateFromEngine() const { return _latestState; }
    /// Entries that the state lacks keep their values. Raises nothing.
    void SetLatestStateFromEngine(NeedsState state);

    NeedsValue GetCurrentDisplayValue(NeedId need) const;
    NeedsValue PeekLatestEngineValue(NeedId need) const;
    NeedsValue PopLatestEngineValue(NeedId need);
    bool PeekLatestEnginePartIsBroken(RepairablePartId part) const;
    bool PopLatestEnginePartIsBroken(RepairablePartId part);
    int GetLatestStarAwardedFromEngine() const { return _latestState.numStarsAwarded(); }
    int GetLatestStarForNextUnlockFromEngine() const { return _latestState.numStarsForNextUnlock(); }
    int GetLatestRepairRounds() const { return _latestState.repairRounds(); }
    /// From the engine's report of a different robot until that robot's first needs.
    bool HasRobotChangedFromLastSession() const { return _hasRobotChangedFromLastSession; }

    // Commands to the engine. In education mode the needs stay paused whatever is asked.

    void RequestNeedsState() const;
    void SetFullPause(bool fullPause) const;
    /// Stops all decay, and lets actions change only this need; with `Count`, none.
    void PauseExceptForNeed(NeedId need) const;
    void ResumeAllNeeds() const;
    void RegisterNeedActionCompleted(NeedsActionId action) const;

protected:
    void OnEnable() override;

private:
    static NeedsState DefaultState();

    void FollowEngine();
    void HandleNeedsStateFromEngine(const NeedsState& newState);
    void HandleSaveDataReset();

    NeedsState _latestState = DefaultState();
    NeedsState _currentDisplayState = DefaultState();
    bool _hasRobotChangedFromLastSession = false;
};

} // namespace Quor::Tumbo
