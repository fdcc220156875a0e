#pragma once

#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("hub/settings/SnappableLayoutGroup.h")
Q_MOC_INCLUDE("ui/inputs/ScrollRect.h")

namespace Quor::Tumbo {

class BaseView;
class ScrollRect;
class SnappableLayoutGroup;
class TabPanel;

/// The settings: a scrolling row of panels, chosen by whether a robot is connected. While it is open the robot does not
/// ask for games.
class SettingsModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::ScrollRect* settingsScrollRect MEMBER _settingsScrollRect REQUIRED)
    Q_PROPERTY(Quor::Tumbo::SnappableLayoutGroup* snappableLayoutGroup MEMBER _snappableLayoutGroup REQUIRED)
    /// Templates of `TabPanel`s. With a robot, the second one is the cubes'.
    Q_PROPERTY(QList<QUrl> panelPrefabsConnected MEMBER _panelPrefabsConnected REQUIRED)
    Q_PROPERTY(QList<QUrl> panelPrefabsDisconnected MEMBER _panelPrefabsDisconnected REQUIRED)

public:
    /// For the pop-ups that open over the settings.
    static constexpr ModalPriorityData SettingsSubModalPriorityData() {
        return {ModalPriorityLayer::Low, 1, LowPriorityModalAction::CancelSelf, HighPriorityModalAction::Stack};
    }

    /// Builds the panels. The opener calls it once, with itself.
    void Initialize(BaseView* homeViewInstance);

    void ScrollToCubeSettings();
    float GetNormalizedSnapIndexPosition(int index) const;

protected:
    void RaiseDialogOpenAnimationFinished() override;
    void OnDialogDestroyed() override;

private:
    void FitPanelsToTheScreen(const std::vector<TabPanel*>& panels);

    ScrollRect* _settingsScrollRect = nullptr;
    SnappableLayoutGroup* _snappableLayoutGroup = nullptr;
    QList<QUrl> _panelPrefabsConnected;
    QList<QUrl> _panelPrefabsDisconnected;
};

} // namespace Quor::Tumbo
