#pragma once

#include "app/startup/MainSceneData.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Format.h"

#include <QUrl>

Q_MOC_INCLUDE("app/startup/LoadingScreen.h")
Q_MOC_INCLUDE("app/startup/StartupAssets.h")
Q_MOC_INCLUDE("app/startup/resources/ExpansionFileDownload.h")

namespace Quor::Tumbo {

struct BlockyardProject;
class ExpansionFileDownload;
class LoadingScreen;
class StartupAssets;

namespace ExternalInterface {
class DeviceDataMessage;
class EngineLoadingDataStatus;
} // namespace ExternalInterface

/// Runs the boot, from the logo to the main scene: `LoadRoutine` lists its stages. It outlives the boot scene, as the
/// parent of the app-wide components that it has made.
class StartupManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::MainSceneData needsHubSceneData MEMBER _mainSceneData)
    Q_PROPERTY(Quor::Tumbo::StartupAssets* assets MEMBER _assets REQUIRED)
    Q_PROPERTY(Quor::Tumbo::LoadingScreen* loadingScreen MEMBER _loadingScreen REQUIRED)
    Q_PROPERTY(Quor::Tumbo::ExpansionFileDownload* download MEMBER _download REQUIRED)
    Q_PROPERTY(QUrl permissionScreen MEMBER _permissionScreen REQUIRED)

public:
    /// Null, with an error logged, when there is none.
    static StartupManager* Instance();

    /// A built-in text in the app's language, with its placeholders filled.
    static QString GetBootString(const QString& key, const FormatArgs& args = {});

    /// Fades the logo, and then loads.
    void StartLoadAsync();

    // The main scene is asked for as soon as the logo has finished and the progress is 1.

    bool LogoAnimationFinished() const { return _logoAnimationFinished; }
    void SetLogoAnimationFinished(bool isFinished);
    float LoadingProgress() const { return _loadingProgress; }
    void SetLoadingProgress(float progress);
    /// Never fills the bar.
    void AddLoadingBarProgress(float amount);

    /// The phone hands over the text of a block project that the user opened with the app.
    Q_INVOKABLE void LoadBlockyardFromRawJson(const QString& text);
    /// "true" keeps a text that is no project from being reported.
    Q_INVOKABLE void SetSuppressBlockyardLoadErrors(const QString& text) {
        _suppressBlockyardLoadErrors = text == "true";
    }

protected:
    void Awake() override;

private:
    static void ConfirmImport(const BlockyardProject& project);
    static void RefuseImport();
    void StartLoadRoutine();
    Routine LoadRoutine();
    void PrepareApp();
    Routine ExtractResources(bool* areExtracted);
    void InitializeEngine();
    Routine LoadContent();
    void StartEngine();
    Routine FollowEngineLoading();
    void TryLoadMainScene();

    void HandleConnectedToEngine(const QString& connectionIdentifier);
    void HandleDataLoaded(const ExternalInterface::EngineLoadingDataStatus& status);
    void HandleDeviceDataMessage(const ExternalInterface::DeviceDataMessage& message);
    void HandleBuildVersion(const QString& buildVersion);

    MainSceneData _mainSceneData;
    StartupAssets* _assets = nullptr;
    QPointer<LoadingScreen> _loadingScreen;
    QPointer<ExpansionFileDownload> _download;
    QUrl _permissionScreen;

    bool _suppressBlockyardLoadErrors = false;
    bool _logoAnimationFinished = false;
    float _loadingProgress = 0;
    bool _engineConnected = false;
    float _engineLoadingProgress = 0;
    bool _hasLumTarget = false;
    bool _hasCountedLaunch = false;
};

} // namespace Quor::Tumbo
