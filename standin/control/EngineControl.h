#pragma once

#include "standin/control/ControlApi.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quor::Tumbo::Standin {

/// A game-to-engine message as the engine got it.
struct ReceivedMessage {
    std::string name;           ///< of its union member
    std::vector<uint8_t> bytes; ///< tag and fields
};

struct LogEntry {
    LogLevel level;
    std::string channel;
    std::string name;
    std::string value;
    std::vector<std::pair<std::string, std::string>> data;
};

/// The hands and eyes of a test or of the tabletop on the stand-in engine. It opens the same library as the app does,
/// and so shares that engine. Clock, faults and records outlast the engine's start-up and shutdown; deeds need a
/// started engine, though no connected robot.
class EngineControl {
public:
    /// None when there is no such library or it is not the stand-in.
    static std::unique_ptr<EngineControl> Load(const std::string& libraryPath);
    /// Where the build puts the stand-in engine.
    static std::string BuiltLibraryPath();

    ~EngineControl();
    EngineControl(const EngineControl&) = delete;
    EngineControl& operator=(const EngineControl&) = delete;

    /// As if the library had just been loaded: shut down, on real time, with no faults, records or globals.
    void Reset();
    /// The engine follows this clock for as long as this object lives.
    void SetClock(std::function<ClockReading()> clock);
    /// Keeps errors and warnings off standard error.
    void SetQuiet(bool quiet);

    World ReadWorld() const;
    /// The document of the latest start-up.
    std::string Configuration() const;
    /// The ids of the reaction locks that are held, sorted.
    std::vector<std::string> HeldLocks() const;
    /// The locks of the idle animations that the app has pushed, oldest first.
    std::vector<std::string> HeldIdleAnimations() const;
    /// Oldest first. Of these and of the log, the engine keeps the latest 20,000.
    std::vector<ReceivedMessage> Received() const;
    std::vector<std::string> ReceivedNames() const;
    std::vector<LogEntry> Log() const;
    void ClearRecords();

    void TapCube(int cube) { Act({Deed::Kind::TapCube, cube}); }
    void MoveCube(int cube, float x, float y) { Act({Deed::Kind::MoveCube, cube, x, y}); }
    /// One good shake: enough to charge a cube for feeding, after which the robot eats from it.
    void ShakeCube(int cube) { Act({Deed::Kind::ShakeCube, cube}); }
    /// `upAxis` is an `UpAxis`.
    template <typename Axis>
    void TurnCube(int cube, Axis upAxis) {
        Act({Deed::Kind::TurnCube, cube, static_cast<float>(upAxis)});
    }
    void RemoveCube(int cube) { Act({Deed::Kind::SetCubePresent, cube, 0}); }
    void ReturnCube(int cube) { Act({Deed::Kind::SetCubePresent, cube, 1}); }
    /// Hangs a cube on the lift; 0 takes it off.
    void SetCarriedCube(int cube) { Act({Deed::Kind::SetCarriedCube, cube}); }

    void LiftRobot() { SetTreadsState(1); }
    void PutRobotDown() { SetTreadsState(0); }
    /// `state` is an `OffTreadsState`.
    template <typename State>
    void SetTreadsState(State state) {
        Act({Deed::Kind::SetTreadsState, static_cast<int32_t>(state)});
    }
    void ShakeRobot() { Act({Deed::Kind::ShakeRobot}); }
    void PutOnCharger() { Act({Deed::Kind::PutOnCharger}); }
    void PutOnTable(float x, float y) { Act({Deed::Kind::PutOnTable, 0, x, y}); }

    /// People are numbered from 1, and the robot recognises an enrolled one by that number. `others` strangers may
    /// stand beside that person, which spoils the learning of a face.
    void ShowFace(int person = 1, int others = 0) { Act({Deed::Kind::ShowFace, person, float(others)}); }
    void HideFace() { ShowFace(0); }
    void ShowPet(bool shown) { Act({Deed::Kind::ShowPet, shown}); }

    /// The child's hand does what a trick waits for; at any other time it is in vain.
    void MakeGesture(Gesture gesture) { Act({Deed::Kind::MakeGesture, static_cast<int32_t>(gesture)}); }

    /// The robot disconnects unasked. It can be connected again.
    void DropLink() { Act({Deed::Kind::DropLink}); }

    /// Only while the app lets the robot ask, and one request at a time.
    void AskForGame(int32_t unlockId) { Act({Deed::Kind::AskForGame, unlockId}); }
    void WithdrawGameRequest() { Act({Deed::Kind::WithdrawGameRequest}); }
    /// The star level under way is complete at once, with its rewards.
    void CompleteStarLevel() { Act({Deed::Kind::CompleteStarLevel}); }
    /// As though the robot had earned it; the app hears at once when it is connected.
    void Unlock(int32_t unlockId) { Act({Deed::Kind::Unlock, unlockId}); }
    /// The battery then stays at this voltage until the robot is next put on its charger.
    void SetBatteryVoltage(float volts) { Act({Deed::Kind::SetBatteryVoltage, 0, volts}); }
    /// `need` is a `NeedId`. A lower repair level damages parts to match.
    template <typename Need>
    void SetNeedLevel(Need need, float level) {
        Act({Deed::Kind::SetNeedLevel, static_cast<int32_t>(need), level});
    }
    void SetDamagedParts(bool head, bool lift, bool treads) {
        Act({Deed::Kind::SetDamagedParts, (head ? 1 : 0) | (lift ? 2 : 0) | (treads ? 4 : 0)});
    }
    void SetHiccups(bool hiccups) { Act({Deed::Kind::SetHiccups, hiccups}); }
    /// `encoding` is an `ImageEncoding`; `JPEGColor` at first. Frames are 320 × 240.
    template <typename Encoding>
    void SetCameraEncoding(Encoding encoding) {
        Act({Deed::Kind::SetCameraEncoding, static_cast<int32_t>(encoding)});
    }

    /// Adds bytes, sound or not, to what the app pulls next.
    void Inject(std::span<const uint8_t> bytes);
    void InjectViz(std::span<const uint8_t> bytes);

    /// `name` is that of a game-to-engine message ("ConnectToRobot"), of an action's class ("PickupObject") or of an
    /// animation trigger. A swallowed request is recorded and has no effect; a swallowed action runs until cancelled.
    void Swallow(const std::string& name, int times = 1) { SetFault(name, {true, 0, times}); }
    /// `name` is as above, or an entry point ("tumbo_startup"). docs/stand-ins.md lists what can fail, and the enum
    /// that `code` is of.
    template <typename Code = int>
    void Fail(const std::string& name, Code code = {}, int times = 1) {
        SetFault(name, {false, static_cast<int32_t>(code), times});
    }
    void Mend(const std::string& name) { SetFault(name, {.times = 0}); }
    /// Every fault that was set through this object.
    void MendAll();

private:
    explicit EngineControl(void* library) : _library(library) {}

    void Act(const Deed& deed);
    void SetFault(const std::string& name, const Fault& fault);
    /// Looked up once: the tabletop reads the world at every frame.
    void* Entry(const char* name) const;

    void* _library;
    mutable std::unordered_map<std::string_view, void*> _entries;
    std::function<ClockReading()> _clock;
    std::vector<std::string> _faultNames;
};

} // namespace Quor::Tumbo::Standin
