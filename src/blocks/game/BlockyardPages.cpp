#include "blocks/game/BlockyardGame.h"

#include "blocks/commands/BlockyardBlockCommands.h"
#include "blocks/protocol/BlockyardPageProtocol.h"
#include "blocks/protocol/ScriptText.h"
#include "blocks/webview/BlockyardWebView.h"
#include "blocks/webview/QuickWebView.h"
#include "data/links/PendingLinks.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "engine/assets/PlatformUtil.h"
#include "engine/console/DevFlags.h"
#include "engine/localization/Localization.h"
#include "games/framework/IGameScreen.h"
#include "games/screen/SharedMinigameView.h"
#include "messages/commands/TwoWayMessages.h"
#include "platform/core/Lum.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"
#include "platform/text/Guid.h"
#include "platform/text/UrlEscape.h"
#include "platform/util/StringUtil.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;
using Grammar = SessionState::GrammarMode;

// The first page.

// While the robot gets ready, which takes a second or two before the first page may be asked for, the web engine
// starts and loads the projects page that will be asked for, so that it is there at once; a project's page loads then
// in the process that is there. It waits for the getting-ready screen to be drawn first.
Routine BlockyardGame::WarmUpWebEngine() {
    co_await NextFrame();
    co_await NextFrame();
    if (_WebView || !QuickWebView::CanWarmUp())
        co_return;
    const std::optional<QString> tab = FirstProjectsTab();
    QuickWebView::WarmUp(this, tab ? QUrl(PageAddress(kProjectsFilename, {{"projects", *tab}}))
                                   : QUrl::fromLocalFile(GetRootPath() + "blank.html"));
}

void BlockyardGame::CreateWebView() {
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
        links.SetShouldAutoOpenFeaturedMenu(false);
        // The screen on which the robot got ready stands until the list shows, still turning, as it does for a project.
        if (IGameScreen* screen = Screen(); screen && _WebView && _WebView->CanShowPages())
            screen->ShowSpinnerWidget();
        LoadProjectsURL(*tab);
        return;
    }
    const bool isLinked = links.HasDeepLink() && StringUtil::IsGUID(links.DeepLink());
    OpenBlockyardProject(RequestToOpenProjectOnWorkspace::DisplayFeaturedProject,
                         isLinked ? links.DeepLink() : GuidText(links.AutoOpenBlockyardProjectGuid()), true);
    LastOpenedTab() = "featured";
}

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

void BlockyardGame::ShowWayOut() {
    // The page lies over a touch catcher and has a button to leave; without a page, the screen's own quit button is
    // the way back, and nothing may lie over it.
    const bool hasPage = _WebView && _WebView->CanShowPages();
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

// Pages.

QString BlockyardGame::GetRootPath() const {
    return _DevLoadPath ? *_DevLoadPath : PlatformUtil::GetResourcesBaseFolder() + "/Scratch/";
}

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
        return "file://" + path;
    }
}

void BlockyardGame::LoadURL(const QString& file, const std::vector<std::pair<QString, QString>>& parameters) {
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
    _CurrentURLFilename = file;
    _WebView->LoadUrl(address);
    GameAudioClient::SetMusicRoundState(
        int(IsWorkspacePage() ? MusicRoundStates::WorkspaceMusicRound : MusicRoundStates::LobbyMusicRound));
    _protocol->framesSinceTapped.fill(kMaxFramesSinceCubeTapped);
    _TumboFaceDisplay.ClearScreen(0);
    _TumboFaceDisplay.TakeDown();
}

QString BlockyardGame::PageAddress(const QString& file,
                                   const std::vector<std::pair<QString, QString>>& parameters) const {
    QString address = GetUrlPath(GetRootPath() + file) + "?locale=" + Localization::GetStringsLocale();
    for (const auto& [key, value] : parameters)
        address += "&" + UrlEscape(key) + "=" + UrlEscape(value); // The page supplies some of these.
    return address;
}

bool BlockyardGame::IsWorkspacePage() const {
    return _CurrentURLFilename.contains(kHorizontalIndexFilename) ||
           _CurrentURLFilename.contains(kVerticalIndexFilename);
}

void BlockyardGame::LoadProjectsURL(const QString& tab) {
    EndBusyPage();
    LastOpenedTab() = tab;
    SessionState::Lum_Event("robot.blockyard.load_project_page", tab);
    LoadURL(kProjectsFilename, {{"projects", tab}});
}

