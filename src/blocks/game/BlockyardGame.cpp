/*
 * Runs the activity in which block programs on a web page drive the robot. InitializeGame
 * registers handlers, starts the robot's entry and puts up the first page, which is a list of
 * projects or one project. From then on the page's messages go to _protocol and its robot requests
 * to _commands, while this class handles program start and stop, hat events, the home pose and the
 * charger. Held requests sit in _queuedScratchRequests until the robot is home or off the charger.
 * A project opens behind a getting-ready screen, with a timer that offers a way out if the page
 * stays busy. CleanUpOnDestroy undoes the registrations and gives the robot back.
 */
#include "blocks/game/BlockyardGame.h"

#include "blocks/commands/BlockyardBlockCommands.h"
#include "blocks/commands/InProgressScratchBlock.h"
#include "blocks/game/BlockyardGameConfig.h"
#include "blocks/protocol/BlockyardPageProtocol.h"
#include "blocks/protocol/ScriptText.h"
#include "blocks/webview/BlockyardWebView.h"
#include "blocks/webview/QuickWebView.h"
#include "data/links/PendingLinks.h"
#include "data/needs/NeedsStateManager.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "engine/assets/PlatformUtil.h"
#include "engine/console/DevFlags.h"
#include "engine/localization/Localization.h"
#include "games/framework/IGameScreen.h"
#include "games/screen/SharedMinigameView.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/VisionReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"
#include "platform/text/Guid.h"
#include "platform/text/UrlEscape.h"
#include "platform/util/StringUtil.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/LightCube.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;
using Grammar = SessionState::GrammarMode;

namespace {

QString TrueFalse(bool value) {
    return value ? "True" : "False";
}

/// What the activity remembers from one opening to the next.
struct Remembered {
    QString lastOpenedTab = "horizontal";
};

} // namespace

// Returns a reference into a service that lasts beyond this game, so assigning to the result is
// what remembers the tab.
QString& BlockyardGame::LastOpenedTab() {
    return Runtime::Service<Remembered>().lastOpenedTab;
}

BlockyardGame::BlockyardGame(QQuickItem* parent)
    : GameBase(parent), _protocol(std::make_unique<BlockyardPageProtocol>(*this)),
      _commands(std::make_unique<BlockyardBlockCommands>(*this)) {}

BlockyardGame::~BlockyardGame() = default;

void BlockyardGame::RegisterConfig() {
    ChallengeConfigBase::JsonTypes().Add<BlockyardGameConfig>("Quor.Tumbo.BlockyardGameConfig");
}

void BlockyardGame::SetRequestToOpenProject(RequestToOpenProjectOnWorkspace request, const QString& projectUUID) {
    _RequestToOpenProjectOnWorkspace = request;
    _ProjectUUIDToOpen = projectUUID;
}

// Start.

void BlockyardGame::Start() {
    GameBase::Start();
    StartRoutine(WarmUpWebEngine());
}

// While the robot gets ready, which takes a second or two before the first page may be asked for, the web engine
// starts and loads the projects page that will be asked for, so that it is there at once; a project's page loads then
// in the process that is there. It waits for the getting-ready screen to be drawn first.
Routine BlockyardGame::WarmUpWebEngine() {
    co_await NextFrame();
    co_await NextFrame();
    if (_WebView || !QuickWebView::CanWarmUp())
        co_return;
    // ChooseFirstPage asks FirstProjectsTab again and builds its address in the same way, so the
    // page warmed here can be the very one that is wanted. Without a tab a project comes first,
    // and a blank page is enough to start the engine.
    const std::optional<QString> tab = FirstProjectsTab();
    QuickWebView::WarmUp(this, tab ? QUrl(PageAddress(kProjectsFilename, {{"projects", *tab}}))
                                   : QUrl::fromLocalFile(GetRootPath() + "blank.html"));
}

void BlockyardGame::InitializeGame(const ChallengeConfigBase* /*challengeConfigData*/) {
    _SessionState.StartSession();
    _DeviceGyroSupportReportingInaccurrate = Phone::Instance().Device().model.contains("Amazon");
    _RequestToOpenProjectOnWorkspace = RequestToOpenProjectOnWorkspace::DisplayNoProject;
    _ProjectUUIDToOpen.reset();
    Lum::Debug("Loading Webview", "");
    if (IGameScreen* screen = Screen())
        screen->HideMiddleBackground();
    if (const RobotPtr robot = CurrentRobot())
        robot->SetEnableFreeplayLightStates(true, -1);
    BlockyardProjectStore::TransitionUserProjectsFromListToOnDiskStorage();
    BlockyardProjectStore::GiveEachProjectAnIdOfItsOwn();
    _projects.LoadSampleProjects("sample-projects.json", false);
    _projects.ReloadFeaturedProjects();
    // This callback and the two store events below are taken back in CleanUpOnDestroy; a
    // registration added here needs its counterpart there.
    if (RobotEngineManager* link = RobotEngineManager::Instance())
        link->AddCallback<GameToGame>({this, &BlockyardGame::HandleGameToGame});
    BlockyardProjectStore::ProjectImported += {this, &BlockyardGame::ShowImportedProject};
    BlockyardProjectStore::ImportRefused += {this, &BlockyardGame::ShowRefusedImport};
    SegmentationService::Instance().UpdateUnlockHasPlayedMap(UnlockId::BlockyardGame);
    // Picks and asks for the first page, so it comes after the project lists have been loaded.
    LoadWebView();
}

