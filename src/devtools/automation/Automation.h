#pragma once

#include "devtools/automation/AutomationPlayer.h"
#include "devtools/automation/AutomationRecorder.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Records and plays scripts of taps and checks; it does one or the other at a time. docs/automation.md has the files.
class Automation : public SceneObject {
    Q_OBJECT

public:
    static constexpr const char* LAUNCH_TIME_FILE = "LaunchTime.dat";

    /// Null until a `PlaybackManager` has started.
    static Automation* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

    void PlayFile(const QString& path, unsigned playCount = 1, const Callback<void()>& clickBeforePlay = {},
                  SetVisibleDelegate setVisible = {});
    void RecordFile(const QString& path);
    void Stop();
    bool IsIdle() const { return !_player.Playing() && !IsRecording(); }
    bool IsRecording() const { return _recorder.Recording(); }

    Event<>& onStartPlaying() { return _player.onStartPlaying; }
    Event<>& onDonePlaying() { return _player.onDonePlaying; }
    Event<>& onStartRecording() { return _recorder.onStartRecording; }
    Event<>& onDoneRecording() { return _recorder.onDoneRecording; }

    /// What a tester can pick for a verification step: the objects that show a text.
    static std::vector<QQuickItem*> GetObjects() { return AutomationVerify::ObjectsWithText(); }
    static QString ShortString(const QObject* object) { return AutomationVerify::GetText(object).value_or(""); }
    void RecordVerifyObject(const QObject* object) { _recorder.RecordVerifyObject(object); }
    void RecordScreen(const SetVisibleDelegate& setVisible);

    // For test tooling.

    void TakeScreenshot(const QString& folder, int stepNumber) { _verify.TakeScreenshot(folder, stepNumber); }
    /// Ends the process after two seconds, without quitting in order.
    void CloseApp() { StartRoutine(KillProcess()); }
    /// Makes the next start a smoke test of the scripts that this file lists. Throws FileError.
    static void RunPlaybackFileOnStart(const QString& configurationPath);
    static void SaveStartTime();
    /// Writes the seconds since `SaveStartTime` to "LaunchTime.dat", if that file exists.
    static void SaveDuration();

private:
    void Awake() override;
    void Update() override;
    Routine WaitForCaptureScreenAndRecord(SetVisibleDelegate setVisible);
    static Routine KillProcess();

    AutomationVerify _verify;
    AutomationPlayer _player{_verify};
    AutomationRecorder _recorder;
};

/// Placed in a scene, it makes sure that the automation exists from then on.
class PlaybackManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
};

} // namespace Quor::Tumbo
