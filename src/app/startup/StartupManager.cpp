/*
 * Runs the boot from the logo to the main scene, and takes in Blockyard projects that are handed
 * to the app as text. LoadRoutine goes through the steps in order: permission, extraction, engine
 * link, bundles, engine loading. Each step moves `_loadingProgress`, and engine callbacks leave
 * their news in members that the routine polls once a frame. The main scene is asked for when the
 * logo has faded and the progress has reached 1, so the value 1 is a signal as well as a length of
 * the bar.
 */
#include "app/startup/StartupManager.h"

#include "app/startup/AppComponents.h"
#include "app/startup/BootLog.h"
#include "app/startup/InternetCheck.h"
#include "app/startup/LoadingScreen.h"
#include "app/startup/LocBootStrings.h"
#include "app/startup/StartupAssets.h"
#include "app/startup/permission/StoragePermissionGate.h"
#include "app/startup/resources/ExpansionFileDownload.h"
#include "app/startup/resources/ResourceExtractor.h"
#include "blocks/projects/BlockyardProjectStore.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "engine/analytics/EngineLumTarget.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/EngineReports.h"
#include "platform/core/Random.h"
#include "platform/core/SceneInstance.h"
#include "platform/core/Time.h"
#include "platform/phone/Phone.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/manager/UIManager.h"

#include <QDeadlineTimer>

