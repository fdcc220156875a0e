#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/plain/PlainControls.h"

#include <optional>
#include <vector>

namespace Quor::Tumbo {

/// A line of a timing: its words and its milliseconds, or nothing before the first.
struct PerfReading {
    const char* prefix = "";
    std::optional<float> milliseconds;

    QString Text() const;
};

/// One timing of the warning display: the mean of its last samples against a threshold. It turns red and reports to
/// analytics when the mean rises above the threshold, and reports again when it falls back.
class PerfWarningSection : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* header MEMBER _headerItem REQUIRED)
    Q_PROPERTY(QQuickItem* avgLabel MEMBER _avgLabelItem REQUIRED)
    Q_PROPERTY(QQuickItem* lastLabel MEMBER _lastLabelItem REQUIRED)
    Q_PROPERTY(int maxTimeSlices MEMBER _maxTimeSlices)

public:
    void Init(const QString& headerText, float warnAboveThreshold, bool sendLumOnlyWhenCrossing);
    void AddTimeSlice(float currTime);
    /// The override when one is set, else the mean of the whole ring, whose unwritten slots count as 0.
    float Average() const;
    void SetAverage(float average) { _overrideAverage = average; }
    bool IsWarning() const { return Average() > _warnAboveThreshold_ms; }
    /// A hidden section keeps its readings and writes them out once it shows, since the app's own timing changes each
    /// frame.
    void SetLargerLabel(PerfReading reading);
    void SetSmallLabel(PerfReading reading);
    /// Reports a crossing and colours the lines.
    void UpdateWarning();
    const QString& SectionName() const { return _sectionName; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTexts();

    QQuickItem* _headerItem = nullptr;
    QQuickItem* _avgLabelItem = nullptr;
    QQuickItem* _lastLabelItem = nullptr;
    int _maxTimeSlices = 30;

    std::vector<float> _timeSlices;
    float _warnAboveThreshold_ms = 41;
    int _currIndex = 0;
    float _prevAverage = 0;
    std::optional<float> _overrideAverage;
    bool _wasWarning = false;
    QString _sectionName;
    PerfReading _larger;
    PerfReading _small;
    bool _sendLumOnlyWhenCrossing = true;
};

} // namespace Quor::Tumbo
