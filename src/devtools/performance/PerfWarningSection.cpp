/*
 * Keeps the last samples of one timing in a ring and compares their mean, or an override, with a
 * threshold. Labels are stored as readings and turned into text only while the section is visible;
 * the visibility signal connected in `Awake` writes them out when it appears. `UpdateWarning`
 * remembers whether the last check was above the threshold, which is how it tells a crossing from
 * a state that goes on.
 */
#include "devtools/performance/PerfWarningSection.h"

#include "platform/core/Lum.h"

#include <numeric>

namespace Quor::Tumbo {
namespace {

const QColor kRed = QColor::fromRgbF(1, 0, 0, 1);
const QColor kWhite = QColor::fromRgbF(1, 1, 1, 1);

} // namespace

QString PerfReading::Text() const {
    return milliseconds ? prefix + QString::number(*milliseconds, 'f', 2) + "ms" : QString();
}

void PerfWarningSection::Init(const QString& headerText, float warnAboveThreshold, bool sendLumOnlyWhenCrossing) {
    // At least one slot, whatever QML sets, so the mean never divides by zero. The zeros damp the
    // start: with 30 slots, a first sample of 600 ms gives a mean of 20.
    _timeSlices.assign(std::size_t(std::max(1, _maxTimeSlices)), 0.0f);
    _sectionName = headerText;
    PlainLabel(_headerItem).SetText(headerText);
    SetLargerLabel({});
    SetSmallLabel({});
    _warnAboveThreshold_ms = warnAboveThreshold;
    setVisible(false);
    _wasWarning = false;
    _sendLumOnlyWhenCrossing = sendLumOnlyWhenCrossing;
}

void PerfWarningSection::Awake() {
    // An item's visibility includes that of its parents, so this also fires when the panel around
    // a shown section appears.
    connect(this, &QQuickItem::visibleChanged, this, &PerfWarningSection::ShowTexts);
}

void PerfWarningSection::SetLargerLabel(PerfReading reading) {
    _larger = reading;
    if (isVisible())
        PlainLabel(_avgLabelItem).SetText(reading.Text());
}

void PerfWarningSection::SetSmallLabel(PerfReading reading) {
    _small = reading;
    if (isVisible())
        PlainLabel(_lastLabelItem).SetText(reading.Text());
}

void PerfWarningSection::ShowTexts() {
    if (!isVisible())
        return;
    PlainLabel(_avgLabelItem).SetText(_larger.Text());
    PlainLabel(_lastLabelItem).SetText(_small.Text());
}

void PerfWarningSection::AddTimeSlice(float currTime) {
    // The ring has no slots before `Init`.
    if (_timeSlices.empty())
        return;
    _timeSlices[std::size_t(_currIndex)] = currTime;
    // With 30 slots, index 29 is followed by 0, where the oldest sample is overwritten next.
    _currIndex = (_currIndex + 1) % int(_timeSlices.size());
}

float PerfWarningSection::Average() const {
    if (_overrideAverage)
        return *_overrideAverage;
    if (_timeSlices.empty())
        return 0;
    return std::accumulate(_timeSlices.begin(), _timeSlices.end(), 0.0f) / float(_timeSlices.size());
}

void PerfWarningSection::Update() {
    // Checked at each frame too, besides the checks that follow a new reading.
    UpdateWarning();
}

void PerfWarningSection::UpdateWarning() {
    const float average = Average();
    // Written out only for a report: the app's section is checked at every frame.
    const auto value = [average] { return QString::number(average); };
    // A mean equal to the threshold is no warning, in step with `IsWarning`.
    if (average <= _warnAboveThreshold_ms) {
        if (_wasWarning) {
            Lum::Info("PerfWarning.BelowThreshold." + _sectionName, value());
            PlainLabel(_avgLabelItem).SetColor(kWhite);
            _wasWarning = false;
        }
        return;
    }
    // Without the crossing rule, a steady mean is reported once and each change again: above a
    // threshold of 60, the means 61, 61 and 64 give reports for the first and the third.
    const bool reports = _sendLumOnlyWhenCrossing ? !_wasWarning : average != _prevAverage;
    if (reports)
        Lum::Info("PerfWarning.AboveThreshold." + _sectionName, value());
    _prevAverage = average;
    // The colours are set only on the way up, not at each check.
    if (!_wasWarning) {
        PlainLabel(_avgLabelItem).SetColor(kRed);
        PlainLabel(_headerItem).SetColor(kRed);
    }
    _wasWarning = true;
}

} // namespace Quor::Tumbo
