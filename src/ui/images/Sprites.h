#pragma once

#include "platform/graphics/Color.h"

#include <QImage>
#include <QUrl>

#include <array>
#include <functional>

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

/// Both of the above at once. They stay the same for the whole run, so an image may keep them.
struct Facts {
    QSizeF naturalSize{0, 0};
    bool isFrame = false;
};
Facts FactsOf(const QUrl& sprite);

/// Whether a picture's colour stays, or an animation moves it through many.
enum class Tinting { Steady, Fading };

/// The sprite stretched over that many pixels and multiplied by the colour, premultiplied. Results are cached, those of
/// a fading colour apart from the others.
QImage Render(const QUrl& sprite, QSize pixels, qreal pixelsPerUnit = 1, Color color = Color::White(),
              Tinting tinting = Tinting::Steady);

/// What `paint` makes of the sprite, or of nothing, in that colour by the steps that `steps` names, which must be all
/// that it depends on. It is cached in this run, and in a file for later runs when `inFile`: for a picture whose
/// colour no animation changes.
QImage Finished(const QUrl& sprite, Color color, const QString& steps, bool inFile,
                const std::function<QImage()>& paint);

/// A frame painted with its stretch at its narrowest, and where its nine parts go: each part of `picture`, drawn
/// smoothly over the same part of the whole, gives what `Render` paints at that size. Frames of many sizes share one,
/// and it holds a few kilobytes where the whole may hold megabytes.
struct FramePicture {
    QImage picture;
    /// Where the parts of the picture are cut, and where those of the whole, from left to right and top to bottom.
    std::array<int, 4> pictureX{}, pictureY{}, x{}, y{};

    /// Each non-empty part: its rectangle in the picture and in the whole.
    template <class Draw>
    void ForEachPart(const Draw& draw) const {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRect from(pictureX[column], pictureY[row], pictureX[column + 1] - pictureX[column],
                                 pictureY[row + 1] - pictureY[row]);
                const QRect to(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
                if (!from.isEmpty() && !to.isEmpty())
                    draw(from, to);
            }
        }
    }
};

/// Of a sprite that `IsFrame`; the picture is null for any other. Results are cached.
FramePicture RenderFrame(const QUrl& sprite, QSize pixels, qreal pixelsPerUnit = 1, Color color = Color::White());

} // namespace Quor::Tumbo::Sprites
