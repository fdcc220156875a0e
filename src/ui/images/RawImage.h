#pragma once

#include "platform/graphics/Material.h"
#include "platform/graphics/TextureView.h"

#include <QImage>

namespace Quor::Tumbo {

/// Shows a `Texture` that is refilled in place, such as the robot's camera picture, painted by its material (for
/// example "TwoColorTint"). The material works on the texture's own pixels, so a small picture costs little however
/// large it is shown.
class RawImage : public TextureView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::Material* material READ GetMaterial WRITE SetMaterial NOTIFY materialChanged)

public:
    explicit RawImage(QQuickItem* parent = nullptr);

    Material* GetMaterial() const { return _material; }
    void SetMaterial(Material* material);

    void paint(QPainter* painter) override;

signals:
    void materialChanged();

private:
    void Invalidate();
    /// Takes the texture's pixels into the picture that the material paints, in the picture's own memory.
    void Refill(const QImage& pixels);

    QPointer<Material> _material;
    QImage _painted;
    bool _isPaintedStale = true;
};

} // namespace Quor::Tumbo
