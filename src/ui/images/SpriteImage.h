#pragma once

#include "platform/graphics/Material.h"
#include "platform/scene/SceneObject.h"
#include "ui/images/Sprites.h"

#include <QImage>
#include <QPointer>
#include <QUrl>

#include <vector>

namespace Quor::Tumbo {

/// The base of every image: a sprite (see Sprites.h) or a solid shape, multiplied by a colour, cut to a fill amount and
/// painted through a material. It is drawn at the screen's resolution, and again only when something has changed. A
/// frame shows its narrow picture in nine parts, as long as nothing is painted over the whole of it. Disabling the
/// component hides the picture but not the item's children.
class SpriteImage : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QUrl sprite READ Sprite WRITE SetSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color READ GetColor WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(bool solid READ IsSolid WRITE SetSolid NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius READ Radius WRITE SetRadius NOTIFY shapeChanged)
    Q_PROPERTY(bool preserveAspect READ PreserveAspect WRITE SetPreserveAspect NOTIFY shapeChanged)
    Q_PROPERTY(float fillAmount READ FillAmount WRITE SetFillAmount NOTIFY shapeChanged)
    Q_PROPERTY(FillMethod fillMethod READ GetFillMethod WRITE SetFillMethod NOTIFY shapeChanged)
    Q_PROPERTY(int fillOrigin READ FillOrigin WRITE SetFillOrigin NOTIFY shapeChanged)
    Q_PROPERTY(bool fillClockwise READ FillClockwise WRITE SetFillClockwise NOTIFY shapeChanged)
    Q_PROPERTY(Quor::Tumbo::Material* material READ GetMaterial WRITE SetMaterial)

public:
    /// The fill's origin counts 0, 1, … through: left, right; bottom, top; the corners clockwise from the bottom left;
    /// the edges bottom, left, top, right; and for the full circle bottom, right, top, left.
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    Q_ENUM(FillMethod)

    static constexpr int kDefaultRenderQueue = 3000;

    explicit SpriteImage(QQuickItem* parent = nullptr);

    const QUrl& Sprite() const { return _sprite; }
    void SetSprite(const QUrl& sprite);
    /// Shown in place of the sprite unless it is empty. Reading gives whichever is shown.
    const QUrl& OverrideSprite() const { return _overrideSprite.isEmpty() ? _sprite : _overrideSprite; }
    void SetOverrideSprite(const QUrl& sprite);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    /// A second colour to multiply by, which a button's transition fades.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);

    /// Without a sprite, a solid image is a rectangle and any other shows nothing. The radius rounds both kinds.
    bool IsSolid() const { return _isSolid; }
    void SetSolid(bool isSolid) { Set(_isSolid, isSolid); }
    qreal Radius() const { return _radius; }
    void SetRadius(qreal radius) { Set(_radius, radius); }
    /// On by default: the sprite is centred as large as it fits. A frame always takes the whole item.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserves) { Set(_preserveAspect, preserves); }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Set(_fillAmount, std::clamp(amount, 0.f, 1.f)); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Set(_fillMethod, method); }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { Set(_fillOrigin, origin); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool isClockwise) { Set(_fillClockwise, isClockwise); }

    /// Paints the picture again before it is next drawn, as when the stage that it is on is scaled.
    void Repaint();
    /// Paints now, at its present size, what it is to show, even while it is hidden: a picture that is new to the run
    /// then costs nothing more in the frame that shows it. A change after this paints again, as always.
    void PaintAhead();
    /// The same for every image in the item and its children.
    static void PaintAheadWithin(QQuickItem& item);

    /// Null is the default material. The image does not own it.
    Material* GetMaterial() const { return _material; }
    void SetMaterial(Material* material);

signals:
    void spriteChanged();
    void colorChanged();
    void shapeChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    template <class T>
    void Set(T& field, const T& value) {
        if (std::exchange(field, value) == value)
            return;
        Repaint();
        emit shapeChanged();
    }

    /// Where a part of the picture goes on the item.
    struct Part {
        QRectF from;
        QRectF to;
    };

    bool IsPlainRectangle() const;
    bool IsStretchedFrame() const;
    /// A plain rounded shape, which is shown as a frame: painted narrow, with its middle stretched in nine parts.
    bool IsRoundedPanel() const;
    Sprites::FramePicture RoundedPanel(QSize pixels, qreal scale, Color color) const;
    void PaintNow();
    QRectF PictureRect() const;
    /// Where a picture of so many pixels is shown: the picture's rectangle, or a hair smaller or larger about its
    /// middle, so that each of its pixels covers exactly one of the window's once nothing moves it.
    QRectF PixelAligned(QSize pixels) const;
    void Paint();
    /// What the painting after the sprite's picture depends on.
    QString StepsOf(QSize pixels, qreal scale) const;

    QUrl _sprite;
    QUrl _overrideSprite;
    /// Of the sprite shown: painting asks for them often, and finding them by the sprite's URL costs.
    Sprites::Facts _shown;
    Color _color = Color::White();
    Color _tint = Color::White();
    qreal _radius = 0;
    bool _isSolid = false;
    bool _preserveAspect = true;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    QPointer<Material> _material;

    bool _isStale = true;
    /// Whether its colour changed after it was painted, as in a fade or a pulse.
    bool _isColorMoving = false;
    QImage _picture;
    QRectF _pictureRect;
    std::vector<Part> _parts;
};

} // namespace Quor::Tumbo
