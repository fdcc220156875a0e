#include "standin/engine/core/Memory.h"

#include "standin/engine/care/Unlocks.h"
#include "standin/engine/host/Journal.h"

#include "messages/shared/StorageEnums.h"

#include <nlohmann/json.hpp>

namespace Quor::Tumbo::Standin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(KnownFace, person, name, enrolledAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RobotMemory, isNew, needLevels, damagedParts, needsUpdatedAt,
                                                onboardingStage, sparks, stars, starLevel, lastStarDay, unlocks,
                                                storage, faces, nextFaceId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Memory, deviceId, lastRunId, featureOverrides, demoMode, cubePool,
                                                robot, backups)

RobotMemory::RobotMemory() : unlocks(Unlocks::Defaults()) {
    std::vector<uint8_t> cubeIds(3 * sizeof(uint32_t));
    Plix::Writer(cubeIds).WriteBytes(kCubeFactoryIds.data(), cubeIds.size());
    storage[Plix::ToUnderlying(NVStorage::NVEntryTag::NVEntry_SavedCubeIDs)] = cubeIds;
}

MemoryFile::MemoryFile(std::filesystem::path file, Journal& journal) : _file(std::move(file)), _journal(journal) {
    std::ifstream text(_file);
    if (!text)
        return;
    try {
        _saved = memory = nlohmann::json::parse(text).get<Memory>();
    } catch (const nlohmann::json::exception&) {
        // The parser's own words would quote the file, which holds people's names.
        _journal.Add(LogLevel::Warning, "engine.memory", "Cannot read " + _file.string() + "; the robot starts anew");
    }
}

void MemoryFile::SaveIfChanged() {
    if (_saved == memory)
        return;
    _saved = memory;

    const std::filesystem::path draft = _file.string() + ".tmp";
    std::ofstream text(draft);
    text << nlohmann::json(memory).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    text.close();
    std::error_code error;
    if (text)
        rename(draft, _file, error);
    if (!text || error)
        _journal.Add(LogLevel::Warning, "engine.memory", "Cannot write " + _file.string());
}

} // namespace Quor::Tumbo::Standin