void BlockyardGame::LoadWebView() {
    if (const RobotPtr robot = CurrentRobot()) {
        // CleanUpOnDestroy removes these animations by the same lock, so the two places must keep
        // using one name.
        robot->PushDrivingAnimations(AnimationTrigger::Count, AnimationTrigger::Count, AnimationTrigger::Count,
                                     kBlockyardGameDrivingAnimLock);
        robot->EnterSDKMode(false);
        // The robot's entry is a chain of callbacks that runs beside the page: off the contacts, a
        // bit further, then an animation. The page does not wait for it and is created below in
        // the same call.
        if (IsOnOrVeryNearCharger(*robot)) {
            Lum::Info("Blockyard.LoadWebView.OnCharger", "Step1: Drive off contacts");
            // Raised before the action is asked for, and lowered by step 3 or by a step that finds
            // no robot. While it is up, OnStopAll leaves motors and actions alone, so a page that
            // stops everything as it starts does not halt the robot on its charger.
            _IsPerformingIntroActions = true;
            robot->DriveOffChargerContacts({this, &BlockyardGame::OnLoadedOnChargerStep1Complete},
                                           QueueActionPosition::NOW);
        } else {
            Lum::Info("Blockyard.LoadWebView.OffCharger", "Last Step");
            // Away from the charger there is nothing to drive off, so the chain is entered at its
            // animation.
            OnLoadedOnChargerStep2Complete(true);
        }
    } else {
        Lum::Error("Blockyard.LoadWebView.NullRobot", "");
    }
    // A web view that is there already keeps its page.
    if (_WebView)
        return;
    CreateWebView();
    ShowWayOut();
    ChooseFirstPage();
}

void BlockyardGame::ShowWayOut() {
    // The page lies over a touch catcher and has a button to leave; without a page, the screen's own quit button is
    // the way back, and nothing may lie over it.
    const bool hasPage = _WebView && _WebView->CanShowPages();
    // Called when the page has been created, when the getting-ready screen goes up and when a busy
    // page has answered, as each of these can change which way out works.
    if (UIManager* ui = hasPage ? UIManager::Instance() : nullptr) {
        ui->ShowTouchCatcher();
        // The page covers the catcher and the activity's screen; the questions that the app asks stand above it.
        UIManager::PlaceUnderModals(_WebView);
    }
    IGameScreen* screen = Screen();
    if (!screen)
        return;
    // Without a page nothing runs that leaving could stop, so the button asks nothing.
    if (hasPage)
        screen->HideQuitButton();
    else
        screen->ShowQuitButtonWithoutAsking();
}

// Besides the contacts this counts a robot that stands just in front of them, where the entry
// animation would have too little room.
bool BlockyardGame::IsOnOrVeryNearCharger(const IRobot& robot) const {
    if (robot.Status(RobotStatusFlag::IS_ON_CHARGER))
        return true;
    // Positions are compared only while the pose id is still the one noted on the charger; under
    // another id the two may not share an origin, so the answer is no.
    if (robot.PoseId() != robot.LastPoseIdOnCharger()) {
        Lum::Info("Blockyard.IsOnOrVeryNearCharger.OffContacts.NoPose", "");
        return false;
    }
    const float distSqr = (robot.WorldPosition() - robot.LastWorldPositionOnCharger()).lengthSquared();
    const QString text = QString("DistSqr = %1").arg(distSqr);
    // The distance is squared, so 100 means 10 units. Offsets of 6 and 8 along two axes give
    // exactly 100, which is already too far.
    if (distSqr < 100) {
        Lum::Info("Blockyard.IsOnOrVeryNearCharger.OffContacts.Close", text);
        return true;
    }
    Lum::Info("Blockyard.IsOnOrVeryNearCharger.OffContacts.TooFar", text);
    return false;
}

// Goes on whether or not the first drive succeeded, so a failed step does not leave the entry
// hanging.
void BlockyardGame::OnLoadedOnChargerStep1Complete(bool /*success*/) {
    const RobotPtr robot = CurrentRobot();
    if (!robot) {
        Lum::Error("Blockyard.OnLoadedOnChargerStep1Complete.NullRobot", "");
        // The chain ends here, so the flag must fall; otherwise OnStopAll would go on sparing an
        // entry that no longer runs.
        _IsPerformingIntroActions = false;
        return;
    }
    Lum::Info("Blockyard.OnLoadedOnChargerStep1", "Step2: Drive further");
    _IsPerformingIntroActions = true;
    robot->DriveStraightAction(70, 80, false, {this, &BlockyardGame::OnLoadedOnChargerStep2Complete},
                               QueueActionPosition::NOW);
}

// Reached after the second drive, or straight from LoadWebView with success set to true. Its value
// goes only into the log.
void BlockyardGame::OnLoadedOnChargerStep2Complete(bool success) {
    const RobotPtr robot = CurrentRobot();
    if (!robot) {
        Lum::Error("Blockyard.OnLoadedOnChargerStep2Complete.NullRobot", "");
        _IsPerformingIntroActions = false;
        return;
    }
    Lum::Info("Blockyard.OnLoadedOnChargerStep2Complete",
              QString("Step2 Complete: success = %1 Start Step3: Anim").arg(TrueFalse(success)));
    _IsPerformingIntroActions = true;
    robot->SendAnimationTrigger(AnimationTrigger::BlockyardEnter,
                                {this, &BlockyardGame::OnLoadedOnChargerStep3Complete}, QueueActionPosition::NOW, true,
                                false, false, false, 1);
}

// The last link of the chain: from here on OnStopAll may stop the robot again, even if the
// animation failed.
void BlockyardGame::OnLoadedOnChargerStep3Complete(bool success) {
    Lum::Info("Blockyard.OnLoadedOnChargerStep3Complete",
              QString("Step3 Complete: success = %1").arg(TrueFalse(success)));
    _IsPerformingIntroActions = false;
}

void BlockyardGame::CreateWebView() {
    // _WebView stays null when there is no template or the instance is of another type.
    // ShowWayOut, LoadURL and EvaluateJS each test for that, so the activity can still be left by
    // the quit button.
    QObject* created = _webViewTemplate ? Scene::Instantiate<QObject>(Template(_webViewTemplate), this) : nullptr;
    _WebView = qobject_cast<BlockyardWebView*>(created);
    if (!_WebView) {
        Lum::Error("Blockyard.CreateWebView", "The activity has no web view");
        return;
    }
    _WebView->setObjectName("WebView");
    _WebView->MessageReceived += {this, &BlockyardGame::WebViewCallback};
    _WebView->Loaded += {this, &BlockyardGame::WebViewLoaded};
    _WebView->Error += {this, &BlockyardGame::WebViewError};
}

