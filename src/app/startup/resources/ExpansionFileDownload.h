#pragma once

#include "app/startup/resources/OBBDownloader.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("app/startup/LoadingScreen.h")
Q_MOC_INCLUDE("app/startup/resources/OBBWifiMessage.h")
Q_MOC_INCLUDE("ui/meters/ProgressBar.h")
Q_MOC_INCLUDE("ui/text/QuorTextLegacy.h")

namespace Quor::Tumbo {

class LoadingScreen;
class OBBWifiMessage;
class ProgressBar;
class QuorTextLegacy;

/// The detour of a boot that finds no resources on the phone: it downloads them and shows how that goes, or asks for
/// Wi-Fi. The boot goes no further unless this asks for a restart.
class ExpansionFileDownload : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::LoadingScreen* loadingScreen MEMBER _loadingScreen REQUIRED)
    Q_PROPERTY(Quor::Tumbo::ProgressBar* downloadBar MEMBER _downloadBar REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* informationLabel MEMBER _informationLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::OBBWifiMessage* wifiMessage MEMBER _wifiMessage REQUIRED)

public:
    Routine Run();
    bool IsCompleted() const { return _downloader.IsDownloaderCompleted(); }

    /// The connection is back, or the player has been to the phone's settings: the load should begin again.
    Event<> RestartRequested;

protected:
    void OnApplicationPause(bool isPaused) override;

private:
    bool IsConnectedToInternet() const;
    void OnOBBDownloadProgressUpdated(const OBBDownloadProgress& progress);
    void OnCellularRequiredMessaging();
    void ShowObbDownloadFailedMessage();
    void HideWifiMessage();
    void RestartObbDownload();

    LoadingScreen* _loadingScreen = nullptr;
    ProgressBar* _downloadBar = nullptr;
    QuorTextLegacy* _informationLabel = nullptr;
    OBBWifiMessage* _wifiMessage = nullptr;
    OBBDownloader _downloader;
    bool _returningFromWifiSettings = false;
};

} // namespace Quor::Tumbo
