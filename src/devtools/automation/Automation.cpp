/*
 * Puts a player and a recorder behind one scene object that survives scene changes and drives both
 * from its Update. Starting either one stops both first, which keeps them from running together.
 * The static methods work through files in the data folder and a shared clock, so they need no
 * instance.
 */
#include "devtools/automation/Automation.h"

#include "platform/core/SceneInstance.h"
#include "platform/files/Files.h"
#include "platform/scene/Scene.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

namespace {

constexpr double kKillWaitSeconds = 2;

struct LaunchClock {
    DateTime startTime;
};

} // namespace

Automation* Automation::Instance() {
    return SceneInstance<Automation>::Find();
}

void Automation::PlayFile(const QString& path, unsigned playCount, const Callback<void()>& clickBeforePlay,
                          SetVisibleDelegate setVisible) {
    // The player's Stop raises onDonePlaying even if nothing was playing, so subscribers hear it
    // before each new start too.
    Stop();
    _player.PlayFile(path, playCount, clickBeforePlay, std::move(setVisible));
}

void Automation::RecordFile(const QString& path) {
    Stop();
    _recorder.RecordFile(path);
}

void Automation::Stop() {
    _player.Stop();
    _recorder.Stop();
}

void Automation::RecordScreen(const SetVisibleDelegate& setVisible) {
    if (IsRecording())
        StartRoutine(WaitForCaptureScreenAndRecord(setVisible));
}

void Automation::RunPlaybackFileOnStart(const QString& configurationPath) {
    qWarning("copying config");
    WriteFileSafely(AutomationPath(AutomationPlayer::AUTOMATION_KICK_OFF_FILE), ReadFile(configurationPath));
    // The empty file is the request for a measurement: SaveDuration writes only if it exists.
    if (!QFile::exists(AutomationPath(LAUNCH_TIME_FILE)))
        WriteFileSafely(AutomationPath(LAUNCH_TIME_FILE), {});
}

void Automation::SaveStartTime() {
    Runtime::Service<LaunchClock>().startTime = DateTime::Now();
}

void Automation::SaveDuration() {
    const TimeSpan duration = DateTime::Now() - Runtime::Service<LaunchClock>().startTime;
    if (const QString path = AutomationPath(LAUNCH_TIME_FILE); QFile::exists(path))
        WriteFileSafely(path, ToText(duration.TotalSeconds()).toUtf8());
}

void Automation::Awake() {
    setObjectName("Quor.Core.UI.Automation.Automation");
    SceneInstance<Automation>::Set(this);
    Scene::KeepAcrossLoads(this);
    // Comes last because it can start a smoke test at once, which should find the instance already
    // set.
    _player.RegisterSmokeTestFile();
}

void Automation::Update() {
    _player.Update();
    _recorder.Update();
}

// Takes the delegate by value, since the routine goes on after the caller's reference may be gone.
Routine Automation::WaitForCaptureScreenAndRecord(SetVisibleDelegate setVisible) {
    const QString path = AutomationPath("record.png");
    co_await _verify.CaptureScreen(path, setVisible);
    co_await Seconds(AutomationVerify::kCaptureWaitSeconds);
    _recorder.RecordScreen(path);
    // The recorder must be done with the picture when RecordScreen returns.
    QFile::remove(path);
}

Routine Automation::KillProcess() {
    co_await Seconds(kKillWaitSeconds);
    co_await EndOfFrame();
    // Runs no destructors and no exit handlers, so buffered output that was not flushed is lost.
    std::_Exit(EXIT_SUCCESS);
}

void PlaybackManager::Start() {
    if (!Automation::HasInstance())
        Scene::Create<Automation>();
}

} // namespace Quor::Tumbo
