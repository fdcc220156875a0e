#pragma once

#include "messages/shared/UnlockEnums.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quor::Tumbo::Standin {

struct KnownFace {
    int32_t person = 0; ///< who it is, among the people that can be shown to the robot
    std::string name;
    double enrolledAt = 0;

    bool operator==(const KnownFace&) const = default;
};

/// What the robot remembers. As made here it is a new robot: a bit hungry, and with a head that needs a tune-up.
struct RobotMemory {
    RobotMemory();

    bool isNew = true; ///< until its first connection
    std::array<float, 3> needLevels{0.6f, 0.4f, 0.6f};
    std::array<bool, 3> damagedParts{true, false, false};
    double needsUpdatedAt = 0;
    int32_t onboardingStage = 0;

    int32_t sparks = 0;
    int32_t stars = 0;
    int32_t starLevel = 0;
    int64_t lastStarDay = -1;
    std::set<UnlockId> unlocks;

    std::map<uint32_t, std::vector<uint8_t>> storage;
    std::map<int32_t, KnownFace> faces;
    int32_t nextFaceId = 1;

    bool operator==(const RobotMemory&) const = default;
};

/// All that outlasts a run of the engine.
struct Memory {
    std::string deviceId = "57A4D140-0000-4000-8000-000000000001";
    std::string lastRunId;
    std::map<std::string, bool> featureOverrides;
    bool demoMode = false;
    std::set<uint32_t> cubePool; ///< factory ids
    RobotMemory robot;
    std::vector<RobotMemory> backups; ///< at most one: the robot as it was before it was last erased

    bool operator==(const Memory&) const = default;
};

class Journal;

/// Keeps the memory in a file. A member that cannot be read keeps its default alone; a file that cannot be read at all
/// is moved aside, to "state.json.damaged", and gives a new robot.
class MemoryFile {
public:
    MemoryFile(std::filesystem::path file, Journal& journal);

    void SaveIfChanged();

    Memory memory;

private:
    void KeepAside(const std::string& reason);
    void ClearTheWay(const std::filesystem::path& draft);

    std::filesystem::path _file;
    Journal& _journal;
    std::optional<Memory> _saved;
};

} // namespace Quor::Tumbo::Standin
