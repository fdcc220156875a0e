#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class RespondAllBehaviorsList;
class RespondReactionTriggerMap;
} // namespace ExternalInterface

/// Starts a high-level activity, a single behaviour or a reaction trigger on the robot, and shows the visualization
/// view's behaviour monitor line.
class BehaviorPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* chooserDropdown MEMBER _chooserDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* chooserButton MEMBER _chooserButton REQUIRED)
    Q_PROPERTY(QQuickItem* behaviorDropdown MEMBER _behaviorDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* behaviorButton MEMBER _behaviorButton REQUIRED)
    Q_PROPERTY(QQuickItem* infoLabel MEMBER _infoLabel REQUIRED)
    Q_PROPERTY(QQuickItem* reactionTriggerDropdown MEMBER _reactionTriggerDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* reactionTriggerBehaviorDropdown MEMBER _reactionTriggerBehaviorDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* reactionTriggerButton MEMBER _reactionTriggerButton REQUIRED)

public:
    /// By `ReactionTrigger` value, the names of the behaviours that the trigger starts; empty until the map arrives.
    const std::vector<QStringList>& ReactionTriggerBehaviorMap() const { return _reactionTriggerBehaviorMap; }

protected:
    void Start() override;
    void OnPaneDestroyed() override;

private:
    void Update() override;
    void OnChooserDropdownChanged(int index);
    void OnChooserButton();
    void OnBehaviorButton();
    void HandleAllBehaviorsList(const ExternalInterface::RespondAllBehaviorsList& message);
    void HandleReactionTriggerMap(const ExternalInterface::RespondReactionTriggerMap& message);
    void OnReactionTriggerDropdownChanged(int index);
    void OnReactionTriggerButton();
    QString SelectedTriggerName() const;

    QQuickItem* _chooserDropdown = nullptr;
    QQuickItem* _chooserButton = nullptr;
    QQuickItem* _behaviorDropdown = nullptr;
    QQuickItem* _behaviorButton = nullptr;
    QQuickItem* _infoLabel = nullptr;
    QQuickItem* _reactionTriggerDropdown = nullptr;
    QQuickItem* _reactionTriggerBehaviorDropdown = nullptr;
    QQuickItem* _reactionTriggerButton = nullptr;
    std::vector<QStringList> _reactionTriggerBehaviorMap;
};

} // namespace Quor::Tumbo
