#pragma once

#include "platform/core/Callback.h"
#include "platform/phone/JavaObject.h"
#include "platform/scene/Routine.h"

namespace Quor::Tumbo {

/// How far a download is, as the downloader service words it.
struct OBBDownloadProgress {
    QString Percentage;
    QString TimeRemaining;
    QString Speed;
    QString Progress;

    QString GetFormattedProgress() const { return Percentage + "%\n" + TimeRemaining + '\n' + Speed + '\n' + Progress; }
};

/// The app's side of the phone's service that downloads the expansion file. Until the service has been started, its
/// commands do nothing and its questions have the answers "N/A", -1 and false.
class OBBDownloader {
    Q_GADGET

public:
    /// The service fixes these values.
    enum DownloaderStates : std::int32_t {
        STATE_IDLE = 1,
        STATE_FETCHING_URL,
        STATE_CONNECTING,
        STATE_DOWNLOADING,
        STATE_COMPLETED,
        STATE_PAUSED_NETWORK_UNAVAILABLE,
        STATE_PAUSED_BY_REQUEST,
        STATE_PAUSED_WIFI_DISABLED_NEED_CELLULAR_PERMISSION,
        STATE_PAUSED_NEED_CELLULAR_PERMISSION,
        STATE_PAUSED_WIFI_DISABLED,
        STATE_PAUSED_NEED_WIFI,
        STATE_PAUSED_ROAMING,
        STATE_PAUSED_NETWORK_SETUP_FAILURE,
        STATE_PAUSED_SDCARD_UNAVAILABLE,
        STATE_FAILED_FETCHING_URL = 16,
        STATE_FAILED_SDCARD_FULL,
        STATE_FAILED_CANCELED,
        STATE_FAILED,
        STATE_COUNT,
        STATE_UNCHANGED,
        STATE_NONE,
    };
    Q_ENUM(DownloaderStates)

    /// False when there is nothing to download, nowhere to put it, or no service.
    bool StartOBBDownload();
    bool StartOBBDownloaderService();
    bool IsServiceStarted() const { return bool(_service); }

    /// Starts the download and follows it until it has completed or failed. Each look at it ends in one of the two
    /// reports: that it needs Wi-Fi, or how far it is.
    Routine LifeCycle(Callback<void()> cellularRequired, Callback<void(const OBBDownloadProgress&)> progressUpdated,
                      Callback<bool()> isConnectedToInternet);

    /// As last polled.
    DownloaderStates CurrentState() const { return _currentState; }
    void SetState(DownloaderStates state) { _currentState = state; }
    DownloaderStates GetState() const { return DownloaderStates(Ask<int>(STATE_NONE, "getState")); }
    /// The new current state, or `STATE_UNCHANGED`.
    DownloaderStates PollDownloader();

    bool IsDownloaderRunningNormally() const { return IsStateWithin(STATE_IDLE, STATE_DOWNLOADING); }
    bool IsCellularPermissionRequired() const;
    bool IsDownloaderFailed() const;
    bool IsDownloaderCompleted() const { return _currentState == STATE_COMPLETED; }

    QString GetStateMessaging(DownloaderStates state) const { return AskText("getStateMessage", int(state)); }
    QString GetCurrentStateMessaging() const { return GetStateMessaging(_currentState); }
    OBBDownloadProgress GetCurrentDownloadProgress() const;
    QString GetFormattedCurrentDownloadProgressString() const { return AskText("getFormattedProgress"); }
    QString GetCurrentDownloadCompletionPercentageString() const { return AskText("getPercentageText"); }
    qint64 GetCurrentDownloadCompletionPercentage() const { return Ask<qint64>(-1, "getPercentage"); }
    QString GetFormattedCurrentDownloadSpeedString() const { return AskText("getFormattedSpeed"); }
    QString GetCurrentDownloadSpeedString() const { return AskText("getSpeedText"); }
    float GetCurrentDownloadSpeed() const { return Ask<float>(-1, "getSpeed"); }
    QString GetFormattedCurrentDownloadTimeRemainingString() const { return AskText("getFormattedTimeRemaining"); }
    QString GetCurrentDownloadTimeRemainingString() const { return AskText("getTimeRemainingText"); }
    qint64 GetCurrentDownloadTimeRemaining() const { return Ask<qint64>(-1, "getTimeRemaining"); }
    void LogDownloaderInformation() const;

    bool IsDownloadPaused() const { return Ask(false, "isPaused"); }
    void PauseDownload();
    void UnpauseDownload();
    void ConnectDownloaderClientStub() { Tell("connectClient"); }
    void DisconnectDownloaderClientStub() { Tell("disconnectClient"); }
    void Terminate() { Tell("terminate"); }
    void DownloadOverCellular() { Tell("downloadOverCellular"); }
    /// The service opens them, so this starts the download if need be.
    void OpenWifiSettings();
    void ReloadOBB();

private:
    bool IsStateWithin(DownloaderStates first, DownloaderStates last) const {
        return _currentState >= first && _currentState <= last;
    }

    template <class Result, class... Arguments>
    Result Ask(Result whenNotStarted, std::string_view method, const Arguments&... arguments) const {
        return _service ? _service.Call<Result>(method, arguments...) : whenNotStarted;
    }

    template <class... Arguments>
    QString AskText(std::string_view method, const Arguments&... arguments) const {
        return Ask<QString>("N/A", method, arguments...);
    }

    template <class... Arguments>
    void Tell(std::string_view method, const Arguments&... arguments) {
        if (_service)
            _service.Call(method, arguments...);
    }

    JavaObject _service;
    DownloaderStates _currentState = STATE_NONE;
};

} // namespace Quor::Tumbo
