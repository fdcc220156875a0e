/*
 * Declares the pane as a set of controls assigned from QML, a few setters for the rates, and the
 * events that tie it to the frame-rate meter. The static event hands out the pane itself, and a
 * listener then subscribes to the events of that one pane. The pane thus needs no knowledge of who
 * computes the rates or who creates the overlay.
 */
#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class PerfMetricStatus;
}

/// The frame rates, the robot's battery, the quality level, the warning display's mode and the engine's performance
/// recorder. The frame-rate meter fills the rates while the pane is open.
class PerformancePane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* fpsLabel MEMBER _fpsLabel REQUIRED)
    Q_PROPERTY(QQuickItem* avgFPSLabel MEMBER _avgFPSLabel REQUIRED)
    Q_PROPERTY(QQuickItem* avgFPSPerMinuteLabel MEMBER _avgFPSPerMinuteLabel REQUIRED)
    Q_PROPERTY(QQuickItem* batteryVoltage MEMBER _batteryVoltage)
    Q_PROPERTY(QQuickItem* perfMetricStatus MEMBER _perfMetricStatus REQUIRED)
    Q_PROPERTY(QQuickItem* qualityDropDown MEMBER _qualityDropDown REQUIRED)
    Q_PROPERTY(QQuickItem* perfWarningHUDDropdown MEMBER _perfWarningHUDDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* showFPSCounterButton MEMBER _showFPSCounterButton REQUIRED)
    Q_PROPERTY(QQuickItem* perfMetricResetButton MEMBER _perfMetricResetButton REQUIRED)
    Q_PROPERTY(QQuickItem* perfMetricStartButton MEMBER _perfMetricStartButton REQUIRED)
    Q_PROPERTY(QQuickItem* perfMetricStopButton MEMBER _perfMetricStopButton REQUIRED)
    Q_PROPERTY(QQuickItem* perfMetricDumpButton MEMBER _perfMetricDumpButton REQUIRED)
    Q_PROPERTY(QQuickItem* perfMetricDumpAllButton MEMBER _perfMetricDumpAllButton REQUIRED)
    Q_PROPERTY(QQuickItem* perfMetricDumpFilesButton MEMBER _perfMetricDumpFilesButton REQUIRED)

public:
    /// Raised by each pane when it starts.
    static Event<PerformancePane*>& OnPerformancePaneOpened();
    // Raised while the pane is being destroyed, so a handler should drop its pointer to the pane
    // and not keep using it.
    Event<> OnPerformancePaneClosed;
    // Raised by the button that asks for the overlay; the pane doesn't create the overlay itself.
    Event<> OnPerformanceCounterButtonClicked;

    // The count of the last full second.
    void SetFPS(float fps);
    // The mean over the last few seconds, shown with two decimals.
    void SetAvgFPS(float fps);
    // The mean frames per second over up to a minute, not a total of the minute's frames.
    void SetFPSPerMinute(float fps);

protected:
    void Start() override;
    // Refreshes the battery voltage only; the rates arrive through the setters.
    void Update() override;
    // The pane's hook for its end, used to raise `OnPerformancePaneClosed`.
    void OnPaneDestroyed() override;

private:
    // Needs the phone's list of quality levels; without a performance manager the options are
    // filled but none is selected.
    void FillQualityLevels();
    void FillWarningModes();
    // Shows the recorder's status text and enables either start or stop.
    void HandlePerfMetricStatus(const ExternalInterface::PerfMetricStatus& message);

    // The controls belong to the QML scene; the pane only points to them.
    QQuickItem* _fpsLabel = nullptr;
    QQuickItem* _avgFPSLabel = nullptr;
    QQuickItem* _avgFPSPerMinuteLabel = nullptr;
    // The one control that QML may leave out, so it can be null.
    QQuickItem* _batteryVoltage = nullptr;
    QQuickItem* _perfMetricStatus = nullptr;
    QQuickItem* _qualityDropDown = nullptr;
    QQuickItem* _perfWarningHUDDropdown = nullptr;
    QQuickItem* _showFPSCounterButton = nullptr;
    QQuickItem* _perfMetricResetButton = nullptr;
    QQuickItem* _perfMetricStartButton = nullptr;
    QQuickItem* _perfMetricStopButton = nullptr;
    QQuickItem* _perfMetricDumpButton = nullptr;
    QQuickItem* _perfMetricDumpAllButton = nullptr;
    QQuickItem* _perfMetricDumpFilesButton = nullptr;
};

} // namespace Quor::Tumbo
