#include "blocks/projects/BlockyardProjectStore.h"

#include "blocks/projects/ProjectStoreShared.h"
#include "blocks/protocol/ScratchRequest.h"
#include "blocks/session/ProjectStats.h"
#include "blocks/session/SessionState.h"
#include "engine/localization/Localization.h"
#include "platform/core/Lum.h"
#include "platform/text/Guid.h"
#include "platform/text/LumUtil.h"
#include "platform/text/UrlEscape.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace Quor::Tumbo {

using namespace ProjectStoreShared;

namespace {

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
    while (project.ProjectUUID.isNull() || FindByUuid(projects, project.ProjectUUID))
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

} // namespace Quor::Tumbo