void BlockyardGame::ChooseFirstPage() {
    PendingLinks& links = PendingLinks::Instance();
    if (const std::optional<QString> tab = FirstProjectsTab()) {
        // The request for the featured menu is used up here. Left standing, it would win over the
        // remembered tab in FirstProjectsTab at the next opening too.
        links.SetShouldAutoOpenFeaturedMenu(false);
        // The screen on which the robot got ready stands until the list shows, still turning, as it does for a project.
        if (IGameScreen* screen = Screen(); screen && _WebView && _WebView->CanShowPages())
            screen->ShowSpinnerWidget();
        LoadProjectsURL(*tab);
        return;
    }
    // A link that holds a project id goes ahead of the project set for opening by itself.
    const bool isLinked = links.HasDeepLink() && StringUtil::IsGUID(links.DeepLink());
    OpenBlockyardProject(RequestToOpenProjectOnWorkspace::DisplayFeaturedProject,
                         isLinked ? links.DeepLink() : GuidText(links.AutoOpenBlockyardProjectGuid()), true);
    // LeaveUnreadableProject goes back to the last opened tab; opening a project does not set one,
    // so it is set here.
    LastOpenedTab() = "featured";
}

// An empty result means that a project opens first. The order of the tests is their rank: a link
// with a project id, the featured menu, a project to open by itself, and last the remembered tab.
// A link that is no GUID counts as none.
std::optional<QString> BlockyardGame::FirstProjectsTab() const {
    const PendingLinks& links = PendingLinks::Instance();
    if (links.HasDeepLink() && StringUtil::IsGUID(links.DeepLink()))
        return std::nullopt;
    if (links.ShouldAutoOpenFeaturedMenu())
        return "featured";
    if (!links.ShouldAutoOpenProject())
        return LastOpenedTab();
    return std::nullopt;
}

// Pages.

QString BlockyardGame::GetRootPath() const {
    return _DevLoadPath ? *_DevLoadPath : PlatformUtil::GetResourcesBaseFolder() + "/Scratch/";
}

// Turns a file path into a content address of the app's file provider. The provider is asked for a
// file, so the query is cut off and joined on again: for a/b.html?x=1 it gets a/b.html, and ?x=1
// follows its answer.
QString BlockyardGame::GetUrlPath(const QString& path) const {
    const qsizetype query = path.indexOf('?');
    const QString file = query < 0 ? path : path.left(query);
    const QString rest = query < 0 ? QString() : path.mid(query);
    try {
        JavaObject activity = Phone::Instance().CurrentActivity();
        const QString package = activity.Call<QString>("getPackageName");
        const QString uri = Phone::Instance()
                                .JavaClass("androidx.core.content.FileProvider")
                                .Call<QString>("getUriForFile", activity, package + ".fileprovider", file);
        activity.Call("grantUriPermission", package, uri, 1);
        return uri + rest;
    } catch (const JavaException& error) {
        Lum::Warn("Blockyard.GetUrlPath", "couldn't get content uri: " + QString::fromUtf8(error.what()));
        // Each Java call above may throw. The plain file address is used then, and path still has
        // its query.
        return "file://" + path;
    }
}

void BlockyardGame::LoadURL(const QString& file, const std::vector<std::pair<QString, QString>>& parameters) {
    // A page that is being replaced can no longer report the end of its program, so that end is
    // carried out here while the old page is still in place.
    if (_SessionState.IsProgramRunning()) {
        Lum::Info("Blockyard.ManualOnScriptStopped", "");
        OnScriptStopped();
    }
    ResetAllBlockyardAudio();
    if (!_WebView) {
        Lum::Error("Blockyard.LoadURL.NullWebView", "Ignoring request to open '" + file + "'");
        return;
    }
    const QString address = PageAddress(file, parameters);
    Lum::Info("Blockyard.LoadURL", "urlPath = '" + address + "'");
    // Must be set before IsWorkspacePage is asked below, which reads this name to choose the
    // music. Update reads it in each frame as well, to decide whether the page gets the state of
    // the world.
    _CurrentURLFilename = file;
    _WebView->LoadUrl(address);
    GameAudioClient::SetMusicRoundState(
        int(IsWorkspacePage() ? MusicRoundStates::WorkspaceMusicRound : MusicRoundStates::LobbyMusicRound));
    // Puts the counters at their ceiling, so that a cube tapped on the page before does not look
    // freshly tapped to the new one.
    _protocol->framesSinceTapped.fill(kMaxFramesSinceCubeTapped);
    // Blanking the drawing and taking it off the robot are separate steps: without the first, the
    // next Display would send the old shapes along with the new ones.
    _TumboFaceDisplay.ClearScreen(0);
    _TumboFaceDisplay.TakeDown();
}

QString BlockyardGame::PageAddress(const QString& file,
                                   const std::vector<std::pair<QString, QString>>& parameters) const {
    // The locale stands right behind the question mark, so each further parameter can be joined
    // with an ampersand: projects set to featured gives ?locale=en-US&projects=featured for that
    // locale.
    QString address = GetUrlPath(GetRootPath() + file) + "?locale=" + Localization::GetStringsLocale();
    for (const auto& [key, value] : parameters)
        address += "&" + UrlEscape(key) + "=" + UrlEscape(value); // The page supplies some of these.
    return address;
}

bool BlockyardGame::IsWorkspacePage() const {
    // Looks for the names inside the stored file name, so a path or a query around them does not
    // matter.
    return _CurrentURLFilename.contains(kHorizontalIndexFilename) ||
           _CurrentURLFilename.contains(kVerticalIndexFilename);
}

void BlockyardGame::LoadProjectsURL(const QString& tab) {
    // Comes first so that the timer of a project that is being left finds nothing pending and does
    // not put the busy screen over the list.
    EndBusyPage();
    LastOpenedTab() = tab;
    SessionState::Lum_Event("robot.blockyard.load_project_page", tab);
    LoadURL(kProjectsFilename, {{"projects", tab}});
}

void BlockyardGame::LeaveUnreadableProject() {
    // Stops the hat listeners before the list replaces the workspace; otherwise cubes and faces
    // would go on starting hats on a page that has none.
    OnExitWorkspace();
    LoadProjectsURL(LastOpenedTab());
    // Held for the list's page, which runs it once it is ready.
    EvaluateJS("window.onProjectUnreadable && window.onProjectUnreadable();");
    RequestUnhideWebView(0);
}

