#include "devtools/automation/AutomationPlayer.h"

#include "devtools/automation/AutomationFileIO.h"
#include "platform/scene/FrameLoop.h"

#include <QDir>
#include <QFileInfo>

namespace Quor::Tumbo {

namespace {

QString BesideScript(const QString& script, const QString& suffix) {
    const QFileInfo file(script);
    return file.dir().filePath(file.completeBaseName() + suffix);
}

} // namespace

void AutomationPlayer::PlayFile(const QString& path, unsigned playCount, const Callback<void()>& clickBeforePlay,
                                SetVisibleDelegate setVisible) {
    qInfo("AutomationPlayer PlayFile");
    _setVisible = std::move(setVisible);
    _numPlayTimes = playCount;
    _scripts << path;
    _script = -1;
    clickBeforePlay();
    StartNextPlayFile();
}

void AutomationPlayer::RegisterSmokeTestFile() {
    if (const QString path = AutomationPath(AUTOMATION_KICK_OFF_FILE); QFile::exists(path)) {
        PlayMultiFile(path);
        onDonePlaying += {this, &AutomationPlayer::CleanUp};
    }
}

void AutomationPlayer::Stop() {
    qInfo("AutomationPlayer, Stop");
    _steps.clear();
    _scripts.clear();
    _timePassedSinceLast = 0;
    _isPlaying = false;
    onDonePlaying();
}

void AutomationPlayer::Update() {
    if (!_isPlaying || _steps.empty())
        return;
    if (_nextStep < _steps.size()) {
        _timePassedSinceLast += Time::UnscaledDelta();
        if (_timePassedSinceLast < _steps[_nextStep]->time)
            return;
        _timePassedSinceLast = 0;
        PlayUserEvent(std::shared_ptr(_steps[_nextStep++])); // a copy: the pressed button may stop the playback
    }
    if (_isPlaying && _nextStep == _steps.size() && !_verify.IsComparing())
        FinishScript();
}

void AutomationPlayer::PlayMultiFile(const QString& configurationPath) {
    qInfo("AutomationPlayer PlayMultiFile");
    _isSmokeTest = true;
    _numPlayTimes = 1;
    for (const QString& line : ReadLines(configurationPath)) {
        if (line.trimmed().isEmpty())
            continue;
        _scripts << AutomationPath(line);
        QDir().mkpath(BesideScript(_scripts.back(), "_Results"));
    }
    _scriptsToPass = _scripts.size();
    _script = -1;
    StartNextPlayFile();
}

bool AutomationPlayer::StartNextPlayFile() {
    onStartPlaying();
    if (++_script >= _scripts.size())
        return false;
    AutomationFileIO(ResultsPath("_Results.log")).Clear();
    _steps = AutomationFileIO(_scripts[_script]).ReadFileEvents();
    _nextStep = 0;
    _timePassedSinceLast = 0;
    _isPlaying |= !_steps.empty();
    return !_steps.empty();
}

void AutomationPlayer::PlayUserEvent(const std::shared_ptr<AutomationStep>& step) {
    const QString folder = ResultsPath("_Results");
    _verify.InvokeStep(step, _setVisible);
    if (_isSmokeTest && !std::holds_alternative<ScreenStep>(step->action))
        _verify.TakeScreenshot(folder, _screenshotNumber++);
}

void AutomationPlayer::FinishScript() {
    _screenshotNumber = 1;
    AutomationFileIO(ResultsPath("_Results.log")).WriteResults(_steps);
    if (std::ranges::all_of(_steps, &AutomationStep::Passed))
        --_scriptsToPass;
    if (StartNextPlayFile())
        return;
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
    QFile::remove(AutomationPath(AUTOMATION_KICK_OFF_FILE));
    QFile::remove(AutomationPath(AutomationVerify::HIDDEN_BUTTON_NAME_FILE));
    _scripts.clear();
    qInfo("AutomationPlayer Done with playback");
    Routines::Start(this, QuitWhenSettled());
}

Routine AutomationPlayer::QuitWhenSettled() {
    co_await Until([this] { return !_verify.HasPendingWork(); });
    FrameLoop::RequestQuit(_scriptsToPass == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace Quor::Tumbo
