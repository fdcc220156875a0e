#include "ui/images/SpriteImage.h"

#include "platform/scene/PhoneScreen.h"
#include "ui/images/ImagePainting.h"
#include "ui/images/Shaders.h"
#include "ui/images/Stage.h"

#include <QSGImageNode>
#include <QSGRectangleNode>

#include <cmath>

namespace Quor::Tumbo {
namespace {

constexpr int kLargestSide = 4096;
/// Pixels of a rounded panel's middle, which its parts stretch.
constexpr int kNarrowStretch = 4;

/// Keeps the colour's alpha out of the picture, so that a fade paints nothing anew. Its children are a rectangle, or
/// image nodes that show parts of one texture.
struct PictureNode : QSGOpacityNode {
    ~PictureNode() override { Clear(); } // before the texture that the children show

    void ShowRectangle(const QQuickWindow& window, const QRectF& rect, const QColor& color) {
        auto* rectangle = childCount() == 1 ? dynamic_cast<QSGRectangleNode*>(firstChild()) : nullptr;
        if (!rectangle) {
            Clear();
            rectangle = window.createRectangleNode();
        }
        rectangle->setRect(rect);
        rectangle->setColor(color);
        if (!rectangle->parent()) // only now, because a renderer looks at a node as soon as it is added
            appendChildNode(rectangle);
    }

    template <class Parts>
    void ShowPicture(const QQuickWindow& window, const QImage& picture, const Parts& parts) {
        if (childCount() != int(parts.size()) || (firstChild() && !dynamic_cast<QSGImageNode*>(firstChild())))
            Clear();
        const bool isNewPicture = std::exchange(pictureKey, picture.cacheKey()) != picture.cacheKey();
        // The old texture goes only once no child shows it: a renderer compares a child's old material with its new.
        std::unique_ptr<QSGTexture> shownBefore;
        if (!texture || isNewPicture) {
            shownBefore = std::move(texture);
            texture.reset(window.createTextureFromImage(picture));
        }
        QSGNode* child = firstChild();
        for (const auto& part : parts) {
            auto* image = child ? static_cast<QSGImageNode*>(child) : window.createImageNode();
            if (image->texture() != texture.get())
                image->setTexture(texture.get());
            image->setFiltering(QSGTexture::Linear);
            image->setSourceRect(part.from);
            image->setRect(part.to);
            if (!image->parent())
                appendChildNode(image);
            child = child ? child->nextSibling() : nullptr;
        }
    }

    void Clear() {
        while (QSGNode* child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

    std::unique_ptr<QSGTexture> texture;
    qint64 pictureKey = 0;
};

/// Where a part of a frame's picture is drawn from: a stretched part of one colour, such as a panel's middle, from one
/// of its pixels, which Qt fills in rather than resampling the part at every drawing.
QRect DrawnFrom(const QImage& picture, const QRect& from, const QRect& to) {
    const bool isStretched = from.size() != to.size();
    return isStretched && ImagePainting::IsOfOneColor(picture, from) ? QRect(from.center(), QSize(1, 1)) : from;
}

/// Whether a part drawn from one pixel goes on to the right of the one before, in the same colour: the two are one
/// filled rectangle, as a rounded panel's middle row is, and the renderer has one node fewer to look at in every frame.
template <class Part>
bool IsFilledLike(const QImage& picture, const Part& before, const QRect& from, const QRectF& to) {
    const auto isOnePixel = [](const QRectF& rect) { return rect.width() == 1 && rect.height() == 1; };
    return isOnePixel(before.from) && isOnePixel(from) && before.to.top() == to.top() &&
           before.to.bottom() == to.bottom() && before.to.right() == to.left() &&
           picture.pixel(before.from.topLeft().toPoint()) == picture.pixel(from.topLeft());
}

/// Window pixels per unit of the item once whatever moves it has come to rest: the scales that pictures are painted
/// for, those of the canvas and of stages, multiplied as the software renderer multiplies them, each in single
/// precision. A picture that fills exactly as many of the window's pixels as it has is copied; one a hair larger or
/// smaller is resampled at every drawing, several times slower.
qreal RestingScale(const QQuickItem& item) {
    std::vector<float> scales;
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        if (qobject_cast<const Stage*>(each) || each == PhoneScreen::Get().Canvas())
            scales.push_back(float(each->scale()));
    }
    qreal scale = 1;
    for (auto each = scales.rbegin(); each != scales.rend(); ++each)
        scale = qreal(*each) * scale;
    return scale * (item.window() ? item.window()->effectiveDevicePixelRatio() : 1);
}

/// Units of the item per pixel of its picture: where the picture is seen at the size at which it was painted, within a
/// pixel, those of the window exactly.
qreal UnitsPerPixel(qreal units, int pixels, qreal restingScale) {
    if (restingScale > 0 && std::abs(units * restingScale - pixels) < 1)
        return 1 / restingScale;
    return units / pixels;
}

} // namespace

SpriteImage::SpriteImage(QQuickItem* parent) : SceneObject(parent) {
    setFlag(ItemHasContents);
    connect(&PhoneScreen::Get(), &PhoneScreen::resized, this, &SpriteImage::Repaint);
    connect(this, &SceneObject::componentEnabledChanged, this, &QQuickItem::update);
}

void SpriteImage::SetSprite(const QUrl& sprite) {
    if (std::exchange(_sprite, sprite) == sprite)
        return;
    const Sprites::Facts facts = Sprites::FactsOf(sprite);
    if (!sprite.isEmpty())
        setImplicitSize(facts.naturalSize.width(), facts.naturalSize.height());
    if (_overrideSprite.isEmpty())
        _shown = facts;
    Repaint();
    emit spriteChanged();
}

void SpriteImage::SetOverrideSprite(const QUrl& sprite) {
    if (sprite == _overrideSprite)
        return;
    _overrideSprite = sprite;
    _shown = Sprites::FactsOf(OverrideSprite());
    Repaint();
    emit shapeChanged();
}

void SpriteImage::SetColor(Color color) {
    const Color before = std::exchange(_color, color);
    if (before == color)
        return;
    if (before.WithAlpha(color.a) == color) {
        update();
    } else {
        _isColorMoving = _isColorMoving || !_picture.isNull();
        Repaint();
    }
    emit colorChanged();
}

void SpriteImage::SetTint(Color tint) {
    if (tint != _tint)
        _isColorMoving = _isColorMoving || !_picture.isNull();
    Set(_tint, tint);
}

void SpriteImage::SetMaterial(Material* material) {
    if (_material == material)
        return;
    if (_material)
        _material->disconnect(this);
    if ((_material = material))
        connect(material, &Material::changed, this, &SpriteImage::Repaint);
    Repaint();
}

void SpriteImage::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (now.size() != before.size())
        Repaint();
}

void SpriteImage::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneObject::itemChange(change, data);
    if (change == ItemVisibleHasChanged && _isStale)
        Repaint();
}

