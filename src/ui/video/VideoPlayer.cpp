/*
 * A state machine between the screen's calls and the template that does the playing. Prepare, Play
 * and Stop set the state and emit requests; the reports that come back are checked against that
 * state, move it on and raise the events. A failure can lead to a try without sound and to a
 * limited number of reopenings before ErrorReceived is raised.
 */
#include "ui/video/VideoPlayer.h"

#include "platform/core/Guard.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"

#include <QFileInfo>

#include <utility>

namespace Quor::Tumbo {

void VideoPlayer::Prepare(const QString& path) {
    Stop();
    // This must come before the file check, since reportError drops whatever arrives while
    // Stopped.
    _state = State::Preparing;
    _time = 0;
    _resumeAt = 0;
    _wasPrepared = _isResuming = false;
    _attemptsWithoutProgress = 0;
    _texture.SetImage({});
    if (QFileInfo(path).isFile()) {
        _file = QUrl::fromLocalFile(path);
        emit prepareRequested(_file);
    } else {
        // With no file, reportError makes no second try, so ErrorReceived is raised before Prepare
        // returns.
        _file.clear();
        reportError("There is no such file");
    }
}

void VideoPlayer::Play() {
    if (_state != State::Prepared)
        return;
    _state = State::Playing;
    emit playRequested(int(_resumeAt * 1000));
}

void VideoPlayer::Stop() {
    _state = State::Stopped;
    emit stopRequested();
}

void VideoPlayer::SetVolume(float volume) {
    _volume = volume;
    emit volumeChanged();
}

void VideoPlayer::reportPrepared() {
    if (_state != State::Preparing)
        return;
    _state = State::Prepared;
    _wasPrepared = true;
    // A resumed stream plays on without PrepareCompleted. Clearing the flag limits that to one
    // preparation.
    if (std::exchange(_isResuming, false))
        Play(); // the screen already shows the video
    else
        Guard(PrepareCompleted);
}

void VideoPlayer::reportFrame(const QImage& frame, float seconds) {
    if (_state != State::Playing)
        return;
    // Only a frame later than the resume point is progress, so a stream that keeps failing at the
    // same place runs out of attempts.
    if (seconds > _resumeAt)
        _attemptsWithoutProgress = 0;
    _time = seconds;
    _texture.SetImage(frame);
}

void VideoPlayer::reportEnd() {
    if (_state != State::Playing)
        return;
    // Set before the event, so that a handler may call Prepare without its new state being
    // overwritten.
    _state = State::Stopped;
    Guard(EndReached);
}

void VideoPlayer::reportError(const QString& reason) {
    if (_state == State::Stopped)
        return;
    if (Audible() && !_file.isEmpty()) {
        Lum::Info("VideoPlayer.reportError", Format("Playing \"{0}\" without sound: {1}", _file.fileName(), reason));
        // Audible is false from here on, so the next failure passes this branch by. This retry
        // does not count as an attempt.
        _soundFailed = true;
        emit audibleChanged();
        return Resume();
    }
    // With a limit of 4, failures 1 to 3 in a row open the file again and the fourth is reported.
    if (_wasPrepared && ++_attemptsWithoutProgress < kMostAttemptsWithoutProgress) {
        Lum::Info("VideoPlayer.reportError",
                  Format("Opening \"{0}\" again at {1} s: {2}", _file.fileName(), _time, reason));
        return Resume();
    }
    _state = State::Stopped;
    Guard([&] { ErrorReceived(reason); });
}

void VideoPlayer::Resume() {
    emit stopRequested();
    // The old state has to be read before it becomes Preparing. A failure while playing at 12.5 s
    // makes Play ask for 12500 ms later.
    _isResuming = _state == State::Playing;
    _resumeAt = _isResuming ? _time : 0;
    _state = State::Preparing;
    emit prepareRequested(_file);
}

void VideoPlayer::reportAudioOutputs(int count) {
    // Only the step between none and some matters: going from 2 outputs to 1 does nothing.
    if (std::exchange(_hasAudioOutput, count > 0) == (count > 0))
        return;
    if (!_hasAudioOutput)
        Lum::Info("VideoPlayer.reportAudioOutputs", "There is no audio output: videos play without sound");
    emit audibleChanged();
}

} // namespace Quor::Tumbo
