#pragma once

#include <QMap>
#include <QRectF>
#include <QStringList>

namespace Quor::Tumbo::Testing {

/// Where the tabletop beside the phone draws the table, the robot's bubble, every control that a hand presses and each
/// cube, so that a journey can tell whether any of them has moved while it played. A cube moves when a hand puts it
/// elsewhere; anything else that moves would jump under the child's finger. A cube that grows a little while it is
/// handled or lies on the lift stays where it is.
class TabletopPlaces {
public:
    /// Takes every place as it is drawn now.
    void Take();
    /// The cube has been put where it lies now, from its number.
    void TakeCube(int cube);
    /// A line for each part that is no longer drawn where it was taken.
    QStringList Moves() const;

private:
    /// Its rect in the window, and how far it is turned.
    struct Place {
        QRectF rect;
        qreal turn = 0;
        bool operator==(const Place&) const = default;
    };

    static QMap<QString, Place> DrawnNow();

    QMap<QString, Place> _places;
};

} // namespace Quor::Tumbo::Testing
