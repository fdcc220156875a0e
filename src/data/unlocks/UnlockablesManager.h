#pragma once

#include "data/unlocks/UnlockableInfo.h"
#include "platform/scene/SceneObject.h"

#include <map>
#include <optional>

namespace Quor::Tumbo {

class GameEventWrapper;
namespace ExternalInterface {
class RequestSetUnlockResult;
class UnlockStatus;
class UnlockedDefaults;
} // namespace ExternalInterface

/// The app's copy of what the robot has unlocked. It only ever asks for a change: the state follows the engine's
/// reports. A fresh unlock is marked as new in the profile until its challenge has been completed.
class UnlockablesManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numFaceSlots MEMBER _numFaceSlots)

public:
    using State = std::map<UnlockId, bool>;

    /// Null while there is none.
    static UnlockablesManager* Instance();

    /// With the "UnlockableInfoList" of the game metadata.
    explicit UnlockablesManager(QQuickItem* parent = nullptr);
    explicit UnlockablesManager(UnlockableInfoList list);

    /// The engine has reported an id as newly unlocked.
    Event<UnlockId> OnUnlockComplete;

    /// Whether the state has come from the engine or the simulated robot. Until then everything is locked.
    bool UnlocksLoaded() const { return _unlocksLoaded; }
    bool IsUnlocked(UnlockId id) const;
    bool IsNewUnlock(UnlockId id) const;
    /// Unlocked, or else supported by the phone and not switched off by the engine.
    bool IsUnlockableAvailable(UnlockId id) const;
    static bool IsOSSupported(const UnlockableInfo& info);
    /// How many faces the player may enroll.
    int FaceSlotsSize() const { return _numFaceSlots; }

    // Descriptions, in their authored order.

    UnlockableInfoPtr GetUnlockableInfo(UnlockId id, bool errorOnNotFound = true) const;
    UnlockableInfos GetUnlockablesByType(UnlockableType type) const;
    UnlockableInfos GetUnlocked(std::optional<UnlockableType> type = {}) const;
    UnlockableInfos GetAvailableAndLocked(std::optional<UnlockableType> type = {}) const;

    /// Asks the connected robot; the state changes when it has answered.
    void TrySetUnlocked(UnlockId id, bool unlocked);
    /// Replaces the whole state.
    void OnConnectLoad(State state, bool fromBackup);
    /// A state with every id there can be, all locked.
    static State AllLocked();

protected:
    void OnEnable() override;

private:
    void InitializeUnlockablesState();
    void HandleUnlockStatus(const ExternalInterface::UnlockStatus& status);
    void HandleUnlockedDefaults(const ExternalInterface::UnlockedDefaults& message);
    void HandleOnUnlockRequestSuccess(const ExternalInterface::RequestSetUnlockResult& result);
    void HandleGameEvent(const GameEventWrapper& event);
    void HandleSaveDataReset();

    bool StateOf(UnlockId id) const;
    QString UnlockedNames(UnlockableType type) const;
    UnlockableInfos Select(std::optional<UnlockableType> type, auto isWanted) const;

    UnlockableInfoList _unlockableInfoList;
    State _unlockablesState;
    int _numFaceSlots = 10;
    bool _unlocksLoaded = false;
};

} // namespace Quor::Tumbo
