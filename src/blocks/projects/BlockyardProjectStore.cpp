#include "blocks/projects/BlockyardProjectStore.h"

#include "blocks/protocol/ScratchRequest.h"
#include "blocks/protocol/ScriptText.h"
#include "blocks/session/SessionState.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/PlatformUtil.h"
#include "engine/localization/Localization.h"
#include "engine/localization/PrivacyGuard.h"
#include "platform/core/Lum.h"
#include "platform/files/Files.h"
#include "platform/phone/Phone.h"
#include "platform/text/Guid.h"
#include "platform/text/LumUtil.h"
#include "platform/text/UrlEscape.h"
#include "ui/text/TumboInputFilter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <set>

namespace Quor::Tumbo {

namespace {

constexpr std::uint32_t kCurrentVersion = BlockyardProject::kCurrentVersionNum;

QString ScratchFolder() {
    return PlatformUtil::GetResourcesBaseFolder() + "/Scratch/";
}

std::vector<BlockyardProject>& UserProjects() {
    return DataPersistenceManager::Instance().Profile().BlockyardProjects;
}

void SaveProfile() {
    DataPersistenceManager::Instance().Save();
}

template <class Entry>
std::vector<Entry> ReadList(const QString& path) {
    const std::optional<QByteArray> bytes = TryReadFile(path);
    if (!bytes) {
        Lum::Error("Blockyard.ReadProjectList", "No project list at " + QFileInfo(path).fileName());
        return {};
    }
    try {
        return FromJsonText<std::vector<Entry>>(*bytes);
    } catch (const JsonError& error) {
        Lum::Error("Blockyard.ReadProjectList", QFileInfo(path).fileName() + ": " + QString::fromUtf8(error.what()));
        return {};
    }
}

/// The body of a body file; an empty text for a file without one.
std::optional<QString> ReadBody(const QByteArray& bytes) {
    return FromJsonText<BlockyardSerializedProject>(bytes).ProjectJSON.value_or(QString());
}

/// A record as the page's lists show it: the dates in ISO 8601.
JsonValue ListEntry(const BlockyardProject& project) {
    JsonValue entry = ToJson(project);
    entry.Set("DateTimeCreatedUTC", project.DateTimeCreatedUTC.ToString());
    entry.Set("DateTimeLastModifiedUTC", project.DateTimeLastModifiedUTC.ToString());
    return entry;
}

/// What of a name could have been typed: no markup, no marks of a path.
QString TypableName(const QString& name) {
    QString typable;
    for (const QChar c : name) {
        if (TumboInputFilter::IsValidInput(c, true, true))
            typable += c;
    }
    return typable;
}

/// "My Project <n>" with the grammar's counter, which goes on past the names that a project of either grammar has.
QString NewProjectName(PlayerProfile& profile, bool isVertical) {
    int& counter = isVertical ? profile.BlockyardUserProjectNumVertical : profile.BlockyardUserProjectNum;
    for (;;) {
        const int number = counter;
        if (counter < std::numeric_limits<int>::max())
            ++counter;
        const QString name = Localization::GetWithArgs("blockyardHorizontal.UserProject.MyProject", {number});
        const bool isTaken = std::ranges::find(profile.BlockyardProjects, name, &BlockyardProject::ProjectName) !=
                             profile.BlockyardProjects.end();
        if (!isTaken || number == counter) // The counter of a file from outside may have no number left.
            return name;
    }
}

/// The name itself when no project has it, else the name with the first number that makes it one of its own:
/// "Dance", "Dance 2", "Dance 3".
QString UniqueName(const QString& name, const std::vector<BlockyardProject>& projects) {
    const auto isTaken = [&](const QString& candidate) {
        return std::ranges::find(projects, candidate, &BlockyardProject::ProjectName) != projects.end();
    };
    QString unique = name;
    for (std::size_t number = 2; isTaken(unique); ++number) {
        const QString suffix = " " + QString::number(number);
        unique = name.left(BlockyardProject::kMaximumNameLength - suffix.size()) + suffix;
    }
    return unique;
}

// Further out than this no child drags a block; a workspace laid out past it has no room left for its arithmetic.
constexpr double kLargestBlockCoordinate = 100'000;

/// Why a body from outside would not open as a workspace, or an empty text: no JSON that the app reads, or a block
/// placed beyond the workspace's bounds.
QString BodyRefusal(const QString& body) {
    JsonValue project;
    try {
        project = JsonValue::Parse(body.toUtf8());
        RefuseTwinMembers(project);
    } catch (const JsonError& error) {
        return QString::fromUtf8(error.what());
    }
    if (!project.IsObject())
        return QString("a body of the kind %1").arg(project.TokenName());
    const JsonValue& targets = project["targets"];
    for (const JsonValue& target : targets.IsArray() ? targets.Items() : JsonValue::Array()) {
        const JsonValue& blocks = target["blocks"];
        for (const auto& [id, block] : blocks.IsObject() ? blocks.Members() : JsonValue::Object()) {
            for (const char* axis : {"x", "y"}) {
                const JsonValue& at = block[axis];
                if (at.IsNull())
                    continue;
                if (!at.IsNumber() || !(std::abs(at.AsDouble()) <= kLargestBlockCoordinate))
                    return QString("a block placed at %1 %2").arg(axis, QString::fromUtf8(at.ToText()).left(24));
            }
        }
    }
    return {};
}

QString Text(const JsonValue& value) {
    return QString::fromUtf8(value.ToText());
}

bool IsNewerVersion(std::uint32_t version, const QString& kind, const QString& name) {
    if (version <= kCurrentVersion)
        return false;
    Lum::Warn("Blockyard.OnAppLoadedFromData.BadVersionNumber",
              QString("%1 project %2's version number %3 is greater than the app's blockyard version %4")
                  .arg(kind, name)
                  .arg(version)
                  .arg(kCurrentVersion));
    return true;
}

/// Now, or a moment after the newest of the projects where one changed in this very millisecond, so that the list's
/// order has no tie to break.
DateTime LaterThanEveryProject(const std::vector<BlockyardProject>& projects) {
    DateTime time = DateTime::UtcNow();
    for (const BlockyardProject& project : projects) {
        if (project.DateTimeLastModifiedUTC >= time)
            time = project.DateTimeLastModifiedUTC.AddSeconds(0.001);
    }
    return time;
}

} // namespace

// The shipped lists.

void BlockyardProjectStore::LoadSampleProjects(const QString& file, bool isTestProject) {
    _sampleProjects = ReadList<BlockyardSampleProject>(ScratchFolder() + file);
    for (auto sample = _sampleProjects.rbegin(); sample != _sampleProjects.rend(); ++sample) {
        if (!sample->LumProjectName.value_or(QString()).isEmpty())
            continue;
        if (isTestProject)
            sample->LumProjectName = sample->ProjectName;
        else
            Lum::Error("Blockyard.SampleProjectMissingLumProjectName",
                       QString("ProjectName=%1, UUID=%2")
                           .arg(sample->ProjectName.value_or(QString()), GuidText(sample->ProjectUUID)));
    }
}

std::vector<BlockyardFeaturedProject> BlockyardProjectStore::LoadFeaturedProjects() {
    std::vector<BlockyardFeaturedProject> featured =
        ReadList<BlockyardFeaturedProject>(ScratchFolder() + "featured-projects.json");
    const Date today = DataPersistenceManager::Today();
    for (auto i = featured.size(); i-- > 0;) {
        const BlockyardFeaturedProject& project = featured[i];
        if (project.LumProjectName.value_or(QString()).isEmpty())
            Lum::Error("Blockyard.FeaturedProjectMissingLumProjectName",
                       QString("ProjectName=%1, UUID=%2")
                           .arg(project.ProjectName.value_or(QString()), GuidText(project.ProjectUUID)));
        const bool ended = project.EndDate && today > SimpleDate::DateFromSimpleDate(*project.EndDate);
        const bool notYet = project.StartDate && today < SimpleDate::DateFromSimpleDate(*project.StartDate);
        if (ended || notYet || project.IsInvisible)
            featured.erase(featured.begin() + static_cast<std::ptrdiff_t>(i));
    }

    using Flag = bool BlockyardFeaturedProject::*;
    static const std::map<QString, Flag> kFirstForLocale = {{"en-US", &BlockyardFeaturedProject::IsEduUS},
                                                            {"fr-FR", &BlockyardFeaturedProject::IsEduFrance},
                                                            {"de-DE", &BlockyardFeaturedProject::IsEduGerman},
                                                            {"ja-JP", &BlockyardFeaturedProject::IsEduJapan}};
    if (const auto flag = kFirstForLocale.find(Localization::GetStringsLocale()); flag != kFirstForLocale.end())
        std::stable_partition(featured.begin(), featured.end(),
                              [&](const BlockyardFeaturedProject& p) { return p.*(flag->second); });
    return featured;
}

// Body files.

QString BlockyardProjectStore::GetSerializedUserProjectPath(const QUuid& id) {
    return Phone::Instance().Device().persistentFolder + "/BlockyardUserProjects/" + GuidText(id) + ".json";
}

bool BlockyardProjectStore::SaveSerializedUserProjectJSON(const QUuid& id, const QString& projectJSON) {
    if (!projectJSON.contains("targets"))
        Lum::Error("BlockyardGame.SaveSerializedUserProjectJSON", "projectJSON is invalid.");
    try {
        WriteFileSafely(GetSerializedUserProjectPath(id),
                        ToJsonText(BlockyardSerializedProject{GuidText(id), projectJSON}));
        return true;
    } catch (const FileError& error) {
        Lum::Error("BlockyardGame.SaveSerializedUserProjectJSON",
                   "Exception saving user file: " + QString::fromUtf8(error.what()));
        Lum::Debug("BlockyardGame.SaveSerializedUserProjectJSON.StackTrace", LumUtil::FormatStackTrace(StackTrace()));
        return false;
    }
}

std::optional<QString> BlockyardProjectStore::GetSerializedUserProjectJSON(const QUuid& id) {
    const QString path = GetSerializedUserProjectPath(id);
    if (!QFile::exists(path)) {
        Lum::Error("Blockyard.UserProject.FileDoesNotExist", "File not found for user project");
        return std::nullopt;
    }
    std::optional<QString> body;
    try {
        const QByteArray bytes = ReadDataFile(path);
        if (bytes.trimmed().isEmpty()) {
            Lum::Error("Blockyard.GetUserProjectJSON.NullJSON", "User project file data is null for file: " + path);
            return std::nullopt;
        }
        body = ReadBody(bytes);
    } catch (const std::runtime_error& error) {
        // The next save of the project would write over what may still be rescued by hand.
        Lum::Error("Blockyard.GetUserProjectJSON.NullJSON", "User project file data is damaged for file: " + path);
        KeepAside(path, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    if (body->isEmpty()) {
        Lum::Error("Blockyard.GetUserProjectJSON.NullSerializedProjectJSON",
                   "User serialized Project JSON is null for file: " + path);
        return std::nullopt;
    }
    return body;
}

void BlockyardProjectStore::DeleteSerializedUserProjectJSON(const QUuid& id) {
    QFile file(GetSerializedUserProjectPath(id));
    if (file.exists() && !file.remove()) {
        Lum::Error("BlockyardGame.DeleteSerializedUserProjectJSON",
                   "Exception saving user file: " + file.errorString());
        Lum::Debug("BlockyardGame.DeleteSerializedUserProjectJSON.StackTrace", LumUtil::FormatStackTrace(StackTrace()));
    }
}

std::optional<QString> BlockyardProjectStore::GetSerializedFeaturedProjectJSON(const QString& fileStem) {
    if (fileStem.isEmpty()) {
        Lum::Error("Blockyard.GetSerializedFeaturedProjectJSON.NullProjectName",
                   "File containing serialized featured project data is not defined");
        return std::nullopt;
    }
    const QString fileName = (fileStem + "_" + Localization::GetStringsLocale() + ".json").toLower();
    const QString folder = ScratchFolder() + "encodedFeaturedProjects/";
    std::optional<QByteArray> bytes = TryReadFile(folder + fileName);
    if (!bytes)
        bytes = TryReadFile(folder + (fileStem + "_en-us.json").toLower());
    std::optional<QString> body;
    try {
        if (bytes && !bytes->trimmed().isEmpty())
            body = ReadBody(*bytes);
    } catch (const JsonError&) {
        body.reset();
    }
    if (!body) {
        Lum::Error("Blockyard.GetSerializedFeaturedProjectJSON.NullJSON",
                   "Featured project file data is null for file: " + fileName);
        return std::nullopt;
    }
    if (body->isEmpty())
        Lum::Error("Blockyard.GetSerializedFeaturedProjectJSON.NullSerializedProjectJSON",
                   "Featured serialized Project JSON is null for file: " + fileName);
    return body;
}

void BlockyardProjectStore::TransitionUserProjectsFromListToOnDiskStorage() {
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    if (profile.BlockyardUserProjectsHaveTransitionedToStorageOnDisk)
        return;
    for (BlockyardProject& project : profile.BlockyardProjects) {
        if (!project.ProjectJSON)
            continue;
        if (!SaveSerializedUserProjectJSON(project.ProjectUUID, *project.ProjectJSON)) {
            Lum::Error("BlockyardGame.TransitionUserProjectsFromListToOnDiskStorage",
                       "Failed to save serialized user project to disk");
            return; // Tried again at the next start; the records moved so far have no body left to move.
        }
        project.ProjectJSON.reset();
    }
    profile.BlockyardUserProjectsHaveTransitionedToStorageOnDisk = true;
    SaveProfile();
}

void BlockyardProjectStore::GiveEachProjectAnIdOfItsOwn() {
    std::set<QUuid> taken;
    bool isChanged = false;
    for (BlockyardProject& project : UserProjects()) {
        if (!project.ProjectUUID.isNull() && taken.insert(project.ProjectUUID).second)
            continue;
        const QUuid old = project.ProjectUUID;
        do
            project.ProjectUUID = NewGuid();
        while (!taken.insert(project.ProjectUUID).second);
        Lum::Warn("Blockyard.GiveEachProjectAnIdOfItsOwn", "A project's id was null or another's: it has a new one");
        if (QFile::exists(GetSerializedUserProjectPath(old))) {
            if (const std::optional<QString> body = GetSerializedUserProjectJSON(old))
                SaveSerializedUserProjectJSON(project.ProjectUUID, *body);
        }
        isChanged = true;
    }
    if (!isChanged)
        return;
    DeleteSerializedUserProjectJSON(QUuid()); // No project has the null id any more.
    SaveProfile();
}

// Finding projects.

QUuid BlockyardProjectStore::ParseId(const QString& id) {
    const QUuid guid = QUuid::fromString(id.trimmed());
    if (guid.isNull())
        throw BadProjectId(id);
    return guid;
}

BlockyardProject* BlockyardProjectStore::FindUserProjectWithUUID(const QString& id) {
    const QUuid guid = ParseId(id);
    std::vector<BlockyardProject>& projects = UserProjects();
    const auto found = std::ranges::find(projects, guid, &BlockyardProject::ProjectUUID);
    return found == projects.end() ? nullptr : &*found;
}

std::optional<QString> BlockyardProjectStore::UserProjectJSON(const BlockyardProject& project) {
    // A record whose body never reached its file keeps the only copy.
    std::optional<QString> body = GetSerializedUserProjectJSON(project.ProjectUUID);
    return body ? body : project.ProjectJSON;
}

const BlockyardSampleProject* BlockyardProjectStore::FindSampleProject(const QString& id) const {
    const QUuid guid = ParseId(id);
    const auto found = std::ranges::find(_sampleProjects, guid, &BlockyardSampleProject::ProjectUUID);
    return found == _sampleProjects.end() ? nullptr : &*found;
}

const BlockyardFeaturedProject* BlockyardProjectStore::FindFeaturedProject(const QString& id) const {
    const QUuid guid = ParseId(id);
    const auto found = std::ranges::find(_featuredProjects, guid, &BlockyardFeaturedProject::ProjectUUID);
    return found == _featuredProjects.end() ? nullptr : &*found;
}

std::optional<BlockyardProject> BlockyardProjectStore::FindProjectByUUIDAndCreateBlockyardProject(const QString& id,
                                                                                                  const QString& type) {
    if (id.isEmpty()) {
        Lum::Error("Blockyard.FindProjectByUUID.BadUUID", "Attempt to find project with no project UUID specified.");
        return std::nullopt;
    }
    BlockyardProject copy;
    if (type == "user") {
        const BlockyardProject* user = FindUserProjectWithUUID(id);
        if (!user)
            return std::nullopt;
        copy.ProjectName = user->ProjectName;
        copy.ProjectJSON = UserProjectJSON(*user);
        copy.IsVertical = user->IsVertical;
        if (!copy.ProjectJSON)
            copy.ProjectXML = user->ProjectXML;
        copy.BaseLumProjectName = user->BaseLumProjectName.value_or(QString());
        copy.VersionNum = user->VersionNum;
    } else if (type == "sample") {
        const BlockyardSampleProject* sample = FindSampleProject(id);
        if (!sample)
            return std::nullopt;
        copy.ProjectName = sample->ProjectName;
        copy.ProjectJSON = sample->ProjectJSON;
        copy.IsVertical = sample->IsVertical;
        if (!copy.ProjectJSON)
            copy.ProjectXML = sample->ProjectXML;
        copy.BaseLumProjectName = sample->LumProjectName;
        copy.VersionNum = sample->VersionNum;
    } else if (type == "featured") {
        const BlockyardFeaturedProject* featured = FindFeaturedProject(id);
        if (!featured)
            return std::nullopt;
        copy.ProjectName = featured->ProjectName;
        copy.ProjectJSON = GetSerializedFeaturedProjectJSON(featured->ProjectJSONFile.value_or(QString()));
        copy.IsVertical = true;
        copy.BaseLumProjectName = featured->LumProjectName;
        copy.VersionNum = featured->VersionNum;
    } else {
        return std::nullopt;
    }
    return copy;
}

// The page's lists.

std::pair<QString, QString> BlockyardProjectStore::OnGetTumboUserAndSampleProjectLists(bool isVertical) {
    std::vector<BlockyardProject>& projects = UserProjects();
    std::ranges::stable_sort(projects, std::greater<>(), &BlockyardProject::DateTimeLastModifiedUTC);
    JsonValue::Array users;
    for (const BlockyardProject& project : projects) {
        if (project.IsVertical != isVertical)
            continue;
        BlockyardProject entry;
        entry.ProjectUUID = project.ProjectUUID;
        entry.ProjectName = project.ProjectName;
        entry.IsVertical = project.IsVertical;
        users.push_back(ListEntry(entry));
    }

    std::ranges::stable_sort(_sampleProjects, std::less<>(), &BlockyardSampleProject::DisplayOrder);
    JsonValue::Array samples;
    for (const BlockyardSampleProject& sample : _sampleProjects) {
        if (sample.IsVertical != isVertical ||
            IsNewerVersion(sample.VersionNum, "sample", sample.ProjectName.value_or(QString())))
            continue;
        BlockyardSampleProject entry;
        entry.ProjectUUID = sample.ProjectUUID;
        entry.ProjectIconName = sample.ProjectIconName;
        entry.ProjectName = sample.ProjectName;
        entry.IsVertical = sample.IsVertical;
        entry.VersionNum = sample.VersionNum;
        samples.push_back(ToJson(entry));
    }
    return {Text(users), Text(samples)};
}

QString BlockyardProjectStore::OnGetTumboFeaturedProjectList() const {
    JsonValue::Array list;
    for (const BlockyardFeaturedProject& project : _featuredProjects) {
        if (IsNewerVersion(project.VersionNum, "featured", project.ProjectName.value_or(QString())))
            continue;
        BlockyardFeaturedProject entry;
        entry.ProjectUUID = project.ProjectUUID;
        entry.ProjectName = project.ProjectName;
        entry.VersionNum = project.VersionNum;
        entry.FeaturedProjectDescription = project.FeaturedProjectDescription;
        entry.FeaturedProjectImageName = project.FeaturedProjectImageName;
        entry.FeaturedProjectBackgroundColor = project.FeaturedProjectBackgroundColor;
        entry.FeaturedProjectTitleTextColor = project.FeaturedProjectTitleTextColor;
        entry.FeaturedProjectInstructions = project.FeaturedProjectInstructions;
        list.push_back(ToJson(entry));
    }
    return Text(list);
}

// Saving, deleting, renaming and remixing.

BlockyardProjectStore::Saved BlockyardProjectStore::OnTumboSaveUserProject(const ScratchRequest& request,
                                                                           bool isVerticalGrammar) {
    const QString id = request.argUUID.value_or(QString());
    Lum::Info("Blockyard.OnTumboSaveUserProject", "UUID=" + ScriptText::LoggedId(id));
    Saved saved;
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    if (id.isEmpty()) {
        const QString name = NewProjectName(profile, isVerticalGrammar);
        BlockyardProject project(name, request.ArgString(), isVerticalGrammar);
        if (SaveSerializedUserProjectJSON(project.ProjectUUID, request.ArgString()))
            project.ProjectJSON.reset();
        else
            Lum::Error("OnTumboSaveUserProject.SaveNewUserProject.Error", "Failed to save new user project file");
        profile.BlockyardProjects.push_back(project);
        saved.created = {project.ProjectUUID, name};
        _session.OnCreatedProject(project, false);
    } else {
        if (!request.argString)
            throw std::invalid_argument("A project is saved without its body.");
        BlockyardProject* project = FindUserProjectWithUUID(id);
        if (!project) {
            Lum::Error("OnTumboSaveUserProject.NullUserProject", "User project unexpectedly not found.");
        } else {
            if (SaveSerializedUserProjectJSON(project->ProjectUUID, *request.argString)) {
                project->ProjectJSON.reset();
                project->ProjectXML.reset();
                project->DateTimeLastModifiedUTC = DateTime::UtcNow();
                project->VersionNum = kCurrentVersion;
            } else {
                Lum::Error("OnTumboSaveUserProject.SaveUpdatedUserProject.Error",
                           "Failed to save updated user project file");
            }
            _session.OnUpdatedProject(*project, request.argString);
        }
    }
    SaveProfile();
    return saved;
}

void BlockyardProjectStore::OnTumboDeleteUserProject(const ScratchRequest& request) {
    const QString id = request.ArgString();
    Lum::Info("Blockyard.OnTumboDeleteUserProject", "UUID=" + ScriptText::LoggedId(id));
    const QUuid guid = ParseId(id);
    std::vector<BlockyardProject>& projects = UserProjects();
    const auto found = std::ranges::find(projects, guid, &BlockyardProject::ProjectUUID);
    if (found == projects.end())
        return;
    const bool isVertical = found->IsVertical;
    projects.erase(found);
    DeleteSerializedUserProjectJSON(guid);
    SessionState::Lum_Event("robot.blockyard.deleted_user_project", QString::number(projects.size()),
                            SessionState::Lum_Format_IsVertical(isVertical));
    SaveProfile(); // Else an end before the next save would bring the project back, without its body.
}

std::optional<QString> BlockyardProjectStore::OnTumboRenameBlockyardProject(const ScratchRequest& request) {
    BlockyardProject* project = FindUserProjectWithUUID(request.argUUID.value_or(QString()));
    if (!project)
        return std::nullopt;
    const QString name = TypableName(request.argString2.value_or(QString()));
    if (!name.trimmed().isEmpty()) {
        SessionState::Lum_Event("robot.blockyard.rename_project", QString::number(name.size()),
                                SessionState::Lum_Format_IsVertical(project->IsVertical));
        project->ProjectName = name;
        project->DateTimeLastModifiedUTC = DateTime::UtcNow();
    }
    const QString current = project->ProjectName.value_or(QString());
    _session.OnUpdatedProject(*project, GetSerializedUserProjectJSON(project->ProjectUUID));
    SaveProfile();
    return current;
}

std::optional<BlockyardProjectStore::Remixed>
BlockyardProjectStore::OnTumboRemixBlockyardProject(const ScratchRequest& request) {
    const QString sourceType = request.argString2.value_or(QString());
    std::optional<BlockyardProject> copy =
        FindProjectByUUIDAndCreateBlockyardProject(request.argUUID.value_or(QString()), sourceType);
    if (!copy) {
        Lum::Error("RenameBlockyardProject.NullReferenceException",
                   QString("Failure during servicing user's request to remix project. Project UUID to remix = %1, new "
                           "project name = %2")
                       .arg(ScriptText::LoggedId(request.argUUID.value_or(QString())),
                            PrivacyGuard::HidePersonallyIdentifiableInfo(request.ArgString())));
        return std::nullopt;
    }
    const QString baseName = copy->BaseLumProjectName.value_or(QString());
    SessionState::Lum_Event(copy->IsVertical ? "robot.blockyard.remix_vertical_project"
                                             : "robot.blockyard.remix_horizontal_project",
                            sourceType, LumUtil::FormatExtraData(baseName));
    copy->ProjectName = request.ArgString();
    _session.SetCurrentProjectData(SessionState::ProjectType::User, baseName);

    if (copy->ProjectXML) {
        copy->ProjectXML.reset();
        copy->ProjectJSON = request.argString3;
    }
    if (copy->ProjectJSON) {
        if (SaveSerializedUserProjectJSON(copy->ProjectUUID, *copy->ProjectJSON))
            copy->ProjectJSON.reset(); // Kept in the record when its file could not be written.
        else
            Lum::Error("OnTumboRemixBlockyardProject.Error", "Failed to save remixed serialized project file");
    }
    UserProjects().push_back(*copy);

    Remixed remixed{copy->ProjectUUID, request.ArgString()};
    if (sourceType == "sample" || sourceType == "featured")
        remixed.tabToOpen = copy->IsVertical ? "vertical" : "horizontal";
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    remixed.isFirstRemix = !profile.BlockyardRemixCreated;
    profile.BlockyardRemixCreated = true;
    _session.OnCreatedProject(*copy, true);
    SaveProfile();
    return remixed;
}

// Export and import.

QString BlockyardProjectStore::ExportFileName(const QString& name) {
    static const QRegularExpression kLeftOut(QString::fromUtf8(R"([\.\,\;\:\'\"\\\*/@#¡!¿?%&()※、。・]+)"));
    return QString(name).remove(kLeftOut);
}

std::optional<BlockyardProjectStore::Exported>
BlockyardProjectStore::OnTumboExportProject(const ScratchRequest& request, bool isVerticalGrammar) {
    Lum::Info("Blockyard.OnTumboExportProject.Called", "User intends to share project");
    const QString type = request.ArgString();
    const QString id = request.argUUID.value_or(QString());
    std::optional<BlockyardProject> project;
    if (id.isEmpty() && type == "sample") {
        Lum::Error("Blockyard.OnTumboExportSampleProject.BadUUID",
                   "Attempt to export sample project with no project UUID specified.");
        return std::nullopt;
    }
    if (id.isEmpty() && type == "featured") {
        Lum::Error("Blockyard.OnTumboExportFeaturedProject.BadUUID",
                   "Attempt to export featured project with no project UUID specified.");
        return std::nullopt;
    }
    if (id.isEmpty() && type == "user") {
        project = BlockyardProject(Localization::Get("blockyard.UserProject.NewProject"),
                                   request.argString2.value_or(QString()), isVerticalGrammar);
    } else {
        project = FindProjectByUUIDAndCreateBlockyardProject(id, type);
        if (!project) {
            Lum::Error("Blockyard.OnTumboExportProject.NullProject", "Could not find the project of type=" + type);
            return std::nullopt;
        }
    }
    if (type == "sample" && !project->IsVertical && !project->ProjectJSON)
        project->ProjectJSON = request.argString2;
    if (project->ProjectJSON.value_or(QString()).isEmpty()) {
        Lum::Error("Blockyard.OnTumboShareProject.ScratchProjectJSONNullOrEmpty",
                   QString("During export, the Scratch project JSON is null or empty for projectType = %1, isVertical "
                           "= %2")
                       .arg(type, project->IsVertical ? "True" : "False"));
        return std::nullopt;
    }
    if (type == "sample" || type == "featured")
        project->ProjectName = Localization::Get(project->ProjectName.value_or(QString()));
    Exported exported{ExportFileName(project->ProjectName.value_or(QString())),
                      kBlockyardPrefix + UrlEscape(project->GetSerializedJson())};
    SessionState::Lum_Event("robot.blockyard.export_project", type,
                            LumUtil::FormatExtraData(QString::number(exported.text.size())));
    return exported;
}

bool BlockyardProjectStore::IsRawStringValidBlockyard(const QString& text) {
    return text.size() > qsizetype(std::strlen(kBlockyardPrefix)) && text.startsWith(kBlockyardPrefix);
}

std::optional<BlockyardProject> BlockyardProjectStore::CreateProjectFromJsonString(const QString& text) {
    if (!IsRawStringValidBlockyard(text)) {
        Lum::Error("Blockyard.OnAppLoadedFromData.BadHeader", "Attempting to load blockyard file with improper prefix");
        return std::nullopt;
    }
    // Escaped, each character takes at most nine; a longer text cannot hold a project within the limits.
    if (text.size() > 9 * qsizetype(kMaximumBlockyardDataLength + kMaximumDescriptionLength + 1000)) {
        Lum::Error("Blockyard.OnAppLoadedFromData.BadFileData.Length",
                   QString("new project's internal data is unreasonably long %1").arg(text.size()));
        return std::nullopt;
    }
    const QString json = UrlUnescape(text.mid(qsizetype(std::strlen(kBlockyardPrefix))));
    BlockyardProject project;
    const JsonValue record = JsonValue::Parse(json.toUtf8());
    RefuseTwinMembers(record); // as the save does: of the two, one would be lost unseen
    ReadJson(record, project);
    // A name from outside is held to what a child could type here.
    if (project.ProjectName)
        project.ProjectName = TypableName(*project.ProjectName);
    if (!project.ProjectName || project.ProjectName->trimmed().isEmpty() || !project.ProjectJSON) {
        Lum::Error("Blockyard.OnAppLoadedFromData.NullReferenceException",
                   "NullReferenceException in creating new Blockyard project from external data");
        return std::nullopt;
    }
    if (project.ProjectName->size() > kMaximumDescriptionLength) {
        Lum::Error("Blockyard.OnAppLoadedFromData.BadFileName.Length",
                   QString("new project's name is unreasonably long %1").arg(project.ProjectName->size()));
        return std::nullopt;
    }
    if (project.ProjectJSON->size() > kMaximumBlockyardDataLength) {
        Lum::Error("Blockyard.OnAppLoadedFromData.BadFileData.Length",
                   QString("new project's internal data is unreasonably long %1").arg(project.ProjectJSON->size()));
        return std::nullopt;
    }
    if (project.BaseLumProjectName.value_or(QString()).size() > kMaximumDescriptionLength) {
        Lum::Error(
            "Blockyard.OnAppLoadedFromData.BadBaseName.Length",
            QString("new project's analytics name is unreasonably long %1").arg(project.BaseLumProjectName->size()));
        return std::nullopt;
    }
    if (const QString refusal = BodyRefusal(*project.ProjectJSON); !refusal.isEmpty()) {
        Lum::Error("Blockyard.OnAppLoadedFromData.BadFileData.Blocks",
                   "new project's internal data cannot be opened: " + refusal);
        return std::nullopt;
    }
    project.ProjectXML.reset();   // It has a JSON body, which is all that opens it.
    project.OtherMembers.clear(); // What a file from outside holds beyond the record's own fields is not kept.
    if (project.VersionNum > kCurrentVersion) {
        Lum::Warn("Blockyard.OnAppLoadedFromData.BadVersionNumber",
                  QString("new project's version number %1 is greater than the app's blockyard version %2")
                      .arg(project.VersionNum)
                      .arg(kCurrentVersion));
        return std::nullopt;
    }
    // The null id names no project that the page can open.
    const std::vector<BlockyardProject>& projects = UserProjects();
    project.ProjectName = UniqueName(*project.ProjectName, projects);
    while (project.ProjectUUID.isNull() ||
           std::ranges::find(projects, project.ProjectUUID, &BlockyardProject::ProjectUUID) != projects.end())
        project.ProjectUUID = NewGuid();
    return project;
}

bool BlockyardProjectStore::AddExternalProject(const std::optional<BlockyardProject>& project) {
    if (!project || !project->ProjectJSON) {
        Lum::Error("Blockyard.AddExternalProject.NullProject", "In adding external Blockyard project, project is null");
        return false;
    }
    if (!SaveSerializedUserProjectJSON(project->ProjectUUID, *project->ProjectJSON)) {
        Lum::Error("Blockyard.AddExternalProject.SaveProjectToDisk.Fail", "Failed to save imported project to disk");
        return false;
    }
    BlockyardProject record = *project;
    record.ProjectJSON.reset();
    // The sharer's times say nothing of when it came here: it is new, and the list, newest first, shows it at the top.
    record.DateTimeCreatedUTC = record.DateTimeLastModifiedUTC = LaterThanEveryProject(UserProjects());
    UserProjects().push_back(record);
    ProjectStats stats;
    stats.Update(*project, project->ProjectJSON);
    stats.PostPendingChanges(ProjectStats::EventCategory::loaded_from_file);
    SaveProfile(); // Else an end before the next save would lose it.
    ProjectImported(record);
    return true;
}

void BlockyardProjectStore::PushImportError(const QString& category, const QString& /*detail*/) {
    ImportRefused(category);
}

bool BlockyardProjectStore::EnsureProjectExists(const QString& id, const QString& name, bool isVertical) {
    const QUuid guid = ParseId(id);
    std::vector<BlockyardProject>& projects = UserProjects();
    if (std::ranges::find(projects, guid, &BlockyardProject::ProjectUUID) != projects.end())
        return false;
    BlockyardProject project(name, {}, isVertical);
    project.ProjectUUID = guid;
    project.ProjectJSON.reset();
    projects.push_back(project);
    return true;
}

} // namespace Quor::Tumbo
