/*
 * Opens the project that was asked for once the page has loaded, by running a script in the page.
 * WebViewLoaded is the entry: it reads the request and project id left in the game, lets
 * OpenRequestedProject choose the opener, then clears both. Each opener looks up its project,
 * records it in the session state and passes the body on as JSON or XML. The float handed back up
 * the chain is the longest wait in seconds before the page is shown, where 0 means that there is
 * no project to wait for.
 */
#include "blocks/protocol/BlockyardPageProtocol.h"

#include "blocks/game/BlockyardGame.h"
#include "blocks/protocol/ScriptText.h"
#include "data/links/PendingLinks.h"
#include "engine/localization/Localization.h"
#include "platform/core/Lum.h"
#include "platform/text/Guid.h"
#include "platform/text/LumUtil.h"

namespace Quor::Tumbo {

using Request = BlockyardGame::RequestToOpenProjectOnWorkspace;

namespace {

/// The page is shown once its workspace says that the project is open; should it never say so, after this long.
constexpr float kShowOpenedProjectAtLatest_s = 60;

// The page is given this flag as a word in a string, not as a script boolean, in both the JSON and
// the XML call.
QString Flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

// Opening a project once the page has loaded.

float BlockyardPageProtocol::WebViewLoaded(const QString& url) {
    Lum::Info("Blockyard.WebViewLoaded", "CallOnLoaded[" + url + "]");
    // Starts from an empty user project, so that a load which opens nothing does not keep the
    // project data of the one before. An opener that finds its project overwrites this.
    _game._SessionState.SetCurrentProjectData(SessionState::ProjectType::User, "");
    float delay = 0;
    try {
        delay = OpenRequestedProject();
    } catch (const std::exception& error) {
        // The page is shown all the same, so that the child can go back to the projects.
        Lum::Error("Blockyard.WebViewLoaded.Fail", QString("The project could not be opened: ") + error.what());
    }
    // Cleared only after the opener has run, since it reads both, and outside the try so that a
    // failed opening is cleared too. Otherwise the next page load would open the same project
    // again.
    _game._RequestToOpenProjectOnWorkspace = Request::DisplayNoProject;
    _game._ProjectUUIDToOpen.reset();
    return delay;
}

float BlockyardPageProtocol::OpenRequestedProject() {
    switch (_game._RequestToOpenProjectOnWorkspace) {
    case Request::CreateNewProject:
        _game.EvaluateJS("window.ensureGreenFlagIsOnWorkspaceRequest();");
        return 0;
    case Request::DisplayUserProject:
        return OpenUserProject();
    case Request::DisplaySampleProject:
        return OpenSampleProject();
    case Request::DisplayFeaturedProject:
        return OpenFeaturedProject();
    case Request::DisplayNoProject:
        return 0;
    }
    // Reached only if the field holds a value that is none of the enumerators, as each case above
    // returns.
    return 0;
}

// An unset id and an empty one are treated alike: both are logged under the caller's source and
// give nullopt, on which the openers return 0.
std::optional<QString> BlockyardPageProtocol::ProjectIdToOpen(const char* source, const char* text) const {
    const QString id = _game._ProjectUUIDToOpen.value_or(QString());
    if (id.isEmpty()) {
        Lum::Error(source, text);
        return std::nullopt;
    }
    return id;
}

float BlockyardPageProtocol::OpenUserProject() {
    const std::optional<QString> id =
        ProjectIdToOpen("Blockyard.NullUserProject", "User project empty for _ProjectUUIDToOpen = ''");
    if (!id)
        return 0;
    const BlockyardProject* project = _game._projects.FindUserProjectWithUUID(*id);
    // The id may name a project that the store does not have; the page is then shown at once, with
    // no project opened.
    if (!project)
        return 0;
    _game._SessionState.SetCurrentProjectData(SessionState::ProjectType::User,
                                              project->BaseLumProjectName.value_or(""));
    const QString name = project->ProjectName.value_or(QString());
    const LumData vertical = SessionState::Lum_Format_IsVertical(project->IsVertical);
    // JSON is preferred and XML is the fallback, so a project that has both opens from its JSON.
    // The event reports the length of whichever body is used.
    if (const std::optional<QString> body = _game._projects.UserProjectJSON(*project)) {
        SessionState::Lum_Event("robot.blockyard.open_json_user_project", QString::number(body->size()), vertical);
        OpenTumboProjectJSON(*id, name, project->VersionNum, *body, false);
    } else if (project->ProjectXML) {
        SessionState::Lum_Event("robot.blockyard.open_xml_user_project", QString::number(project->ProjectXML->size()),
                                vertical);
        OpenTumboProjectXML(*id, name, project->VersionNum, *project->ProjectXML, false);
    } else {
        // The id goes through LoggedId, which hides it in the log unless it is empty or reads as a
        // UUID.
        Lum::Error("Blockyard.NoUserProjectSerialized",
                   "No ProjectJSON or ProjectXML found for user project with _ProjectUUIDToOpen = '" +
                       ScriptText::LoggedId(*id) + "'");
    }
    return kShowOpenedProjectAtLatest_s;
}

float BlockyardPageProtocol::OpenSampleProject() {
    const std::optional<QString> id =
        ProjectIdToOpen("Blockyard.SampleProjectUUIDNull", "Sample project with null _ProjectUUIDToOpen");
    if (!id)
        return 0;
    const BlockyardSampleProject* sample = _game._projects.FindSampleProject(*id);
    if (!sample)
        return 0;
    const QString lumName = sample->LumProjectName.value_or(QString());
    SessionState::Lum_Event("robot.blockyard.open_sample_project", lumName,
                            SessionState::Lum_Format_IsVertical(sample->IsVertical));
    _game._SessionState.SetCurrentProjectData(SessionState::ProjectType::Sample, lumName);
    // The stored name is a localization key here, as it is for featured projects, whereas a user
    // project's name is passed on as typed.
    const QString name = Localization::Get(sample->ProjectName.value_or(QString()));
    if (sample->ProjectJSON)
        OpenTumboProjectJSON(*id, name, sample->VersionNum, *sample->ProjectJSON, true);
    else if (sample->ProjectXML)
        OpenTumboProjectXML(*id, name, sample->VersionNum, *sample->ProjectXML, true);
    else
        Lum::Error("Blockyard.NoSampleProjectSerialized",
                   "No ProjectJSON or ProjectXML found for sample project with _ProjectUUIDToOpen = '" + *id + "'");
    return kShowOpenedProjectAtLatest_s;
}

float BlockyardPageProtocol::OpenFeaturedProject() {
    const std::optional<QString> id = ProjectIdToOpen("Blockyard.OpenFeaturedProject.NullProject", "Null UUID");
    if (!id)
        return 0;
    const BlockyardFeaturedProject* featured = _game._projects.FindFeaturedProject(*id);
    if (!featured)
        return 0;
    PendingLinks& links = PendingLinks::Instance();
    // Both flags are read before the resets below, because the event needs to know where the
    // opening came from. If both are set, the deep link wins and "whats_new" is reported.
    const bool fromDeepLink = links.HasDeepLink();
    const bool fromSparks = links.ShouldAutoOpenProject();
    links.ResetDeepLink();
    links.ResetAutoOpenBlockyardProject();
    const QString lumName = featured->LumProjectName.value_or(QString());
    SessionState::Lum_Event("robot.blockyard.open_featured_project", lumName,
                            LumUtil::FormatExtraData(fromDeepLink ? "whats_new"
                                                     : fromSparks ? "sparks_view"
                                                                  : "blockyard"));
    _game._SessionState.SetCurrentProjectData(SessionState::ProjectType::Featured, lumName);
    const std::optional<QString> body =
        BlockyardProjectStore::GetSerializedFeaturedProjectJSON(featured->ProjectJSONFile.value_or(QString()));
    // The body is fetched separately under the file name in the project's record, so it can be
    // absent even though the project was found. The page is then sent nothing and is not waited
    // for.
    if (!body)
        return 0;
    OpenTumboProjectJSON(*id, Localization::Get(featured->ProjectName.value_or(QString())), featured->VersionNum, *body,
                         true);
    return kShowOpenedProjectAtLatest_s;
}

void BlockyardPageProtocol::OpenTumboProjectJSON(const QString& projectUUID, const QString& name,
                                                 std::uint32_t versionNum, const QString& projectJSON, bool isSample) {
    // An imported file is outside input: its body reaches the page only as a JSON value, never as script.
    JsonValue project;
    // Caught here and not left to WebViewLoaded, so that an unreadable body also makes the game
    // leave the project. Nothing has been sent to the page by then.
    try {
        project = JsonValue::Parse(projectJSON.toUtf8());
    } catch (const JsonError& error) {
        Lum::Error("Blockyard.OpenTumboProjectJSON.BadJSON",
                   QString("The project body is no JSON that the app reads (%1): %2").arg(error.what(), projectUUID));
        _game.LeaveUnreadableProject();
        return;
    }
    // The text "null" is valid JSON and parses without an error, so it has to be turned away
    // separately.
    if (project.IsNull()) {
        Lum::Error("Blockyard.OpenTumboProjectJSON.BadJSON", "The project body is empty: " + projectUUID);
        _game.LeaveUnreadableProject();
        return;
    }
    Lum::Info("Blockyard.OpenTumboProjectJSON",
              QString("OpenTumboProjectJSONApp: projectUUID = %1, isSampleStr = %2").arg(projectUUID, Flag(isSample)));
    // The whole request is one JSON value whose text becomes the script's argument, so quotes and
    // line breaks in the name are escaped by the JSON writer and need no ScriptText::Escape. The
    // id is parsed and written anew, which gives it one uniform form.
    const JsonValue request = JsonValue::Object{{"projectUUID", GuidText(QUuid::fromString(projectUUID))},
                                                {"versionNum", versionNum},
                                                {"projectName", name},
                                                {"projectJSON", project},
                                                {"isSampleStr", Flag(isSample)}};
    _game.EvaluateJS("window.openTumboProjectJSON(" + QString::fromUtf8(request.ToText()) + ");");
}

void BlockyardPageProtocol::OpenTumboProjectXML(const QString& projectUUID, const QString& name,
                                                std::uint32_t versionNum, const QString& xml, bool isSample) {
    // Each text is escaped for the quotes around it. All five go into a single arg() call, which
    // fills the places in one pass: a project name containing "%4" stays as it is, whereas chained
    // calls would put the XML into it.
    _game.EvaluateJS(QString("window.openTumboProjectXML('%1','%2','%3',\"%4\",'%5');")
                         .arg(ScriptText::Escape(projectUUID), ScriptText::Escape(name), QString::number(versionNum),
                              ScriptText::Escape(xml), Flag(isSample)));
}

} // namespace Quor::Tumbo
