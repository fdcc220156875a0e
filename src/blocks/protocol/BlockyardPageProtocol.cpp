#include "blocks/protocol/BlockyardPageProtocol.h"

#include "blocks/commands/InProgressScratchBlock.h"
#include "blocks/game/BlockyardGame.h"
#include "blocks/protocol/BlockyardCubeNumbers.h"
#include "blocks/protocol/ScriptText.h"
#include "blocks/webview/BlockyardWebView.h"
#include "data/links/PendingLinks.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "engine/localization/PrivacyGuard.h"
#include "messages/commands/TwoWayMessages.h"
#include "platform/core/Lum.h"
#include "platform/math/Math.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Scene.h"
#include "platform/text/Guid.h"
#include "platform/text/LumUtil.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/faces/Face.h"
#include "robot/world/LightCube.h"

#include <cmath>
#include <numbers>

namespace Quor::Tumbo {

using namespace ExternalInterface;
using Request = BlockyardGame::RequestToOpenProjectOnWorkspace;

namespace {

constexpr int kRelayPartSize = 2024 - 10; // Less the length of "EvaluateJS".

float Sanitize(double value) {
    return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
}

JsonValue Vector(QVector3D v) {
    return JsonValue::Object{{"x", Sanitize(v.x())}, {"y", Sanitize(v.y())}, {"z", Sanitize(v.z())}};
}

JsonValue Vector(QPointF p) {
    return JsonValue::Object{{"x", Sanitize(p.x())}, {"y", Sanitize(p.y())}};
}

QVector3D Mirrored(QVector3D v) {
    return {v.x(), -v.y(), v.z()};
}

QString Flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

// Page messages.

void BlockyardPageProtocol::WebViewCallback(const QString& text) {
    ScratchRequests requests;
    try {
        requests = FromJsonText<ScratchRequests>(text.toUtf8());
    } catch (const JsonError& error) {
        // Whatever the message carried may be what a child typed: only its size and the reason reach the log.
        Lum::Error("BlockyardGame.WebViewCallback.Fail",
                   QString("JSON exception with text of %1 characters: %2").arg(text.size()).arg(error.what()));
        return;
    }
    if (!requests.messages) {
        Lum::Error("BlockyardGame.WebViewCallback.NullMessages", "");
        return;
    }
    for (const ScratchRequest& request : *requests.messages) {
        bool isBlock = false;
        try {
            isBlock = !HandleNonBlockScratchRequest(request);
            if (isBlock)
                HandleBlockRequest(request);
        } catch (const std::exception& error) {
            // It ends this message. The page hears that the request is done, as it would after any other failure.
            Lum::Error(
                "BlockyardGame.WebViewCallback.Exception",
                QString("command = '%1', id = %2: %3").arg(request.command).arg(request.requestId).arg(error.what()));
            AnswerFailed(request, isBlock);
            return;
        }
    }
}

void BlockyardPageProtocol::HandleBlockRequest(const ScratchRequest& request) {
    const bool waits = _game.IsResettingToHomePose() || _game.UpdateIsGettingOffCharger(request);
    if (waits) {
        Lum::Info("Blockyard.QueueScratchReq",
                  QString("command = '%1', id = %2, argString = <PII>").arg(request.command).arg(request.requestId));
        _game._queuedScratchRequests.push_back(request);
    } else {
        _game.HandleBlockScratchRequest(request);
    }
}

void BlockyardPageProtocol::AnswerFailed(const ScratchRequest& request, bool isBlock) {
    if (isBlock)
        _game.EvaluateJS(QString("window.resolveCommands[%1]();").arg(request.requestId));
    else if (request.command == "tumboSaveUserProject")
        _game.EvaluateJS("window.saveProjectCompleted();");
}

void BlockyardPageProtocol::Answer(const QString& callback, const QStringList& arguments) {
    if (!ScriptText::IsCallbackName(callback)) {
        Lum::Error("Blockyard.BadCallbackName", "The page named no function to call back");
        return;
    }
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << "'" + ScriptText::Escape(argument) + "'";
    _game.EvaluateJS(callback + "(" + quoted.join(',') + ");");
}

void BlockyardPageProtocol::RequestToOpen(int request, const ScratchRequest& scratch, bool isVertical) {
    _game.OpenBlockyardProject(static_cast<Request>(request), scratch.ArgString(), isVertical);
}

bool BlockyardPageProtocol::HandleNonBlockScratchRequest(const ScratchRequest& request) {
    const QString& command = request.command;
    BlockyardGame& game = _game;
    SessionState& session = game._SessionState;
    BlockyardProjectStore& projects = game._projects;
    const bool isVerticalGrammar = session.GetGrammarMode() == SessionState::GrammarMode::Vertical;
    const auto log = [](QString text, bool always) {
        if (always || ScriptText::DoesStringContainPIIRisk(text))
            text = PrivacyGuard::HidePersonallyIdentifiableInfo(text);
        return text;
    };

    if (command == "tumboScriptStarted") {
        game.OnScriptStart();
    } else if (command == "tumboScriptStopped") {
        game.OnScriptStopped();
    } else if (command == "tumboStopAll") {
        game.OnStopAll();
    } else if (command == "tumboGreenFlag") {
        game.OnGreenFlagClicked();
    } else if (command == "tumboRequestToCreateProject") {
        SessionState::Lum_Event("robot.blockyard.create_project", "",
                                SessionState::Lum_Format_IsVertical(request.argBool));
        game.OpenBlockyardProject(Request::CreateNewProject, {}, request.argBool);
    } else if (command == "tumboRequestToOpenUserProject") {
        SessionState::Lum_Event("robot.blockyard.open_user_project", "",
                                SessionState::Lum_Format_IsVertical(request.argBool));
        RequestToOpen(int(Request::DisplayUserProject), request, request.argBool);
    } else if (command == "tumboRequestToOpenSampleProject") {
        RequestToOpen(int(Request::DisplaySampleProject), request, request.argBool);
    } else if (command == "tumboRequestToOpenFeaturedProject") {
        RequestToOpen(int(Request::DisplayFeaturedProject), request, true);
    } else if (command == "tumboWorkspaceLoaded") {
        Lum::Info("Blockyard.WorkspaceLoaded", "");
        game.OnWorkspaceLoaded();
    } else if (command == "tumboLoadProjectPage") {
        Lum::Info("Blockyard.OnTumboLoadProjectPage", "");
        game.OnExitWorkspace();
        game.LoadProjectsURL(BlockyardGame::LastOpenedTab());
    } else if (command == "tumboSwitchProjectTab") {
        SessionState::Lum_Event("robot.blockyard.switch_project_tab", request.ArgString());
        BlockyardGame::LastOpenedTab() = request.ArgString();
    } else if (command == "getTumboUserAndSampleProjectLists") {
        Lum::Info("Blockyard.OnGetTumboUserAndSampleProjectLists", "");
        const auto [users, samples] = projects.OnGetTumboUserAndSampleProjectLists(request.argBool);
        Answer(request.ArgString(), {users, samples});
    } else if (command == "getTumboFeaturedProjectList") {
        Lum::Info("Blockyard.OnGetTumboFeaturedProjectList", "");
        Answer(request.ArgString(), {projects.OnGetTumboFeaturedProjectList()});
    } else if (command == "tumboSaveUserProject") {
        const BlockyardProjectStore::Saved saved = projects.OnTumboSaveUserProject(request, isVerticalGrammar);
        if (saved.created)
            game.EvaluateJS(QString("window.newProjectCreated('%1','%2'); ")
                                .arg(GuidText(saved.created->first), ScriptText::Escape(saved.created->second)));
        game.EvaluateJS("window.saveProjectCompleted();");
    } else if (command == "tumboDeleteUserProject") {
        projects.OnTumboDeleteUserProject(request);
    } else if (command == "tumboRequestToRenameProject") {
        if (const std::optional<QString> name = projects.OnTumboRenameBlockyardProject(request))
            Answer(request.ArgString(), {*name});
    } else if (command == "tumboRequestToRemixProject") {
        if (const auto remixed = projects.OnTumboRemixBlockyardProject(request)) {
            if (remixed->tabToOpen)
                BlockyardGame::LastOpenedTab() = *remixed->tabToOpen;
            game.EvaluateJS(QString("window.onRemixedProject('%1','%2','%3');")
                                .arg(GuidText(remixed->id), ScriptText::Escape(remixed->name),
                                     remixed->isFirstRemix ? "True" : "False"));
        }
    } else if (command == "tumboExportProject") {
        const bool isShared = Share(projects.OnTumboExportProject(request, isVerticalGrammar));
        if (request.argString3)
            Answer(*request.argString3, {isShared ? "True" : "False"});
    } else if (command == "tumboGetChallengeBookmark") {
        Lum::Info("Blockyard.OnGetChallengeBookmark", "");
        Answer(request.ArgString(), {QString::number(game._ChallengeBookmark)});
    } else if (command == "tumboSetChallengeBookmark") {
        Lum::Info("Blockyard.OnSetChallengeBookmark", "");
        session.OnChallengesSetSlideNumber(request.argUInt);
        game._ChallengeBookmark = request.argUInt;
    } else if (command == "tumboChallengesOpen") {
        session.OnChallengesOpen();
    } else if (command == "tumboChallengesClose") {
        session.OnChallengesClose();
    } else if (command == "tumboTutorialOpen") {
        session.OnTutorialOpen();
    } else if (command == "tumboTutorialClose") {
        session.OnTutorialClose();
    } else if (command == "tumboCloseBlockyard") {
        Lum::Info("Blockyard.tumboCloseBlockyard", "");
        game.RaiseChallengeQuit();
    } else if (command == "tumboSaveOnQuitCompleted") {
        game.RaiseChallengeQuit();
    } else if (command == "tumboLumLog") {
        Lum::Info(request.ArgString(), log(request.argString2.value_or(QString()), true));
    } else if (command == "tumboLumWarn") {
        Lum::Warn(request.ArgString(), log(request.argString2.value_or(QString()), false));
    } else if (command == "tumboLumError") {
        Lum::Error(request.ArgString(), log(request.argString2.value_or(QString()), false));
    } else {
        return false;
    }
    return true;
}

bool BlockyardPageProtocol::Share(const std::optional<BlockyardProjectStore::Exported>& exported) {
    if (!exported)
        return false; // Told already.
    bool isShared = false;
    try {
        isShared =
            Phone::Instance().CurrentActivity().Call<bool>("exportBlockyardFile", exported->fileName, exported->text);
    } catch (const JavaException& error) {
        Lum::Error("Blockyard.OnTumboExportProject.Fail", QString::fromUtf8(error.what()));
        return false;
    }
    if (!isShared)
        Lum::Error("Blockyard.OnTumboExportProject.Fail", "The phone could not share the project's file");
    return isShared;
}

// Opening a project once the page has loaded.

float BlockyardPageProtocol::WebViewLoaded(const QString& url) {
    Lum::Info("Blockyard.WebViewLoaded", "CallOnLoaded[" + url + "]");
    _game._SessionState.SetCurrentProjectData(SessionState::ProjectType::User, "");
    float delay = 0;
    try {
        delay = OpenRequestedProject();
    } catch (const std::exception& error) {
        // The page is shown all the same, so that the child can go back to the projects.
        Lum::Error("Blockyard.WebViewLoaded.Fail", QString("The project could not be opened: ") + error.what());
    }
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
    return 0;
}

float BlockyardPageProtocol::OpenUserProject() {
    const QString id = _game._ProjectUUIDToOpen.value_or(QString());
    if (id.isEmpty()) {
        Lum::Error("Blockyard.NullUserProject", "User project empty for _ProjectUUIDToOpen = ''");
        return 0;
    }
    const BlockyardProject* project = _game._projects.FindUserProjectWithUUID(id);
    if (!project)
        return 0;
    _game._SessionState.SetCurrentProjectData(SessionState::ProjectType::User,
                                              project->BaseLumProjectName.value_or(""));
    const QString name = project->ProjectName.value_or(QString());
    const LumData vertical = SessionState::Lum_Format_IsVertical(project->IsVertical);
    if (const std::optional<QString> body = _game._projects.UserProjectJSON(*project)) {
        SessionState::Lum_Event("robot.blockyard.open_json_user_project", QString::number(body->size()), vertical);
        OpenTumboProjectJSON(id, name, project->VersionNum, *body, false);
    } else if (project->ProjectXML) {
        SessionState::Lum_Event("robot.blockyard.open_xml_user_project", QString::number(project->ProjectXML->size()),
                                vertical);
        OpenTumboProjectXML(id, name, project->VersionNum, *project->ProjectXML, false);
    } else {
        Lum::Error("Blockyard.NoUserProjectSerialized",
                   "No ProjectJSON or ProjectXML found for user project with _ProjectUUIDToOpen = '" +
                       ScriptText::LoggedId(id) + "'");
    }
    return 60;
}

float BlockyardPageProtocol::OpenSampleProject() {
    const QString id = _game._ProjectUUIDToOpen.value_or(QString());
    if (id.isEmpty()) {
        Lum::Error("Blockyard.SampleProjectUUIDNull", "Sample project with null _ProjectUUIDToOpen");
        return 0;
    }
    const BlockyardSampleProject* sample = _game._projects.FindSampleProject(id);
    if (!sample)
        return 0;
    const QString lumName = sample->LumProjectName.value_or(QString());
    SessionState::Lum_Event("robot.blockyard.open_sample_project", lumName,
                            SessionState::Lum_Format_IsVertical(sample->IsVertical));
    _game._SessionState.SetCurrentProjectData(SessionState::ProjectType::Sample, lumName);
    const QString name = Localization::Get(sample->ProjectName.value_or(QString()));
    if (sample->ProjectJSON)
        OpenTumboProjectJSON(id, name, sample->VersionNum, *sample->ProjectJSON, true);
    else if (sample->ProjectXML)
        OpenTumboProjectXML(id, name, sample->VersionNum, *sample->ProjectXML, true);
    else
        Lum::Error("Blockyard.NoSampleProjectSerialized",
                   "No ProjectJSON or ProjectXML found for sample project with _ProjectUUIDToOpen = '" + id + "'");
    return 60;
}

float BlockyardPageProtocol::OpenFeaturedProject() {
    const QString id = _game._ProjectUUIDToOpen.value_or(QString());
    if (id.isEmpty()) {
        Lum::Error("Blockyard.OpenFeaturedProject.NullProject", "Null UUID");
        return 0;
    }
    const BlockyardFeaturedProject* featured = _game._projects.FindFeaturedProject(id);
    if (!featured)
        return 0;
    PendingLinks& links = PendingLinks::Instance();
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
    if (!body)
        return 0;
    OpenTumboProjectJSON(id, Localization::Get(featured->ProjectName.value_or(QString())), featured->VersionNum, *body,
                         true);
    return 60;
}

void BlockyardPageProtocol::OpenTumboProjectJSON(const QString& projectUUID, const QString& name,
                                                 std::uint32_t versionNum, const QString& projectJSON, bool isSample) {
    // An imported file is outside input: its body reaches the page only as a JSON value, never as script.
    JsonValue project;
    try {
        project = JsonValue::Parse(projectJSON.toUtf8());
    } catch (const JsonError& error) {
        Lum::Error("Blockyard.OpenTumboProjectJSON.BadJSON",
                   QString("The project body is no JSON that the app reads (%1): %2").arg(error.what(), projectUUID));
        _game.LeaveUnreadableProject();
        return;
    }
    if (project.IsNull()) {
        Lum::Error("Blockyard.OpenTumboProjectJSON.BadJSON", "The project body is empty: " + projectUUID);
        _game.LeaveUnreadableProject();
        return;
    }
    Lum::Info("Blockyard.OpenTumboProjectJSON",
              QString("OpenTumboProjectJSONApp: projectUUID = %1, isSampleStr = %2").arg(projectUUID, Flag(isSample)));
    const JsonValue request = JsonValue::Object{{"projectUUID", GuidText(QUuid::fromString(projectUUID))},
                                                {"versionNum", versionNum},
                                                {"projectName", name},
                                                {"projectJSON", project},
                                                {"isSampleStr", Flag(isSample)}};
    _game.EvaluateJS("window.openTumboProjectJSON(" + QString::fromUtf8(request.ToText()) + ");");
}

void BlockyardPageProtocol::OpenTumboProjectXML(const QString& projectUUID, const QString& name,
                                                std::uint32_t versionNum, const QString& xml, bool isSample) {
    _game.EvaluateJS(QString("window.openTumboProjectXML('%1','%2','%3',\"%4\",'%5');")
                         .arg(ScriptText::Escape(projectUUID), ScriptText::Escape(name), QString::number(versionNum),
                              ScriptText::Escape(xml), Flag(isSample)));
}

// The relay.

void BlockyardPageProtocol::Relay(const QString& script) {
    if (!_GameToGameConn._Enabled || !RobotEngineManager::Instance())
        return;
    const int parts = std::max<int>(1, int((script.size() + kRelayPartSize - 1) / kRelayPartSize));
    if (parts > 255)
        return;
    RobotEngineManager* link = RobotEngineManager::Instance();
    for (int part = 0; part < parts; ++part) {
        link->Message().SetGameToGame(GameToGame(std::uint8_t(part), std::uint8_t(parts), "EvaluateJS",
                                                 script.mid(part * kRelayPartSize, kRelayPartSize).toStdString()));
        link->SendMessage();
    }
}

void BlockyardPageProtocol::ClearPendingMessage() {
    _GameToGameConn._PendingMessageType.clear();
    _GameToGameConn._PendingMessage.clear();
    _GameToGameConn._PendingMessageNextIndex = -1;
    _GameToGameConn._PendingMessageCount = -1;
}

void BlockyardPageProtocol::HandleGameToGame(const GameToGame& message) {
    const QString type = QString::fromStdString(std::string(message.messageType()));
    if (type == "EnableGameToGame") {
        _GameToGameConn._Enabled = true;
        return;
    }
    if (_GameToGameConn._Enabled)
        AppendMessage(message);
}

void BlockyardPageProtocol::AppendMessage(const GameToGame& message) {
    auto& conn = _GameToGameConn;
    const int index = message.messagePartIndex();
    const int count = message.messagePartCount();
    const QString type = QString::fromStdString(std::string(message.messageType()));
    const bool expected = (conn._PendingMessageNextIndex < 1 && index == 0) ||
                          (index == conn._PendingMessageNextIndex && count == conn._PendingMessageCount &&
                           type == conn._PendingMessageType);
    if (!expected) {
        Lum::Error("AppendMessage.UnexpectedPart", QString("Expected %1/%2 '%3', got %4/%5 '%6'")
                                                       .arg(conn._PendingMessageNextIndex)
                                                       .arg(conn._PendingMessageCount)
                                                       .arg(conn._PendingMessageType)
                                                       .arg(index)
                                                       .arg(count)
                                                       .arg(type));
        ClearPendingMessage();
        return;
    }
    const QString payload = QString::fromStdString(std::string(message.payload()));
    if (index == 0) {
        conn._PendingMessageType = type;
        conn._PendingMessage = payload;
        conn._PendingMessageCount = count;
    } else {
        conn._PendingMessage += payload;
    }
    conn._PendingMessageNextIndex = index + 1;
    if (conn._PendingMessageCount == conn._PendingMessageNextIndex) {
        const QString completeType = conn._PendingMessageType;
        const QString text = conn._PendingMessage;
        ClearPendingMessage();
        HandleGameToGameContents(completeType, text);
    }
}

void BlockyardPageProtocol::HandleGameToGameContents(const QString& type, const QString& text) {
    using Grammar = SessionState::GrammarMode;
    BlockyardGame& game = _game;
    if (type == "UseVerticalGrammar") {
        game._SessionState.SetGrammarMode(Grammar::Vertical);
        if (game._CurrentURLFilename == BlockyardGame::kHorizontalIndexFilename)
            game.LoadURL(BlockyardGame::kVerticalIndexFilename);
    } else if (type == "UseHorizontalGrammar") {
        game._SessionState.SetGrammarMode(Grammar::Horizontal);
        if (game._CurrentURLFilename == BlockyardGame::kVerticalIndexFilename)
            game.LoadURL(BlockyardGame::kHorizontalIndexFilename);
    } else if (type == "SetAppPath") {
        game._DevLoadPath.reset();
        Lum::Info("Blockyard.SetAppPath", "_DevLoadPath = null");
    } else if (type == "SetCachePath") {
        game._DevLoadPath = Phone::Instance().Device().cacheFolder + text;
        Lum::Info("Blockyard.SetCachePath", "_DevLoadPath = '" + *game._DevLoadPath + "'");
    } else if (type == "ReInit") {
        if (game._WebView) {
            Destroy(game._WebView);
            game._WebView = nullptr;
            game.CreateWebView();
            if (!game._CurrentURLFilename.isEmpty())
                game.LoadURL(game._CurrentURLFilename);
        }
    } else if (type == "ReloadURL") {
        if (!game._CurrentURLFilename.isEmpty())
            game.LoadURL(game._CurrentURLFilename);
    } else if (type == "LoadURL") {
        game.LoadURL(text);
    } else if (type == "WebViewCallback") {
        WebViewCallback(text);
    } else if (type == "EnsureProjectExists") {
        const QStringList pieces = text.split(',');
        if (pieces.size() != 3) {
            Lum::Error("Blockyard.EnsureProjectExists.WrongArgLength", QString("Length: %1").arg(pieces.size()));
            return;
        }
        const bool isVertical = pieces[2] != "0";
        game._SessionState.SetGrammarMode(isVertical ? Grammar::Vertical : Grammar::Horizontal);
        Lum::Info("Blockyard.EnsureProjectExists.Adding",
                  QString("uuid='%1' isVertical=%2").arg(pieces[0], isVertical ? "True" : "False"));
        game._projects.EnsureProjectExists(pieces[0], pieces[1], isVertical);
    } else {
        Lum::Error("HandleGameToGameContents.BadType", "Unhandled type: " + type);
    }
}

// The world's state and the hat blocks.

float BlockyardPageProtocol::Convert360AngleToMinus180To180(float angle) {
    if (angle >= 0 && angle < 180)
        return angle;
    if (angle >= 180 && angle <= 360)
        return angle - 360;
    if ((angle >= -0.1f && angle < 0) || (angle > 360 && angle <= 360.1f))
        return 0;
    Lum::Error(angle < -0.1f ? "Blockyard.Convert360AngleToMinus180To180.TooSmall"
                             : "Blockyard.Convert360AngleToMinus180To180.TooBig",
               QString("inAngle: %1").arg(angle));
    return 0;
}

void BlockyardPageProtocol::SendWorldStateToWebView() {
    const RobotPtr robot = RobotEngineManager::Instance() ? RobotEngineManager::Instance()->CurrentRobot() : nullptr;
    if (!robot || !_game._WebView)
        return;
    JsonValue::Object state;
    state.emplace_back("posePitch_d", Sanitize(robot->PitchAngle() * Math::kRadToDegNearest));
    state.emplace_back("poseRoll_d", Sanitize(robot->RollAngle() * Math::kRadToDegNearest));
    state.emplace_back("poseYaw_d", Sanitize(-(robot->PoseAngle() * Math::kRadToDegNearest)));
    state.emplace_back("liftHeightPercentage", Sanitize(robot->LiftHeightFactor() * 100));
    state.emplace_back("headAngle_d", Sanitize(robot->HeadAngle() * Math::kRadToDegNearest));
    state.emplace_back("isPickedUp", robot->Status(RobotStatusFlag::IS_PICKED_UP));
    int lastTapped = 0;
    int fewestFrames = BlockyardGame::kMaxFramesSinceCubeTapped;
    for (int cube = 1; cube <= 3; ++cube) {
        if (framesSinceTapped[std::size_t(cube - 1)] < fewestFrames) {
            fewestFrames = framesSinceTapped[std::size_t(cube - 1)];
            lastTapped = cube;
        }
    }
    state.emplace_back("lastTappedCube", lastTapped);
    state.emplace_back("pos", Vector(Mirrored(robot->WorldPosition())));
    for (int cube = 1; cube <= BlockyardCubeNumbers::kCubeCount; ++cube) {
        const LightCubePtr light =
            robot->GetLightCubeWithObjectType(BlockyardCubeNumbers::kCubeTypes[std::size_t(cube - 1)]);
        const int frames = framesSinceTapped[std::size_t(cube - 1)];
        JsonValue::Object entry;
        if (light) {
            const QRectF rect = light->VizRect();
            entry = {{"pos", Vector(Mirrored(light->WorldPosition()))},
                     {"camPos", Vector(rect.center())},
                     {"isValid", true},
                     {"isVisible", light->NumVisionFramesSinceLastSeen() < 5}};
        } else {
            entry = {
                {"pos", Vector(QVector3D())}, {"camPos", Vector(QPointF())}, {"isValid", false}, {"isVisible", false}};
        }
        entry.emplace_back("wasJustTapped", frames < BlockyardGame::kMaxFramesToReportCubeTap);
        entry.emplace_back("framesSinceTapped", frames);
        entry.emplace_back("pitch_d", light ? Sanitize(Convert360AngleToMinus180To180(light->PitchDegrees())) : 0.0f);
        entry.emplace_back("roll_d", light ? Sanitize(Convert360AngleToMinus180To180(light->RollDegrees())) : 0.0f);
        entry.emplace_back("yaw_d", light ? Sanitize(-Convert360AngleToMinus180To180(light->YawDegrees())) : 0.0f);
        state.emplace_back(QString("cube%1").arg(cube), std::move(entry));
    }
    const FacePtr face = InProgressScratchBlock::GetMostRecentlySeenFace();
    if (face) {
        const auto expression = face->Expression();
        const bool upset =
            (expression == Vision::FacialExpression::Anger || expression == Vision::FacialExpression::Sadness) &&
            face->ExpressionScore() >= 75;
        state.emplace_back("face",
                           JsonValue::Object{{"pos", Vector(Mirrored(face->WorldPosition()))},
                                             {"camPos", Vector(face->VizRect().center())},
                                             {"name", face->Name()},
                                             {"isVisible", face->NumVisionFramesSinceLastSeen() < 5},
                                             {"expression", expression == Vision::FacialExpression::Happiness ? "happy"
                                                            : upset                                           ? "upset"
                                                                    : "unknown"}});
    } else {
        state.emplace_back("face", JsonValue::Object{{"pos", Vector(QVector3D())},
                                                     {"camPos", Vector(QPointF())},
                                                     {"name", ""},
                                                     {"isVisible", false},
                                                     {"expression", ""}});
    }
    JsonValue device;
    StoreDeviceOrientation(device);
    state.emplace_back("device", device);
    QString text = QString::fromUtf8(JsonValue(std::move(state)).ToText());
    text.replace("\\", "\\\\").replace("'", "\\'");
    _game.EvaluateJS("window.setTumboState('" + text + "');");
}

void BlockyardPageProtocol::StoreDeviceOrientation(JsonValue& device) {
    using State = UnreliableOrientationDetectionState;
    const MotionReading motion = Phone::Instance().Motion();
    const bool gyro = motion.hasGyroscope && Phone::Instance().Requests().gyroscopeEnabled;
    const bool accel = motion.hasAccelerometer;
    const QQuaternion q = motion.attitude;
    bool useGyro = gyro;
    if (_game._DeviceGyroSupportReportingInaccurrate) {
        const auto whole = [](float v) {
            return std::abs(v - std::floor(v)) < std::numeric_limits<float>::denorm_min();
        };
        const bool allWhole = whole(q.x()) && whole(q.y()) && whole(q.z()) && whole(q.scalar());
        if (unreliableOrientationDetectionState == State::NoInformation && gyro && allWhole) {
            unreliableOrientationDetectionState = State::GyroSeeminglyNonpresent;
            useGyro = false;
        } else if (unreliableOrientationDetectionState == State::GyroSeeminglyNonpresent) {
            if (allWhole)
                useGyro = false;
            else
                unreliableOrientationDetectionState = State::GyroDetected;
        }
    }
    double pitch = 0, yaw = 0, roll = 0;
    if (useGyro) {
        const double x = q.x(), y = q.y(), z = q.z(), w = q.scalar();
        const double r00 = 1 - 2 * y * y - 2 * z * z, r10 = 2 * x * y + 2 * w * z, r11 = 1 - 2 * x * x - 2 * z * z;
        const double r12 = 2 * y * z - 2 * w * x, r20 = 2 * x * z - 2 * w * y, r21 = 2 * y * z + 2 * w * x;
        const double r22 = 1 - 2 * x * x - 2 * y * y;
        const double s = std::sqrt(r21 * r21 + r22 * r22);
        if (s < 0.000001) {
            pitch = std::atan2(r11, -r12);
            yaw = 0;
        } else {
            pitch = std::atan2(r22, r21);
            yaw = std::atan2(r00, r10);
        }
        roll = std::numbers::pi / 2 - std::atan2(s, -r20);
        if (roll > std::numbers::pi)
            roll -= 2 * std::numbers::pi;
    } else if (accel) {
        const double ax = motion.acceleration.x(), ay = motion.acceleration.y(), az = motion.acceleration.z();
        const double p = std::atan2(az, -ay);
        double r1 = std::atan2(ax, -(ay < 0 ? -1.0 : ay > 0 ? 1.0 : 0.0) * (std::abs(ay) + std::abs(az)));
        if (std::abs(p) >= std::numbers::pi / 2)
            r1 = std::copysign(std::numbers::pi - std::abs(r1), r1 < 0 ? -1.0 : 1.0);
        const double r2 = std::atan2(ax, -ay);
        const double f = std::clamp((std::abs(ax) - 0.875) / 0.1, 0.0, 1.0);
        pitch = p * f - p;
        roll = r1 + (r2 - r1) * f;
    }
    const double toDegrees = 180 / std::numbers::pi;
    device = JsonValue::Object{{"pitch_d", Sanitize(pitch * toDegrees)},
                               {"roll_d", Sanitize(roll * toDegrees)},
                               {"yaw_d", Sanitize(yaw * toDegrees)}};
}

void BlockyardPageProtocol::StartHats(const QString& event) {
    _game.EvaluateJS("window.Scratch.vm.runtime.startHats('" + event + "', null);");
}

void BlockyardPageProtocol::StartCubeHats(const QString& event, int cube) {
    for (const int number : {cube, BlockyardGame::kAnyCubeId})
        _game.EvaluateJS(
            QString("window.Scratch.vm.runtime.startHats('%1', {CUBE_SELECT: \"%2\"});").arg(event).arg(number));
}

} // namespace Quor::Tumbo
