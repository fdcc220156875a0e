#pragma once

#include "platform/graphics/Color.h"

#include <QImage>
#include <QUrl>

/// A sprite is the URL of a picture, and the empty URL is none. Besides the files of bundles there are
/// `icon:gear-fill` (Bootstrap Icons, in white) and `art:robot/happy` (the shared art, which is built in).
///
/// An SVG may put others into itself with `<use href="art:cube" transform="…" color="#45B3FF"/>`. One that holds a
/// rectangle with the id "stretch" is a frame: only that part of it stretches, and the corners keep their shape.
namespace Quor::Tumbo::Sprites {

QUrl Icon(const QString& name);
QUrl Art(const QString& name);

/// In canvas units. A sprite that cannot be read is logged and has no size.
QSizeF NaturalSize(const QUrl& sprite);
bool IsFrame(const QUrl& sprite);

/// The sprite stretched over that many pixels and multiplied by the colour, premultiplied. Results are cached.
QImage Render(const QUrl& sprite, QSize pixels, qreal pixelsPerUnit = 1, Color color = Color::White());

} // namespace Quor::Tumbo::Sprites
