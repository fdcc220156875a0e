#pragma once

#include "platform/scene/SceneObject.h"

class QQuickFlickable;

namespace Quor::Tumbo {

/// One of Qt's `Flickable`s as the app's rules see it: positions from 0 to 1, with y and velocities pointing up.
/// `ScrollArea` is its usual look.
class ScrollRect : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable MEMBER _flickable REQUIRED)
    Q_PROPERTY(QQuickItem* content MEMBER _content NOTIFY contentChanged REQUIRED)
    Q_PROPERTY(
        float horizontalNormalizedPosition READ HorizontalNormalizedPosition WRITE SetHorizontalNormalizedPosition)
    Q_PROPERTY(float verticalNormalizedPosition READ VerticalNormalizedPosition WRITE SetVerticalNormalizedPosition)

public:
    /// The parent of what scrolls.
    QQuickItem* Content() const { return _content; }

    /// 0 shows the left end.
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    /// 1 shows the top.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    /// Of the content, in canvas units a second: positive to the right and up.
    QPointF Velocity() const { return _velocity; }
    void StopMovement();
    bool IsDragging() const { return _isDragging; }
    bool IsScrollingEnabled() const;
    void SetScrollingEnabled(bool isEnabled);

    /// The content has moved, by the finger or by code. It passes the two normalized positions.
    Event<QPointF> onValueChanged;

signals:
    void contentChanged();

protected:
    virtual void OnBeginDrag() {}
    /// `Velocity` is still that of the finger.
    virtual void OnEndDrag() {}
    /// As if the finger had been lifted.
    void EndDrag();

    void componentComplete() override;

private:
    void LateUpdate() override;

    QQuickFlickable& View() const;
    QSizeF Travel() const;
    void SetDragging(bool isDragging);

    QQuickItem* _flickable = nullptr;
    QQuickItem* _content = nullptr;
    bool _isDragging = false;
    QPointF _position;
    QPointF _velocity;
};

} // namespace Quor::Tumbo
