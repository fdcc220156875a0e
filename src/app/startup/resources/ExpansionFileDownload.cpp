/*
 * Downloads the expansion file and turns the downloader's reports into what the player sees. Run
 * checks the connection and then waits for the downloader's life cycle, which calls back for
 * progress or for the need of Wi-Fi. The Wi-Fi panel gets callbacks that lead to
 * RestartObbDownload, which clears the screen and raises RestartRequested.
 */
#include "app/startup/resources/ExpansionFileDownload.h"

#include "app/startup/BootLog.h"
#include "app/startup/InternetCheck.h"
#include "app/startup/LoadingScreen.h"
#include "app/startup/StartupManager.h"
#include "app/startup/resources/OBBWifiMessage.h"
#include "ui/meters/ProgressBar.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {

Routine ExpansionFileDownload::Run() {
    // A new downloader forgets the last run's state. With an old STATE_COMPLETED left in it, the
    // loop in LifeCycle would end before its first poll.
    _downloader = {};
    _downloader.StartOBBDownload();
    co_await InternetCheck::Instance().Refresh();
    if (!IsConnectedToInternet()) {
        OnCellularRequiredMessaging();
        co_return;
    }

    BootTrace("loadresourcefilecontents starting obb downloader life cycle");
    _downloadBar->setVisible(true);
    Routine lifeCycle = _downloader.LifeCycle({this, &ExpansionFileDownload::OnCellularRequiredMessaging},
                                              {this, &ExpansionFileDownload::OnOBBDownloadProgressUpdated},
                                              {this, &ExpansionFileDownload::IsConnectedToInternet});
    co_await std::move(lifeCycle);
    _downloadBar->setVisible(false);

    _loadingScreen->SetLoadingBarTextColor(Color::White());
    // LifeCycle also returns when the service could not be started. The state is then still
    // STATE_NONE, which is not completed, so the other branch runs.
    if (IsCompleted())
        _loadingScreen->SetLoadingBarText(StartupManager::GetBootString("boot.OBBDownloadComplete"));
    else
        ShowObbDownloadFailedMessage();
}

bool ExpansionFileDownload::IsConnectedToInternet() const {
    return InternetCheck::Instance().IsConnectedToInternet();
}

void ExpansionFileDownload::OnOBBDownloadProgressUpdated(const OBBDownloadProgress& progress) {
    HideWifiMessage();
    _loadingScreen->HideLoadingBarLabel();
    _informationLabel->SetText(progress.GetFormattedProgress());
    bool isNumber = false;
    // The text "45" moves the bar to 0.45. "N/A", the answer without a service, is no number and
    // leaves the bar where it is.
    if (const int percentage = progress.Percentage.toInt(&isNumber); isNumber)
        _downloadBar->SetTargetAndAnimate(float(percentage) * 0.01f);
}

void ExpansionFileDownload::OnCellularRequiredMessaging() {
    _returningFromWifiSettings = true;
    _wifiMessage->setVisible(true);
    // Mobile data passes the internet check, but is no reason to start over while the download waits for Wi-Fi.
    const auto canGoOn = [this] { return IsConnectedToInternet() && !_downloader.IsCellularPermissionRequired(); };
    _wifiMessage->InitializeOBBWifiMessage({this, [this] { _downloader.OpenWifiSettings(); }},
                                           {this, &ExpansionFileDownload::RestartObbDownload}, {this, canGoOn});
}

void ExpansionFileDownload::ShowObbDownloadFailedMessage() {
    // A lost connection gets the Wi-Fi panel, which can resume by itself, rather than the error
    // text.
    if (!IsConnectedToInternet())
        return OnCellularRequiredMessaging();
    _returningFromWifiSettings = true;
    HideWifiMessage();
    _loadingScreen->SetLoadingBarText(StartupManager::GetBootString("boot.OBBDownloadError"));
}

void ExpansionFileDownload::HideWifiMessage() {
    _wifiMessage->setVisible(false);
}

void ExpansionFileDownload::RestartObbDownload() {
    // Cleared before the event is raised: a handler that starts the download again may set it
    // anew.
    _returningFromWifiSettings = false;
    HideWifiMessage();
    _downloadBar->setVisible(false);
    RestartRequested();
}

void ExpansionFileDownload::OnApplicationPause(bool /*isPaused*/) {
    if (_returningFromWifiSettings)
        RestartObbDownload();
}

} // namespace Quor::Tumbo
