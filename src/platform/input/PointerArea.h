#pragma once

#include "platform/scene/SceneObject.h"

#include <optional>

namespace Quor::Tumbo {

/// A scene object that takes presses: the base of every button, and by itself a shield for what lies beneath it.
/// Every pointer-down is followed by exactly one pointer-up, however the press ends. A scroll view around it takes
/// over a press that turns into a drag. With its component disabled it still shields, but hears nothing. On a touch
/// screen it follows one finger at a time; a finger other than the first presses only while the phone takes more.
class PointerArea : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pointerDown READ IsPointerDown NOTIFY pointerDownChanged)
    Q_PROPERTY(bool passesPresses MEMBER _passesPresses)

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    /// A new area over all of `item` that hears its pointer-downs without taking them away.
    static PointerArea* ListenOn(QQuickItem* item);

    bool IsPointerDown() const { return _isDown; }
    /// Where the pointer last was, in this item's Qt coordinates.
    QPointF PointerPosition() const { return _position; }

    /// Each is raised after the method of the same name.
    Event<> PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit, BeginDrag, Drag, EndDrag;
    /// Whichever area takes a press, before it hears of it.
    static inline Event<PointerArea*> AnyPointerDown;

signals:
    void pointerDownChanged();

protected:
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    /// After the pointer-up of a press that was released inside and not interrupted.
    virtual void OnPointerClick() {}
    /// A held pointer has come back inside.
    virtual void OnPointerEnter() {}
    /// A held pointer has left, or the press was interrupted.
    virtual void OnPointerExit() {}
    virtual void OnBeginDrag() {}
    virtual void OnDrag() {}
    virtual void OnEndDrag() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private:
    /// Each returns whether the area takes the press, so that nothing beneath it hears of it.
    bool BeginPress(QPointF position, QPointF scenePosition);
    void MovePress(QPointF position, QPointF scenePosition);
    void FinishPress(QPointF position);
    void Notify(void (PointerArea::*method)(), const Event<>& event);
    void SetInside(bool isInside);
    void EndPress();
    void CancelPress();

    bool _passesPresses = false;
    bool _isDown = false;
    bool _isInside = false;
    bool _isDragging = false;
    std::optional<int> _finger; ///< The touch screen's finger that holds it.
    QPointF _position;
    QPointF _pressedAt;
};

} // namespace Quor::Tumbo
