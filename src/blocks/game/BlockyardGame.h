#pragma once

#include "blocks/face/BlockyardTumboFaceDisplay.h"
#include "blocks/projects/BlockyardProjectStore.h"
#include "blocks/protocol/ScratchRequest.h"
#include "blocks/session/BlockProgramLimits.h"
#include "blocks/session/SessionState.h"
#include "blocks/webview/BlockyardWebView.h"
#include "games/framework/GameBase.h"
#include "messages/shared/NeedsEnums.h"
#include "platform/graphics/Color.h"

#include <QPointer>
#include <QUrl>

#include <deque>

namespace Quor::Tumbo {

class BlockyardBlockCommands;
class BlockyardPageProtocol;

namespace ExternalInterface {
class GameToGame;
class RobotObservedFace;
class RobotObservedObject;
} // namespace ExternalInterface

/// The block-programming activity: it readies the robot, shows the block page in a web view, carries out the page's
/// requests and answers them, brings the robot home after each program, fires the page's event blocks from what the
/// robot sees, keeps the projects and reports the session.
///
/// The page's protocol, the block commands, the projects, the face drawing and the session each have a class of
/// their own; this one holds the state that they share. It stands in sources by what it does: `BlockyardGame.cpp`
/// starts and ends the activity, runs every frame and starts and stops the programs, `BlockyardPages.cpp` loads the
/// pages, opens a project, shows the getting-ready screen and watches for a page that is busy,
/// `BlockyardHomePose.cpp` drives off the charger at the start, brings the robot home after a program with its lights
/// and sounds and runs the requests that waited for it, and `BlockyardHatBlocks.cpp` fires the page's event blocks
/// from the faces and cubes that the robot sees and the cubes that are tapped or moved.
class BlockyardGame : public GameBase, public BlockProgramLimits {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl blackScreenTemplate MEMBER _BlackScreenTemplate)
    Q_PROPERTY(QQmlComponent* webViewTemplate MEMBER _webViewTemplate)

public:
    enum class RequestToOpenProjectOnWorkspace {
        DisplayNoProject,
        CreateNewProject,
        DisplayUserProject,
        DisplaySampleProject,
        DisplayFeaturedProject
    };
    Q_ENUM(RequestToOpenProjectOnWorkspace)
    enum class MusicRoundStates { WorkspaceMusicRound = 1, LobbyMusicRound = 2 };

    /// The four colours of a cube's lights, as the blocks last set them.
    struct CubeColors {
        std::array<Color, 4> Colors{Color::Black(), Color::Black(), Color::Black(), Color::Black()};
        void SetAll(Color color) { Colors.fill(color); }
        void SetColor(Color color, int lightIndex) { Colors[std::size_t(lightIndex)] = color; }
    };

    static constexpr const char* kBlockyardGameDrivingAnimLock = "blockyard_game";
    static constexpr float kNormalDriveSpeed_mmps = 70.0f;
    static constexpr float kFastDriveSpeed_mmps = 200.0f;
    static constexpr float kDriveDist_mm = 44.0f;
    static constexpr float kTurnAngle = 1.5707964f;
    static constexpr float kToleranceAngle = 0.17453292f;
    static constexpr float kTimeoutForResetToHomePose_s = 3.0f;
    static constexpr float kCheckForChargerThreshold = 1.0f;
    static constexpr const char* kHorizontalIndexFilename = "index.html";
    static constexpr const char* kVerticalIndexFilename = "index_vertical.html";
    static constexpr const char* kProjectsFilename = "extra/projects.html";
    static constexpr int kMaxFramesSinceCubeTapped = 999999999;
    static constexpr int kMaxFramesToReportCubeTap = 15;
    static constexpr int kFeaturedProjectHistoryMax = 5;
    static constexpr int kAnyCubeId = 4;
    static constexpr int FaceIsSad = 74;
    /// How long a page may take to open a project before the app's own way out is offered beside it.
    static constexpr float kBusyPageSeconds = 5.0f;
    static inline const QString kUserAgent =
        "Mozilla/5.0 (iPhone; CPU iPhone OS 7_1_2 like Mac OS X) AppleWebKit/537.51.2 (KHTML, like Gecko) "
        "Version/7.0 Mobile/11D257 Safari/9537.53";

