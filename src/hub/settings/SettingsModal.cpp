/*
 * Builds the row of settings panels from the templates for a connected or a disconnected robot.
 * Initialize creates the panels, fits their widths to the screen and only then registers them,
 * because the snap group adds up the minimum widths as they are at registration. Scrolling stays
 * off until the opening animation has finished, and game requests stay off until the dialog is
 * destroyed.
 */
#include "hub/settings/SettingsModal.h"

#include "data/features/FeatureGate.h"
#include "games/requests/RequestGameManager.h"
#include "hub/settings/SnappableLayoutGroup.h"
#include "hub/settings/TabPanel.h"
#include "hub/settings/modes/SettingsEduModePanel.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

// Counts from zero among the registered panels, so leaving out a panel ahead of the cubes' would
// shift it.
constexpr int kCubePanelIndex = 1;

// Asked of the template, because making that panel already commands the robot.
bool IsEduModePanel(const QUrl& prefab) {
    bool isEduModePanel = false;
    Scene::Inspect(prefab,
                   [&](const QQuickItem& copy) { isEduModePanel = qobject_cast<const SettingsEduModePanel*>(&copy); });
    return isEduModePanel;
}

} // namespace

void SettingsModal::Initialize(BaseView* homeViewInstance) {
    RequestGameManager::Instance().DisableRequestGameBehaviorGroups();
    _settingsScrollRect->SetScrollingEnabled(false);

    const RobotPtr robot = CurrentRobot();
    const bool offersEduMode = FeatureGate::Instance().IsFeatureEnabled(FeatureType::EduMode);
    std::vector<TabPanel*> panels;
    for (const QUrl& prefab : std::as_const(robot ? _panelPrefabsConnected : _panelPrefabsDisconnected)) {
        if (!offersEduMode && IsEduModePanel(prefab))
            continue;
        // A template that yields no TabPanel is passed over, so the list holds no null pointers.
        if (auto* panel = UIManager::CreateUIElement<TabPanel>(prefab, _settingsScrollRect->Content())) {
            panel->Initialize(homeViewInstance);
            panels.push_back(panel);
        }
    }
    FitPanelsToTheScreen(panels);
    for (const TabPanel* panel : panels)
        _snappableLayoutGroup->RegisterLayoutElement(panel->LayoutElement());
    // Any number of cubes other than the maximum opens the row at the cube panel. This must follow
    // registration, where the index is looked up.
    if (robot && robot->LightCubes().size() != EngineLink::kMaxCubeCount)
        ScrollToCubeSettings();
}

void SettingsModal::FitPanelsToTheScreen(const std::vector<TabPanel*>& panels) {
    // As many panels as the widest of them allows stand side by side and share the row's width, and the next one
    // begins just past the screen's edge: the row opens on whole cards, none cut at the edge mid-sentence.
    ForceLayout(this);
    const qreal spacing = _settingsScrollRect->property("spacing").toReal();
    const qreal room = _settingsScrollRect->width() - _settingsScrollRect->property("padding").toReal();
    qreal widest = 0;
    for (const TabPanel* panel : panels) {
        if (const QObject* layout = panel->LayoutElement())
            widest = std::max(widest, layout->property("minimumWidth").toReal());
    }
    // With room for 1000, a widest panel of 300 and spacing of 20, 1000 / 320 gives 3 panels, each
    // 1000 / 3 - 20, about 313 wide. Rounding down means that no panel gets less than the widest
    // one's minimum. When nothing fits, or no width is known, the templates' widths stay.
    const int sideBySide = widest > 0 ? int(room / (widest + spacing)) : 0;
    if (sideBySide < 1)
        return;
    for (const TabPanel* panel : panels) {
        if (QObject* layout = panel->LayoutElement())
            layout->setProperty("minimumWidth", room / sideBySide - spacing);
    }
}

void SettingsModal::ScrollToCubeSettings() {
    // The layout is brought up to date first, so that the position applies to the row's present
    // size.
    ForceLayout(this);
    _settingsScrollRect->SetHorizontalNormalizedPosition(GetNormalizedSnapIndexPosition(kCubePanelIndex));
}

float SettingsModal::GetNormalizedSnapIndexPosition(int index) const {
    return _snappableLayoutGroup->GetNormalizedSnapValue(index);
}

void SettingsModal::RaiseDialogOpenAnimationFinished() {
    BaseModal::RaiseDialogOpenAnimationFinished();
    _settingsScrollRect->SetScrollingEnabled(true);
}

void SettingsModal::OnDialogDestroyed() {
    // Ends the pause in game requests that Initialize began.
    RequestGameManager::Instance().EnableRequestGameBehaviorGroups();
}

} // namespace Quor::Tumbo