void BlockyardGame::OpenBlockyardProject(RequestToOpenProjectOnWorkspace request, const QString& projectUUID,
                                         bool isVertical) {
    Lum::Info("Blockyard.OpenBlockyardProject",
              QString("request=%1, UUID=%2").arg(EnumName(request), ScriptText::LoggedId(projectUUID)));
    // Kept here besides being passed on: the address carries the id for a featured project only,
    // so for other projects these two fields are where it can be found.
    _RequestToOpenProjectOnWorkspace = request;
    _ProjectUUIDToOpen = projectUUID;
    ShowGettingReadyScreen();
    bool isKindle = false;
    try {
        // A failed call counts as no, so that a missing Java class does not keep the project from
        // opening.
        isKindle = Phone::Instance().JavaClass("com.quor.lumlib.Lum").Call<bool>("IsOnKindle");
    } catch (const JavaException&) {
        isKindle = false;
    }
    std::vector<std::pair<QString, QString>> parameters{{"isKindle", isKindle ? "true" : "false"}};
    QString page;
    if (isVertical) {
        // The grammar must be set before SetupCubeLights runs below, which chooses the lights by
        // it. Update uses it too, to decide whether blocks are updated.
        _SessionState.SetGrammarMode(Grammar::Vertical);
        if (request == RequestToOpenProjectOnWorkspace::DisplayFeaturedProject) {
            parameters.emplace_back("isFeaturedProject", "true");
            parameters.emplace_back("projectID", projectUUID);
            if (PendingLinks::Instance().ShouldAutoOpenProject())
                parameters.emplace_back("fromPlayScreen", "true");
            SegmentationService::Instance().UpdateLastPlayedFeaturedContentDate(DateTime::Now());
        } else {
            parameters.emplace_back("isFeaturedProject", "false");
        }
        page = kVerticalIndexFilename;
    } else {
        _SessionState.SetGrammarMode(Grammar::Horizontal);
        PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
        // The tutorial shows until the horizontal page has been opened once. Demo mode leaves it
        // out and does not touch the mark.
        if (profile.BlockyardHorizontalPlayed != 0 || DevFlags::Instance().DemoMode()) {
            parameters.emplace_back("showTutorial", "false");
        } else {
            parameters.emplace_back("showTutorial", "true");
            // Marked on opening and not on finishing, so a tutorial that was broken off does not
            // come back.
            profile.BlockyardHorizontalPlayed = 1;
        }
        page = kHorizontalIndexFilename;
    }
    LoadURL(page, parameters);
    SetupCubeLights();
    // Starts the time limit once the page has been asked for. OnWorkspaceLoaded or LoadProjectsURL
    // ends it.
    WatchForBusyPage();
}

QColor BlockyardGame::GetLoadingColor() const {
    return UIColorPalette::GameBackgroundColor();
}

// The same screen as the one on which the robot got ready: a project opened at the start follows on it unchanged.
void BlockyardGame::ShowGettingReadyScreen() {
    // The page stays hidden until UnhideWebView runs, so its half-loaded state is not seen.
    if (_WebView)
        _WebView->SetShown(false);
    IGameScreen* screen = Screen();
    if (!screen)
        return;
    // Sets the touch catcher and the quit button for the page that is to come, and thereby also
    // undoes the layout of a busy page.
    ShowWayOut();
    PopulateTitleWidget();
    screen->InitializeColor(GetLoadingColor());
    screen->ShowWideSlideWithText("minigame.label.tumboPrep");
    screen->ShowShelf();
    screen->ShowSpinnerWidget();
}

// Goes through a timer, so UnhideWebView checks the busy state when the time is up and not at the
// moment of asking.
void BlockyardGame::RequestUnhideWebView(float delaySeconds) {
    Timers::After(delaySeconds, {this, &BlockyardGame::UnhideWebView});
}

void BlockyardGame::WatchForBusyPage() {
    _isOpeningPending = true;
    // Each timer keeps the number of its own opening. If project A is opened as 1 and B soon after
    // as 2, A's timer finds 2 and does nothing, and B still gets its full time.
    const int opening = ++_openingNumber;
    Timers::After(kBusyPageSeconds, {this, [this, opening] {
                                         if (opening == _openingNumber && _isOpeningPending)
                                             OfferWayOutFromBusyPage();
                                     }});
}

void BlockyardGame::OfferWayOutFromBusyPage() {
    // A page that is busy takes no taps, its own way out included; the app's own stays usable beside it.
    Lum::Warn("Blockyard.PageBusy", QString("The page has not opened its project in %1 s").arg(kBusyPageSeconds));
    // From here UnhideWebView returns at once, so a load event that arrives late cannot put the
    // stuck page over the quit button. EndBusyPage lifts this.
    _isPageBusy = true;
    if (_WebView)
        _WebView->SetShown(false);
    // The catcher lies over the screen and would take the taps meant for the quit button.
    if (UIManager* ui = UIManager::Instance())
        ui->HideTouchCatcher();
    // The page takes no taps, so no program can be running on it: the button leaves without asking.
    if (IGameScreen* screen = Screen())
        screen->ShowQuitButtonWithoutAsking();
}

void BlockyardGame::EndBusyPage() {
    // Disarms a timer that is still running. If it has fired already, _isPageBusy is set, and
    // ShowWayOut brings back the touch catcher and hides the quit button again.
    _isOpeningPending = false;
    if (!_isPageBusy)
        return;
    _isPageBusy = false;
    ShowWayOut();
}

void BlockyardGame::OnWorkspaceLoaded() {
    // The busy state has to end before the page can be shown, since UnhideWebView does nothing
    // while it lasts. This holds for a page that answers after the time limit too.
    EndBusyPage();
    RequestUnhideWebView(0.25f);
}

void BlockyardGame::UnhideWebView() {
    if (_isPageBusy)
        return; // Shown once it answers; until then the getting-ready screen and its quit button stay.
    // The type is written with its namespace because in this class the plain name means the method
    // that is called here.
    if (Quor::Tumbo::SharedMinigameView* view = SharedMinigameView()) {
        view->HideMiddleBackground();
        if (!_BlackScreenTemplate.isEmpty())
            view->ShowFullScreenGameStateSlide(_BlackScreenTemplate, "BlackScreen");
        view->HideSpinnerWidget();
    } else if (IGameScreen* screen = Screen()) {
        screen->HideMiddleBackground();
        screen->HideSpinnerWidget();
    }
    // Shown last, when the spinner and the middle background are already gone, so neither is seen
    // beside the page.
    if (_WebView)
        _WebView->SetShown(true);
}

