/*
 * Turns a path of field names and list indices into one setter, and converts field values from and
 * to JSON. BuildSetter makes an Access for each segment and nests them: reading goes inward from
 * the target, the last step writes, and holders kept by value are stored again on the way out. The
 * type passed by reference moves on with each step, so the next Access is built for what the
 * previous one leads to. An unknown field is logged while the setter is built; bad indices, empty
 * references and unfit values throw when it runs.
 */
#include "ui/proxy/FieldSetter.h"

#include "platform/core/Lum.h"
#include "platform/json/ColorJson.h"

#include <QMetaProperty>
#include <QQmlListReference>
#include <QSequentialIterable>

#include <private/qqmlmetatype_p.h>

namespace Quor::Tumbo {
namespace {

/// One step of a field path.
struct Access {
    // Reads what this step leads to, without changing the target.
    std::function<QVariant(const QVariant& target)> get;
    FieldSetter set;
};

bool IsObject(QMetaType type) {
    return type.flags().testFlag(QMetaType::PointerToQObject);
}

bool IsObjectList(QMetaType type) {
    return type.flags().testFlag(QMetaType::IsQmlList);
}

/// QML also knows the fields of Qt's small structures, such as the x of a point.
const QMetaObject* FieldsOf(QMetaType type) {
    return IsObject(type) ? type.metaObject() : QQmlMetaType::metaObjectForValueType(type);
}

// An invalid value, as JSON null gives, becomes the type's default: 0 for an int, a null pointer
// for an object. A field of type QVariant takes the value as it is.
QVariant Converted(QVariant value, QMetaType type) {
    if (!value.isValid())
        return QVariant(type);
    if (type != QMetaType::fromType<QVariant>() && !value.convert(type))
        throw std::invalid_argument(std::string("The value is no ") + type.name());
    return value;
}

void CheckIndex(int index, qsizetype size) {
    if (index < 0 || index >= size)
        throw std::out_of_range("The list has no element " + std::to_string(index));
}

QObject* ObjectIn(const QVariant& target) {
    QObject* object = target.value<QObject*>();
    return object ? object : throw std::invalid_argument("The path leads through an empty reference");
}

// Here and in the two functions below, `type` comes in as the holder's type and is replaced by the
// element's or field's.
Access ObjectListElement(int index, QMetaType& type) {
    type = QQmlMetaType::listValueType(type);
    const auto get = [index](const QVariant& target) {
        const QQmlListReference list(target);
        CheckIndex(index, list.count());
        return QVariant::fromValue(list.at(index));
    };
    const auto set = [index](QVariant target, const QVariant& value) {
        const QQmlListReference list(target);
        CheckIndex(index, list.count());
        // This changes the list of the owning object itself, so the target is handed back as it
        // came and need not be stored again.
        if (!list.replace(index, value.value<QObject*>()))
            throw std::invalid_argument("The list does not take that object");
        return target;
    };
    return {get, set};
}

Access ListElement(int index, QMetaType& type) {
    // A default value of the type is enough to learn its element type. A type that cannot be
    // iterated gives elements of type QVariant.
    const QVariant sample(type);
    const bool isList = sample.canConvert<QSequentialIterable>();
    type = isList ? sample.value<QSequentialIterable>().valueMetaType() : QMetaType::fromType<QVariant>();
    const auto get = [index](const QVariant& target) {
        const QVariantList list = target.value<QVariantList>();
        CheckIndex(index, list.size());
        return list[index];
    };
    const auto set = [index, type](QVariant target, const QVariant& value) {
        CheckIndex(index, target.value<QVariantList>().size());
        // The view writes into `target`, which is this function's own copy. The caller's list
        // changes only when the returned one is stored.
        target.view<QSequentialIterable>().set(index, Converted(value, type));
        return target;
    };
    return {get, set};
}

std::optional<Access> Field(const QString& name, QMetaType& type) {
    const QMetaObject* fields = FieldsOf(type);
    // "_Offset" becomes "offset": the underscore goes and the next letter is lowered. A name
    // without an underscore is looked up unchanged.
    const QString propertyName = name.startsWith('_') ? name.mid(1, 1).toLower() + name.mid(2) : name;
    const int index = fields ? fields->indexOfProperty(propertyName.toUtf8()) : -1;
    if (index < 0) {
        Lum::Error("PrefabProxy.ModifiedField",
                   "Could not find field " + name + " for type " + (IsObject(type) ? ClassName(*fields) : type.name()));
        return std::nullopt;
    }

    const QMetaProperty property = fields->property(index);
    // Two answers in one step: the old type tells whether the property sits on an object or in a
    // structure, and `type` moves on to the property's own.
    const bool isOfObject = IsObject(std::exchange(type, property.metaType()));
    const auto get = [=](const QVariant& target) {
        return isOfObject ? property.read(ObjectIn(target)) : property.readOnGadget(target.constData());
    };
    const auto set = [=](QVariant target, const QVariant& value) {
        const QVariant stored = Converted(value, property.metaType());
        // An object is written in place. A structure is written inside the copy in `target`, which
        // therefore has to be returned.
        if (!(isOfObject ? property.write(ObjectIn(target), stored) : property.writeOnGadget(target.data(), stored)))
            throw std::invalid_argument(std::string("Cannot write ") + property.name());
        return target;
    };
    return Access{get, set};
}

} // namespace

// A segment that reads as an integer is an index, any other a field name. For "_Offset", "x" with
// offset a QPointF, the inner setter changes x in a copy of the point and the outer one writes
// that point back to offset. With an object in between, the inner write has already reached it and
// nothing is written back.
FieldSetter BuildSetter(const QStringList& segments, int i, QMetaType& type) {
    bool isIndex = false;
    const int index = segments[i].toInt(&isIndex);
    const std::optional<Access> access = !isIndex             ? Field(segments[i], type)
                                         : IsObjectList(type) ? ObjectListElement(index, type)
                                                              : ListElement(index, type);
    if (!access || i + 1 == segments.size())
        return access ? access->set : FieldSetter();

    // Must be worked out before the recursion, which moves `type` on to the last segment's type.
    const bool isHeldByValue = !IsObject(type) && !IsObjectList(type);
    const FieldSetter inner = BuildSetter(segments, i + 1, type);
    if (!inner)
        return {};
    return [=](QVariant target, const QVariant& value) {
        const QVariant holder = inner(access->get(target), value);
        return isHeldByValue ? access->set(std::move(target), holder) : target;
    };
}

// The order of the checks matters: dates and colors go to their own converters before the shape of
// the JSON is looked at, and structures with known fields come before plain maps.
QVariant FieldValueFromJson(const JsonValue& json, QMetaType type) {
    const QMetaType any = QMetaType::fromType<QVariant>();
    if (json.IsNull())
        return {};
    if (type == QMetaType::fromType<DateTime>())
        return QVariant::fromValue(FromJson<DateTime>(json));
    if (type == QMetaType::fromType<QColor>())
        return FromJson<Color>(json).ToQColor();
    if (json.IsArray()) {
        // Items are read without a target type; the conversion of the whole list then fits them to
        // the field or throws.
        QVariantList items;
        for (const JsonValue& item : json.Items())
            items << FieldValueFromJson(item, any);
        return Converted(items, type);
    }
    if (json.IsObject() && !IsObject(type) && FieldsOf(type)) {
        // Starts from the type's defaults, so members absent from the JSON keep them. An unknown
        // member is logged by Field and skipped.
        QVariant structure(type);
        for (const auto& [name, member] : json.Members()) {
            // Field looks the name up in this type and leaves the member's type in it, so each
            // member needs a fresh copy.
            QMetaType memberType = type;
            if (const std::optional<Access> field = Field(name, memberType))
                structure = field->set(structure, FieldValueFromJson(member, memberType));
        }
        return structure;
    }
    if (json.IsObject()) {
        QVariantMap members;
        for (const auto& [name, member] : json.Members())
            members[name] = FieldValueFromJson(member, any);
        return Converted(members, type);
    }
    // Integers are tested before other numbers, since a double would lose digits beyond 2^53.
    return Converted(json.IsBool()      ? QVariant(json.AsBool())
                     : json.IsInteger() ? QVariant(json.AsInt64())
                     : json.IsNumber()  ? QVariant(json.AsDouble())
                                        : QVariant(json.AsString()),
                     type);
}

// Lists, maps and structures recurse into their members. A type with neither a case here nor known
// fields ends up as its text.
JsonValue FieldValueToJson(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Float:
        return value.toFloat();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QColor:
        return ToJson(Color(value.value<QColor>()));
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        JsonValue::Array items;
        for (const QVariant& item : value.toList())
            items.push_back(FieldValueToJson(item));
        return items;
    }
    case QMetaType::QVariantMap: {
        JsonValue::Object members;
        for (const auto& [name, member] : value.toMap().toStdMap())
            members.emplace_back(name, FieldValueToJson(member));
        return members;
    }
    }
    if (value.metaType() == QMetaType::fromType<DateTime>())
        return ToJson(value.value<DateTime>());

    const QMetaObject* fields = IsObject(value.metaType()) ? nullptr : FieldsOf(value.metaType());
    // An enum is written as text even if FieldsOf finds a meta-object for it.
    if (!fields || value.metaType().flags().testFlag(QMetaType::IsEnumeration))
        return value.toString();
    JsonValue::Object members;
    for (int i = 0; i < fields->propertyCount(); ++i) {
        // Read-only properties are left out, as reading the JSON back could not set them. A
        // QPointF of 1 and 2 becomes an object with x 1 and y 2.
        if (const QMetaProperty field = fields->property(i); field.isWritable())
            members.emplace_back(field.name(), FieldValueToJson(field.readOnGadget(value.constData())));
    }
    return members;
}

} // namespace Quor::Tumbo
