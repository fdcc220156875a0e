/*
 * Plays a download from a scripted list of states instead of fetching anything. Start() copies the
 * list from PhoneState and queues the first step; each step moves on by one entry and queues the
 * next until the completed state is reached, which marks the files as present. Progress, speed and
 * time left are worked out from the place in the list. The instance object also identifies the
 * run, so steps left over from a terminated one lapse.
 */
#include "standin/phone/DownloaderService.h"

namespace Quor::Tumbo::Standin {

namespace {

using Arguments = const JavaArguments&;

constexpr int kIdle = 1;
constexpr int kDownloading = 4;
constexpr int kCompleted = 5;
constexpr int kPausedByRequest = 7;
constexpr float kFileMegabytes = 100;
constexpr float kMegabytesPerSecond = 50;

bool NeedsCellularPermission(int state) {
    return state >= 8 && state <= 11;
}

QString Describe(int state) {
    static const std::map<int, QString> kTexts{{kIdle, "Waiting"},
                                               {2, "Looking for the download"},
                                               {3, "Connecting"},
                                               {kDownloading, "Downloading"},
                                               {kCompleted, "Download finished"},
                                               {kPausedByRequest, "Download paused"}};
    // The table comes first, then the range: 9 gives "Waiting for Wi-Fi", while 6 and 12, which
    // are in neither, give "Download failed".
    if (const auto found = kTexts.find(state); found != kTexts.end())
        return found->second;
    return NeedsCellularPermission(state) ? "Waiting for Wi-Fi" : "Download failed";
}

} // namespace

DownloaderService::DownloaderService(JavaSide& java, PhoneState& phone) : _java(java), _phone(phone) {
    const auto folder = [this] {
        return _phone.downloader.externalStorage ? JavaValue(_phone.device.cacheFolder + "/obb") : JavaValue();
    };
    JavaMembers statics{
        {"getExpansionFolder", folder},
        {"getMainFilePath", [this](Arguments in) { return FilePath(in.Text(0), "main.obb"); }},
        {"getPatchFilePath", [this](Arguments in) { return FilePath(in.Text(0), "patch.obb"); }},
        {"hasInstance", [this] { return static_cast<bool>(_instance); }},
        {"getInstance", [this] { return _instance; }},
    };
    java.DefineClass(kClassName, std::move(statics));
}

void DownloaderService::Start() {
    // A finished download keeps its instance too, so starting again has no effect until the app
    // calls terminate.
    if (_instance)
        return;
    // Must come before ScheduleStep(), which captures the instance to recognise its run. The
    // states are copied because AllowCellular() rewrites them, and the phone's own script should
    // stay whole for the next start.
    _instance = MakeInstance();
    _states = _phone.downloader.states;
    _step = 0;
    _paused = false;
    ScheduleStep();
}

JavaObject DownloaderService::MakeInstance() {
    const auto accept = [] {};
    const auto progress = [this] {
        return QString("%1 MB / %2 MB")
            .arg(kFileMegabytes * static_cast<float>(Percentage()) / 100)
            .arg(kFileMegabytes);
    };
    // The whole file takes 2 seconds at the set speed, so minutes and seconds are enough: 1000 ms
    // left reads "00:01".
    const auto timeLeft = [this] {
        return QTime(0, 0).addMSecs(static_cast<int>(MillisecondsLeft())).toString("mm:ss");
    };
    return _java.MakeObject({
        {"getState", [this] { return State(); }},
        {"getStateMessage", [](Arguments in) { return Describe(in.At<int>(0)); }},
        {"getFormattedProgress", progress},
        {"getPercentage", [this] { return Percentage(); }},
        {"getPercentageText", [this] { return QString::number(Percentage()); }},
        {"getSpeed", [this] { return Speed(); }},
        {"getSpeedText", [this] { return QString::number(Speed()); }},
        {"getFormattedSpeed", [this] { return QString("%1 MB/s").arg(Speed()); }},
        {"getTimeRemaining", [this] { return MillisecondsLeft(); }},
        {"getTimeRemainingText", timeLeft},
        {"getFormattedTimeRemaining", [timeLeft]() -> QString { return "Time remaining: " + timeLeft(); }},
        {"isPaused", [this] { return _paused; }},
        {"pause", [this] { _paused = true; }},
        {"resume", [this] { _paused = false; }},
        {"downloadOverCellular", [this] { AllowCellular(); }},
        {"terminate", [this] { _instance = {}; }},
        {"connectClient", accept},
        {"disconnectClient", accept},
        {"openWifiSettings", accept},
        {"reloadExpansionFile", accept},
    });
}

// Gives an empty value until the files count as present; the flag decides, and the disk is not
// looked at.
JavaValue DownloaderService::FilePath(const QString& folder, const QString& name) const {
    return _phone.downloader.filesPresent ? JavaValue(folder + '/' + name) : JavaValue();
}

void DownloaderService::ScheduleStep() {
    _java.Later([this, run = _instance] {
        // After a terminate and a new start, a step of the old run may still be queued. Without
        // this check both chains would advance the same list.
        if (run == _instance)
            Step();
    });
}

void DownloaderService::Step() {
    // While paused, or at the end of a list that doesn't complete, the place stays but steps go on
    // being queued, so a resume or AllowCellular() takes effect at the next one. Adding 1 to
    // _step, rather than taking 1 from the size, also suits an empty list.
    if (!_paused && _step + 1 < _states.size())
        ++_step;
    // State() reports a pause ahead of the list, so pausing on the completed entry puts off the
    // finish until resume.
    if (State() == kCompleted)
        _phone.downloader.filesPresent = true;
    else
        ScheduleStep();
}

void DownloaderService::AllowCellular() {
    // Replaces the waiting entry and what follows it: {3, 9, 5} at step 1 becomes {3, 4, 5}, and
    // the download runs from the current place. While paused, State() is 7 and the call does
    // nothing.
    if (NeedsCellularPermission(State()))
        _states = _states.first(_step) + QList<int>{kDownloading, kCompleted};
}

int DownloaderService::State() const {
    return _paused ? kPausedByRequest : _states.value(_step, kIdle);
}

qint64 DownloaderService::Percentage() const {
    if (State() == kCompleted)
        return 100;
    // The extra 1 keeps the share below 100 until completion and the divisor above 0. For {1, 4,
    // 4, 4, 5} at step 2, two of the three downloading entries are counted: 200 / 4 = 50.
    return 100 * _states.mid(0, _step + 1).count(kDownloading) / (_states.count(kDownloading) + 1);
}

float DownloaderService::Speed() const {
    return State() == kDownloading ? kMegabytesPerSecond : 0;
}

qint64 DownloaderService::MillisecondsLeft() const {
    // Follows the percentage and not a clock, so it stands still during a pause: at 50%, 50 MB at
    // 50 MB/s leaves 1000 ms.
    return qRound64(kFileMegabytes * static_cast<float>(100 - Percentage()) / 100 / kMegabytesPerSecond * 1000);
}

} // namespace Quor::Tumbo::Standin
