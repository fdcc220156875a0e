/*
 * Declares a widget that owns one spinner item, made from a QML component under a given parent.
 * Both properties are required, because Awake uses them to make the item.
 */
#pragma once

#include "games/screen/widgets/MinigameWidget.h"
#include "platform/scene/Template.h"

namespace Quor::Tumbo {

/// Shows that the screen waits for the robot.
class SpinnerWidget : public MinigameWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* spinnerTransform MEMBER _spinnerTransform REQUIRED)
    Q_PROPERTY(QQmlComponent* spinnerPrefab MEMBER _spinnerPrefab REQUIRED)

public:
    void DestroyWidgetImmediately() override;
    Tween CreateOpenAnimSequence() override {
        return MinigameWidget::CreateOpenAnimSequence(0, -300, kAnimationSeconds);
    }
    Tween CreateCloseAnimSequence() override {
        return MinigameWidget::CreateCloseAnimSequence(0, -300, kAnimationSeconds);
    }

protected:
    void Awake() override;

private:
    QQuickItem* _spinnerTransform = nullptr;
    QQmlComponent* _spinnerPrefab = nullptr;
    // Tracks the item without keeping it alive, and turns null if the item is deleted elsewhere.
    QPointer<QQuickItem> _spinnerInstance;
};

} // namespace Quor::Tumbo
