#pragma once

#include "devtools/automation/AutomationFileIO.h"
#include "platform/core/Event.h"

class QQuickItem;

namespace Quor::Tumbo {

class PointerArea;

/// Writes what a tester does into a script, step by step: presses of marked buttons and controls, and the texts and
/// captures that the tester picks. A step's time runs from the previous step to its own press.
class AutomationRecorder : public QObject {
public:
    /// Empties the file first.
    void RecordFile(const QString& path);
    void Stop();
    bool Recording() const { return _isRecording; }

    /// A text step with the object's text, if it has one.
    void RecordVerifyObject(const QObject* object);
    /// A screen step with the digest of this capture.
    void RecordScreen(const QString& capturePath);

    void Update();

    Event<> onStartRecording, onDoneRecording;

private:
    float TakeTime() { return std::exchange(_timePassedSinceLast, 0); }
    void HandlePointerDown(PointerArea* area);
    void HandlePointerUp();
    void SampleValue();

    AutomationFileIO _recordFile;
    bool _isRecording = false;
    float _timePassedSinceLast = 0;

    std::optional<AutomationStep> _held; ///< From the press to the release.
    QPointer<PointerArea> _pressed;
    QPointer<QQuickItem> _valueBasedObj;
    double _pressedTime = 0;
};

} // namespace Quor::Tumbo
