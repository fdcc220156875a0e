#pragma once

// The JSON forms of plain values, containers and pointers. This is the second half of Json.h: include that.

namespace Quor::Tumbo {

#define TUMBO_DECLARE_JSON_CONVERTER(Type)                                                                             \
    template <>                                                                                                        \
    struct JsonConverter<Type> {                                                                                       \
        static JsonValue Write(const Type& value);                                                                     \
        static void Read(const JsonValue& json, Type& value);                                                          \
    }

TUMBO_DECLARE_JSON_CONVERTER(JsonValue);
TUMBO_DECLARE_JSON_CONVERTER(bool);
TUMBO_DECLARE_JSON_CONVERTER(float);
TUMBO_DECLARE_JSON_CONVERTER(double);
TUMBO_DECLARE_JSON_CONVERTER(QString);
TUMBO_DECLARE_JSON_CONVERTER(std::string);
TUMBO_DECLARE_JSON_CONVERTER(QUuid);
TUMBO_DECLARE_JSON_CONVERTER(DateTime);
TUMBO_DECLARE_JSON_CONVERTER(Date);

/// Milliseconds since 1970 UTC; a date-time text is read too. "Never set" is the same number in every time zone.
using UtcDateTimeConverter = JsonConverter<DateTime>;

/// The integer 20170615; a date-time text is read too.
using DateConverter = JsonConverter<Date>;

template <std::integral I>
struct JsonConverter<I> {
    static JsonValue Write(I number) { return number; }

    static void Read(const JsonValue& json, I& number) {
        if constexpr (std::is_signed_v<I>)
            number = Narrow(json.AsInt64());
        else
            number = Narrow(json.AsUInt64());
    }

private:
    static I Narrow(std::integral auto wide) {
        if (!std::in_range<I>(wide))
            throw JsonError("The number is out of range");
        return static_cast<I>(wide);
    }
};

/// By name, or as its number when it has none. Names are read in any case.
template <NamedEnum E>
struct JsonConverter<E> {
    using Number = std::underlying_type_t<E>;

    static JsonValue Write(E value) {
        return IsEnumDefined(value) ? JsonValue(EnumName(value)) : JsonValue(static_cast<Number>(value));
    }

    static void Read(const JsonValue& json, E& value) {
        if (json.IsNumber())
            value = static_cast<E>(FromJson<Number>(json));
        else if (const auto named = ParseEnum<E>(json.AsString(), Qt::CaseInsensitive))
            value = *named;
        else
            throw JsonError("No member is called " + json.AsString());
    }
};

template <class T>
struct JsonConverter<std::optional<T>> {
    static JsonValue Write(const std::optional<T>& value) { return value ? ToJson(*value) : JsonValue(); }

    static void Read(const JsonValue& json, std::optional<T>& value) {
        if (!value)
            value.emplace();
        ReadJson(json, *value);
    }
};

template <class T>
concept JsonList = !JsonRecord<T> && requires(T & list, typename T::value_type item) {
    list.push_back(std::move(item));
};

template <JsonList List>
struct JsonConverter<List> {
    using Item = typename List::value_type;

    static JsonValue Write(const List& list) {
        JsonValue::Array items;
        for (const auto& item : list)
            items.push_back(ToJson<Item>(item));
        return items;
    }

    static void Read(const JsonValue& json, List& list) {
        const JsonValue::Array& items = json.Items();
        list.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].IsNull() && !Detail::kHoldsJsonNull<Item>)
                continue;
            Item item{};
            if (Detail::ReadJsonAt(i, items[i], item))
                list.push_back(std::move(item));
        }
    }
};

template <class T, std::size_t N>
struct JsonConverter<std::array<T, N>> {
    static JsonValue Write(const std::array<T, N>& array) {
        JsonValue::Array items;
        for (const T& item : array)
            items.push_back(ToJson(item));
        return items;
    }

    static void Read(const JsonValue& json, std::array<T, N>& array) {
        if (json.Items().size() != N)
            throw JsonError(QString("Expected %1 elements").arg(N));
        for (std::size_t i = 0; i < N; ++i)
            Detail::ReadJsonAt(i, json.Items()[i], array[i]);
    }
};

template <class T>
concept JsonMap = !JsonRecord<T> && requires(T & map, typename T::key_type key, typename T::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
};

