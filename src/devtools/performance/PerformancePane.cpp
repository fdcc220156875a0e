/*
 * Connects the pane's controls to the engine's performance recorder, the quality setting and the
 * frame-rate meter. `Start` wires the buttons, fills the dropdowns and only then announces the
 * pane, since the meter answers by writing its rates into the labels straight away. Recorder
 * commands go out over the engine link, and the status that comes back decides which of the start
 * and stop buttons can be pressed. The pane measures no frame rate itself: it shows what the
 * setters are given.
 */
#include "devtools/performance/PerformancePane.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/profiling/PerformanceManager.h"
#include "messages/reports/DebugReports.h"
#include "messages/shared/EngineEnums.h"
#include "platform/core/Runtime.h"
#include "platform/phone/Phone.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {
namespace {

using ExternalInterface::PerfMetricCommandType;

// Holds the static event as a runtime service, so it belongs to the runtime and not to a pane.
struct PaneEvents {
    Event<PerformancePane*> opened;
};

void SendCommand(PerfMetricCommandType command) {
    // Without a link the command is dropped.
    if (EngineLink* link = EngineLink::Find())
        link->SendPerfMetricCommand(command);
}

} // namespace

Event<PerformancePane*>& PerformancePane::OnPerformancePaneOpened() {
    return Runtime::Service<PaneEvents>().opened;
}

void PerformancePane::Start() {
    const std::pair<QQuickItem*, PerfMetricCommandType> commands[] = {
        {_perfMetricResetButton, PerfMetricCommandType::Reset},
        {_perfMetricStartButton, PerfMetricCommandType::Start},
        {_perfMetricStopButton, PerfMetricCommandType::Stop},
        {_perfMetricDumpButton, PerfMetricCommandType::Dump},
        {_perfMetricDumpAllButton, PerfMetricCommandType::DumpAll},
        {_perfMetricDumpFilesButton, PerfMetricCommandType::DumpFiles},
    };
    for (const auto& [button, command] : commands)
        PlainButton(button).OnClick({this, [command = command] { SendCommand(command); }});
    PlainButton(_showFPSCounterButton).OnClick({this, [this] { OnPerformanceCounterButtonClicked(); }});
    if (EngineLink* link = EngineLink::Find())
        link->AddCallback<ExternalInterface::PerfMetricStatus>({this, &PerformancePane::HandlePerfMetricStatus});
    FillQualityLevels();
    FillWarningModes();
    OnPerformancePaneOpened()(this);
    // Asked for after the callback is in place, so the answer finds its handler and sets the
    // buttons to the recorder's real state.
    if (EngineLink* link = EngineLink::Find())
        link->SendPerfMetricGetStatus();
}

void PerformancePane::FillQualityLevels() {
    QStringList options;
    const QStringList levels = Phone::Instance().Device().qualityLevels;
    // An option's position is the quality level itself, and the number in front of its name shows
    // it. The order of the device's list must therefore be kept.
    for (int i = 0; i < levels.size(); ++i)
        options << QString::number(i) + " " + levels[i];
    const PlainDropdown dropdown(_qualityDropDown);
    dropdown.SetOptions(options);
    if (const PerformanceManager* manager = PerformanceManager::Instance())
        dropdown.SetValue(manager->GetQualitySetting());
    // Attached after the current level has been selected, so that filling the dropdown can't force
    // a quality. The manager is looked up again at each change, as it may be missing.
    dropdown.OnValueChanged({this, [](int level) {
                                 if (PerformanceManager* manager = PerformanceManager::Instance())
                                     manager->ForceSetQuality(level);
                             }});
}

void PerformancePane::FillWarningModes() {
    const PlainDropdown dropdown(_perfWarningHUDDropdown);
    dropdown.SetOptions(EnumNames<PerfWarningDisplayMode>());
    // The mode's number is used as the option's index, which relies on the names being listed in
    // the order of the enum's values from 0.
    dropdown.SetValue(int(DataPersistenceManager::Instance().Data().DebugPrefs.PerfInfoDisplayMode));
}

void PerformancePane::OnPaneDestroyed() {
    // Listeners use this to let go of the pane.
    OnPerformancePaneClosed();
}

void PerformancePane::Update() {
    // The battery label is optional in QML.
    if (!_batteryVoltage)
        return;
    // Fetched anew at each frame, so the text follows a robot that connects or leaves while the
    // pane is open.
    const RobotPtr robot = CurrentRobot();
    PlainLabel(_batteryVoltage)
        .SetText(robot ? QString::number(robot->BatteryVoltage()) : QString("Battery Voltage Not Available"));
}

void PerformancePane::HandlePerfMetricStatus(const ExternalInterface::PerfMetricStatus& message) {
    PlainLabel(_perfMetricStatus).SetText(QString::fromStdString(message.statusString()));
    // Start and stop are never both enabled: a running recording leaves only stop, an idle
    // recorder only start.
    PlainButton(_perfMetricStartButton).SetInteractable(!message.isRecording());
    PlainButton(_perfMetricStopButton).SetInteractable(message.isRecording());
}

void PerformancePane::SetFPS(float fps) {
    PlainLabel(_fpsLabel).SetText(QString::number(fps));
}

void PerformancePane::SetAvgFPS(float fps) {
    // Means are rarely whole, so they get two fixed decimals: 59.4 is shown as "59.40".
    PlainLabel(_avgFPSLabel).SetText(QString::number(fps, 'f', 2));
}

void PerformancePane::SetFPSPerMinute(float fps) {
    PlainLabel(_avgFPSPerMinuteLabel).SetText(QString::number(fps, 'f', 2));
}

} // namespace Quor::Tumbo