// The page's traffic.

void BlockyardGame::ShowImportedProject(const BlockyardProject& project) {
    // A page without the function, such as one still loading its scripts, lets it pass.
    EvaluateJS(QString("window.onProjectImported && window.onProjectImported('%1','%2',%3);")
                   .arg(GuidText(project.ProjectUUID), ScriptText::Escape(project.ProjectName.value_or(QString())),
                        project.IsVertical ? "true" : "false"));
}

void BlockyardGame::ShowRefusedImport(const QString& /*category*/) {
    EvaluateJS("window.onImportRefused && window.onImportRefused();");
}

// The script goes to the protocol's relay whether or not there is a web view.
void BlockyardGame::EvaluateJS(const QString& script) {
    if (_WebView)
        _WebView->EvaluateJS(script);
    _protocol->Relay(script);
}

void BlockyardGame::WebViewCallback(const QString& text) {
    _protocol->WebViewCallback(text);
}

void BlockyardGame::WebViewLoaded(const QString& url) {
    // The protocol looks at the address that was loaded and answers with the seconds to wait
    // before the page is shown.
    RequestUnhideWebView(_protocol->WebViewLoaded(url));
    // Set again here because OpenBlockyardProject did so when the page was only being asked for.
    SetupCubeLights();
}

void BlockyardGame::WebViewError(const QString& text) {
    Lum::Error("Blockyard.WebViewError", "CallOnError[" + text + "]");
}

void BlockyardGame::HandleGameToGame(const GameToGame& message) {
    _protocol->HandleGameToGame(message);
}

void BlockyardGame::HandleBlockScratchRequest(const ScratchRequest& request) {
    _commands->HandleBlockScratchRequest(request);
}

// Every frame.

void BlockyardGame::Update() {
    GameBase::Update();
    if (_SessionState.GetGrammarMode() == Grammar::Vertical && IsWorkspacePage()) {
        // The counters stop at the ceiling, so they cannot overflow however long a cube lies
        // still. They rise before the state is sent: in the frame after a tap the page gets 1 and
        // not 0.
        for (int& frames : _protocol->framesSinceTapped)
            frames = std::min(frames + 1, kMaxFramesSinceCubeTapped);
        _protocol->SendWorldStateToWebView();
        // Gives blocks that wait, for instance for another block's action, their turn in each
        // frame. In this class that happens on a vertical workspace only.
        InProgressScratchBlockPool::UpdateBlocks();
    }
    CheckForCharger();
}

void BlockyardGame::CheckForCharger() {
    _CheckForChargerTimer += Time::Delta();
    // Looks at the charger once per interval instead of in each frame.
    if (_CheckForChargerTimer < kCheckForChargerThreshold)
        return;
    _CheckForChargerTimer = 0;
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    const bool onCharger = robot->Status(RobotStatusFlag::IS_ON_CHARGER);
    // Reports the change from off to on, so a robot that stays on its charger is counted once and
    // not at each look.
    if (onCharger && !_IsPlacedOnCharger)
        SessionState::Lum_Event("robot.blockyard.placed_on_charger", LastOpenedTab());
    _IsPlacedOnCharger = onCharger;
}

// Programs.

void BlockyardGame::OnScriptStart() {
    Lum::Info("Blockyard.OnScriptStart", "");
    _SessionState.StartProgram();
    // Emptied before the reset, since the reset runs whatever is queued once the robot is home,
    // and requests left by an earlier program must not run in this one.
    ClearQueue();
    ResetRobotToHomePos();
    // Has to follow the reset, which stops these same listeners in vertical mode.
    if (_SessionState.GetGrammarMode() == Grammar::Vertical)
        StartVerticalHatBlockListeners();
    const QString& lumName = _SessionState.LumProjectName();
    // Up to six runs are kept, one more than the limit's name says.
    if (_SessionState.GetProjectType() == SessionState::ProjectType::Featured && !lumName.isEmpty() &&
        int(_FeaturedProjectRunHistory.size()) <= kFeaturedProjectHistoryMax) {
        // A name that matches no action, or that is merely an action's number written out, is
        // logged and not counted. The history is kept until UpdatePlayNeed hands it over at the
        // end.
        if (const auto action = ParseEnum<NeedsActionId>(lumName); action && lumName != QString::number(int(*action)))
            _FeaturedProjectRunHistory.push_back(*action);
        else
            Lum::Error("BlockyardGame.UpdatePlayNeed", "Failed to parse LumProjectName: " + lumName);
    }
}

void BlockyardGame::OnScriptStopped() {
    // Vertical pages keep this mode on, since their hat blocks wait for faces even while no other
    // block runs.
    if (_SessionState.GetGrammarMode() == Grammar::Horizontal) {
        if (const RobotPtr robot = CurrentRobot())
            robot->SetVisionMode(VisionMode::EstimatingFacialExpression, false);
    }
    _SessionState.EndProgram();
    // Releasing a block answers the promise that the page still holds for it, so no block of the
    // ended program is left waiting.
    InProgressScratchBlockPool::ReleaseAllInUse();
    ClearQueue();
    // The reset is put behind a wait and not done at once. A program that starts in the meantime
    // calls ResetRobotToHomePos itself, which cancels the wait, so the robot is not sent home a
    // second time in the middle of it.
    QueueResetRobotToHomePos();
}

void BlockyardGame::OnStopAll() {
    Lum::Info("Blockyard.OnStopAll", "");
    if (_SessionState.GetGrammarMode() == Grammar::Vertical)
        StopVerticalHatBlockListeners();
    // The session, the blocks, the sounds and the queue are dealt with before the robot is looked
    // up, so they are reset even when none is connected.
    _SessionState.OnStopAll();
    InProgressScratchBlockPool::ReleaseAllInUse();
    ResetAllBlockyardAudio();
    ClearQueue();
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Pages can ask for a stop while the robot is still driving off its charger; the entry is
    // allowed to finish.
    if (_IsPerformingIntroActions) {
        Lum::Info("Blockyard.OnStopAll.StillPerformingIntro", "Not stopping motors or cancelling actions");
        return;
    }
    // A reset to the home pose that is under way keeps its motors and actions. Its pending count
    // falls only as those actions report back, and requests queued behind it wait for that.
    if (_PendingResetToHomeActions <= 0)
        robot->StopAllMotors();
    if (!IsResettingToHomePose())
        robot->CancelAction(RobotActionType::UNKNOWN);
}

