/*
 * Turns live input into script steps. A press on a marked area opens a held step, each frame adds
 * the current value of a held control to it, and the release writes it to the file; text and
 * screen steps are written at once. They all draw on one clock, which starts again from zero
 * whenever a step takes its time.
 */
#include "devtools/automation/AutomationRecorder.h"

#include "devtools/automation/AutomationVerify.h"
#include "platform/input/PointerArea.h"
#include "ui/automation/AutomationComponents.h"

namespace Quor::Tumbo {

void AutomationRecorder::RecordFile(const QString& path) {
    qInfo("AutomationRecorder, RecordFile");
    _recordFile = AutomationFileIO(path);
    _recordFile.Clear();
    _timePassedSinceLast = 0;
    onStartRecording();
    // Subscribes only when recording was off. A call during a recording changes the file, and a
    // second handler would handle each press twice.
    if (!std::exchange(_isRecording, true))
        PointerArea::AnyPointerDown += {this, &AutomationRecorder::HandlePointerDown};
}

void AutomationRecorder::Stop() {
    qInfo("AutomationRecorder, Stop");
    _timePassedSinceLast = 0;
    _isRecording = false;
    PointerArea::AnyPointerDown.RemoveAll(this);
    onDoneRecording();
}

void AutomationRecorder::RecordVerifyObject(const QObject* object) {
    if (!_isRecording || !object)
        return;
    const float time = TakeTime();
    if (const auto text = AutomationVerify::GetText(object))
        _recordFile.WriteEvent({time, TextStep{*text}});
}

void AutomationRecorder::RecordScreen(const QString& capturePath) {
    if (_isRecording)
        _recordFile.WriteEvent({TakeTime(), ScreenStep{ScreenStep::MD5Hash(capturePath)}});
}

void AutomationRecorder::Update() {
    _timePassedSinceLast += Time::UnscaledDelta();
    SampleValue();
}

void AutomationRecorder::HandlePointerDown(PointerArea* area) {
    if (const auto* control = area->findChild<AutomationValueComponent*>(QString(), Qt::FindDirectChildrenOnly)) {
        _held = {TakeTime(), ValueStep{control->Id}};
        _valueBasedObj = control->ValueBasedObj();
    } else if (const auto* button = area->findChild<AutomationIdComponent*>(QString(), Qt::FindDirectChildrenOnly)) {
        _held = {TakeTime(), ButtonStep{button->Id}};
        _valueBasedObj.clear();
    } else {
        return;
    }
    _pressed = area;
    _pressedTime = Time::RealTime();
    area->PointerUp += {this, &AutomationRecorder::HandlePointerUp};
    // The value at the press is the first sample; `Update` adds one more in each frame until the
    // release.
    SampleValue();
}

void AutomationRecorder::HandlePointerUp() {
    if (_pressed)
        _pressed->PointerUp.RemoveAll(this);
    if (!_held)
        return;
    if (auto* button = std::get_if<ButtonStep>(&_held->action))
        button->duration = float(Time::RealTime() - _pressedTime);
    // Emptying `_held` ends the sampling, and a further release then writes nothing.
    _recordFile.WriteEvent(*std::exchange(_held, std::nullopt));
}

void AutomationRecorder::SampleValue() {
    // `HandlePointerDown` clears `_valueBasedObj` for a button, which keeps `std::get` from
    // throwing on a held `ButtonStep`.
    if (_held && _valueBasedObj)
        std::get<ValueStep>(_held->action).values.push_back(_valueBasedObj->property("value").toFloat());
}

} // namespace Quor::Tumbo
