/*
 * Lays out a row at each update: collects the elements, fits the group's own size to them if
 * asked, then places them from left to right. Fit has to come before Place, which centres by the
 * _maxHeight that Fit computes.
 */
#include "ui/layout/TumboHorizontalLayoutGroup.h"

#include "platform/scene/Coordinates.h"

namespace Quor::Tumbo {

QPointF TumboLayoutElement::AnchoredPosition() const {
    return CornerPosition(parentItem());
}

void TumboLayoutElement::SetAnchoredPosition(QPointF position) {
    SetCornerPosition(parentItem(), position);
}

void TumboHorizontalLayoutGroup::Update() {
    CollectElements();
    if (_fitWithContent)
        Fit();
    Place();
}

void TumboHorizontalLayoutGroup::CollectElements() {
    _elements.clear();
    for (const auto children = childItems(); const QQuickItem* child : children) {
        auto* element = child->findChild<TumboLayoutElement*>(QString(), Qt::FindDirectChildrenOnly);
        if (element && child->isVisible())
            _elements.push_back(element);
    }
}

void TumboHorizontalLayoutGroup::Fit() {
    // Starts one spacing short, as the loop adds one per element: widths 30 and 50, spacing 10 and
    // side paddings of 5 give 100.
    qreal totalWidth = _leftPadding + _rightPadding + (_elements.empty() ? 0 : -_spacing);
    _maxHeight = 0;
    for (const TumboLayoutElement* element : _elements) {
        totalWidth += element->SizeDelta().width() + _spacing;
        _maxHeight = std::max(_maxHeight, element->SizeDelta().height());
    }
    setSize({totalWidth, _maxHeight + _topPadding + _bottomPadding});
}

void TumboHorizontalLayoutGroup::Place() {
    qreal x = _leftPadding;
    for (TumboLayoutElement* element : _elements) {
        // In a row 40 high, an element 20 high starts 10 above the bottom padding.
        element->SetAnchoredPosition({x, _bottomPadding + (_maxHeight - element->SizeDelta().height()) / 2});
        x += element->SizeDelta().width() + _spacing;
    }
}

} // namespace Quor::Tumbo
