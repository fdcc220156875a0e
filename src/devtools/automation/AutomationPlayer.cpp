/*
 * Plays scripts step by step from Update and writes each script's results beside it. A single file
 * comes in through PlayFile, a smoke test through a list file found at startup; both fill _scripts
 * and go on with StartNextPlayFile. Update runs the steps when their time has come, and
 * FinishScript writes the results and moves to the next script or pass. A smoke test also gathers
 * failures in _hasFailed, which becomes the exit code when CleanUp ends the app.
 */
#include "devtools/automation/AutomationPlayer.h"

#include "devtools/automation/AutomationFileIO.h"
#include "platform/files/Files.h"
#include "platform/scene/FrameLoop.h"

#include <QDir>
#include <QFileInfo>

namespace Quor::Tumbo {

namespace {

// Only the last suffix is cut: "runs/a.b.txt" with "_Results.log" gives "runs/a.b_Results.log".
// Scripts that differ in that suffix alone share their results.
QString BesideScript(const QString& script, const QString& suffix) {
    const QFileInfo file(script);
    return file.dir().filePath(file.completeBaseName() + suffix);
}

/// The script that a line of the list names, if it and what is written beside it lie inside the data folder, also
/// once the links on the way there are followed.
std::optional<QString> ScriptInDataFolder(const QString& line) {
    const QString folder = QDir::cleanPath(AutomationPath({}));
    const QString script = QDir::cleanPath(AutomationPath(line));
    // The slash matters: without it, a sibling such as "data2" would pass for the folder "data".
    // Parent steps in the line are already resolved by cleanPath.
    if (!script.startsWith(folder + '/'))
        return std::nullopt;
    QString existing = QFileInfo(script).path();
    // A path that does not exist has no canonical form, so the check climbs to the nearest folder
    // that does.
    while (!QFileInfo::exists(existing))
        existing = QFileInfo(existing).path();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString realExisting = QFileInfo(existing).canonicalFilePath();
    if (realExisting != realFolder && !realExisting.startsWith(realFolder + '/'))
        return std::nullopt;
    return script;
}

void ReportLine(qsizetype number, const QString& line, const char* fault) {
    qWarning("%s line %lld, %s: %s; the smoke test fails", AutomationPlayer::AUTOMATION_KICK_OFF_FILE,
             static_cast<long long>(number), qUtf8Printable(line), fault);
}

} // namespace

void AutomationPlayer::PlayFile(const QString& path, unsigned playCount, const Callback<void()>& clickBeforePlay,
                                SetVisibleDelegate setVisible) {
    qInfo("AutomationPlayer PlayFile");
    _setVisible = std::move(setVisible);
    _numPlayTimes = playCount;
    _scripts << path;
    // StartNextPlayFile counts up first, so -1 makes it begin with script 0.
    _script = -1;
    clickBeforePlay();
    StartNextPlayFile();
}

void AutomationPlayer::RegisterSmokeTestFile() {
    const QString path = AutomationPath(AUTOMATION_KICK_OFF_FILE);
    // Anything else in its place, a folder or a pipe, asks for no run: the app starts as it would without it.
    if (const QFileInfo list(path); list.exists() && !list.isFile()) {
        KeepAside(path, "it is no plain file");
        return;
    }
    if (QFile::exists(path)) {
        // Subscribed before the list is played, since a list with nothing to play raises
        // onDonePlaying within the next call.
        onDonePlaying += {this, &AutomationPlayer::CleanUp};
        PlayMultiFile(path);
    }
}

void AutomationPlayer::Stop() {
    qInfo("AutomationPlayer, Stop");
    _steps.clear();
    _scripts.clear();
    _scriptLines.clear();
    _timePassedSinceLast = 0;
    _isPlaying = false;
    onDonePlaying();
}

void AutomationPlayer::Update() {
    if (!_isPlaying || _steps.empty())
        return;
    if (_nextStep < _steps.size()) {
        // At most one step is played a frame, and surplus time is dropped. With frames of 0.2 s, a
        // step due after 0.5 s plays on the third, at 0.6 s, and the next wait starts from 0.
        _timePassedSinceLast += Time::UnscaledDelta();
        if (_timePassedSinceLast < _steps[_nextStep]->time)
            return;
        _timePassedSinceLast = 0;
        PlayUserEvent(std::shared_ptr(_steps[_nextStep++])); // a copy: the pressed button may stop the playback
    }
    // Playing is checked again because the step may have stopped it. A comparison still under way
    // holds the script open, so that its outcome can count in the results.
    if (_isPlaying && _nextStep == _steps.size() && !_verify.IsComparing())
        FinishScript();
}

void AutomationPlayer::PlayMultiFile(const QString& configurationPath) {
    qInfo("AutomationPlayer PlayMultiFile");
    _isSmokeTest = true;
    FrameLoop::Interrupted += {this, &AutomationPlayer::FailForInterruption};
    _numPlayTimes = 1;
    const QStringList lines = ReadLines(configurationPath);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (lines[index].trimmed().isEmpty())
            continue;
        const std::optional<QString> script = ScriptInDataFolder(lines[index]);
        if (!script) {
            ReportLine(index + 1, lines[index], "it lies outside the data folder and is not played");
            _hasFailed = true;
            continue;
        }
        // Both lists grow together, so one index fits both. The stored number counts from 1 and
        // includes blank lines, as an editor would show it.
        _scripts << *script;
        _scriptLines << ScriptLine{index + 1, lines[index]};
        QDir().mkpath(BesideScript(*script, "_Results"));
    }
    _script = -1;
    // A run that has nothing to play ends at once, or it would never end.
    if (_scripts.isEmpty()) {
        qWarning("%s lists no script that can be played; the smoke test fails", AUTOMATION_KICK_OFF_FILE);
        _hasFailed = true;
        Stop();
    } else if (!StartNextPlayFile()) {
        Stop();
    }
}