void SpriteImage::Repaint() {
    _isStale = true;
    if (isVisible())
        polish();
}

// Painting happens here, on the main thread, and not in the render thread's `updatePaintNode`.
void SpriteImage::updatePolish() {
    if (_isStale && isVisible())
        PaintNow();
}

void SpriteImage::PaintAhead() {
    if (_isStale)
        PaintNow();
}

void SpriteImage::PaintAheadWithin(QQuickItem& item) {
    if (auto* image = qobject_cast<SpriteImage*>(&item))
        image->PaintAhead();
    for (QQuickItem* child : item.childItems())
        PaintAheadWithin(*child);
}

void SpriteImage::PaintNow() {
    _isStale = false;
    _pictureRect = PictureRect();
    Paint();
    update();
}

bool SpriteImage::IsPlainRectangle() const {
    return _isSolid && OverrideSprite().isEmpty() && _radius <= 0 && _fillAmount >= 1 && !_material;
}

bool SpriteImage::IsStretchedFrame() const {
    return _shown.isFrame && !_material && _radius <= 0 && _fillAmount >= 1;
}

bool SpriteImage::IsRoundedPanel() const {
    return _isSolid && OverrideSprite().isEmpty() && _radius > 0 && _fillAmount >= 1 && !_material;
}

Sprites::FramePicture SpriteImage::RoundedPanel(QSize pixels, qreal scale, Color color) const {
    const int corner = int(std::ceil(std::min({_radius * scale, pixels.width() / 2.0, pixels.height() / 2.0})));
    const QSize narrow(std::min(pixels.width(), 2 * corner + kNarrowStretch),
                       std::min(pixels.height(), 2 * corner + kNarrowStretch));
    const auto paint = [&] {
        QImage picture = ImagePainting::Solid(narrow, color);
        ImagePainting::RoundCorners(picture, _radius * scale);
        return picture;
    };
    Sprites::FramePicture frame;
    // A button's tint fades through new colours at every frame, which no cache should hold.
    frame.picture =
        _tint != Color::White() ? paint() : Sprites::Finished({}, color, StepsOf(narrow, scale), false, paint);
    const auto cut = [&](int whole, int part, std::array<int, 4>& from, std::array<int, 4>& to) {
        const int edge = std::min(corner, part / 2);
        from = {0, edge, part - edge, part};
        to = {0, edge, whole - edge, whole};
    };
    cut(pixels.width(), narrow.width(), frame.pictureX, frame.x);
    cut(pixels.height(), narrow.height(), frame.pictureY, frame.y);
    return frame;
}

QRectF SpriteImage::PictureRect() const {
    const QSizeF natural = _shown.naturalSize;
    if (!_preserveAspect || natural.isEmpty() || _shown.isFrame)
        return boundingRect();
    QRectF fitted({}, natural.scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());
    return fitted;
}