namespace Quor::Tumbo {
namespace {

using ExternalInterface::DeviceDataMessage;
using ExternalInterface::EngineLoadingDataStatus;

// The shares of the bar. What they leave is the engine's.
constexpr float kPermissionShare = 0.05f;
// With the permission share these add up to 0.05 + 0.5 + 0.1 + 0.1 = 0.75, which leaves 0.25 for
// the engine. A larger share here makes the engine's part smaller.
constexpr float kExtractionShare = 0.5f;
constexpr float kBundleManagerShare = 0.1f;
constexpr float kDebugBundleShare = 0.1f;
// The cap of AddLoadingBarProgress. It has to stay below 1, or added shares could open the main
// scene too early.
constexpr float kMostAddedProgress = 0.95f;

constexpr int kVersionNumbersShown = 3;
constexpr int kLongestDeviceValue = 13;
/// Of the app's clock without a word of the engine's loading, before it is asked to start again.
constexpr float kEngineStallSeconds = 5;
// Counts the first start too, so the engine is started again at most twice.
constexpr int kEngineStartTries = 3;

EngineLink& Link() {
    return EngineLink::Instance();
}

// With a mock connection there is no engine to wait for. InitializeEngine then makes no
// connection, and LoadRoutine must skip its waits by this same test, or it would wait for a
// connection that nobody asked for.
bool UsesEngine() {
    return Link().RobotConnectionType() != EngineLink::ConnectionType::Mock;
}

const DebugProfile& DebugPrefs() {
    return DataPersistenceManager::Instance().Data().DebugPrefs;
}

} // namespace

StartupManager* StartupManager::Instance() {
    return SceneInstance<StartupManager>::Get();
}

// The text is picked first and its placeholders are filled afterwards: "boot.appVersion" with the
// argument 3.4.0 gives "VERSION: 3.4.0" in English.
QString StartupManager::GetBootString(const QString& key, const FormatArgs& args) {
    return FormatList(LocBootStrings::GetBootString(key, Localization::GetLanguage()), args);
}

void StartupManager::Awake() {
    SceneInstance<StartupManager>::Set(this);
    _download->RestartRequested += {this, &StartupManager::StartLoadRoutine};
}

void StartupManager::StartLoadAsync() {
    _logoAnimationFinished = false;
    const auto load = [this] {
        // Set before the routine starts, so that its first progress already reaches the bar.
        SetLogoAnimationFinished(true);
        StartLoadRoutine();
    };
    _loadingScreen->FadeOutLogo({this, load});
}

// Progress that was set while the logo was up has only been stored. The change from false to true
// shows it, so the bar catches up in one step.
void StartupManager::SetLogoAnimationFinished(bool isFinished) {
    if (isFinished && !_logoAnimationFinished && _loadingScreen)
        _loadingScreen->ShowProgress(_loadingProgress);
    _logoAnimationFinished = isFinished;
    TryLoadMainScene();
}

// The value is stored even when the bar may not show it yet. A value of 1 can end the boot within
// this call, through TryLoadMainScene.
void StartupManager::SetLoadingProgress(float progress) {
    _loadingProgress = progress;
    if (_logoAnimationFinished && _loadingScreen)
        _loadingScreen->ShowProgress(progress);
    TryLoadMainScene();
}

// At 0.9, an amount of 0.1 gives 0.95 and not 1. The amount may be negative, which moves the bar
// back.
void StartupManager::AddLoadingBarProgress(float amount) {
    SetLoadingProgress(std::min(_loadingProgress + amount, kMostAddedProgress));
}

// A restart asked for by the download comes here too. The old routine has to be stopped first, or
// two loads would run side by side.
void StartupManager::StartLoadRoutine() {
    StopAllRoutines();
    StartRoutine(LoadRoutine());
}

Routine StartupManager::LoadRoutine() {
    PrepareApp();
    co_await PassStoragePermissionGate(this, _permissionScreen, _loadingScreen);

    // Set and not added, so a load that starts again puts the bar back to 0.05.
    SetLoadingProgress(kPermissionShare);
    _loadingScreen->SetVersionText({});
    _loadingScreen->SetDeviceIdText({});
    bool areExtracted = false;
    co_await ExtractResources(&areExtracted);
    // The boot ends here without the files. ExtractResources has already dealt with what the
    // player sees.
    if (!areExtracted)
        co_return;

    InitializeEngine();
    BootTrace("starting conn check");
    InternetCheck::Instance().StartConnectionCheck();
    BootTrace("started conn check");
    co_await LoadContent();

    if (UsesEngine()) {
        // The connection was asked for in InitializeEngine and may have come while the bundles
        // were loading. The flag remembers that, and the loop then ends at once.
        while (!_engineConnected)
            co_await NextFrame();
        StartEngine();
    }
    GameAudioClient::SetMusicState(MusicState::Connectivity);
    Link().AddCallback<DeviceDataMessage>({this, &StartupManager::HandleDeviceDataMessage});
    Link().SendRequestDeviceData();
    if (UsesEngine())
        co_await FollowEngineLoading();

    DataPersistenceManager::Instance().Profile().PlayerId = Lum::GetGlobal("$player_id");
    // This has to stay the last step: reaching 1 makes TryLoadMainScene stop all routines, this
    // one among them. The player id is therefore stored before it.
    SetLoadingProgress(1);
}

void StartupManager::PrepareApp() {
    // LoadRoutine can run more than once, and a second target must not be added then.
    if (!std::exchange(_hasLumTarget, true))
        Lum::AddTarget(std::make_shared<EngineLumTarget>());
    Phone::Instance().Requests().orientation = ScreenOrientation::LandscapeLeft;
    Localization::LoadLocaleAndCultureInfo(DebugPrefs().OverrideLanguage, DebugPrefs().LanguageSettingOverride);
}

// `areExtracted` points into the suspended LoadRoutine, which awaits this routine and so keeps the
// variable alive.
Routine StartupManager::ExtractResources(bool* areExtracted) {
    const auto showProgress = [this, start = _loadingProgress](float share) {
        // The extractor reports a total share, while AddLoadingBarProgress takes a difference, so
        // the present progress is subtracted. With a start of 0.05, a share of 0.4 aims at 0.25; a
        // bar at 0.15 gets 0.1 more. Repeating a report adds nothing.
        AddLoadingBarProgress(start + std::clamp(share, 0.f, 1.f) * kExtractionShare - _loadingProgress);
    };
    ResourceExtractor extractor({this, showProgress});
    co_await extractor.ExtractResourceFiles();
    *areExtracted = extractor.ErrorMessage().isEmpty();

    if (extractor.IsResourceListMissing()) {
        co_await _download->Run();
        // A full bar leads to TryLoadMainScene, which stops the routines. The bundle manager is
        // created only later in the boot, in LoadContent.
        if (_download->IsCompleted())
            SetLoadingProgress(1);
    } else if (!*areExtracted) {
        _loadingScreen->SetLoadingBarTextColor(Color::Red());
        _loadingScreen->SetLoadingBarText(extractor.ErrorMessage());
    }
}

void StartupManager::InitializeEngine() {
    BootTrace("initing engine...");
    Link().SetConfiguration(BuiltInResources::Load("EngineConfiguration").Text());
    Link().TumboEngineInitialization();
    BootTrace("engine inited!");
    if (!UsesEngine())
        return;

    // The handlers are added before Connect, so that neither the connection nor an early loading
    // report is missed.
    Link().ConnectedToClient += {this, &StartupManager::HandleConnectedToEngine};
    Link().AddCallback<EngineLoadingDataStatus>({this, &StartupManager::HandleDataLoaded});
    Link().Disconnect();
    Link().Connect(EngineLink::kEngineIP);
}

// The variants need the manager and have to be active before the first bundle is asked for, which
// is why they are set between the two. After a full extraction the bar stands at 0.55, and goes on
// to 0.65 and 0.75 here.
Routine StartupManager::LoadContent() {
    co_await _assets->InitializeBundleManager(this);
    AddLoadingBarProgress(kBundleManagerShare);

    StartupAssets::SetActiveVariants();
    co_await _assets->LoadDebugAssetBundle(this);
    AddLoadingBarProgress(kDebugBundleShare);

    BootTrace("loading initial asset bundles...");
    co_await _assets->LoadAssetBundles(_mainSceneData.AssetBundlesToLoad);
    BootTrace("loaded initial asset bundles");
    _assets->LoadAssets();
    BootTrace("loaded asset bundle manager assets...");

    Localization::LoadStrings();
    AppComponents::AddComponents(this);
}

// FollowEngineLoading calls this again after a stall, so the volumes and the segmentation data are
// sent anew with each start. A locale is passed only while OverrideLanguage is set.
void StartupManager::StartEngine() {
    Link().StartEngine(DebugPrefs().OverrideLanguage ? Localization::GetStringsLocale().toLower() : QString());
    GameAudioClient::SetPersistenceVolumeValues();
    SegmentationService::Instance().SendDataToEngine();
}

// Maps the engine's ratio onto what is left of the bar: from a start of 0.75, a ratio of 0.4 gives
// 0.75 + 0.4 * 0.25 = 0.85. If the engine has already reported 1, the loop is skipped.
Routine StartupManager::FollowEngineLoading() {
    // Rounding must not fill the bar, for that would end the boot before its last step.
    const float almostFull = std::nextafter(1.f, 0.f);
    const float start = _loadingProgress;
    float seen = _engineLoadingProgress;
    float stillFor = 0;
    // `asked` begins at 1 because LoadRoutine has started the engine once. With no report at all,
    // the stalls come after about 5, 10 and 15 seconds: the first two start it again, the third
    // gives up.
    for (int asked = 1; _engineLoadingProgress < 1;) {
        SetLoadingProgress(std::min(start + _engineLoadingProgress * (1 - start), almostFull));
        co_await NextFrame();
        // Any change counts as a sign of life, a step back included, so an engine that begins
        // again from a lower ratio is not taken for stalled.
        stillFor = _engineLoadingProgress == seen ? stillFor + Time::UnscaledDelta() : 0;
        seen = _engineLoadingProgress;
        if (stillFor < kEngineStallSeconds)
            continue;
        // An engine that stopped loading is asked again; one that never finishes is left to the connection, which
        // tells the child what to do when it fails.
        if (asked == kEngineStartTries) {
            Lum::Error(
                "StartupManager.FollowEngineLoading",
                QString("The engine stopped loading %1 times; the app starts without waiting for it").arg(asked));
            break;
        }
        Lum::Warn("StartupManager.FollowEngineLoading", "The engine stopped loading; it is started again");
        StartEngine();
        ++asked;
        stillFor = 0;
    }
    Link().RemoveCallback<EngineLoadingDataStatus>({this, &StartupManager::HandleDataLoaded});
}

// Both setters end here, so whichever condition is met last opens the scene.
void StartupManager::TryLoadMainScene() {
    if (!_logoAnimationFinished || _loadingProgress < 1)
        return;
    StopAllRoutines();
    // There is no manager yet if a finished download filled the bar before LoadContent ran. No
    // scene is opened then.
    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
        bundles->LoadSceneAsync(_mainSceneData.MainSceneAssetBundleName, _mainSceneData.MainSceneName, false, {});

    // The cast keeps the low 32 bits of the milliseconds. At 3000000000 the log shows -1294967296,
    // while the seed gets the same bits unsigned, which is 3000000000 again.
    const auto tickCount = static_cast<std::int32_t>(QDeadlineTimer::current().deadline());
    Random::Seed(static_cast<std::uint32_t>(tickCount));
    Lum::Info("Random.StartSeed", QString::number(tickCount));
}

void StartupManager::HandleConnectedToEngine(const QString& /*connectionIdentifier*/) {
    Lum::Info("StartupManager.HandleConnectedToEngine", "engine connected!");
    _engineConnected = true;
}

void StartupManager::HandleDataLoaded(const EngineLoadingDataStatus& status) {
    // Only stored here; FollowEngineLoading reads it in a later frame.
    _engineLoadingProgress = status.ratioComplete();
}

// Later screens ask for the device data too, when the loading screen is long gone.
void StartupManager::HandleDeviceDataMessage(const DeviceDataMessage& message) {
    for (const DeviceDataPair& pair : message.dataList()) {
        // The cut comes before the version is split: "12.3.4.567890123" becomes "12.3.4.567890",
        // and then "12.3.4".
        const QString value = QString::fromStdString(pair.dataValue()).left(kLongestDeviceValue);
        if (pair.dataType() == DeviceDataType::BuildVersion)
            HandleBuildVersion(value);
        else if (pair.dataType() != DeviceDataType::DeviceID)
            Lum::Debug("SettingsVersionsPanel.HandleDeviceDataMessage.UnhandledDataType", EnumName(pair.dataType()));
        else if (_loadingScreen)
            _loadingScreen->SetDeviceIdText(GetBootString("boot.deviceId", {value}));
    }
}

// Keeps the first three numbers, so "3.4.0.1128" gives "3.4.0"; a version with fewer numbers stays
// whole.
void StartupManager::HandleBuildVersion(const QString& buildVersion) {
    const QString version = buildVersion.section('.', 0, kVersionNumbersShown - 1);
    if (_loadingScreen)
        _loadingScreen->SetVersionText(GetBootString("boot.appVersion", {version}));
    // The device data can arrive several times in one run, but the launch is counted with the
    // first version only.
    if (!std::exchange(_hasCountedLaunch, true))
        SegmentationService::Instance().UpdateNumLaunchesForAppVersion(version);
}

// Where no block page lists the projects, the app itself says where the new one is.
void StartupManager::ConfirmImport(const BlockyardProject& project) {
    constexpr int kLongestNameShown = 40;
    QString name = project.ProjectName.value_or(QString());
    if (name.size() > kLongestNameShown) {
        // Leaves room for the ellipsis: a name of 45 UTF-16 units is cut to 39, and 40 are shown
        // with the ellipsis. If the 39th unit is the first half of a surrogate pair, 38 are kept.
        qsizetype cut = kLongestNameShown - 1;
        if (name.at(cut - 1).isHighSurrogate()) // never half a character
            --cut;
        name = name.left(cut) + QChar(0x2026);
    }
    UIManager::OpenAlert({.LumEventAlertName = "blockyard_project_imported_alert",
                          .TitleLocKey = "blockyard.import.title",
                          .DescriptionLocKey = "blockyard.import.description",
                          .PrimaryButtonData = AlertModalButtonData{"okay_button", "button.okay"},
                          .DescLocArgs = {name}});
}

// Where no block page runs to say so, the app itself tells the child that the project did not come in.
void StartupManager::RefuseImport() {
    UIManager::OpenAlert({.LumEventAlertName = "blockyard_project_refused_alert",
                          .TitleLocKey = "blockyard.importRefused.title",
                          .DescriptionLocKey = "blockyard.importRefused.description",
                          .PrimaryButtonData = AlertModalButtonData{"okay_button", "button.okay"}});
}

// Checks the format, builds the project and adds it to the store, in that order; a failure on the
// way goes to `reportError`. If no page listens to the store's events, the app opens an alert of
// its own.
void StartupManager::LoadBlockyardFromRawJson(const QString& text) {
    const QString size = QString("size=%1").arg(text.size());
    const auto reportError = [](const QString& category, const QString& detail) {
        Lum::Error(category, detail);
        // Read before the push, because a handler that runs during it could change who is
        // listening.
        const bool isToldByAPage = !BlockyardProjectStore::ImportRefused.IsEmpty();
        BlockyardProjectStore::PushImportError(category, detail);
        if (!isToldByAPage)
            RefuseImport();
    };
    try {
        if (!BlockyardProjectStore::IsRawStringValidBlockyard(text)) {
            // The flag silences badly formed text only. Later failures are reported all the same.
            if (!_suppressBlockyardLoadErrors)
                reportError(
                    "Blockyard.OpenBlockyardFile.Error.PlatformSpecific",
                    "Blockyard.OpenBlockyardFile.Error.RecievedBadJson recived improperly formatted raw json; " + size);
            return;
        }
        const std::optional<BlockyardProject> project = BlockyardProjectStore::CreateProjectFromJsonString(text);
        Lum::Info("Blockyard.OpenBlockyardFile.RecievedFromPlatform", size);
        // Whether a list is listening is likewise read before the project is added, and decides
        // afterwards if the app has to confirm the import itself.
        if (!project)
            reportError("Blockyard.OpenBlockyardFile.Error.ProjectCreationError",
                        "could not generate a project from platform; " + size);
        else if (const bool isShownByAList = !BlockyardProjectStore::ProjectImported.IsEmpty();
                 BlockyardProjectStore::AddExternalProject(project)) {
            Lum::Info("Blockyard.OpenBlockyardFile.LoadedSuccessfully", size);
            if (!isShownByAList)
                ConfirmImport(*project);
        } else
            reportError("Blockyard.OpenBlockyardFile.Error.AddProjectToList",
                        "could not add generated project from platform; " + size);
    } catch (const std::exception& error) {
        // An exception derived from std::exception, thrown in the steps above, is reported like
        // the other failures and does not reach the caller.
        reportError("Blockyard.OpenBlockyardFile.Error.UnhandleException",
                    QString::fromUtf8(error.what()) + "; " + size);
    }
}

} // namespace Quor::Tumbo
