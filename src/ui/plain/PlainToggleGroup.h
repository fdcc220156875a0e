#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

#include <vector>

namespace Quor::Tumbo {

/// Of the toggles in it (a `Switch`, a `CheckBox` or a checkable `Button`), at most one is on: turning one on turns the
/// others off, quietly, so that only the chosen one raises its change.
class PlainToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    void Add(QQuickItem* toggle);
    /// Turns the others off.
    void TurnedOn(const QQuickItem* toggle);

private:
    std::vector<QPointer<QQuickItem>> _toggles;
};

} // namespace Quor::Tumbo