void BlockyardGame::OnGreenFlagClicked() {
    Lum::Info("Blockyard.OnGreenFlagClicked", "");
    _SessionState.OnGreenFlagClicked();
}

void BlockyardGame::OnExitWorkspace() {
    if (_SessionState.GetGrammarMode() == Grammar::Vertical)
        StopVerticalHatBlockListeners();
}

// Home pose.

void BlockyardGame::QueueResetRobotToHomePos() {
    // One wait at a time is enough: a second stop before it ends changes nothing about the reset
    // to come.
    if (_HasQueuedResetToHomePose) {
        Lum::Warn("Blockyard.QueueResetRobotToHomePos.AlreadyQueued", "Ignoring");
        return;
    }
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Kept in a member so that CancelQueueResetRobotToHomePos can withdraw this very callback.
    _resetWaitCallback = {this, &BlockyardGame::OnTimeoutForResetToHomeCompleted};
    robot->WaitAction(kTimeoutForResetToHomePose_s, _resetWaitCallback, QueueActionPosition::NOW);
    _HasQueuedResetToHomePose = true;
}

void BlockyardGame::OnTimeoutForResetToHomeCompleted(bool success) {
    if (success && _HasQueuedResetToHomePose) {
        Lum::Info("Blockyard.OnTimeoutForResetToHomeCompleted.DoStuff", "");
        // Lowered before the reset, because ResetRobotToHomePos cancels a queued reset and would
        // otherwise go on to cancel the wait that has just ended.
        _HasQueuedResetToHomePose = false;
        ResetRobotToHomePos();
    } else {
        Lum::Warn(
            "Blockyard.OnTimeoutForResetToHomeCompleted.WasCancelled",
            QString("success = %1, wasQueued = %2").arg(TrueFalse(success), TrueFalse(_HasQueuedResetToHomePose)));
    }
}

void BlockyardGame::CancelQueueResetRobotToHomePos() {
    if (!_HasQueuedResetToHomePose)
        return;
    // The flag falls first, so a callback that still arrives is taken for a cancelled wait and
    // starts no reset.
    _HasQueuedResetToHomePose = false;
    if (const RobotPtr robot = CurrentRobot()) {
        // The callback is withdrawn before its action is cancelled, so that the cancelling is not
        // reported back as a failed wait.
        robot->CancelCallback(_resetWaitCallback);
        robot->CancelAction(RobotActionType::WAIT);
    }
}

void BlockyardGame::ResetRobotToHomePos() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // A reset that is still waiting would repeat this one later, so it goes first.
    CancelQueueResetRobotToHomePos();
    robot->CancelAction(RobotActionType::UNKNOWN);
    robot->TurnOffAllBackpackBarLED();
    if (_SessionState.GetGrammarMode() == Grammar::Vertical) {
        // OnScriptStart starts these listeners again after the reset, so events of the time
        // between programs start no hats.
        StopVerticalHatBlockListeners();
        robot->TurnOffAllLights(true);
        robot->StopAllMotors();
        SetupCubeLights();
        // The remembered colours are blackened to agree with the cube lights that were just turned
        // off.
        for (CubeColors& colors : _CubeLightColors)
            colors.SetAll(Color::Black());
    }
    ResetAllBlockyardAudio();
    const RobotCallback done{this, &BlockyardGame::OnResetToHomeCompleted};
    // The first action takes over with NOW, and those after it join IN_PARALLEL so that they do
    // not push it out. With the head at 0.5 and the lift down, the head starts with NOW, the
    // neutral face runs beside it, and two actions are pending.
    QueueActionPosition position = QueueActionPosition::NOW;
    // Within 0.05 of zero the head counts as home, and the lift below likewise, so small
    // deviations cost no time.
    if (std::abs(robot->HeadAngle()) > 0.05f) {
        robot->SetHeadAngle(0, done, position, true, -1, -1);
        ++_PendingResetToHomeActions;
        position = QueueActionPosition::IN_PARALLEL;
    }
    if (std::abs(robot->LiftHeightFactor()) > 0.05f) {
        robot->SetLiftHeight(0, done, position, kLiftSpeed_rps, -1);
        ++_PendingResetToHomeActions;
        position = QueueActionPosition::IN_PARALLEL;
    }
    // The face is reset along with a movement or when the flag asks for it by itself. A robot that
    // is home already skips this and starts on the queue at once.
    if (_PendingResetToHomeActions > 0 || _RequiresResetToNeutralFace) {
        _RequiresResetToNeutralFace = false;
        robot->SendAnimationTrigger(AnimationTrigger::NeutralFace, done, position, true, false, false, false, 1);
        ++_PendingResetToHomeActions;
        Lum::Info("Blockyard.ResetRobotToHomePos.Started",
                  QString("%1 Pending Actions").arg(_PendingResetToHomeActions));
    } else {
        Lum::Info("Blockyard.ResetRobotToHomePos.AlreadyHome", "");
        // Requests that came during the wait run now, in their order, rather than behind later ones.
        ExecuteAllQueuedScratchRequests();
    }
}

void BlockyardGame::OnResetToHomeCompleted(bool /*success*/) {
    --_PendingResetToHomeActions;
    // Each action of the reset reports here, failed ones too, and the last one lets the queue go.
    // A failed movement therefore does not block the program.
    if (_PendingResetToHomeActions > 0)
        return;
    if (_PendingResetToHomeActions < 0)
        Lum::Error("Blockyard.OnResetToHomeCompleted.NegativeHomeActions",
                   QString("_PendingResetToHomeActions = %1").arg(_PendingResetToHomeActions));
    Lum::Info("Blockyard.OnResetToHomeCompleted.ExecuteQueue", "");
    ExecuteAllQueuedScratchRequests();
}

// Leaving the charger for a block.

