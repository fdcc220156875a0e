/*
 * Updates a parent item's place or size from another item, by polling in Update or LateUpdate or,
 * for the layout's size fitter, by a routine started when it is enabled or resized. The polling
 * ones do nothing while their target is unset or destroyed.
 */
#include "ui/layout/Followers.h"

#include "platform/scene/Coordinates.h"
#include "ui/layout/LayoutElement.h"

namespace Quor::Tumbo {

void SnapWithElement::Update() {
    if (!_targetRectElement)
        return;
    const qreal width = _targetRectElement->width();
    // For a target at x 100 and 40 wide, LEFT gives x 60 and RIGHT 140.
    SetAnchoredPosition(parentItem(), AnchoredPosition(_targetRectElement) +
                                          QPointF(_snapMode == SnapMode::LEFT ? -width : width, 0));
}

void StayBelow::Update() {
    if (!_followedRectElement)
        return;
    // With y up, subtracting moves down: offset y 10 and a height of 60 give -20.
    SetAnchoredPosition(parentItem(), _offset + QPointF(AnchoredPosition(_followedRectElement).x(),
                                                        -_followedRectElement->height() / 2));
}

void TextFitter::Awake() {
    if (!_text)
        _text = qobject_cast<TextLabel*>(parentItem());
    if (!_rectElement)
        _rectElement = parentItem();
}

void TextFitter::LateUpdate() {
    constexpr qreal kMargin = 5;
    if (!_text || !_rectElement)
        return;
    // The width first, because the height is that of the wrapped text.
    _rectElement->setWidth(_text->PreferredWidth() + kMargin);
    _rectElement->setHeight(_text->PreferredHeight() + kMargin);
}

void ParentLayoutContentSizeFitter::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    // A mere move is skipped. A change while inactive is caught up by OnEnable.
    if (now.size() != before.size() && IsActiveAndEnabled())
        StartRoutine(ResizeParent());
}

Routine ParentLayoutContentSizeFitter::ResizeParent() {
    co_await NextFrame();
    if (QObject* layout = FindLayoutElement(parentItem())) {
        // Read after the wait, so this is the size as it stands in the later frame.
        layout->setProperty("minimumWidth", width());
        layout->setProperty("minimumHeight", height());
    }
    OnResizedParent();
}

} // namespace Quor::Tumbo