// False means either that the list is at its end or that the script has no steps; callers take
// both as the end of the pass.
bool AutomationPlayer::StartNextPlayFile() {
    onStartPlaying();
    if (++_script >= _scripts.size())
        return false;
    // Results that cannot be recorded fail the run: nobody could tell that its steps passed.
    _hasFailed |= !AutomationFileIO(ResultsPath("_Results.log")).Clear();
    _steps = AutomationFileIO(_scripts[_script]).ReadFileEvents();
    if (_isSmokeTest && _steps.empty() && _script < _scriptLines.size()) {
        ReportLine(_scriptLines[_script].number, _scriptLines[_script].text, "it has no step");
        _hasFailed = true;
    }
    _nextStep = 0;
    _timePassedSinceLast = 0;
    // A script without steps does not clear the flag; that is left to the caller.
    _isPlaying |= !_steps.empty();
    return !_steps.empty();
}

void AutomationPlayer::PlayUserEvent(const std::shared_ptr<AutomationStep>& step) {
    // Worked out before the step runs, since a step that stops the playback empties _scripts, and
    // ResultsPath indexes into it.
    const QString folder = ResultsPath("_Results");
    _verify.InvokeStep(step, _setVisible);
    // A ScreenStep gets no extra screenshot and uses up no number.
    if (_isSmokeTest && !std::holds_alternative<ScreenStep>(step->action))
        _verify.TakeScreenshot(folder, _screenshotNumber++);
}

void AutomationPlayer::FinishScript() {
    // Each script has a results folder of its own, so the numbers start again.
    _screenshotNumber = 1;
    // Results and failures must be taken before StartNextPlayFile, which replaces _steps and moves
    // _script on.
    _hasFailed |= !AutomationFileIO(ResultsPath("_Results.log")).WriteResults(_steps);
    _hasFailed |= !std::ranges::all_of(_steps, &AutomationStep::Passed);
    if (StartNextPlayFile())
        return;
    // A count of 3 goes to 2, 1 and 0, ending after the third pass. Each pass clears the logs
    // again, so they end up with the results of the last one.
    if (--_numPlayTimes == 0) {
        _isPlaying = false;
        onDonePlaying();
    } else {
        _script = -1;
        StartNextPlayFile();
    }
}

QString AutomationPlayer::ResultsPath(const QString& suffix) const {
    return BesideScript(_scripts[_script], suffix);
}

void AutomationPlayer::CleanUp() {
    // With the list gone, the next start is an ordinary one.
    QFile::remove(AutomationPath(AUTOMATION_KICK_OFF_FILE));
    QFile::remove(AutomationPath(AutomationVerify::HIDDEN_BUTTON_NAME_FILE));
    // Cleared here and not through Stop, which would raise onDonePlaying and so call this method
    // again.
    _scripts.clear();
    _scriptLines.clear();
    qInfo("AutomationPlayer Done with playback");
    Routines::Start(this, QuitWhenSettled());
}

void AutomationPlayer::FailForInterruption() {
    // The interruption can come before the first script, when _script is -1, or after the lists
    // were cleared; the message then names the list instead.
    const bool isPlaying = _script >= 0 && _script < _scripts.size();
    qWarning("The smoke test was interrupted after %zu of the %zu steps of %s; it fails", _nextStep, _steps.size(),
             qUtf8Printable(isPlaying ? QFileInfo(_scripts[_script]).fileName() : QString("its list")));
    FrameLoop::RequestQuit(EXIT_FAILURE);
}

Routine AutomationPlayer::QuitWhenSettled() {
    co_await Until([this] { return !_verify.HasPendingWork(); });
    // The flag is read after the wait, so a failure noted in the meantime still counts.
    FrameLoop::RequestQuit(_hasFailed ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace Quor::Tumbo
