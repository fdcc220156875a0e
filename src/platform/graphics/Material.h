#pragma once

#include "platform/graphics/Color.h"

#include <QAnyStringView>
#include <QObject>
#include <QVariantMap>
#include <QVector4D>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <variant>
#include <vector>

namespace Quor::Tumbo {

/// The named parameters that an item paints from, and the name of the way it paints them (the "shader"). The item
/// repaints on `changed`; setting a parameter to the value it has costs nothing.
///
///     material: Material { shader: "VerticalGradient"; parameters: ({_Color: "white", _Center: 0.5}) }
class Material : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shader READ Shader WRITE SetShader NOTIFY changed)
    Q_PROPERTY(int renderQueue READ RenderQueue WRITE SetRenderQueue NOTIFY changed)
    Q_PROPERTY(QVariantMap parameters READ Parameters WRITE SetParameters NOTIFY changed)

public:
    using QObject::QObject;

    std::unique_ptr<Material> Clone() const;
    void CopyFrom(const Material& other);

    const QString& Shader() const { return _shader; }
    void SetShader(const QString& shader);
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int renderQueue);

    bool HasParameter(QAnyStringView name) const;

    // A parameter that is missing, or of another kind, reads as the fallback.
    float GetFloat(QAnyStringView name, float fallback = 0) const;
    QVector4D GetVector(QAnyStringView name, QVector4D fallback = {}) const;
    Color GetColor(QAnyStringView name, Color fallback = Color::White()) const;

    void SetFloat(QAnyStringView name, float value) { Set(name, value); }
    void SetVector(QAnyStringView name, QVector4D value) { Set(name, value); }
    void SetColor(QAnyStringView name, Color value) { Set(name, value); }

    /// The parameter "_Color".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }

    /// All parameters, as numbers, colours and 4-D vectors.
    QVariantMap Parameters() const;
    void SetParameters(const QVariantMap& parameters);
    /// The shader and every parameter's exact value, as a key that is quick to make: materials that paint alike have
    /// equal fingerprints. It is no text to show.
    QString Fingerprint() const;

signals:
    void changed();

private:
    using Value = std::variant<float, QVector4D, Color>;
    struct Parameter {
        QString name;
        Value value;
    };

    const Value* Find(QAnyStringView name) const;
    void Set(QAnyStringView name, const Value& value);

    QString _shader;
    int _renderQueue = 0;
    std::vector<Parameter> _parameters;
};

} // namespace Quor::Tumbo
