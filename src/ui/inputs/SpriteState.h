#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Quor::Tumbo {

/// The sprites of a control's handle in each of its states. A state without a sprite shows the highlighted one.
class SpriteState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl highlighted MEMBER highlighted NOTIFY changed)
    Q_PROPERTY(QUrl pressed MEMBER pressed NOTIFY changed)
    Q_PROPERTY(QUrl selected MEMBER selected NOTIFY changed)
    Q_PROPERTY(QUrl disabled MEMBER disabled NOTIFY changed)

public:
    using QObject::QObject;

    QUrl highlighted;
    QUrl pressed;
    QUrl selected;
    QUrl disabled;

    /// For the control's state; empty when the set has no sprite at all.
    Q_INVOKABLE QUrl forState(bool isPressed, bool isInteractable) const {
        const QUrl& wanted = !isInteractable ? disabled : isPressed ? pressed : highlighted;
        return wanted.isEmpty() ? highlighted : wanted;
    }

signals:
    void changed();
};

} // namespace Quor::Tumbo
