#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo::Viz {

/// One behaviour in the behaviour monitor: its name, and two bars filled by its own score and its total score.
class VizBehaviorBar : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* barLeft MEMBER _BarLeft REQUIRED)
    Q_PROPERTY(QQuickItem* barRight MEMBER _BarRight REQUIRED)
    Q_PROPERTY(QQuickItem* label MEMBER _Label REQUIRED)

public:
    using SceneObject::SceneObject;

    void SetLabel(const QString& label);
    QString Label() const;
    /// Fill fractions from 0 to 1.
    void SetValue(float valLeft, float valRight);
    void SetColor(Color colorLeft, Color colorRight);

private:
    QQuickItem* _BarLeft = nullptr;
    QQuickItem* _BarRight = nullptr;
    QQuickItem* _Label = nullptr;
};

/// One emotion in the emotion monitor: its name and a bar filled from −1 (empty) to 1 (full).
class VizEmotionBar : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* bar MEMBER _Bar REQUIRED)
    Q_PROPERTY(QQuickItem* label MEMBER _Label REQUIRED)
    /// The value in figures, so that the bar reads as the debug menu's emotion pane does.
    Q_PROPERTY(QQuickItem* valueText MEMBER _ValueText)

public:
    using SceneObject::SceneObject;

    void SetLabel(const QString& label);
    QString Label() const;
    void SetValue(float val);

private:
    QQuickItem* _Bar = nullptr;
    QQuickItem* _Label = nullptr;
    QQuickItem* _ValueText = nullptr;
};

} // namespace Quor::Tumbo::Viz