/// An object with one member for each entry. The keys are texts, enumerations or integers.
template <JsonMap Map>
struct JsonConverter<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static JsonValue Write(const Map& map) {
        JsonValue::Object members;
        for (const auto& [key, value] : map) {
            const JsonValue name = ToJson(key);
            members.emplace_back(name.IsString() ? name.AsString() : QString::fromUtf8(name.ToText()), ToJson(value));
        }
        return members;
    }

    static bool ReadKey(const QString& name, Key& key) {
        const auto read = [&] {
            key = FromJson<Key>(std::integral<Key> ? JsonValue::Parse(name.toUtf8()) : JsonValue(name));
        };
        if (JsonLeniency::Current())
            return JsonLeniency::ReadStep(name, true, read);
        read();
        return true;
    }

    static void Read(const JsonValue& json, Map& map) {
        const JsonValue::Object& members = json.Members();
        map.clear();
        for (const auto& [name, member] : members) {
            if (member.IsNull() && !Detail::kHoldsJsonNull<Value>)
                continue;
            Value value{};
            Key key{};
            if (Detail::ReadJsonAt(name, member, value) && ReadKey(name, key))
                map.insert_or_assign(key, std::move(value));
        }
    }
};

namespace Detail {

/// The class name in an object's "$type" member, if it has one.
std::optional<QString> ReadJsonTypeName(const JsonValue& object);

/// The object with a "$type" member in front.
JsonValue WithJsonTypeName(const QString& className, const JsonValue& object);

} // namespace Detail

/// The closed list of classes that a document may name in "$type" where a Base is declared; any other name fails the
/// read. Base has a virtual `Describe` and offers its table as `static const JsonTypeTable<Base>& JsonTypes()`.
/// Where a class has no table, "$type" is skipped like any unknown key.
template <class Base>
class JsonTypeTable {
public:
    /// `className` is the full name: "Quor.Tumbo.ChallengeScoreCondition".
    template <std::derived_from<Base> Class>
    void Add(const QString& className) {
        _classes.insert_or_assign(
            className, {&typeid(Class), []() -> std::unique_ptr<Base> { return std::make_unique<Class>(); }});
    }

    /// A new object of the class that the JSON names, or a plain Base when it names none. It is not filled in yet.
    std::unique_ptr<Base> Create(const JsonValue& object) const {
        const std::optional<QString> className = Detail::ReadJsonTypeName(object);
        if constexpr (std::default_initializable<Base>)
            if (!className)
                return std::make_unique<Base>();
        const auto entry = _classes.find(className.value_or(QString()));
        if (entry == _classes.end())
            throw JsonError("The type is not allowed here: " + className.value_or("none"));
        return entry->second.create();
    }

    JsonValue Write(const Base& object) const {
        if (typeid(object) == typeid(Base))
            return ToJson(object);
        for (const auto& [className, entry] : _classes)
            if (*entry.type == typeid(object))
                return Detail::WithJsonTypeName(className, ToJson(object));
        throw JsonError(QString("The type has no name: ") + typeid(object).name());
    }

private:
    struct Entry {
        const std::type_info* type;
        std::unique_ptr<Base> (*create)();
    };

    OrderedMap<QString, Entry> _classes;
};

template <class T>
concept HasJsonTypeTable = requires {
    { T::JsonTypes() } -> std::convertible_to<const JsonTypeTable<T>&>;
};

template <class P>
concept JsonPointer = std::same_as<P, std::shared_ptr<typename P::element_type>> ||
    std::same_as<P, std::unique_ptr<typename P::element_type>>;

/// A record that the pointer already holds is filled in place, unless the document may choose its class.
template <JsonPointer Pointer>
struct JsonConverter<Pointer> {
    using T = std::remove_const_t<typename Pointer::element_type>;

    static JsonValue Write(const Pointer& pointer) {
        if (!pointer)
            return {};
        if constexpr (HasJsonTypeTable<T>)
            return T::JsonTypes().Write(*pointer);
        else
            return ToJson(*pointer);
    }

    static void Read(const JsonValue& json, Pointer& pointer) {
        if constexpr (HasJsonTypeTable<T>)
            pointer = T::JsonTypes().Create(json);
        else if (!pointer || std::is_const_v<typename Pointer::element_type>)
            pointer = std::make_unique<T>();
        ReadJson(json, const_cast<T&>(*pointer));
    }
};

} // namespace Quor::Tumbo
