#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Marks its parent as one of the items that a `TumboHorizontalLayoutGroup` places.
class TumboLayoutElement : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    QSizeF SizeDelta() const { return parentItem()->size(); }
    void SetSizeDelta(QSizeF size) { parentItem()->setSize(size); }
    /// Of the lower left corner, from that of the group, y up.
    QPointF AnchoredPosition() const;
    void SetAnchoredPosition(QPointF position);
};

/// Puts its visible, marked children in a row, centred on the tallest, and takes the size of that row.
class TumboHorizontalLayoutGroup : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fitWithContent MEMBER _fitWithContent)
    Q_PROPERTY(qreal spacing MEMBER _spacing)
    Q_PROPERTY(qreal leftPadding MEMBER _leftPadding)
    Q_PROPERTY(qreal rightPadding MEMBER _rightPadding)
    Q_PROPERTY(qreal topPadding MEMBER _topPadding)
    Q_PROPERTY(qreal bottomPadding MEMBER _bottomPadding)

public:
    /// Places the children now rather than at the next update, so that their final places can be read.
    void RebuildLayoutImmediately() { Update(); }
    qreal Spacing() const { return _spacing; }

private:
    void Update() override;
    void CollectElements();
    void Fit();
    void Place();

    bool _fitWithContent = true;
    qreal _spacing = 0;
    qreal _leftPadding = 0, _rightPadding = 0, _topPadding = 0, _bottomPadding = 0;
    qreal _maxHeight = 0;
    std::vector<TumboLayoutElement*> _elements;
};

} // namespace Quor::Tumbo
