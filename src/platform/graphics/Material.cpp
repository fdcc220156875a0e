/*
 * Holds a shader name, a queue number and a short list of named values, each a float, a 4-D vector
 * or a colour. The typed getters read through `Find` and the typed setters write through `Set`;
 * both scan the list in order. Single writes emit `changed` if the stored value differs, whereas
 * `CopyFrom` and `SetParameters` replace the whole list and emit without comparing.
 */
#include "platform/graphics/Material.h"

#include <algorithm>
#include <utility>

namespace Quor::Tumbo {
namespace {

// `T` comes from the fallback's type and picks the kind to read. `std::get_if` gives null both for
// a null pointer and for another kind, so a missing name and a mismatched one end alike.
template <typename T>
T ValueOr(const auto* value, T fallback) {
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

auto Named(QAnyStringView name) {
    return [name](const auto& parameter) { return QAnyStringView(parameter.name) == name; };
}

} // namespace

// A QObject cannot be copied, so a fresh one takes over the fields. It has no parent, and the
// connections to this one's signals do not come along.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->CopyFrom(*this);
    return copy;
}

void Material::CopyFrom(const Material& other) {
    _shader = other._shader;
    _renderQueue = other._renderQueue;
    _parameters = other._parameters;
    emit changed();
}

void Material::SetShader(const QString& shader) {
    // `std::exchange` stores the new name and hands back the old one, so the comparison still sees
    // what was there before.
    if (std::exchange(_shader, shader) != shader)
        emit changed();
}

void Material::SetRenderQueue(int renderQueue) {
    if (std::exchange(_renderQueue, renderQueue) != renderQueue)
        emit changed();
}

bool Material::HasParameter(QAnyStringView name) const {
    return Find(name) != nullptr;
}

float Material::GetFloat(QAnyStringView name, float fallback) const {
    return ValueOr(Find(name), fallback);
}

QVector4D Material::GetVector(QAnyStringView name, QVector4D fallback) const {
    return ValueOr(Find(name), fallback);
}

Color Material::GetColor(QAnyStringView name, Color fallback) const {
    return ValueOr(Find(name), fallback);
}

QVariantMap Material::Parameters() const {
    QVariantMap parameters;
    for (const auto& [name, value] : _parameters) {
        if (const auto* color = std::get_if<Color>(&value))
            parameters[name] = color->ToQColor();
        else if (const auto* vector = std::get_if<QVector4D>(&value))
            parameters[name] = *vector;
        else
            parameters[name] = std::get<float>(value);
    }
    return parameters;
}

QString Material::Fingerprint() const {
    QString fingerprint = _shader;
    const auto append = [&](const auto& numbers) {
        // The floats' raw bytes are taken as UTF-16 units, with no number formatting: a float adds
        // two units, a colour or vector eight. The render queue stays out of the key.
        fingerprint.append(reinterpret_cast<const QChar*>(numbers.data()), sizeof numbers / sizeof(QChar));
    };
    for (const auto& [name, value] : _parameters) {
        fingerprint += ' ' + name;
        if (const auto* color = std::get_if<Color>(&value))
            append(std::array{color->r, color->g, color->b, color->a});
        else if (const auto* vector = std::get_if<QVector4D>(&value))
            append(std::array{vector->x(), vector->y(), vector->z(), vector->w()});
        else
            append(std::array{std::get<float>(value)});
    }
    return fingerprint;
}

void Material::SetParameters(const QVariantMap& parameters) {
    _parameters.clear();
    // The map's keys are unique, so each entry can be appended without searching the list that was
    // just cleared.
    for (const auto [name, value] : parameters.asKeyValueRange()) {
        // A string is taken as a colour name, so "white" from QML becomes a colour and "0.5" is
        // not read as a number. What is left goes through `toFloat`, which gives 0 where it cannot
        // convert.
        if (value.typeId() == QMetaType::QColor || value.typeId() == QMetaType::QString)
            _parameters.push_back({name, Color(value.value<QColor>())});
        else if (value.typeId() == QMetaType::QVector4D)
            _parameters.push_back({name, value.value<QVector4D>()});
        else
            _parameters.push_back({name, value.toFloat()});
    }
    emit changed();
}

const Material::Value* Material::Find(QAnyStringView name) const {
    const auto found = std::ranges::find_if(_parameters, Named(name));
    return found != _parameters.end() ? &found->value : nullptr;
}

void Material::Set(QAnyStringView name, const Value& value) {
    const auto found = std::ranges::find_if(_parameters, Named(name));
    // An existing entry is overwritten as a whole, so its kind may change; variants of different
    // kinds compare unequal and therefore notify.
    if (found == _parameters.end())
        _parameters.push_back({name.toString(), value});
    else if (std::exchange(found->value, value) == value)
        return;
    emit changed();
}

} // namespace Quor::Tumbo