void SpriteImage::Paint() {
    _picture = {};
    _parts.clear();
    const bool hasSprite = !OverrideSprite().isEmpty();
    // A size that came from nonsense, such as a robot's report of not-a-number, draws nothing.
    const bool hasSize = std::isfinite(_pictureRect.width()) && std::isfinite(_pictureRect.height());
    // A stage of no size yet shows nothing, and is painted again once it has one.
    const qreal staged = Stage::ScaleAbove(*this);
    if (IsPlainRectangle() || !hasSize || _pictureRect.isEmpty() || _fillAmount <= 0 || !(hasSprite || _isSolid) ||
        staged <= 0)
        return;
    const qreal scale = std::min(PhoneScreen::Get().PixelsPerUnit() * staged,
                                 kLargestSide / std::max(_pictureRect.width(), _pictureRect.height()));
    const QSize pixels = (_pictureRect.size() * scale).toSize().expandedTo({1, 1});
    const Color color = (_color * _tint).WithAlpha(1);

    if (IsStretchedFrame() || IsRoundedPanel()) {
        const Sprites::FramePicture frame = IsRoundedPanel()
                                                ? RoundedPanel(pixels, scale, color)
                                                : Sprites::RenderFrame(OverrideSprite(), pixels, scale, color);
        const QRectF shown = PixelAligned(pixels);
        const qreal unitsX = shown.width() / pixels.width();
        const qreal unitsY = shown.height() / pixels.height();
        _picture = frame.picture;
        frame.ForEachPart([&](const QRect& from, const QRect& to) {
            const QRect drawnFrom = DrawnFrom(frame.picture, from, to);
            const QRectF drawnTo(shown.x() + to.x() * unitsX, shown.y() + to.y() * unitsY, to.width() * unitsX,
                                 to.height() * unitsY);
            if (!_parts.empty() && IsFilledLike(frame.picture, _parts.back(), drawnFrom, drawnTo))
                _parts.back().to |= drawnTo;
            else
                _parts.push_back({drawnFrom, drawnTo});
        });
        return;
    }
    const auto paint = [&] {
        const auto tinting = _isColorMoving ? Sprites::Tinting::Fading : Sprites::Tinting::Steady;
        QImage picture = hasSprite ? Sprites::Render(OverrideSprite(), pixels, scale, color, tinting)
                                   : ImagePainting::Solid(pixels, color);
        if (_material)
            Shaders::Apply(*_material, picture, *this);
        ImagePainting::RoundCorners(picture, _radius * scale);
        ImagePainting::CutToFill(picture, _fillAmount, _fillMethod, _fillOrigin, _fillClockwise);
        return picture;
    };
    // A card's tinted and rounded picture is the same at every opening of its page, and often on its neighbours. A
    // button's tint fades through new colours at every frame, which no cache should hold. A picture with a material is
    // also kept in a file, since painting it costs the most; a plain panel, whose colour may be animated, only in the
    // run.
    const bool isStill = (!_material || Shaders::IsStill(*_material)) && _fillAmount >= 1 && _tint == Color::White();
    _picture = isStill && (_material || _radius > 0)
                   ? Sprites::Finished(OverrideSprite(), color, StepsOf(pixels, scale), _material != nullptr, paint)
                   : paint();
    _parts.push_back({_picture.rect(), PixelAligned(_picture.size())});
}

QRectF SpriteImage::PixelAligned(QSize pixels) const {
    const qreal resting = RestingScale(*this);
    QRectF shown(0, 0, pixels.width() * UnitsPerPixel(_pictureRect.width(), pixels.width(), resting),
                 pixels.height() * UnitsPerPixel(_pictureRect.height(), pixels.height(), resting));
    shown.moveCenter(_pictureRect.center());
    return shown;
}

// Made at every painting, so of the numbers' bytes rather than of formatted text.
QString SpriteImage::StepsOf(QSize pixels, qreal scale) const {
    const std::array<double, 4> numbers{double(pixels.width()), double(pixels.height()), scale, _radius * scale};
    const QString steps(reinterpret_cast<const QChar*>(numbers.data()), sizeof numbers / sizeof(QChar));
    return _material ? steps + _material->Fingerprint() : steps;
}

QSGNode* SpriteImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const bool isRectangle = IsPlainRectangle();
    if (!IsComponentEnabled() || _pictureRect.isEmpty() || (!isRectangle && _picture.isNull())) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
    const Color color = (_color * _tint).Clamped();
    node->setOpacity(color.a);
    if (isRectangle)
        node->ShowRectangle(*window(), _pictureRect, color.WithAlpha(1).ToQColor());
    else
        node->ShowPicture(*window(), _picture, _parts);
    return node;
}

} // namespace Quor::Tumbo
