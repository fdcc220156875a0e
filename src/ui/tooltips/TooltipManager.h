#pragma once

#include "ui/tooltips/TooltipWidget.h"

#include <QQmlComponent>
#include <QQmlListProperty>

namespace Quor::Tumbo {

/// Owns the one visible tooltip, and hides it at the next touch, when a view closes, or after a few seconds. The main
/// scene has one, as `Tooltips`.
class TooltipManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// One `TooltipWidget` for each caret position, in their order.
    Q_PROPERTY(QQmlListProperty<QQmlComponent> tooltipPrefabs READ PrefabList)
    Q_PROPERTY(float tooltipShowTime_Sec MEMBER _tooltipShowTime_Sec)
    Q_PROPERTY(QPointF minBorderSpaceToEdge MEMBER _minBorderSpaceToEdge)

public:
    using CaretPosition = TooltipWidget::CaretPosition;

    /// Null, with an error logged, until one has started.
    static TooltipManager* Instance();
    static void SetInstance(TooltipManager* manager);

    /// `localPos` counts from the parent's pivot, y up. Near a side edge the tooltip moves or turns to stay on screen.
    void ShowToolTip(const QString& header, const QString& body, QQuickItem* parent, QPointF localPos,
                     CaretPosition preferredDir);
    void HideToolTip();
    TooltipWidget* CurrentToolTip() const { return _currToolTip; }

    /// These two act on the tooltip data that is a child of `object`, if there is any.
    void SetToolTipEnabled(QQuickItem* object, bool isEnabled);
    void SetToolTipMessage(QQuickItem* object, int messageID);

    /// How far a tooltip's point stays from the screen's edges, in pixels.
    QPointF MinBorderSpaceToEdge() const { return _minBorderSpaceToEdge; }

protected:
    void Start() override;

private:
    void Update() override;
    QQmlListProperty<QQmlComponent> PrefabList() { return {this, &_tooltipPrefabs}; }

    QList<QQmlComponent*> _tooltipPrefabs;
    float _tooltipShowTime_Sec = 5;
    QPointF _minBorderSpaceToEdge;
    QPointer<TooltipWidget> _currToolTip;
};

} // namespace Quor::Tumbo
