#pragma once

#include <QPointF>
#include <QRectF>

class QQuickItem;

// The app's rules speak of positions with y pointing up, of pivots, and of angles that turn counter-clockwise; Qt's y
// points down. This file converts, and nothing else does. An item's pivot is its `transformOrigin`.
//
// Moving an item here shifts it from the place that its template, anchors or layout give it, without fighting them.

namespace Quor::Tumbo {

/// How far the item is shifted from its authored place, y up.
QPointF AnchoredPosition(const QQuickItem* item);
void SetAnchoredPosition(QQuickItem* item, QPointF position);

/// Where the item's pivot is, measured from its parent's pivot, y up.
QPointF LocalPosition(const QQuickItem* item);
void SetLocalPosition(QQuickItem* item, QPointF position);

/// The x of the item's pivot on the canvas, which grows to the right as in Qt.
float WorldX(const QQuickItem* item);
void SetWorldX(QQuickItem* item, float x);

/// The item's lower left corner, measured from its parent's, y up. Setting it changes the authored place.
QPointF CornerPosition(const QQuickItem* item);
void SetCornerPosition(QQuickItem* item, QPointF position);

/// The item's rectangle about its own pivot, y up: `top()` is its smallest y, the lower edge.
QRectF LocalRect(const QQuickItem* item);

/// Takes a y-up point about the pivot of `from` to the same about the pivot of `to`.
QPointF MapLocalPoint(QPointF point, const QQuickItem* from, const QQuickItem* to);
/// Between an item's Qt coordinates and y-up ones about its pivot.
QPointF ToLocalPoint(const QQuickItem* item, QPointF qtPoint);
QPointF ToQtPoint(const QQuickItem* item, QPointF localPoint);

/// Scale about the pivot, for each axis; negative mirrors.
QPointF LocalScale(const QQuickItem* item);
void SetLocalScale(QQuickItem* item, QPointF scale);

/// Degrees, counter-clockwise.
float LocalRotation(const QQuickItem* item);
void SetLocalRotation(QQuickItem* item, float degrees);

/// Pins the item's pivot to a point of its parent given as fractions of its size, y up: (0, 0) is the parent's lower
/// left corner, (1, 1) its upper right. It sets the authored place.
void SetAnchorFraction(QQuickItem* item, QPointF fraction);

/// Anchors an item that was made in C++ to all of its parent.
void FillParent(QQuickItem* item);

} // namespace Quor::Tumbo
