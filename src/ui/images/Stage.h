#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Quor::Tumbo {

/// Scales a scene that is drawn at a size of its own to fit where it is shown, as a card's cartoon. The images on it
/// are painted at the size at which they are seen, rather than at their own and scaled down at every drawing.
class Stage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Stage(QQuickItem* parent = nullptr);

    /// The scales of the stages that hold the item, multiplied: 1 on none.
    static qreal ScaleAbove(const QQuickItem& item);

private:
    void RepaintImages(QQuickItem& item);
};

} // namespace Quor::Tumbo