bool BlockyardGame::IsScratchRequestToGetOffCharger(const ScratchRequest& request) {
    const QString& c = request.command;
    if (c == "tumboDriveForward" || c == "tumboDriveForwardFast")
        return true;
    // Only a forward drive of more than 1 counts; a shorter one, or one going back, leaves the
    // robot where it is.
    if (c == "tumboVertDrive")
        return std::clamp(request.argFloat, -kMaxDistanceClamp, kMaxDistanceClamp) > 1.0f;
    if (c == "tumboVertDriveWheels") {
        const float left = std::clamp(request.argFloat, -kMaxSpeedClamp, kMaxSpeedClamp);
        const float right = std::clamp(request.argFloat2, -kMaxSpeedClamp, kMaxSpeedClamp);
        // Both wheels must turn forwards at 3 or more, which also keeps the division below away
        // from 0.
        if (left < 3.0f || right < 3.0f)
            return false;
        // The speeds may differ by a quarter at most, so that the robot drives nearly straight: 45
        // and 50 give 0.9 and count, while 30 and 50 give 0.6, a curve, and do not.
        const float ratio = left / right;
        return ratio >= 0.8f && ratio <= 1.25f;
    }
    return false;
}

// Starts the drive off the contacts when this request needs it. While that drive runs the answer
// is true for any request, also for one that moves nothing, so that requests keep their order.
bool BlockyardGame::UpdateIsGettingOffCharger(const ScratchRequest& request) {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return false;
    // The flag keeps a second request from starting the same drive again while the robot still
    // touches the contacts.
    if (robot->Status(RobotStatusFlag::IS_ON_CHARGER) && !_IsDrivingOffCharger &&
        IsScratchRequestToGetOffCharger(request)) {
        Lum::Info("Blockyard.DriveOffCharger", "");
        _IsDrivingOffCharger = true;
        robot->DriveOffChargerContacts({this, &BlockyardGame::OnDrivingOffChargerCompleted},
                                       QueueActionPosition::IN_PARALLEL);
    }
    return _IsDrivingOffCharger;
}

void BlockyardGame::ExecuteAllQueuedScratchRequests() {
    Lum::Info("Blockyard.ExecuteAllQueuedScratchRequests.Exec",
              QString("Queue length = %1").arg(_queuedScratchRequests.size()));
    while (!_queuedScratchRequests.empty()) {
        // A copy and not a reference, since pop_front destroys the queue's own before the request
        // is handled.
        const ScratchRequest request = _queuedScratchRequests.front();
        const QString text = QString("command = '%1', id = %2").arg(request.command).arg(request.requestId);
        // The request stays at the front while the robot leaves its charger.
        // OnDrivingOffChargerCompleted calls this method again, and the loop takes up the same
        // request.
        if (UpdateIsGettingOffCharger(request)) {
            Lum::Info("Blockyard.ExecuteAllQueuedScratchRequests.WaitUntilOffCharger", text);
            return;
        }
        // Taken out before it is handled, so that handling finds the queue without it.
        _queuedScratchRequests.pop_front();
        Lum::Info("Blockyard.ExecuteAllQueuedScratchRequests.UnQueue", text);
        HandleBlockScratchRequest(request);
    }
}

void BlockyardGame::OnDrivingOffChargerCompleted(bool /*success*/) {
    // Must fall before the queue is run, or UpdateIsGettingOffCharger would hold back the first
    // request again.
    _IsDrivingOffCharger = false;
    Lum::Info("Blockyard.OnDrivingOffChargerCompleted.ExecuteQueue", "");
    ExecuteAllQueuedScratchRequests();
}

// Hat blocks.

void BlockyardGame::StartVerticalHatBlockListeners() {
    // Starting twice would register each handler twice, and one tap would then start the cube hats
    // two times.
    if (_VerticalHatBlocksStarted)
        return;
    if (const RobotPtr robot = CurrentRobot())
        robot->SetVisionMode(VisionMode::EstimatingFacialExpression, true);
    if (RobotEngineManager* link = RobotEngineManager::Instance()) {
        link->AddCallback<RobotObservedFace>({this, &BlockyardGame::HandleObservedFace});
        link->AddCallback<RobotObservedObject>({this, &BlockyardGame::HandleObservedObject});
    }
    LightCube::TappedAction += {this, &BlockyardGame::HandleCubeTapped};
    LightCube::OnMovedAction += {this, &BlockyardGame::HandleCubeMoved};
    _VerticalHatBlocksStarted = true;
}

void BlockyardGame::StopVerticalHatBlockListeners() {
    if (!_VerticalHatBlocksStarted)
        return;
    // Must name the same handlers as the start does; a listener added there has to be removed
    // here. The vision mode is left as it is.
    if (RobotEngineManager* link = RobotEngineManager::Instance()) {
        link->RemoveCallback<RobotObservedFace>({this, &BlockyardGame::HandleObservedFace});
        link->RemoveCallback<RobotObservedObject>({this, &BlockyardGame::HandleObservedObject});
    }
    LightCube::TappedAction.RemoveAll(this);
    LightCube::OnMovedAction.RemoveAll(this);
    _VerticalHatBlocksStarted = false;
}

void BlockyardGame::HandleObservedFace(const RobotObservedFace& message) {
    const auto expression = message.expression();
    // Happiness counts at any strength, while anger and sadness both count as sad, and only when
    // their value is above the limit.
    if (expression == Vision::FacialExpression::Happiness)
        _protocol->StartHats("tumbo_event_on_happy_face");
    else if ((expression == Vision::FacialExpression::Anger || expression == Vision::FacialExpression::Sadness) &&
             message.expressionValues()[std::size_t(expression)] > FaceIsSad)
        _protocol->StartHats("tumbo_event_on_sad_face");
    // Runs for each face, so a happy one starts the happy hats and then the plain face hats as
    // well.
    _protocol->StartHats("tumbo_event_on_face");
}

void BlockyardGame::HandleObservedObject(const RobotObservedObject& message) {
    // Index 0 means the charger or an unknown object, and neither starts a hat.
    if (const int cube = GetLightCubeIndexFromId(message.objectID(), false); cube != 0)
        _protocol->StartCubeHats("tumbo_event_on_see_cube", cube);
}

