#pragma once

#include "ui/proxy/FieldSetter.h"

#include <QQuickItem>

#include <optional>

namespace Quor::Tumbo {

/// One recorded change to the instance of a `PrefabProxy`.
///
/// A path goes from the instance's root by object names, as in "Row/../Title". A field name is a class followed by
/// fields and list indices, as in "Quor.Tumbo.StayBelow:_Offset:x". The class is that of the object at the path or of
/// one of its children; on its own, it adds such a child.
class ModifiedField : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString objectPath MEMBER ObjectPath)
    Q_PROPERTY(QString fieldName MEMBER FieldName)

public:
    struct Field {
        QObject* target = nullptr;
        QMetaType type; ///< Invalid when the setter takes no value.
        FieldSetter setter;
    };

    /// None when the object, its component or the field is missing.
    std::optional<Field> FindField(QQuickItem* instance) const;
    /// What the field is to be given.
    virtual QVariant ValueFor(QQuickItem* instance, QMetaType type) const = 0;
    virtual QString ToString() const = 0;

    QString ObjectPath;
    QString FieldName;

protected:
    /// Expands the proxies on the way. Null, with an error logged, when there is no such object.
    QQuickItem* FindByPath(QQuickItem* root, const QString& path) const;
    /// The text form, which ends with the record's own field.
    QString Describe(const QString& name, const QString& value) const;
};

class ModifiedValueField : public ModifiedField {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString jsonValue MEMBER JsonValue)

public:
    QVariant GetObjectValue(QMetaType type) const;
    void SetObjectValue(const QVariant& value);

    QVariant ValueFor(QQuickItem*, QMetaType type) const override { return GetObjectValue(type); }
    QString ToString() const override { return Describe("JsonValue", JsonValue); }

    QString JsonValue;
};

/// Points the field at an object of the same instance.
class ModifiedLocalReferenceField : public ModifiedField {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString referencePath MEMBER ReferencePath)

public:
    /// The object at the path, or its component of that type.
    QObject* GetReferencedObject(QQuickItem* instance, QMetaType type) const;

    QVariant ValueFor(QQuickItem* instance, QMetaType type) const override;
    QString ToString() const override { return Describe("ReferencePath", ReferencePath); }

    QString ReferencePath;
};

/// Points the field at an asset or an object outside the instance.
class ModifiedGlobalReferenceField : public ModifiedField {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant reference MEMBER Reference)

public:
    QVariant ValueFor(QQuickItem*, QMetaType) const override { return Reference; }
    QString ToString() const override;

    QVariant Reference;
};

} // namespace Quor::Tumbo
