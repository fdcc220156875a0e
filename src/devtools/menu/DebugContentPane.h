#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Quor::Tumbo {

/// One pane that the debug menu offers: its tab's label, which also orders the tabs, and its template.
class DebugContentPane : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl paneTemplate MEMBER paneTemplate)

public:
    QString name;
    QUrl paneTemplate;
};

} // namespace Quor::Tumbo
