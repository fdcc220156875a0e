#include "ui/images/SpriteImage.h"

#include "platform/scene/PhoneScreen.h"
#include "ui/images/ImagePainting.h"
#include "ui/images/Shaders.h"
#include "ui/images/Sprites.h"

#include <QSGImageNode>
#include <QSGRectangleNode>

#include <cmath>

namespace Quor::Tumbo {
namespace {

constexpr int kLargestSide = 4096;

/// Keeps the colour's alpha out of the picture, so that a fade paints nothing anew.
struct PictureNode : QSGOpacityNode {
    template <class Node>
    Node* Child(Node* (QQuickWindow::*create)() const, const QQuickWindow& window) {
        if (!dynamic_cast<Node*>(firstChild())) {
            delete firstChild();
            pictureKey = 0;
            return (window.*create)();
        }
        return static_cast<Node*>(firstChild());
    }

    qint64 pictureKey = 0;
};

} // namespace

SpriteImage::SpriteImage(QQuickItem* parent) : SceneObject(parent) {
    setFlag(ItemHasContents);
    connect(&PhoneScreen::Get(), &PhoneScreen::resized, this, &SpriteImage::Repaint);
    connect(this, &SceneObject::componentEnabledChanged, this, &QQuickItem::update);
}

void SpriteImage::SetSprite(const QUrl& sprite) {
    if (std::exchange(_sprite, sprite) == sprite)
        return;
    if (!sprite.isEmpty()) {
        const QSizeF size = Sprites::NaturalSize(sprite);
        setImplicitSize(size.width(), size.height());
    }
    Repaint();
    emit spriteChanged();
}

void SpriteImage::SetOverrideSprite(const QUrl& sprite) {
    Set(_overrideSprite, sprite);
}

void SpriteImage::SetColor(Color color) {
    const Color before = std::exchange(_color, color);
    if (before == color)
        return;
    if (before.WithAlpha(color.a) == color)
        update();
    else
        Repaint();
    emit colorChanged();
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
    if (!_isStale || !isVisible())
        return;
    _isStale = false;
    _pictureRect = PictureRect();
    _picture = IsPlainRectangle() ? QImage() : Paint();
    update();
}

bool SpriteImage::IsPlainRectangle() const {
    return _isSolid && OverrideSprite().isEmpty() && _radius <= 0 && _fillAmount >= 1 && !_material;
}

QRectF SpriteImage::PictureRect() const {
    const QSizeF natural = Sprites::NaturalSize(OverrideSprite());
    if (!_preserveAspect || natural.isEmpty() || Sprites::IsFrame(OverrideSprite()))
        return boundingRect();
    QRectF fitted({}, natural.scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());
    return fitted;
}

QImage SpriteImage::Paint() const {
    const bool hasSprite = !OverrideSprite().isEmpty();
    // A size that came from nonsense, such as a robot's report of not-a-number, draws nothing.
    const bool hasSize = std::isfinite(_pictureRect.width()) && std::isfinite(_pictureRect.height());
    if (!hasSize || _pictureRect.isEmpty() || _fillAmount <= 0 || !(hasSprite || _isSolid))
        return {};
    const qreal scale = std::min(PhoneScreen::Get().PixelsPerUnit(),
                                 kLargestSide / std::max(_pictureRect.width(), _pictureRect.height()));
    const QSize pixels = (_pictureRect.size() * scale).toSize().expandedTo({1, 1});
    const Color color = (_color * _tint).WithAlpha(1);

    QImage picture =
        hasSprite ? Sprites::Render(OverrideSprite(), pixels, scale, color) : ImagePainting::Solid(pixels, color);
    if (_material)
        Shaders::Apply(*_material, picture, *this);
    ImagePainting::RoundCorners(picture, _radius * scale);
    ImagePainting::CutToFill(picture, _fillAmount, _fillMethod, _fillOrigin, _fillClockwise);
    return picture;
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
    QSGNode* child = nullptr;
    if (isRectangle) {
        QSGRectangleNode* rectangle = node->Child(&QQuickWindow::createRectangleNode, *window());
        rectangle->setRect(_pictureRect);
        rectangle->setColor(color.WithAlpha(1));
        child = rectangle;
    } else {
        QSGImageNode* image = node->Child(&QQuickWindow::createImageNode, *window());
        if (std::exchange(node->pictureKey, _picture.cacheKey()) != _picture.cacheKey()) {
            image->setOwnsTexture(true);
            image->setTexture(window()->createTextureFromImage(_picture));
            image->setSourceRect(_picture.rect());
            image->setFiltering(QSGTexture::Linear);
        }
        image->setRect(_pictureRect);
        child = image;
    }
    if (!child->parent()) // only now, because a renderer looks at a node as soon as it is added
        node->appendChildNode(child);
    return node;
}

} // namespace Quor::Tumbo
