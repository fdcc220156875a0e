#pragma once

#include "messages/shared/BehaviorEnums.h"
#include "platform/scene/Template.h"
#include "viz/screens/VizBehaviorBar.h"

namespace Quor::Tumbo::Viz {

/// The five best-scored behaviours of the engine's latest choice, best first.
class VizBehaviorMonitor : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* barTray MEMBER _BarTray REQUIRED)
    Q_PROPERTY(QQmlComponent* barTemplate MEMBER _BarTemplate REQUIRED)

public:
    static constexpr int _kMaxBars = 5;

    using SceneObject::SceneObject;

    /// The same for every behaviour: the monitor's own colour, from its name.
    Color GetColorForBehavior(BehaviorID behaviorID) const;
    const std::vector<VizBehaviorBar*>& Bars() const { return _BehaviorBars; }

protected:
    void Awake() override;

private:
    void Update() override;
    void UpdateOrder(size_t count);

    QQuickItem* _BarTray = nullptr;
    QQmlComponent* _BarTemplate = nullptr;
    std::vector<VizBehaviorBar*> _BehaviorBars;
    std::vector<int> _Order;
};

/// The robot's nine emotions as the engine last reported them.
class VizEmotionMonitor : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* barTray MEMBER _BarTray REQUIRED)
    Q_PROPERTY(QQmlComponent* barTemplate MEMBER _BarTemplate REQUIRED)

public:
    static constexpr int kEmotionCount = 9;

    using SceneObject::SceneObject;

    const std::vector<VizEmotionBar*>& Bars() const { return _EmotionBars; }

protected:
    void Awake() override;

private:
    void Update() override;

    QQuickItem* _BarTray = nullptr;
    QQmlComponent* _BarTemplate = nullptr;
    std::vector<VizEmotionBar*> _EmotionBars;
};

} // namespace Quor::Tumbo::Viz