    /// The tab of the projects page that the activity opens at, for the rest of the run.
    static QString& LastOpenedTab();

    explicit BlockyardGame(QQuickItem* parent = nullptr);
    ~BlockyardGame() override;

    /// Makes the challenge list know this game's configuration.
    static void RegisterConfig();
    static std::vector<BlockyardFeaturedProject> LoadFeaturedProjects() {
        return BlockyardProjectStore::LoadFeaturedProjects();
    }

    void SetRequestToOpenProject(RequestToOpenProjectOnWorkspace request, const QString& projectUUID);
    bool IsResettingToHomePose() const { return _HasQueuedResetToHomePose || _PendingResetToHomeActions > 0; }
    void CleanUp() override;

    // The page.
    void EvaluateJS(const QString& script);
    void WebViewCallback(const QString& text);
    void WebViewLoaded(const QString& url);
    void WebViewError(const QString& text);
    void HandleGameToGame(const ExternalInterface::GameToGame& message);
    void LoadURL(const QString& file, const std::vector<std::pair<QString, QString>>& parameters = {});
    void LoadProjectsURL(const QString& tab);
    /// For a project whose body cannot be read: back to the list, which tells the child.
    void LeaveUnreadableProject();
    void OpenBlockyardProject(RequestToOpenProjectOnWorkspace request, const QString& projectUUID, bool isVertical);
    void UnhideWebView();
    /// The page has put its project on the workspace, or told why it could not.
    void OnWorkspaceLoaded();
    /// The page has not answered an opening in time: the app's quit button is open meanwhile.
    bool IsPageBusy() const { return _isPageBusy; }
    BlockyardWebView* WebView() const { return _WebView; }
    const QString& CurrentURLFilename() const { return _CurrentURLFilename; }
    bool IsWorkspacePage() const;

    // Programs.
    void OnScriptStart();
    void OnScriptStopped();
    void OnStopAll();
    void OnGreenFlagClicked();
    void OnExitWorkspace();
    void HandleBlockScratchRequest(const ScratchRequest& request);
    static bool IsScratchRequestToGetOffCharger(const ScratchRequest& request);
    bool UpdateIsGettingOffCharger(const ScratchRequest& request);
    void ExecuteAllQueuedScratchRequests();
    void SetupCubeLights();
    void ResetAllBlockyardAudio();

    SessionState& Session() { return _SessionState; }
    BlockyardProjectStore& Projects() { return _projects; }
    BlockyardTumboFaceDisplay& FaceDisplay() { return _TumboFaceDisplay; }
    std::uint8_t GetDrawColor() { return _SessionState.GetProgramState().GetDrawColor(); }
    float GetDrawTextScale() { return _SessionState.GetProgramState().GetDrawTextScale(); }
    SessionState::AlignmentX GetDrawTextAlignmentX() { return _SessionState.GetProgramState().GetDrawTextAlignmentX(); }
    SessionState::AlignmentY GetDrawTextAlignmentY() { return _SessionState.GetProgramState().GetDrawTextAlignmentY(); }
    std::size_t QueuedRequestCount() const { return _queuedScratchRequests.size(); }
    const std::vector<NeedsActionId>& FeaturedProjectRunHistory() const { return _FeaturedProjectRunHistory; }
    /// The cube number, 1 to 3, of an object id; 0 for any other object.
    int GetLightCubeIndexFromId(int objectID, bool warnIfCharger);

protected:
    void Start() override;
    void InitializeGame(const ChallengeConfigBase* challengeConfigData) override;
    /// Its own getting-ready screen's, so that the robot's getting ready and a project's are one screen.
    QColor GetLoadingColor() const override;
    void CleanUpOnDestroy() override;
    void Update() override;

private:
    friend class BlockyardBlockCommands;
    friend class BlockyardPageProtocol;

