#pragma once

#include "devtools/performance/PerformancePane.h"
#include "devtools/performance/SimpleFPSCounterLabel.h"

#include <deque>

namespace Quor::Tumbo {

/// Counts frames per second, keeps a minute of them, and feeds the performance pane and the frame-rate overlay.
/// Starting it lifts the frame-rate cap.
class FPSCalculator : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl fpsCounterTemplate MEMBER _fpsCounterTemplate REQUIRED)

public:
    static constexpr int kAveFPSSampleSize = 5;
    static constexpr int kSecondsPerMinute = 60;
    static constexpr int kTargetFrameRate = 1000;

    /// The mean of the last five seconds' counts; 0 before the first second is complete.
    float CalculateAvgFPS() const;
    /// The mean of up to the last minute's counts; 0 before the first second is complete.
    float CalculateAvgFramesPerMinute() const;
    int CurrentFPS() const { return _currentFPS; }
    const std::deque<int>& Samples() const { return _fpsSamples; }
    SimpleFPSCounterLabel* Overlay() const { return _fpsCounterInstance; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandlePerformancePaneOpened(PerformancePane* performancePane);
    void HandlePerformancePaneClosed();
    void HandlePerformanceCounterButtonClicked();

    QUrl _fpsCounterTemplate;
    QPointer<SimpleFPSCounterLabel> _fpsCounterInstance;
    QPointer<PerformancePane> _performancePaneInstance;
    int _currentFPS = 0;
    int _numFramesInSecond = 0;
    float _secondTimeTracker = 0;
    std::deque<int> _fpsSamples;
};

} // namespace Quor::Tumbo
