/*
 * Animates or finishes the parent item through three components: a rotation per frame, a fill
 * tween and a blur on a borrowed material. The last two do nothing unless the parent is a
 * `SpriteImage`.
 */
#include "ui/effects/Decorations.h"

#include "platform/math/Math.h"
#include "platform/scene/Coordinates.h"
#include "ui/effects/MaterialPool.h"
#include "ui/images/SpriteImage.h"

namespace Quor::Tumbo {

void Spinner::Update() {
    SetLocalRotation(parentItem(), Math::Repeat(LocalRotation(parentItem()) + _spinSpeed * Time::Delta(), 360));
}

void FillTweenAnim::OnEnable() {
    auto* image = qobject_cast<SpriteImage*>(parentItem());
    if (!image)
        return;
    // A tween left from an earlier showing would compete for the same fill amount.
    _tween.Kill();
    // Set at once, so that the start amount also shows during the delay.
    image->SetFillAmount(_startFillAmount);
    _tween = Tween::Property(image, "fillAmount", _targetFillAmount, _duration_sec)
                 .SetEase(Ease::OutQuad)
                 .SetDelay(_delay_sec);
}

void BlurFilter::Awake() {
    auto* image = qobject_cast<SpriteImage*>(parentItem());
    if (!image)
        return;
    _material = MaterialPool::Lend(*image, &ShaderHolder::BlurShader);
    image->SetComponentEnabled(true);
    SetSpread();
    connect(image, &QQuickItem::widthChanged, this, &BlurFilter::SetSpread);
    connect(image, &QQuickItem::heightChanged, this, &BlurFilter::SetSpread);
}

void BlurFilter::OnDestroy() {
    // A material is held only if `Awake` found a `SpriteImage`, which makes the cast valid.
    if (std::exchange(_material, nullptr))
        MaterialPool::TakeBack(static_cast<SpriteImage&>(*parentItem()));
}

void BlurFilter::SetSpread() {
    // Two units as a share of the side: 200 gives 0.01. An empty side gives 0 instead of a
    // division by zero.
    const auto spread = [](qreal side) { return side > 0 ? float(2 / side) : 0.f; };
    if (_material)
        _material->SetVector("_Spread", {spread(parentItem()->width()), spread(parentItem()->height()), 0, 0});
}

} // namespace Quor::Tumbo
