/*
 * Converts between Qt's y-down item coordinates and y-up positions about pivots. An item's place
 * is the sum of two parts: the authored position, read from Qt's own properties, and a shift kept
 * in a Placement, a transform attached when a shift or an uneven scale is first set. Without one,
 * an item reads as unshifted and unstretched. Setting a local or world position changes only the
 * shift; the corner and anchor fraction setters change Qt's position instead.
 */
#include "platform/scene/Coordinates.h"

#include <QMatrix4x4>
#include <QQuickItem>

#include <unordered_map>

namespace Quor::Tumbo {
namespace {

QPointF FlipY(QPointF point) {
    return {point.x(), -point.y()};
}

/// The shift and the uneven scale of an item, which Qt's own properties cannot hold beside anchors.
class Placement final : public QQuickTransform {
public:
    static const Placement* Find(const QQuickItem* item) {
        const auto found = Placements().find(item);
        return found == Placements().end() ? nullptr : found->second;
    }

    static Placement& Of(QQuickItem* item) {
        const Placement* found = Find(item);
        return found ? const_cast<Placement&>(*found) : *new Placement(item);
    }

    void Set(QPointF Placement::*member, QPointF value) {
        if (std::exchange(this->*member, value) != value)
            update();
    }

    // Scales about the pivot, then shifts. With pivot (50, 50), stretch (2, 1) and shift (0, 10),
    // the point (60, 50) goes to (70, 40): 10 right of the pivot becomes 20, and up means a
    // smaller y.
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D pivot(_item->transformOriginPoint());
        matrix->translate(QVector3D(FlipY(shift)) + pivot);
        matrix->scale(float(stretch.x()), float(stretch.y()));
        matrix->translate(-pivot);
    }

    QPointF shift;
    QPointF stretch{1, 1};

    // The item deletes its placement as a child; without the erase, a new item at the same address
    // would find a dead one.
    ~Placement() override { Placements().erase(_item); }

private:
    /// By item: frames ask for an item's placement often, and a property found by its name costs a search each time.
    /// Never destroyed, since items may outlive the program's statics.
    static std::unordered_map<const QQuickItem*, Placement*>& Placements() {
        static auto* placements = new std::unordered_map<const QQuickItem*, Placement*>;
        return *placements;
    }

    explicit Placement(QQuickItem* item) : QQuickTransform(item), _item(item) {
        appendToItem(item);
        Placements().emplace(item, this);
        // The pivot is computed from the item's size, so a resize changes the matrix too.
        connect(item, &QQuickItem::widthChanged, this, &Placement::update);
        connect(item, &QQuickItem::heightChanged, this, &Placement::update);
    }

    QQuickItem* _item;
};

// With the parent's pivot at (100, 50), an item at (10, 20) whose own pivot is (20, 10) has it at
// (30, 30) in the parent, which gives (-70, 20).
QPointF AuthoredPosition(const QQuickItem* item) {
    const QPointF pivot = item->position() + item->transformOriginPoint();
    return item->parentItem() ? ToLocalPoint(item->parentItem(), pivot) : FlipY(pivot);
}

} // namespace

QPointF AnchoredPosition(const QQuickItem* item) {
    const Placement* placement = Placement::Find(item);
    return placement ? placement->shift : QPointF();
}

void SetAnchoredPosition(QQuickItem* item, QPointF position) {
    Placement::Of(item).Set(&Placement::shift, position);
}

QPointF LocalPosition(const QQuickItem* item) {
    return AuthoredPosition(item) + AnchoredPosition(item);
}

void SetLocalPosition(QQuickItem* item, QPointF position) {
    SetAnchoredPosition(item, position - AuthoredPosition(item));
}

float WorldX(const QQuickItem* item) {
    return float(item->mapToScene(item->transformOriginPoint()).x());
}

void SetWorldX(QQuickItem* item, float x) {
    const QQuickItem* parent = item->parentItem();
    const float now = WorldX(item);
    // Without rotation, a distance along the canvas's x is one along the parent's, scaled.
    const qreal distance = parent ? parent->mapFromScene({x, 0}).x() - parent->mapFromScene({now, 0}).x() : x - now;
    SetLocalPosition(item, LocalPosition(item) + QPointF(distance, 0));
}

// Leaves the shift out and needs a parent. In one 100 high, an item 20 high at y 10 has its lower
// edge at 100 - 20 - 10 = 70.
QPointF CornerPosition(const QQuickItem* item) {
    return {item->x(), item->parentItem()->height() - item->height() - item->y()};
}

void SetCornerPosition(QQuickItem* item, QPointF position) {
    item->setPosition({position.x(), item->parentItem()->height() - item->height() - position.y()});
}

QRectF LocalRect(const QQuickItem* item) {
    return {ToLocalPoint(item, {0, item->height()}), item->size()};
}

QPointF MapLocalPoint(QPointF point, const QQuickItem* from, const QQuickItem* to) {
    return ToLocalPoint(to, from->mapToItem(to, ToQtPoint(from, point)));
}

QPointF ToLocalPoint(const QQuickItem* item, QPointF qtPoint) {
    return FlipY(qtPoint - item->transformOriginPoint());
}

QPointF ToQtPoint(const QQuickItem* item, QPointF localPoint) {
    return FlipY(localPoint) + item->transformOriginPoint();
}

QPointF LocalScale(const QQuickItem* item) {
    const Placement* placement = Placement::Find(item);
    return (placement ? placement->stretch : QPointF(1, 1)) * item->scale();
}

// An even scale goes into Qt's property and an uneven one into the placement. The other part is
// reset to 1, since LocalScale multiplies the two.
void SetLocalScale(QQuickItem* item, QPointF scale) {
    const bool isEven = scale.x() == scale.y();
    item->setScale(isEven ? scale.x() : 1);
    if (!isEven || Placement::Find(item))
        Placement::Of(item).Set(&Placement::stretch, isEven ? QPointF(1, 1) : scale);
}

float LocalRotation(const QQuickItem* item) {
    return float(-item->rotation());
}

void SetLocalRotation(QQuickItem* item, float degrees) {
    item->setRotation(-degrees);
}

void FillParent(QQuickItem* item) {
    item->property("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue(item->parentItem()));
}

void SetAnchorFraction(QQuickItem* item, QPointF fraction) {
    const QQuickItem* parent = item->parentItem();
    if (!parent)
        return;
    // Worked out once, for the parent's present size: in a 200 by 100 parent, (0.5, 0) puts the
    // pivot at (100, 100), the middle of the lower edge.
    const QPointF pivot(fraction.x() * parent->width(), (1 - fraction.y()) * parent->height());
    item->setPosition(pivot - item->transformOriginPoint());
}

} // namespace Quor::Tumbo
