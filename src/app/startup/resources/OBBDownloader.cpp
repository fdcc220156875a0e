/*
 * Starts the Java download service and follows it by polling. StartOBBDownload decides whether a
 * service is needed, and LifeCycle then repeats PollDownloader, which stores the service's state
 * in `_currentState`. The questions about failure, completion and Wi-Fi read that stored state, so
 * they are only as fresh as the last poll, while texts and commands go straight to the service.
 */
#include "app/startup/resources/OBBDownloader.h"

#include "app/startup/BootLog.h"
#include "platform/phone/Phone.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {
namespace {

JavaObject ServiceClass() {
    return Phone::Instance().JavaClass("com.quor.tumbo.DownloaderService");
}

} // namespace

// An empty path stands for a file still to be fetched. If the main path is there but the patch
// path is empty, the service starts; if both are there, the result is false and nothing starts.
bool OBBDownloader::StartOBBDownload() {
    if (!Phone::Instance().Device().IsAndroid()) {
        BootError("OBBDownloader.StartOBBDownload Not Running on Android Abort!");
        return false;
    }
    const auto folder = ServiceClass().Call<QString>("getExpansionFolder");
    if (folder.isEmpty()) {
        BootError("OBBDownloader.StartOBBDownload External storage is not available!");
        return false;
    }
    const auto mainPath = ServiceClass().Call<QString>("getMainFilePath", folder);
    const auto patchPath = ServiceClass().Call<QString>("getPatchFilePath", folder);
    BootTrace("OBBDownloader.StartOBBDownload main: " + mainPath + " patch: " + patchPath);
    return (mainPath.isEmpty() || patchPath.isEmpty()) && StartOBBDownloaderService();
}

bool OBBDownloader::StartOBBDownloaderService() {
    const JavaObject activity = Phone::Instance().CurrentActivity();
    const JavaObject intent = Phone::Instance().JavaClass("android.content.Intent").New(activity, ServiceClass());
    intent.Call("putExtra", QString("activityClassName"),
                activity.Call<JavaObject>("getClass").Call<QString>("getName"));
    activity.Call("startService", intent);
    // Without an instance, `_service` keeps its earlier value, and the result tells whether there
    // is one at all.
    if (ServiceClass().Call<bool>("hasInstance"))
        _service = ServiceClass().Call<JavaObject>("getInstance");
    return IsServiceStarted();
}

Routine OBBDownloader::LifeCycle(Callback<void()> cellularRequired,
                                 Callback<void(const OBBDownloadProgress&)> progressUpdated,
                                 Callback<bool()> isConnectedToInternet) {
    if (!StartOBBDownload()) {
        BootError("OBBDownloader.LifeCycle Failed to start OBB downloader service");
        co_return;
    }
    while (!IsDownloaderCompleted() && !IsDownloaderFailed()) {
        // A changed state is reported at once; an unchanged one first waits a frame, which keeps
        // the loop from blocking the app.
        if (PollDownloader() == STATE_UNCHANGED)
            co_await NextFrame();
        // A completed download is reported as progress even if the connection has gone by then. A
        // failed one with a connection gets neither report.
        if (!IsDownloaderCompleted() && (!isConnectedToInternet() || IsCellularPermissionRequired()))
            cellularRequired();
        else if (!IsDownloaderFailed())
            progressUpdated(GetCurrentDownloadProgress());
    }
    Terminate();
}

// If the stored state is STATE_CONNECTING and the service says STATE_DOWNLOADING, that is stored
// and returned. The next poll with the same answer returns STATE_UNCHANGED.
OBBDownloader::DownloaderStates OBBDownloader::PollDownloader() {
    const DownloaderStates state = GetState();
    return std::exchange(_currentState, state) == state ? STATE_UNCHANGED : state;
}

bool OBBDownloader::IsCellularPermissionRequired() const {
    return IsStateWithin(STATE_PAUSED_WIFI_DISABLED_NEED_CELLULAR_PERMISSION, STATE_PAUSED_NEED_WIFI);
}

// The range runs from 6 to 19, less the Wi-Fi and cellular pauses 8 to 11. A pause by request (7)
// therefore counts as failed and ends LifeCycle, while STATE_NONE lies above the range.
bool OBBDownloader::IsDownloaderFailed() const {
    return IsStateWithin(STATE_PAUSED_NETWORK_UNAVAILABLE, STATE_FAILED) && !IsCellularPermissionRequired();
}

OBBDownloadProgress OBBDownloader::GetCurrentDownloadProgress() const {
    // The values are matched to the fields by position, and all are strings, so the compiler would
    // not notice a swap.
    return {GetCurrentDownloadCompletionPercentageString(), GetCurrentDownloadTimeRemainingString(),
            GetFormattedCurrentDownloadSpeedString(), GetFormattedCurrentDownloadProgressString()};
}

void OBBDownloader::LogDownloaderInformation() const {
    const OBBDownloadProgress progress = GetCurrentDownloadProgress();
    BootTrace(Format("Current State Message : \nDownload Time Remaining : {0}\nDownload Speed : {1}\n"
                     "Download Percentage : {2}\nDownload Progress : {3}\nCurrent State : {4}\n"
                     "Current State Message : {4}\n",
                     progress.TimeRemaining, progress.Speed, progress.Percentage, progress.Progress,
                     EnumName(_currentState)));
}

void OBBDownloader::PauseDownload() {
    if (!IsDownloadPaused())
        Tell("pause");
}

void OBBDownloader::UnpauseDownload() {
    if (IsDownloadPaused())
        Tell("resume");
}

void OBBDownloader::OpenWifiSettings() {
    if (!IsServiceStarted())
        StartOBBDownload();
    Tell("openWifiSettings");
}

void OBBDownloader::ReloadOBB() {
    Tell("reloadExpansionFile", Phone::Instance().CurrentActivity());
}

} // namespace Quor::Tumbo
