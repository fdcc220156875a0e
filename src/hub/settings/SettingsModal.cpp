#include "hub/settings/SettingsModal.h"

#include "data/features/FeatureGate.h"
#include "games/requests/RequestGameManager.h"
#include "hub/settings/SnappableLayoutGroup.h"
#include "hub/settings/modes/SettingsEduModePanel.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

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
    for (const QUrl& prefab : std::as_const(robot ? _panelPrefabsConnected : _panelPrefabsDisconnected)) {
        if (offersEduMode || !IsEduModePanel(prefab))
            AddPanel(prefab, homeViewInstance);
    }
    if (robot && robot->LightCubes().size() != EngineLink::kMaxCubeCount)
        ScrollToCubeSettings();
}

void SettingsModal::AddPanel(const QUrl& prefab, BaseView* homeViewInstance) {
    if (auto* panel = UIManager::CreateUIElement<TabPanel>(prefab, _settingsScrollRect->Content())) {
        panel->Initialize(homeViewInstance);
        _snappableLayoutGroup->RegisterLayoutElement(panel->LayoutElement());
    }
}

void SettingsModal::ScrollToCubeSettings() {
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
    RequestGameManager::Instance().EnableRequestGameBehaviorGroups();
}

} // namespace Quor::Tumbo
