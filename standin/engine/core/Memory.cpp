#include "standin/engine/core/Memory.h"

#include "standin/engine/care/Unlocks.h"
#include "standin/engine/host/Journal.h"

#include "messages/shared/Faces.h"
#include "messages/shared/StorageEnums.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Quor::Tumbo::Standin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(KnownFace, person, name, enrolledAt)

namespace {

// As for the app's own files: what no run of the engine writes came from outside.
constexpr std::uintmax_t kLargestFile = 64 * 1024 * 1024;
constexpr int kDeepestNesting = 512;
/// What the robot's album holds: more would never reach the app.
constexpr std::size_t kMostFaces = Plix::ToUnderlying(Vision::FaceRecognitionConstants::MaxNumFacesInAlbum);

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

bool AreSound(const std::vector<RobotMemory>& backups);

} // namespace

// The one list of the members, which writing and both ways of reading go through: a member added here is written and
// read alike. `visit(key, member)`, with a check of the value read when it needs one; `Nested` for a record of its own.
template <class Visit>
void Describe(Visit& visit, RobotMemory& robot) {
    visit("isNew", robot.isNew);
    visit("needLevels", robot.needLevels, &AreLevels);
    visit("damagedParts", robot.damagedParts);
    visit("needsUpdatedAt", robot.needsUpdatedAt);
    visit("onboardingStage", robot.onboardingStage);
    visit("sparks", robot.sparks);
    visit("stars", robot.stars);
    visit("starLevel", robot.starLevel);
    visit("lastStarDay", robot.lastStarDay);
    visit("unlocks", robot.unlocks);
    visit("storage", robot.storage);
    visit("faces", robot.faces, &FitInMessages);
    visit("nextFaceId", robot.nextFaceId);
}

template <class Visit>
void Describe(Visit& visit, Memory& memory) {
    visit("deviceId", memory.deviceId, &FitsAMessage);
    visit("lastRunId", memory.lastRunId, &FitsAMessage);
    visit("featureOverrides", memory.featureOverrides);
    visit("demoMode", memory.demoMode);
    visit("cubePool", memory.cubePool);
    visit.Nested("robot", memory.robot);
    visit("backups", memory.backups, &AreSound);
}

namespace {

class MemberWriter {
public:
    explicit MemberWriter(nlohmann::json& object) : _object(object) {}

    template <class T>
    void operator()(const char* key, const T& member, bool (*)(const T&) = nullptr) {
        _object[key] = member;
    }
    template <class T>
    void Nested(const char* key, T& member) {
        MemberWriter write(_object[key] = nlohmann::json::object());
        Describe(write, member);
    }

private:
    nlohmann::json& _object;
};

/// For a record within a member, which is taken or refused as a whole: a member of the wrong kind, or one that fails
/// its check, throws.
class StrictReader {
public:
    explicit StrictReader(const nlohmann::json& object) : _object(object) {}

    template <class T>
    void operator()(const char* key, T& member, bool (*isSound)(const T&) = nullptr) {
        const auto found = _object.find(key);
        if (found == _object.end())
            return;
        T value = found->template get<T>();
        if (isSound && !isSound(value))
            throw nlohmann::json::other_error::create(501, std::string("unsound ") + key, nullptr);
        member = std::move(value);
    }
    template <class T>
    void Nested(const char* key, T& member) {
        if (const auto found = _object.find(key); found != _object.end())
            (*this)(key, member);
    }

private:
    const nlohmann::json& _object;
};

} // namespace

void to_json(nlohmann::json& json, const RobotMemory& robot) {
    json = nlohmann::json::object();
    MemberWriter write(json);
    Describe(write, const_cast<RobotMemory&>(robot)); // one list serves both ways; writing changes nothing
}

void from_json(const nlohmann::json& json, RobotMemory& robot) {
    StrictReader read(json);
    Describe(read, robot);
}

void to_json(nlohmann::json& json, const Memory& memory) {
    json = nlohmann::json::object();
    MemberWriter write(json);
    Describe(write, const_cast<Memory&>(memory));
}

namespace {

using Unread = std::vector<std::string>;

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
        if (!found->is_object()) {
            _unread.push_back(_prefix + key);
            return;
        }
        MemberReader read(*found, _prefix + key + '.', _unread);
        Describe(read, member);
    }

private:
    const nlohmann::json& _object;
    std::string _prefix;
    Unread& _unread;
};

/// A backup takes the robot's place as it stands, so it is checked as a whole.
bool AreSound(const std::vector<RobotMemory>& backups) {
    return std::ranges::all_of(
        backups, [](const RobotMemory& robot) { return AreLevels(robot.needLevels) && FitInMessages(robot.faces); });
}

/// The faces that the album cannot hold, beyond its first ones.
std::size_t DropFacesBeyondTheAlbum(RobotMemory& robot) {
    std::size_t dropped = 0;
    while (robot.faces.size() > kMostFaces) {
        robot.faces.erase(std::prev(robot.faces.end()));
        ++dropped;
    }
    return dropped;
}

/// Throws, in words of its own: the parser's would quote the file, which holds people's names.
nlohmann::json ParseFile(const std::filesystem::path& file) {
    std::error_code error;
    // A pipe or a device in the file's place would hold the start, or never end.
    if (!is_regular_file(file, error))
        throw std::runtime_error("it is no plain file");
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
        const nlohmann::json document = ParseFile(_file);
        MemberReader read(document, "", unread);
        Describe(read, memory);
        for (const std::string& name : unread)
            _journal.Add(LogLevel::Warning, "engine.memory",
                         "Cannot read " + name + " in " + _file.string() + "; it starts anew");
        // A backup becomes the robot when it is restored: it holds no more than the album either.
        std::size_t dropped = DropFacesBeyondTheAlbum(memory.robot);
        for (RobotMemory& backup : memory.backups)
            dropped += DropFacesBeyondTheAlbum(backup);
        if (dropped)
            _journal.Add(LogLevel::Warning, "engine.memory",
                         std::to_string(dropped) + " faces in " + _file.string() + " do not fit in the album of " +
                             std::to_string(kMostFaces) + "; they are left out");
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

void MemoryFile::ClearTheWay(const std::filesystem::path& draft) {
    std::error_code error;
    const auto kind = symlink_status(draft, error).type();
    if (error || kind == std::filesystem::file_type::not_found || kind == std::filesystem::file_type::regular)
        return;
    // A folder would stop every write, a link would lead it elsewhere.
    const std::filesystem::path aside = PlaceAside(draft);
    rename(draft, aside, error);
    _journal.Add(
        LogLevel::Warning, "engine.memory",
        draft.filename().string() + " is no plain file; " +
            (error ? "it cannot be moved aside: " + error.message() : "it is kept as " + aside.filename().string()));
}

void MemoryFile::SaveIfChanged() {
    if (_saved == memory)
        return;
    _saved = memory;

    const std::filesystem::path draft = _file.string() + ".tmp";
    ClearTheWay(draft);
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
