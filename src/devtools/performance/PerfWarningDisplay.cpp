/*
 * Feeds a handful of timing sections and decides when their panel shows. The app's frame time
 * comes from `Update`, while the latency and the engine's timings come from messages on the engine
 * link; each reading ends in the section's own check against its threshold. `Start` must create
 * the sections before it applies the saved mode, because applying the mode sets their visibility.
 * After that `Update` only ever turns things on, and hiding is left to the close button or a
 * change of mode.
 */
#include "devtools/performance/PerfWarningDisplay.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "messages/reports/DebugReports.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

void PerfWarningDisplay::Start() {
    PlainButton(_closeButton).OnClick({this, &PerfWarningDisplay::HandleCloseClicked});
    CreateSection(_kLatencySectionName, _kMaxWifiThresholdBeforeWarning_ms);
    CreateSection(_kAppSectionName, _kMaxAppThresholdBeforeWarning_ms);
    CreateSection(_kEngineSectionName, _kMaxEngineThresholdBeforeWarning_ms);
    CreateSection(_kEngineFreqSectionName, _kMaxEngineFreqThresholdBeforeWarning_ms);
    if (EngineLink* link = EngineLink::Find()) {
        link->AddCallback<ExternalInterface::LatencyMessage>({this, &PerfWarningDisplay::HandleLatency});
        link->AddCallback<ExternalInterface::DebugPerformanceTick>(
            {this, &PerfWarningDisplay::HandleDebugPerformanceTick});
    }
    // The mode has just been read from the save data, so there is no need to write it back.
    SetPerfWarningDisplayState(DataPersistenceManager::Instance().Data().DebugPrefs.PerfInfoDisplayMode, false);
}

void PerfWarningDisplay::OnDestroy() {
    // The callbacks are bound to this object and must go before it does.
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
}

void PerfWarningDisplay::CreateSection(const QString& sectionName, float warnAboveThreshold) {
    auto* section = Scene::Instantiate<PerfWarningSection>(_sectionTemplate, _sectionContainer);
    if (!section)
        return;
    // The latency section alone passes false: it reports each changed mean above its threshold,
    // while the others report only the crossing.
    section->Init(sectionName, warnAboveThreshold, sectionName != _kLatencySectionName);
    _sections[sectionName] = section;
}

PerfWarningSection* PerfWarningDisplay::Section(const QString& name) const {
    const auto found = _sections.find(name);
    return found == _sections.end() ? nullptr : found->second.data();
}

bool PerfWarningDisplay::IsPanelShown() const {
    return Panel()->isVisible();
}

void PerfWarningDisplay::SetPerfWarningDisplayState(PerfWarningDisplayMode mode, bool forceSave) {
    _mode = mode;
    if (forceSave) {
        DataPersistenceManager& data = DataPersistenceManager::Instance();
        data.Data().DebugPrefs.PerfInfoDisplayMode = mode;
        data.Save();
    }
    // The other modes both start hidden; in `TurnsOnWhenWarning` the next `Update` that finds a
    // warning brings the panel back.
    const bool shown = mode == PerfWarningDisplayMode::AlwaysOn;
    Panel()->setVisible(shown);
    for (const auto& [name, section] : _sections) {
        if (section)
            section->setVisible(shown);
    }
}

void PerfWarningDisplay::Update() {
    if (_sections.empty())
        return;
    // The app's section is fed in every mode, even when hidden, so its mean is current once it
    // shows. The delta is in seconds: 0.02 becomes 20 ms.
    UpdateUI(Section(_kAppSectionName), Time::UnscaledDelta() * 1000);
    if (_mode != PerfWarningDisplayMode::TurnsOnWhenWarning)
        return;
    bool anyWarning = false;
    for (const auto& [name, section] : _sections) {
        // Only the sections that warn are shown. One that recovers stays visible, so that its
        // reading can still be seen.
        if (section && section->IsWarning()) {
            section->setVisible(true);
            anyWarning = true;
        }
    }
    if (anyWarning)
        Panel()->setVisible(true);
}

void PerfWarningDisplay::UpdateUI(PerfWarningSection* section, float last_ms) {
    if (!section)
        return;
    // The sample goes in before the mean is read, so that the label and the warning check both
    // include it.
    section->AddTimeSlice(last_ms);
    section->SetLargerLabel({"Avg: ", section->Average()});
    section->SetSmallLabel({"Last: ", last_ms});
    section->UpdateWarning();
}

void PerfWarningDisplay::HandleCloseClicked() {
    // The mode is left alone, so in `TurnsOnWhenWarning` a warning that still holds shows the
    // panel again at the next `Update`.
    for (const auto& [name, section] : _sections) {
        if (section)
            section->setVisible(false);
    }
    Panel()->setVisible(false);
}

void PerfWarningDisplay::HandleDebugPerformanceTick(const ExternalInterface::DebugPerformanceTick& message) {
    const QString name = QString::fromStdString(message.systemName());
    // Ticks of other systems have no section here and are dropped.
    if (name == _kEngineSectionName || name == _kEngineFreqSectionName)
        UpdateUI(Section(name), message.lastTickTime());
}

void PerfWarningDisplay::HandleLatency(const ExternalInterface::LatencyMessage& message) {
    PerfWarningSection* section = Section(_kLatencySectionName);
    if (!section)
        return;
    section->SetLargerLabel({"Avg: ", message.wifiLatency().avgTime_ms()});
    section->SetSmallLabel({"Img: ", message.imageLatency().avgTime_ms()});
    // The link sends a finished mean, so it overrides the section's ring instead of being added as
    // a sample. It must be set before `UpdateWarning`, which reads it. The image latency is only
    // shown and never checked.
    section->SetAverage(message.wifiLatency().avgTime_ms());
    section->UpdateWarning();
}

QString PerfWarningDisplay::GetSectionData(const QString& sectionName) const {
    const PerfWarningSection* section = Section(sectionName);
    // Two decimals, such as "41.50ms"; the text is empty when the section doesn't exist.
    return section ? QString::number(section->Average(), 'f', 2) + "ms" : QString();
}

} // namespace Quor::Tumbo
