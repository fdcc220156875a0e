#pragma once

// Small components that keep their parent's place or size in step with something else.

#include "platform/scene/SceneObject.h"
#include "ui/text/TextLabel.h"

namespace Quor::Tumbo {

/// Keeps its parent one target's width to the left or right of that target. Author both at the same place.
class SnapWithElement : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetRectElement MEMBER _targetRectElement)
    Q_PROPERTY(SnapMode snapMode MEMBER _snapMode)

public:
    enum class SnapMode { LEFT, RIGHT };
    Q_ENUM(SnapMode)

private:
    void Update() override;

    QPointer<QQuickItem> _targetRectElement;
    SnapMode _snapMode = SnapMode::LEFT;
};

/// Keeps its parent half the followed element's height below its authored place, and follows that element sideways.
class StayBelow : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* followedRectElement MEMBER _followedRectElement)
    /// With y up.
    Q_PROPERTY(QPointF offset MEMBER _offset)

private:
    void Update() override;

    QPointer<QQuickItem> _followedRectElement;
    QPointF _offset;
};

/// Keeps a box a little larger than a label's text. Both are its parent unless the template names others.
class TextFitter : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TextLabel* text MEMBER _text)
    Q_PROPERTY(QQuickItem* rectElement MEMBER _rectElement)

protected:
    void Awake() override;

private:
    void LateUpdate() override;

    QPointer<TextLabel> _text;
    QPointer<QQuickItem> _rectElement;
};

/// A frame after its own size has changed, makes that size the least that a layout may give its parent.
class ParentLayoutContentSizeFitter : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Also when the parent has no layout settings.
    Event<> OnResizedParent;

protected:
    void OnEnable() override { StartRoutine(ResizeParent()); }
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    Routine ResizeParent();
};

/// The margins that an element would need on a screen with a notch. They have no effect here.
class IPhoneXAdjuster : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float leftOffset MEMBER _leftOffset)
    Q_PROPERTY(float rightOffset MEMBER _rightOffset)
    Q_PROPERTY(float topOffset MEMBER _topOffset)
    Q_PROPERTY(float bottomOffset MEMBER _bottomOffset)
    Q_PROPERTY(QQuickItem* rectElement MEMBER _rectElement)

private:
    float _leftOffset = 0;
    float _rightOffset = 0;
    float _topOffset = 0;
    float _bottomOffset = 0;
    QQuickItem* _rectElement = nullptr;
};

} // namespace Quor::Tumbo
