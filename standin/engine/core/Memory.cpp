#include "standin/engine/core/Memory.h"

#include "standin/engine/care/Unlocks.h"
#include "standin/engine/host/Journal.h"

#include "messages/shared/StorageEnums.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Quor::Tumbo::Standin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(KnownFace, person, name, enrolledAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RobotMemory, isNew, needLevels, damagedParts, needsUpdatedAt,
                                                onboardingStage, sparks, stars, starLevel, lastStarDay, unlocks,
                                                storage, faces, nextFaceId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Memory, deviceId, lastRunId, featureOverrides, demoMode, cubePool,
                                                robot, backups)

namespace {

// As for the app's own files: what no run of the engine writes came from outside.
constexpr std::uintmax_t kLargestFile = 64 * 1024 * 1024;
constexpr int kDeepestNesting = 512;

using Unread = std::vector<std::string>;
void ReadMembers(const nlohmann::json& object, const std::string& prefix, Unread& unread, RobotMemory& robot);

/// Reads the members of an object one by one, so that one that cannot be read keeps its default alone. Their names
/// are noted, to be told.
class MemberReader {
public:
    MemberReader(const nlohmann::json& object, std::string prefix, Unread& unread)
        : _object(object), _prefix(std::move(prefix)), _unread(unread) {}

    template <class T>
    void operator()(const char* key, T& member, bool (*isSound)(const T&) = nullptr) {
        const auto found = _object.find(key);
        if (found == _object.end())
            return;
        try {
            T value = found->template get<T>();
            if (!isSound || isSound(value)) {
                member = std::move(value);
                return;
            }
        } catch (const nlohmann::json::exception&) {
        }
        _unread.push_back(_prefix + key);
    }

    /// A nested object is read member by member too.
    template <class T>
    void Nested(const char* key, T& member) {
        const auto found = _object.find(key);
        if (found == _object.end())
            return;
        if (!found->is_object())
            _unread.push_back(_prefix + key);
        else
            ReadMembers(*found, _prefix + key + '.', _unread, member);
    }

private:
    const nlohmann::json& _object;
    std::string _prefix;
    Unread& _unread;
};

/// A text that a message can carry.
bool FitsAMessage(const std::string& text) {
    return text.size() <= 255;
}

bool FitInMessages(const std::map<int32_t, KnownFace>& faces) {
    return std::ranges::all_of(faces, [](const auto& face) { return FitsAMessage(face.second.name); });
}

bool AreLevels(const std::array<float, 3>& levels) {
    return std::ranges::all_of(levels, [](float level) { return std::isfinite(level) && level >= 0 && level <= 1; });
}

/// A backup takes the robot's place as it stands, so it is checked as a whole.
bool AreSound(const std::vector<RobotMemory>& backups) {
    return std::ranges::all_of(
        backups, [](const RobotMemory& robot) { return AreLevels(robot.needLevels) && FitInMessages(robot.faces); });
}

void ReadMembers(const nlohmann::json& object, const std::string& prefix, Unread& unread, RobotMemory& robot) {
    MemberReader read(object, prefix, unread);
    read("isNew", robot.isNew);
    read("needLevels", robot.needLevels, &AreLevels);
    read("damagedParts", robot.damagedParts);
    read("needsUpdatedAt", robot.needsUpdatedAt);
    read("onboardingStage", robot.onboardingStage);
    read("sparks", robot.sparks);
    read("stars", robot.stars);
    read("starLevel", robot.starLevel);
    read("lastStarDay", robot.lastStarDay);
    read("unlocks", robot.unlocks);
    read("storage", robot.storage);
    read("faces", robot.faces, &FitInMessages);
    read("nextFaceId", robot.nextFaceId);
}

void ReadMembers(const nlohmann::json& object, const std::string& prefix, Unread& unread, Memory& memory) {
    MemberReader read(object, prefix, unread);
    read("deviceId", memory.deviceId, &FitsAMessage);
    read("lastRunId", memory.lastRunId, &FitsAMessage);
    read("featureOverrides", memory.featureOverrides);
    read("demoMode", memory.demoMode);
    read("cubePool", memory.cubePool);
    read.Nested("robot", memory.robot);
    read("backups", memory.backups, &AreSound);
}

/// Throws, in words of its own: the parser's would quote the file, which holds people's names.
nlohmann::json ParseFile(const std::filesystem::path& file) {
    std::error_code error;
    if (file_size(file, error) > kLargestFile && !error)
        throw std::runtime_error("it is larger than 64 MiB");
    std::ifstream text(file);
    const auto refuseDeepNesting = [](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        if (depth > kDeepestNesting)
            throw std::runtime_error("it is nested too deep");
        return true;
    };
    try {
        nlohmann::json document = nlohmann::json::parse(text, refuseDeepNesting);
        if (!document.is_object())
            throw std::runtime_error("it holds no object");
        return document;
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("it is not JSON");
    }
}

/// "state.json.damaged", or "-2" and so on after it when that is taken.
std::filesystem::path PlaceAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged";
    for (int number = 2; exists(aside); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    return aside;
}

} // namespace

RobotMemory::RobotMemory() : unlocks(Unlocks::Defaults()) {
    std::vector<uint8_t> cubeIds(3 * sizeof(uint32_t));
    Plix::Writer(cubeIds).WriteBytes(kCubeFactoryIds.data(), cubeIds.size());
    storage[Plix::ToUnderlying(NVStorage::NVEntryTag::NVEntry_SavedCubeIDs)] = cubeIds;
}

MemoryFile::MemoryFile(std::filesystem::path file, Journal& journal) : _file(std::move(file)), _journal(journal) {
    if (!exists(_file))
        return;
    try {
        Unread unread;
        ReadMembers(ParseFile(_file), "", unread, memory);
        for (const std::string& name : unread)
            _journal.Add(LogLevel::Warning, "engine.memory",
                         "Cannot read " + name + " in " + _file.string() + "; it starts anew");
        // Until the robot changes, the file stays as it is; then what could not be read is written anew.
        _saved = memory;
    } catch (const std::runtime_error& error) {
        KeepAside(error.what());
    }
}

void MemoryFile::KeepAside(const std::string& reason) {
    const std::filesystem::path aside = PlaceAside(_file);
    std::error_code error;
    rename(_file, aside, error);
    _journal.Add(LogLevel::Warning, "engine.memory",
                 "Cannot read " + _file.string() + " (" + reason + "); " +
                     (error ? "nor move it aside: " + error.message() : "it is kept as " + aside.filename().string()) +
                     " and the robot starts anew");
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
