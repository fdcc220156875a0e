/*
 * Declares the warning overlay, whose sections are kept in a map and found by name. The same name
 * serves as the map's key, the section's heading and, for the engine's timings, the system name
 * expected in its messages. The mode decides only what is visible: the readings are gathered in
 * all modes.
 */
#pragma once

#include "data/records/DebugProfile.h"
#include "devtools/performance/PerfWarningSection.h"

#include <map>

namespace Quor::Tumbo {

namespace ExternalInterface {
class DebugPerformanceTick;
class LatencyMessage;
} // namespace ExternalInterface

/// An overlay that follows the link's latency, the app's frame time and two of the engine's timings, and shows itself
/// when one is too slow, or always, or never, as the save data says.
class PerfWarningDisplay : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sectionTemplate MEMBER _sectionTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* sectionContainer MEMBER _sectionContainer REQUIRED)
    Q_PROPERTY(QQuickItem* closeButton MEMBER _closeButton REQUIRED)

public:
    using PerfWarningDisplayMode = Quor::Tumbo::PerfWarningDisplayMode;

    // Changing one of the two engine names also changes which performance ticks are accepted,
    // since they are compared with the message's system name.
    static constexpr const char* _kLatencySectionName = "Latency";
    static constexpr const char* _kAppSectionName = "App";
    static constexpr const char* _kEngineSectionName = "Engine";
    static constexpr const char* _kEngineFreqSectionName = "EngineFreq";
    // In milliseconds. A mean must be above its threshold to warn: a latency of exactly 60
    // doesn't.
    static constexpr float _kMaxWifiThresholdBeforeWarning_ms = 60;
    static constexpr float _kMaxAppThresholdBeforeWarning_ms = 50;
    static constexpr float _kMaxEngineThresholdBeforeWarning_ms = 83;
    static constexpr float _kMaxEngineFreqThresholdBeforeWarning_ms = 83;

    // Applies the mode at once; with `forceSave` it is also written to the save data, and without
    // it the change lasts only as long as this display.
    void SetPerfWarningDisplayState(PerfWarningDisplayMode mode, bool forceSave);
    PerfWarningDisplayMode Mode() const { return _mode; }
    /// Null before the display has started.
    PerfWarningSection* Section(const QString& name) const;
    // True only if the panel is really visible, which also needs its parent items to be.
    bool IsPanelShown() const;

    // The section's mean as text; empty for an unknown name or before `Start`.
    QString GetSectionData(const QString& sectionName) const;
    QString GetLatencySectionData() const { return GetSectionData(_kLatencySectionName); }
    QString GetAppSectionData() const { return GetSectionData(_kAppSectionName); }
    QString GetEngineSectionData() const { return GetSectionData(_kEngineSectionName); }
    QString GetEngineFreqSectionData() const { return GetSectionData(_kEngineFreqSectionName); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateSection(const QString& sectionName, float warnAboveThreshold);
    // Takes a null section and does nothing, so callers can pass the result of `Section` straight
    // in.
    void UpdateUI(PerfWarningSection* section, float last_ms);
    void HandleCloseClicked();
    void HandleDebugPerformanceTick(const ExternalInterface::DebugPerformanceTick& message);
    void HandleLatency(const ExternalInterface::LatencyMessage& message);
    // The panel is the container's parent, so the container must be set and must sit inside the
    // item that is to be shown and hidden.
    QQuickItem* Panel() const { return _sectionContainer->parentItem(); }

    QUrl _sectionTemplate;
    QQuickItem* _sectionContainer = nullptr;
    QQuickItem* _closeButton = nullptr;
    // The pointers turn null if a section is destroyed, hence the check in each loop over the map.
    std::map<QString, QPointer<PerfWarningSection>> _sections;
    // Replaced by the saved mode in `Start`.
    PerfWarningDisplayMode _mode = PerfWarningDisplayMode::TurnsOnWhenWarning;
};

} // namespace Quor::Tumbo
