/*
 * Resolves a recorded change to a target object, a type and a setter, and supplies the value to
 * give. FindField looks up the class named first in FieldName, walks ObjectPath from the instance,
 * and picks the object there or a direct child of that class. Class types and setters are cached
 * across all records, as they depend on names alone; the target is found anew each time. Walking a
 * path can expand proxies, so a lookup may change the scene.
 */
#include "ui/proxy/ModifiedField.h"

#include "platform/core/Runtime.h"
#include "platform/json/JsonValue.h"
#include "platform/scene/Scene.h"
#include "platform/text/Format.h"
#include "ui/proxy/PrefabProxy.h"

#include <private/qqmlmetatype_p.h>

namespace Quor::Tumbo {
namespace {

/// Failures are remembered too.
struct Caches {
    // Keyed by the class name as written in the record; the setters below are keyed by the whole
    // field name.
    std::map<QString, QMetaType> types;
    std::map<QString, ModifiedField::Field> settersAndTypes;
};

/// The type of a pointer to the class; invalid unless QML knows the class.
QMetaType FindType(const QString& name) {
    const auto [entry, isNew] = Runtime::Service<Caches>().types.try_emplace(name);
    if (isNew) {
        // "Quor.Tumbo.StayBelow" is looked up as "Quor::Tumbo::StayBelow*". When that fails the
        // entry stays invalid, and the lookup is not repeated.
        const QMetaType type = QMetaType::fromName(QString(name).replace(".", "::").toUtf8() + '*');
        if (type.flags().testFlag(QMetaType::PointerToQObject))
            entry->second = type;
    }
    return entry->second;
}

// Looks at direct children only and passes over those already marked as destroyed, which can still
// be in the list.
QQuickItem* FindChild(const QQuickItem* parent, const auto& matches) {
    for (QQuickItem* child : parent->childItems()) {
        if (matches(child) && !Scene::IsDestroyed(child))
            return child;
    }
    return nullptr;
}

QQuickItem* ChildNamed(const QQuickItem* parent, const QString& name) {
    return FindChild(parent, [&](const QQuickItem* child) { return child->objectName() == name; });
}

// The object itself comes before its children, and a derived class matches too.
QQuickItem* ComponentOf(QQuickItem* object, QMetaType type) {
    const auto isOfType = [=](QQuickItem* item) { return type.metaObject() && type.metaObject()->cast(item); };
    return isOfType(object) ? object : FindChild(object, isOfType);
}

/// A proxy's instance; anything else stands for itself.
QQuickItem* Expanded(QQuickItem* object) {
    auto* proxy = qobject_cast<PrefabProxy*>(object);
    return proxy ? proxy->Expand() : object;
}

QQuickItem* Walk(QQuickItem* from, const QString& segment) {
    if (segment == "..") {
        QQuickItem* parent = from->parentItem();
        const auto* proxy = qobject_cast<PrefabProxy*>(parent);
        // A previewed instance is a child of its proxy, while otherwise it replaces the proxy.
        // Skipping the proxy makes ".." lead to the same place in both cases.
        return proxy && proxy->IsPreview() ? parent->parentItem() : parent;
    }
    if (segment == "." || segment.isEmpty()) {
        const auto* proxy = qobject_cast<PrefabProxy*>(from);
        return proxy && proxy->IsPreview() ? Expanded(from) : from;
    }
    // The item's own children are tried first, so a proxy is expanded only when the name is not
    // among them.
    if (QQuickItem* child = ChildNamed(from, segment))
        return child;
    const QQuickItem* instance = Expanded(from);
    return instance ? ChildNamed(instance, segment) : nullptr;
}

// The setter for a record that names just a class: it ignores the value and puts a new item of
// that class under the target.
FieldSetter AddingSetter(QMetaType type) {
    return [type](QVariant target, const QVariant&) {
        const QQmlType qmlType = QQmlMetaType::qmlType(type.metaObject());
        // The cast below relies on this check that the class is a QQuickItem.
        if (!qmlType.isCreatable() || !type.metaObject()->inherits(&QQuickItem::staticMetaObject))
            throw std::invalid_argument(std::string("Cannot add a ") + type.metaObject()->className());
        Scene::Adopt(static_cast<QQuickItem*>(qmlType.create()), target.value<QQuickItem*>());
        return target;
    };
}

} // namespace

std::optional<ModifiedField::Field> ModifiedField::FindField(QQuickItem* instance) const {
    const auto fail = [this](const QString& text) {
        Lum::Error(this, text);
        return std::nullopt;
    };
    if (FieldName.isEmpty())
        return fail("FieldName is null or empty!");
    const QStringList segments = FieldName.split(':');
    const QMetaType type = FindType(segments.front());
    if (!type.isValid())
        return fail("Could not find type " + segments.front() + " in " + instance->objectName());
    QQuickItem* object = FindByPath(instance, ObjectPath);
    if (!object)
        return fail("Could not find object at path " + ObjectPath);
    // Leaves the type invalid, which tells the caller that there is no value to work out.
    if (segments.size() == 1)
        return Field{object, {}, AddingSetter(type)};

    const auto [entry, isNew] = Runtime::Service<Caches>().settersAndTypes.try_emplace(FieldName);
    if (isNew) {
        entry->second.type = type;
        // Goes in as the class's type and comes out as the last field's. An empty setter is cached
        // as well, so a missing field is logged here once, though each later lookup still returns
        // none.
        entry->second.setter = BuildSetter(segments, 1, entry->second.type);
    }
    // Works on a copy, so that this instance's target never gets into the shared cache.
    Field field = entry->second;
    field.target = ComponentOf(object, type);
    return field.target && field.setter ? std::optional(field) : std::nullopt;
}

QQuickItem* ModifiedField::FindByPath(QQuickItem* root, const QString& path) const {
    QQuickItem* object = root;
    // "Row/../Title" goes to Row, back to the root and on to Title. An empty path is one empty
    // segment, which stays at the root.
    for (const QString& segment : path.split('/'))
        object = object ? Walk(object, segment) : nullptr;
    // The path may end on a proxy, and changes are meant for its instance. Null passes through.
    object = Expanded(object);
    if (!object)
        Lum::Error(this, Format("There is nothing at the path {0} from {1}", path, root->objectName()));
    return object;
}

QString ModifiedField::Describe(const QString& name, const QString& value) const {
    return Format("[{0} ObjectPath={1}, FieldName={2}, {3}={4}]", ClassName(*metaObject()), ObjectPath, FieldName, name,
                  value);
}

QVariant ModifiedValueField::GetObjectValue(QMetaType type) const {
    return FieldValueFromJson(Tumbo::JsonValue::Parse(JsonValue.toUtf8()), type);
}

void ModifiedValueField::SetObjectValue(const QVariant& value) {
    JsonValue = QString::fromUtf8(FieldValueToJson(value).ToText());
}

QObject* ModifiedLocalReferenceField::GetReferencedObject(QQuickItem* instance, QMetaType type) const {
    QQuickItem* object = FindByPath(instance, ReferencePath);
    return object ? ComponentOf(object, type) : nullptr;
}

QVariant ModifiedLocalReferenceField::ValueFor(QQuickItem* instance, QMetaType type) const {
    QObject* object = GetReferencedObject(instance, type);
    // When nothing is found the value is invalid, which a setter for an object property stores as
    // a null pointer.
    return object ? QVariant::fromValue(object) : QVariant();
}

QString ModifiedGlobalReferenceField::ToString() const {
    const QObject* object = Reference.value<QObject*>();
    return Describe("Reference", object ? object->objectName() : Reference.toString());
}

} // namespace Quor::Tumbo
