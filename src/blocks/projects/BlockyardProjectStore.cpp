/*
 * Answers the page's requests to list, save, delete, rename and remix projects, over the user's
 * records in the profile and the shipped sample and featured lists. Ids pass through ParseId,
 * which throws for text that is no id, while an id that matches nothing gives a null or empty
 * result. Saving and remixing write the body file first, drop the record's copy if that worked,
 * then tell the session and save the profile. Lookups return pointers into the lists, so they must
 * not be kept across a sort, an insertion or an erasure.
 */
#include "blocks/projects/BlockyardProjectStore.h"

#include "blocks/projects/ProjectStoreShared.h"
#include "blocks/protocol/ScratchRequest.h"
#include "blocks/protocol/ScriptText.h"
#include "blocks/session/SessionState.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "engine/localization/PrivacyGuard.h"
#include "platform/core/Lum.h"
#include "platform/files/Files.h"
#include "platform/text/Guid.h"
#include "platform/text/LumUtil.h"

#include <QFileInfo>

namespace Quor::Tumbo {

using namespace ProjectStoreShared;

namespace {

// A list that is missing or does not parse is logged and comes back empty, so the caller goes on
// without those projects. One entry that fails to parse costs the whole list.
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

/// A record as the page's lists show it: the dates in ISO 8601.
JsonValue ListEntry(const BlockyardProject& project) {
    JsonValue entry = ToJson(project);
    entry.Set("DateTimeCreatedUTC", project.DateTimeCreatedUTC.ToString());
    entry.Set("DateTimeLastModifiedUTC", project.DateTimeLastModifiedUTC.ToString());
    return entry;
}

/// "My Project <n>" with the grammar's counter, which goes on past the names that a project of either grammar has.
QString NewProjectName(PlayerProfile& profile, bool isVertical) {
    // A reference into the profile, so the advance lasts once the caller saves the profile.
    int& counter = isVertical ? profile.BlockyardUserProjectNumVertical : profile.BlockyardUserProjectNum;
    for (;;) {
        const int number = counter;
        // With the counter at 3 and "My Project 3" taken, the loop goes on to "My Project 4" and
        // leaves the counter at 5. At the largest int the counter stays put, which avoids overflow
        // and makes number equal to counter, the sign below to stop looking.
        if (counter < std::numeric_limits<int>::max())
            ++counter;
        const QString name = Localization::GetWithArgs("blockyardHorizontal.UserProject.MyProject", {number});
        const bool isTaken = std::ranges::find(profile.BlockyardProjects, name, &BlockyardProject::ProjectName) !=
                             profile.BlockyardProjects.end();
        if (!isTaken || number == counter) // The counter of a file from outside may have no number left.
            return name;
    }
}

QString Text(const JsonValue& value) {
    return QString::fromUtf8(value.ToText());
}

/// What a copy of a user's or a sample project takes of it: its name, the body given, or without one its older XML
/// body, its grammar, the analytics name given and its version.
template <class Project>
void TakeFrom(BlockyardProject& copy, const Project& project, std::optional<QString> body,
              std::optional<QString> baseName) {
    // The id and the times are not taken over: the copy keeps its own, so a remix does not share
    // its source's id and with it the body file.
    copy.ProjectName = project.ProjectName;
    copy.ProjectJSON = std::move(body);
    copy.IsVertical = project.IsVertical;
    // Tests the copy's field because body has been moved from by now. The XML is taken only where
    // there is no JSON, and the remix relies on that: XML in the copy tells it that the body has
    // to come from the request.
    if (!copy.ProjectJSON)
        copy.ProjectXML = project.ProjectXML;
    copy.BaseLumProjectName = std::move(baseName);
    copy.VersionNum = project.VersionNum;
}

/// A copy of `project` that holds only the given fields, the rest at their defaults: what a list of the page shows of
/// it.
template <auto... Fields, class Project>
Project WithOnly(const Project& project) {
    // The fold assigns the listed members one after another. Bodies are not among those the lists
    // name, so they do not travel to the page with each list.
    Project entry;
    ((entry.*Fields = project.*Fields), ...);
    return entry;
}

// True tells the caller to leave the project out, and the warning says why. A project of exactly
// the current version passes.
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

} // namespace

// The shipped lists.

void BlockyardProjectStore::LoadSampleProjects(const QString& file, bool isTestProject) {
    _sampleProjects = ReadList<BlockyardSampleProject>(ScratchFolder() + file);
    for (auto sample = _sampleProjects.rbegin(); sample != _sampleProjects.rend(); ++sample) {
        if (!sample->LumProjectName.value_or(QString()).isEmpty())
            continue;
        // A test list may go without analytics names and uses the project names instead. In any
        // other list a missing one is logged and the sample stays.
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
    // Runs from the back, so an erasure shifts only entries already checked. The test comes before
    // the decrement: three entries give i = 2, 1, 0, and an empty list never enters the loop,
    // though i is unsigned.
    for (auto i = featured.size(); i-- > 0;) {
        const BlockyardFeaturedProject& project = featured[i];
        if (project.LumProjectName.value_or(QString()).isEmpty())
            Lum::Error("Blockyard.FeaturedProjectMissingLumProjectName",
                       QString("ProjectName=%1, UUID=%2")
                           .arg(project.ProjectName.value_or(QString()), GuidText(project.ProjectUUID)));
        // Both dates belong to the span: a project with the dates 1 and 31 May shows on both of
        // those days. A missing date leaves its side open.
        const bool ended = project.EndDate && today > SimpleDate::DateFromSimpleDate(*project.EndDate);
        const bool notYet = project.StartDate && today < SimpleDate::DateFromSimpleDate(*project.StartDate);
        // The reference into the list is not used after this, as the erasure puts another entry in
        // its place.
        if (ended || notYet || project.IsInvisible)
            featured.erase(featured.begin() + static_cast<std::ptrdiff_t>(i));
    }

    using Flag = bool BlockyardFeaturedProject::*;
    static const std::map<QString, Flag> kFirstForLocale = {{"en-US", &BlockyardFeaturedProject::IsEduUS},
                                                            {"fr-FR", &BlockyardFeaturedProject::IsEduFrance},
                                                            {"de-DE", &BlockyardFeaturedProject::IsEduGerman},
                                                            {"ja-JP", &BlockyardFeaturedProject::IsEduJapan}};
    // Moves the projects flagged for the locale to the front and keeps the file's order within
    // both groups. Under "fr-FR", A, B, C, D with B and D flagged become B, D, A, C; a locale
    // without a flag leaves the order alone.
    if (const auto flag = kFirstForLocale.find(Localization::GetStringsLocale()); flag != kFirstForLocale.end())
        std::stable_partition(featured.begin(), featured.end(),
                              [&](const BlockyardFeaturedProject& p) { return p.*(flag->second); });
    return featured;
}

// Finding projects.

QUuid BlockyardProjectStore::ParseId(const QString& id) {
    // QUuid::fromString gives the null id for text it cannot read, so one test refuses both
    // malformed text and the null id written out.
    const QUuid guid = QUuid::fromString(id.trimmed());
    if (guid.isNull())
        throw BadProjectId(id);
    return guid;
}

// Null if no project has the id; throws BadProjectId if the text is no id, an empty one included.
// The pointer leads into the profile's own list, so changes made through it are changes to the
// profile.
BlockyardProject* BlockyardProjectStore::FindUserProjectWithUUID(const QString& id) {
    return FindByUuid(UserProjects(), ParseId(id));
}

std::optional<QString> BlockyardProjectStore::UserProjectJSON(const BlockyardProject& project) {
    // A record whose body never reached its file keeps the only copy.
    std::optional<QString> body = GetSerializedUserProjectJSON(project.ProjectUUID);
    // The file goes first, as it has the newer body where both exist: a save that reaches the file
    // clears the record's copy.
    return body ? body : project.ProjectJSON;
}

const BlockyardSampleProject* BlockyardProjectStore::FindSampleProject(const QString& id) const {
    return FindByUuid(_sampleProjects, ParseId(id));
}

const BlockyardFeaturedProject* BlockyardProjectStore::FindFeaturedProject(const QString& id) const {
    return FindByUuid(_featuredProjects, ParseId(id));
}

// Builds a separate copy, so the remix and the export can change it without touching the source.
// Nullopt stands for an empty id, an unknown type or no match. A project that is found but whose
// body cannot be read still gives a copy, so callers have to check the body themselves.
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
        // The base name is passed on as it stands, so a remix of a remix still carries the
        // analytics name of the shipped project it began with.
        TakeFrom(copy, *user, UserProjectJSON(*user), user->BaseLumProjectName.value_or(QString()));
    } else if (type == "sample") {
        const BlockyardSampleProject* sample = FindSampleProject(id);
        if (!sample)
            return std::nullopt;
        TakeFrom(copy, *sample, sample->ProjectJSON, sample->LumProjectName);
    } else if (type == "featured") {
        const BlockyardFeaturedProject* featured = FindFeaturedProject(id);
        if (!featured)
            return std::nullopt;
        copy.ProjectName = featured->ProjectName;
        copy.ProjectJSON = GetSerializedFeaturedProjectJSON(featured->ProjectJSONFile.value_or(QString()));
        // Featured records have no grammar field; they are all vertical.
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
    // Sorts the profile's own list in place, newest first. Pointers to its records taken before
    // this call may afterwards lead to other projects.
    std::ranges::stable_sort(projects, std::greater<>(), &BlockyardProject::DateTimeLastModifiedUTC);
    JsonValue::Array users;
    for (const BlockyardProject& project : projects) {
        if (project.IsVertical != isVertical)
            continue;
        using User = BlockyardProject;
        // The order alone conveys when a project changed: the dates are not among the fields
        // copied, so the entry holds those of a default project.
        users.push_back(ListEntry(WithOnly<&User::ProjectUUID, &User::ProjectName, &User::IsVertical>(project)));
    }

    std::ranges::stable_sort(_sampleProjects, std::less<>(), &BlockyardSampleProject::DisplayOrder);
    JsonValue::Array samples;
    for (const BlockyardSampleProject& sample : _sampleProjects) {
        // The grammar is tested first, so that a list for one grammar logs no version warnings
        // about samples of the other.
        if (sample.IsVertical != isVertical ||
            IsNewerVersion(sample.VersionNum, "sample", sample.ProjectName.value_or(QString())))
            continue;
        using Sample = BlockyardSampleProject;
        samples.push_back(ToJson(WithOnly<&Sample::ProjectUUID, &Sample::ProjectIconName, &Sample::ProjectName,
                                          &Sample::IsVertical, &Sample::VersionNum>(sample)));
    }
    return {Text(users), Text(samples)};
}

QString BlockyardProjectStore::OnGetTumboFeaturedProjectList() const {
    JsonValue::Array list;
    // Keeps the order made by LoadFeaturedProjects, with the locale's own projects in front.
    for (const BlockyardFeaturedProject& project : _featuredProjects) {
        if (IsNewerVersion(project.VersionNum, "featured", project.ProjectName.value_or(QString())))
            continue;
        using Featured = BlockyardFeaturedProject;
        list.push_back(
            ToJson(WithOnly<&Featured::ProjectUUID, &Featured::ProjectName, &Featured::VersionNum,
                            &Featured::FeaturedProjectDescription, &Featured::FeaturedProjectImageName,
                            &Featured::FeaturedProjectBackgroundColor, &Featured::FeaturedProjectTitleTextColor,
                            &Featured::FeaturedProjectInstructions>(project)));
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
    // Without an id the request makes a new project, and only then is saved.created filled, which
    // gives the page the id to send with its next save.
    if (id.isEmpty()) {
        const QString name = NewProjectName(profile, isVerticalGrammar);
        BlockyardProject project(name, request.ArgString(), isVerticalGrammar);
        // If the write fails, the record goes into the profile with its body, and UserProjectJSON
        // falls back on that copy.
        if (SaveSerializedUserProjectJSON(project.ProjectUUID, request.ArgString()))
            project.ProjectJSON.reset();
        else
            Lum::Error("OnTumboSaveUserProject.SaveNewUserProject.Error", "Failed to save new user project file");
        profile.BlockyardProjects.push_back(project);
        saved.created = {project.ProjectUUID, name};
        // The flag is false for a project made from scratch and true for a remix.
        _session.OnCreatedProject(project, false);
    } else {
        // Checked before anything is written, so a request that lacks its body cannot replace a
        // stored one with an empty text.
        if (!request.argString)
            throw std::invalid_argument("A project is saved without its body.");
        BlockyardProject* project = FindUserProjectWithUUID(id);
        if (!project) {
            Lum::Error("OnTumboSaveUserProject.NullUserProject", "User project unexpectedly not found.");
        } else {
            // The copies in the record are cleared because the file now holds the newer body. The
            // time and the version move on only with a successful write; after a failed one the
            // record still describes the old body.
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
    // Reached for a new project as well, whose record and advanced name counter would otherwise be
    // lost.
    SaveProfile();
    return saved;
}

void BlockyardProjectStore::OnTumboDeleteUserProject(const ScratchRequest& request) {
    const QString id = request.ArgString();
    Lum::Info("Blockyard.OnTumboDeleteUserProject", "UUID=" + ScriptText::LoggedId(id));
    const QUuid guid = ParseId(id);
    std::vector<BlockyardProject>& projects = UserProjects();
    // An iterator is needed here for the erasure. An id that no project has ends the call quietly,
    // with no event and no save.
    const auto found = std::ranges::find(projects, guid, &BlockyardProject::ProjectUUID);
    if (found == projects.end())
        return;
    // Read before the erasure, after which the iterator is no longer valid. The event's count is
    // taken after it: deleting one of three projects reports 2.
    const bool isVertical = found->IsVertical;
    projects.erase(found);
    DeleteSerializedUserProjectJSON(guid);
    SessionState::Lum_Event("robot.blockyard.deleted_user_project", QString::number(projects.size()),
                            SessionState::Lum_Format_IsVertical(isVertical));
    SaveProfile(); // Else an end before the next save would bring the project back, without its body.
}

// Returns the name in force afterwards, so the page can show the old one again if the new one was
// refused; nullopt means that there is no such project.
std::optional<QString> BlockyardProjectStore::OnTumboRenameBlockyardProject(const ScratchRequest& request) {
    BlockyardProject* project = FindUserProjectWithUUID(request.argUUID.value_or(QString()));
    if (!project)
        return std::nullopt;
    // Cleaned before the test for blanks, so that a name with nothing but spaces left after the
    // cleaning is refused too.
    const QString name = TypableName(request.argString2.value_or(QString()));
    if (!name.trimmed().isEmpty()) {
        // Only the length of the name goes into the event, not the name itself: "Dance" reports 5.
        SessionState::Lum_Event("robot.blockyard.rename_project", QString::number(name.size()),
                                SessionState::Lum_Format_IsVertical(project->IsVertical));
        project->ProjectName = name;
        // A renamed project counts as changed and moves to the top of the list.
        project->DateTimeLastModifiedUTC = DateTime::UtcNow();
    }
    const QString current = project->ProjectName.value_or(QString());
    _session.OnUpdatedProject(*project, GetSerializedUserProjectJSON(project->ProjectUUID));
    SaveProfile();
    return current;
}

std::optional<BlockyardProjectStore::Remixed>
BlockyardProjectStore::OnTumboRemixBlockyardProject(const ScratchRequest& request) {
    // The request's fields have other roles here than in a rename: the first text is the new name,
    // the second the source's type, and the third the body for a source that has only XML.
    const QString sourceType = request.argString2.value_or(QString());
    std::optional<BlockyardProject> copy =
        FindProjectByUUIDAndCreateBlockyardProject(request.argUUID.value_or(QString()), sourceType);
    if (!copy) {
        // The new name is text the user typed, so it goes through PrivacyGuard before it reaches
        // the log.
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

    // XML is present only if the source had no JSON body. It is dropped and the body sent with the
    // request takes its place, so the new record never keeps XML.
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
    // Comes after the write, so the stored record holds a body only if its file could not be
    // written. The list may move in memory here, which ends the use of earlier pointers to its
    // records.
    UserProjects().push_back(*copy);

    Remixed remixed{copy->ProjectUUID, request.ArgString()};
    // Only a remix of a shipped project names a tab; for a user's own project the field keeps its
    // default.
    if (sourceType == "sample" || sourceType == "featured")
        remixed.tabToOpen = copy->IsVertical ? "vertical" : "horizontal";
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    // Read before the flag is set on the next line; the other way round, no remix would count as
    // the first.
    remixed.isFirstRemix = !profile.BlockyardRemixCreated;
    profile.BlockyardRemixCreated = true;
    _session.OnCreatedProject(*copy, true);
    SaveProfile();
    return remixed;
}

// The developers' relay.

bool BlockyardProjectStore::EnsureProjectExists(const QString& id, const QString& name, bool isVertical) {
    // True if a project was made, false if the id was already there, in which case its name and
    // grammar stay as they are.
    const QUuid guid = ParseId(id);
    std::vector<BlockyardProject>& projects = UserProjects();
    if (FindByUuid(projects, guid))
        return false;
    BlockyardProject project(name, {}, isVertical);
    project.ProjectUUID = guid;
    // Without a body, the record makes UserProjectJSON answer nullopt and not an empty text.
    // Neither a body file nor the profile is written here, so the new record lasts only if a later
    // call saves the profile.
    project.ProjectJSON.reset();
    projects.push_back(project);
    return true;
}

} // namespace Quor::Tumbo