    Routine WarmUpWebEngine();

    void LoadWebView();
    void CreateWebView();
    void ChooseFirstPage();
    /// Shows the child a project that has just come from outside, on the list or the workspace that is open.
    void ShowImportedProject(const BlockyardProject& project);
    void ShowRefusedImport(const QString& category);
    /// The tab of the projects page that `ChooseFirstPage` opens, or none when it opens a project.
    std::optional<QString> FirstProjectsTab() const;
    /// What `LoadURL` asks the web view for.
    QString PageAddress(const QString& file, const std::vector<std::pair<QString, QString>>& parameters) const;
    QString GetRootPath() const;
    QString GetUrlPath(const QString& path) const;
    void ShowGettingReadyScreen();
    void ShowWayOut();
    void RequestUnhideWebView(float delaySeconds);
    void WatchForBusyPage();
    void OfferWayOutFromBusyPage();
    void EndBusyPage();
    bool IsOnOrVeryNearCharger(const IRobot& robot) const;
    void OnLoadedOnChargerStep1Complete(bool success);
    void OnLoadedOnChargerStep2Complete(bool success);
    void OnLoadedOnChargerStep3Complete(bool success);
    void QueueResetRobotToHomePos();
    void OnTimeoutForResetToHomeCompleted(bool success);
    void CancelQueueResetRobotToHomePos();
    void ResetRobotToHomePos();
    void OnResetToHomeCompleted(bool success);
    void OnDrivingOffChargerCompleted(bool success);
    void StartVerticalHatBlockListeners();
    void StopVerticalHatBlockListeners();
    void HandleObservedFace(const ExternalInterface::RobotObservedFace& message);
    void HandleObservedObject(const ExternalInterface::RobotObservedObject& message);
    void HandleCubeTapped(int id, int tappedTimes, float timeStamp);
    void HandleCubeMoved(int id, float x, float y, float z);
    void UpdatePlayNeed();
    void CheckForCharger();
    void ClearQueue() { _queuedScratchRequests.clear(); }

    QUrl _BlackScreenTemplate;
    QQmlComponent* _webViewTemplate = nullptr;
    QPointer<BlockyardWebView> _WebView;
    RequestToOpenProjectOnWorkspace _RequestToOpenProjectOnWorkspace =
        RequestToOpenProjectOnWorkspace::DisplayNoProject;
    std::optional<QString> _ProjectUUIDToOpen;
    SessionState _SessionState;
    BlockyardProjectStore _projects{_SessionState};
    std::deque<ScratchRequest> _queuedScratchRequests;
    BlockyardTumboFaceDisplay _TumboFaceDisplay;
    int _PendingResetToHomeActions = 0;
    bool _HasQueuedResetToHomePose = false;
    bool _RequiresResetToNeutralFace = false;
    bool _IsDrivingOffCharger = false;
    bool _VerticalHatBlocksStarted = false;
    std::array<CubeColors, 3> _CubeLightColors;
    QString _CurrentURLFilename;
    std::optional<QString> _DevLoadPath;
    bool _IsPlacedOnCharger = false;
    float _CheckForChargerTimer = 0;
    std::uint32_t _ChallengeBookmark = 1;
    bool _IsOrchestraPlaying = false;
    bool _IsPerformingIntroActions = false;
    std::vector<NeedsActionId> _FeaturedProjectRunHistory;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> _SongNotes;
    bool _DeviceGyroSupportReportingInaccurrate = false;
    int _LastBadCubeId = -999;
    RobotCallback _resetWaitCallback;
    bool _isOpeningPending = false;
    bool _isPageBusy = false;
    int _openingNumber = 0;

    std::unique_ptr<BlockyardPageProtocol> _protocol;
    std::unique_ptr<BlockyardBlockCommands> _commands;
};

} // namespace Quor::Tumbo
