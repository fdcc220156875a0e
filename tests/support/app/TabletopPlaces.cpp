#include "support/app/TabletopPlaces.h"

#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"

#include <QQuickWindow>

namespace Quor::Tumbo::Testing {
namespace {

QString CubeName(int cube) {
    return QString("tabletop_cube%1").arg(cube);
}

/// The parts that never move: the table, the bubble and what a hand presses, which are mouse areas of their own.
bool IsFixed(const QQuickItem& item) {
    const QString name = item.objectName();
    return name == "tabletop_table" || name == "tabletop_caption" || item.inherits("QQuickMouseArea");
}

/// A cube's box on the table, without the growth that shows it handled or raised.
QRectF BoxOnTable(const QQuickItem& cube) {
    return cube.parentItem()->mapRectToScene(QRectF(cube.position(), cube.size()));
}

} // namespace

QMap<QString, TabletopPlaces::Place> TabletopPlaces::DrawnNow() {
    QMap<QString, Place> places;
    ForEachItem(PhoneScreen::Get().Window()->contentItem(), [&](QQuickItem* item) {
        const QString name = item->objectName();
        if (!name.startsWith("tabletop_"))
            return;
        if (name.startsWith("tabletop_cube"))
            places[name] = {BoxOnTable(*item), item->rotation()};
        else if (IsFixed(*item))
            places[name] = {item->mapRectToScene(item->boundingRect()), item->rotation()};
    });
    return places;
}

void TabletopPlaces::Take() {
    _places = DrawnNow();
}

void TabletopPlaces::TakeCube(int cube) {
    _places[CubeName(cube)] = DrawnNow().value(CubeName(cube));
}

QStringList TabletopPlaces::Moves() const {
    QStringList moves;
    const QMap<QString, Place> now = DrawnNow();
    const auto describe = [](const Place& place) {
        const QRectF& rect = place.rect;
        return QString("(%1, %2, %3 × %4, %5°)")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height())
            .arg(place.turn);
    };
    for (const auto& [name, was] : _places.asKeyValueRange()) {
        const Place is = now.value(name);
        if (is != was)
            moves << name + " from " + describe(was) + " to " + describe(is);
    }
    return moves;
}

} // namespace Quor::Tumbo::Testing
