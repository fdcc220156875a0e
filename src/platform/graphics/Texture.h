#pragma once

#include "platform/graphics/Color.h"

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <span>
#include <vector>

namespace Quor::Tumbo {

/// A picture that is refilled in place while a `TextureView` keeps showing it. Row 0 is the top. Writing clamps each
/// channel to 0..1; views catch up at `Apply`.
class Texture : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The value is the number of bytes in a pixel.
    enum class RawFormat { Gray = 1, Rgb = 3 };

    /// A clear picture; an empty one unless both sides are positive.
    Texture(int width, int height, QImage::Format format = QImage::Format_ARGB32);

    int Width() const { return _image.width(); }
    int Height() const { return _image.height(); }
    QImage::Format Format() const { return _format; }
    const QImage& Image() const { return _image; }

    /// Outside the picture, reading gives the clear colour and writing does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// All pixels, row by row.
    std::vector<Color> GetPixels() const;
    void SetPixels(std::span<const Color> pixels);
    void Fill(Color color);
    /// One row's pixels, for code that edits many of them: 32 bits each, in the texture's format, which must be one of
    /// them. Null outside the picture.
    QRgb* EditRow(int y);

    void Apply() { emit changed(); }

    /// Takes over the image's size and content, and applies them.
    void SetImage(const QImage& image);
    /// `SetImage` with a JPEG or PNG file's bytes. What cannot be decoded gives false and changes nothing.
    bool LoadImage(std::span<const std::uint8_t> file);
    /// Writes, row by row, as many whole opaque pixels as the bytes hold and the picture has room for, and applies
    /// them.
    void LoadRaw(std::span<const std::uint8_t> bytes, RawFormat format);

signals:
    void changed();

private:
    QImage::Format _format;
    QImage _image;
};

} // namespace Quor::Tumbo