void BlockyardGame::LeaveUnreadableProject() {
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
    _RequestToOpenProjectOnWorkspace = request;
    _ProjectUUIDToOpen = projectUUID;
    ShowGettingReadyScreen();
    bool isKindle = false;
    try {
        isKindle = Phone::Instance().JavaClass("com.quor.lumlib.Lum").Call<bool>("IsOnKindle");
    } catch (const JavaException&) {
        isKindle = false;
    }
    std::vector<std::pair<QString, QString>> parameters{{"isKindle", isKindle ? "true" : "false"}};
    QString page;
    if (isVertical) {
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
        if (profile.BlockyardHorizontalPlayed != 0 || DevFlags::Instance().DemoMode()) {
            parameters.emplace_back("showTutorial", "false");
        } else {
            parameters.emplace_back("showTutorial", "true");
            profile.BlockyardHorizontalPlayed = 1;
        }
        page = kHorizontalIndexFilename;
    }
    LoadURL(page, parameters);
    SetupCubeLights();
    WatchForBusyPage();
}

QColor BlockyardGame::GetLoadingColor() const {
    return UIColorPalette::GameBackgroundColor();
}

// The same screen as the one on which the robot got ready: a project opened at the start follows on it unchanged.
void BlockyardGame::ShowGettingReadyScreen() {
    if (_WebView)
        _WebView->SetShown(false);
    IGameScreen* screen = Screen();
    if (!screen)
        return;
    ShowWayOut();
    PopulateTitleWidget();
    screen->InitializeColor(GetLoadingColor());
    screen->ShowWideSlideWithText("minigame.label.tumboPrep");
    screen->ShowShelf();
    screen->ShowSpinnerWidget();
}

void BlockyardGame::RequestUnhideWebView(float delaySeconds) {
    Timers::After(delaySeconds, {this, &BlockyardGame::UnhideWebView});
}

void BlockyardGame::WatchForBusyPage() {
    _isOpeningPending = true;
    const int opening = ++_openingNumber;
    Timers::After(kBusyPageSeconds, {this, [this, opening] {
                                         if (opening == _openingNumber && _isOpeningPending)
                                             OfferWayOutFromBusyPage();
                                     }});
}

void BlockyardGame::OfferWayOutFromBusyPage() {
    // A page that is busy takes no taps, its own way out included; the app's own stays usable beside it.
    Lum::Warn("Blockyard.PageBusy", QString("The page has not opened its project in %1 s").arg(kBusyPageSeconds));
    _isPageBusy = true;
    if (_WebView)
        _WebView->SetShown(false);
    if (UIManager* ui = UIManager::Instance())
        ui->HideTouchCatcher();
    // The page takes no taps, so no program can be running on it: the button leaves without asking.
    if (IGameScreen* screen = Screen())
        screen->ShowQuitButtonWithoutAsking();
}

void BlockyardGame::EndBusyPage() {
    _isOpeningPending = false;
    if (!_isPageBusy)
        return;
    _isPageBusy = false;
    ShowWayOut();
}

void BlockyardGame::OnWorkspaceLoaded() {
    EndBusyPage();
    RequestUnhideWebView(0.25f);
}

void BlockyardGame::UnhideWebView() {
    if (_isPageBusy)
        return; // Shown once it answers; until then the getting-ready screen and its quit button stay.
    if (Quor::Tumbo::SharedMinigameView* view = SharedMinigameView()) {
        view->HideMiddleBackground();
        if (!_BlackScreenTemplate.isEmpty())
            view->ShowFullScreenGameStateSlide(_BlackScreenTemplate, "BlackScreen");
        view->HideSpinnerWidget();
    } else if (IGameScreen* screen = Screen()) {
        screen->HideMiddleBackground();
        screen->HideSpinnerWidget();
    }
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

void BlockyardGame::EvaluateJS(const QString& script) {
    if (_WebView)
        _WebView->EvaluateJS(script);
    _protocol->Relay(script);
}

void BlockyardGame::WebViewCallback(const QString& text) {
    _protocol->WebViewCallback(text);
}

void BlockyardGame::WebViewLoaded(const QString& url) {
    RequestUnhideWebView(_protocol->WebViewLoaded(url));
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

} // namespace Quor::Tumbo
