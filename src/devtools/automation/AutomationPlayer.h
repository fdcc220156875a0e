#pragma once

#include "devtools/automation/AutomationVerify.h"
#include "platform/core/Event.h"

namespace Quor::Tumbo {

/// Plays scripts, at most one step a frame, and writes a results log beside each. When tooling has left a list of
/// scripts in "SmokeTest.cfg", it plays those, takes a screenshot after each step, and quits the app.
class AutomationPlayer : public QObject {
public:
    static constexpr const char* AUTOMATION_KICK_OFF_FILE = "SmokeTest.cfg";

    explicit AutomationPlayer(AutomationVerify& verify) : _verify(verify) {}

    /// A count of 0 repeats it until it is stopped.
    void PlayFile(const QString& path, unsigned playCount, const Callback<void()>& clickBeforePlay,
                  SetVisibleDelegate setVisible);
    /// Starts the smoke test, if one has been left. It quits with the exit code 0 only if every step passed and its
    /// results were written; a list that names nothing to play, a script that lies outside the data folder, or a
    /// signal that ends the app before the run does, fails it.
    void RegisterSmokeTestFile();
    void Stop();
    bool Playing() const { return _isPlaying; }

    void Update();

    Event<> onStartPlaying, onDonePlaying;

private:
    void PlayMultiFile(const QString& configurationPath);
    bool StartNextPlayFile();
    void PlayUserEvent(const std::shared_ptr<AutomationStep>& step);
    void FinishScript();
    QString ResultsPath(const QString& suffix) const;
    void CleanUp();
    /// A run that is cut short from outside has not passed.
    void FailForInterruption();
    Routine QuitWhenSettled();

    AutomationVerify& _verify;
    SetVisibleDelegate _setVisible;
    QStringList _scripts;
    qsizetype _script = -1;
    AutomationSteps _steps;
    std::size_t _nextStep = 0;
    float _timePassedSinceLast = 0;
    unsigned _numPlayTimes = 0;
    bool _isPlaying = false;

    /// Where each script of a smoke test is named in its list.
    struct ScriptLine {
        qsizetype number;
        QString text;
    };

    bool _isSmokeTest = false;
    QList<ScriptLine> _scriptLines;
    int _screenshotNumber = 1;
    bool _hasFailed = false;
};

} // namespace Quor::Tumbo
