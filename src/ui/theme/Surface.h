#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Quor::Tumbo {

/// Whether an item lies on something dark, so that labels and icons find a colour that shows. A card says
/// `Surface.dark: false` for all that is inside it; everything else is on the night sky.
class Surface : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Surface is an attached property")
    QML_ATTACHED(Surface)
    Q_PROPERTY(bool dark READ IsDark WRITE SetDark NOTIFY darkChanged)

public:
    using QObject::QObject;
    static Surface* qmlAttachedProperties(QObject* object) { return new Surface(object); }

    bool IsDark() const;
    void SetDark(bool isDark);

signals:
    void darkChanged();

private:
    std::optional<bool> _isDark;
};

} // namespace Quor::Tumbo