void BlockyardGame::HandleCubeTapped(int id, int /*tappedTimes*/, float /*timeStamp*/) {
    const int cube = GetLightCubeIndexFromId(id, false);
    if (cube < 1 || cube > 3) {
        Lum::Error("Blockyard.CubeTapped.BadCubeId", QString("cubeId %1").arg(id));
        return;
    }
    // Set to 0 and sent at once: the next Update would raise the counter to 1 before sending, and
    // the page would not see the 0. The state goes out before the hats start, so their first
    // blocks find the tap in it.
    _protocol->framesSinceTapped[std::size_t(cube - 1)] = 0;
    _protocol->SendWorldStateToWebView();
    _protocol->StartCubeHats("tumbo_event_on_cube_tap", cube);
}

void BlockyardGame::HandleCubeMoved(int id, float /*x*/, float /*y*/, float /*z*/) {
    if (const int cube = GetLightCubeIndexFromId(id, true); cube != 0)
        _protocol->StartCubeHats("tumbo_event_on_cube_moved", cube);
}

// Gives 1 to 3 for the cube types in the order of the list, and 0 without a robot, for the charger
// and for any other object.
int BlockyardGame::GetLightCubeIndexFromId(int objectID, bool warnIfCharger) {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return 0;
    static constexpr std::array kTypes{ObjectType::Block_LIGHTCUBE1, ObjectType::Block_LIGHTCUBE2,
                                       ObjectType::Block_LIGHTCUBE3};
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        const LightCubePtr cube = robot->GetLightCubeWithObjectType(kTypes[i]);
        if (cube && cube->ID() == objectID)
            return int(i) + 1;
    }
    const auto charger = robot->GetCharger();
    if (charger && charger->ID() == objectID) {
        if (warnIfCharger)
            Lum::Error("Blockyard.ChargerCubeId", QString("objectID=%1").arg(objectID));
        return 0;
    }
    // Reports come again and again for the same object, so an unknown id is logged only when it
    // differs from the last one.
    if (objectID != _LastBadCubeId) {
        const auto known = robot->KnownObjects().find(objectID);
        if (known != robot->KnownObjects().end())
            Lum::Warn("Blockyard.BadCubeId.ObjectInfo", QString("objectID=%1 family=%2 type=%3")
                                                            .arg(objectID)
                                                            .arg(EnumName(known->second->Family()))
                                                            .arg(EnumName(known->second->ObjectType())));
        else
            Lum::Warn("Blockyard.BadCubeId.NullObject", QString("objectID=%1").arg(objectID));
        _LastBadCubeId = objectID;
    }
    return 0;
}

// Lights and sounds.

void BlockyardGame::SetupCubeLights() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Depends on the grammar alone, so it has to run again whenever that changes.
    if (_SessionState.GetGrammarMode() == Grammar::Vertical) {
        robot->EnableCubeSleep(true, true);
        robot->SetEnableFreeplayLightStates(false, -1);
    } else {
        robot->SetEnableFreeplayLightStates(true, -1);
        robot->EnableCubeSleep(false, false);
    }
}

void BlockyardGame::ResetAllBlockyardAudio() {
    Lum::Info("Blockyard.ResetAllBlockyardAudio",
              "Stopping All Audio - _IsOrchestraPlaying = " + TrueFalse(_IsOrchestraPlaying));
    // The posts ask for a callback on completion, but nothing here depends on it, so the handler
    // is empty.
    const CallbackHandler nothing{this, [] {}};
    GameAudioClient::PostBlockyardEvent(BlockyardSound::Sfx_Global_Stop, AudioCallbackFlag::EventComplete, nothing);
    GameAudioClient::PostBlockyardEvent(BlockyardSound::Music_Global_Stop, AudioCallbackFlag::EventComplete, nothing);
    _IsOrchestraPlaying = false;
    // Follows the two stops, and so restores the background music that a program may have
    // silenced.
    GameAudioClient::PostBlockyardEvent(BlockyardSound::Music_Background_Silence_Off, AudioCallbackFlag::EventComplete,
                                        nothing);
}

// End.

void BlockyardGame::UpdatePlayNeed() {
    NeedsStateManager* needs = NeedsStateManager::Instance();
    // Each run counts by itself: a featured project that was run three times registers its action
    // three times.
    for (const NeedsActionId action : _FeaturedProjectRunHistory) {
        if (needs)
            needs->RegisterNeedActionCompleted(action);
    }
}

void BlockyardGame::CleanUp() {
    // The runs are handed over before the base class cleans up.
    UpdatePlayNeed();
    GameBase::CleanUp();
}

void BlockyardGame::CleanUpOnDestroy() {
    if (const RobotPtr robot = CurrentRobot()) {
        // Ends what the robot is doing before its settings are put back, so that no block's action
        // runs on into them. Without a robot this part is left out, and the rest still runs.
        robot->CancelAction(RobotActionType::UNKNOWN);
        _TumboFaceDisplay.TakeDown();
        robot->RemoveDrivingAnimations(kBlockyardGameDrivingAnimLock);
        robot->ExitSDKMode(false, DataPersistenceManager::Instance().Data().DeviceSettings.EduModeActivated());
        robot->SetVisionMode(VisionMode::EstimatingFacialExpression, false);
        robot->SetEnableFreeplayLightStates(true, -1);
        robot->EnableCubeSleep(false, false);
    }
    _SessionState.EndSession();
    ResetAllBlockyardAudio();
    // Must come before the web view is destroyed, since a released block still answers its promise
    // on the page.
    InProgressScratchBlockPool::ReleaseAllInUse();
    StopVerticalHatBlockListeners();
    if (_WebView)
        Destroy(_WebView);
    // Cleared so that a script sent after this, such as the notice of an imported project, finds
    // no web view.
    _WebView = nullptr;
    if (UIManager* ui = UIManager::Instance())
        ui->HideTouchCatcher();
    if (RobotEngineManager* link = RobotEngineManager::Instance())
        link->RemoveCallback<GameToGame>({this, &BlockyardGame::HandleGameToGame});
    // The store's events belong to no single game, so they have to be told that this one is
    // leaving.
    BlockyardProjectStore::ProjectImported -= {this, &BlockyardGame::ShowImportedProject};
    BlockyardProjectStore::ImportRefused -= {this, &BlockyardGame::ShowRefusedImport};
}

} // namespace Quor::Tumbo
