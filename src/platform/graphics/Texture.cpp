/*
 * Wraps a QImage with bounds-checked pixel access and bulk writes. `SetPixel`, `SetPixels`, `Fill`
 * and edits through `EditRow` stay unannounced until the caller calls `Apply`; `SetImage`,
 * `LoadImage` and `LoadRaw` call it themselves once they have written.
 */
#include "platform/graphics/Texture.h"

namespace Quor::Tumbo {

Texture::Texture(int width, int height, QImage::Format format) : _format(format), _image(width, height, format) {
    // A new QImage's memory is uninitialized, so it is filled before anyone can read it.
    Fill(Color::Clear());
}

Color Texture::GetPixel(int x, int y) const {
    return _image.valid(x, y) ? Color(_image.pixelColor(x, y)) : Color::Clear();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (_image.valid(x, y))
        _image.setPixelColor(x, y, color);
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(Width()) * Height());
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x)
            pixels.push_back(GetPixel(x, y));
    }
    return pixels;
}

void Texture::SetPixels(std::span<const Color> pixels) {
    auto pixel = pixels.begin();
    for (int y = 0; y < Height(); ++y) {
        // Too few pixels leave the rest of the picture as it was, and surplus ones are ignored.
        for (int x = 0; x < Width() && pixel != pixels.end(); ++x)
            SetPixel(x, y, *pixel++);
    }
}

QRgb* Texture::EditRow(int y) {
    if (y < 0 || y >= Height() || _image.depth() != 32)
        return nullptr;
    return reinterpret_cast<QRgb*>(_image.scanLine(y));
}

void Texture::Fill(Color color) {
    _image.fill(color.ToQColor());
}

void Texture::SetImage(const QImage& image) {
    // `_format` is kept apart from the image, so a texture that began empty still converts to the
    // format it was made with.
    _image = image.convertToFormat(_format);
    Apply();
}

bool Texture::LoadImage(std::span<const std::uint8_t> file) {
    const QImage decoded = QImage::fromData(QByteArrayView(file.data(), std::ssize(file)));
    if (decoded.isNull())
        return false;
    SetImage(decoded);
    return true;
}

void Texture::LoadRaw(std::span<const std::uint8_t> bytes, RawFormat format) {
    const auto pixelSize = static_cast<std::size_t>(format);
    for (int y = 0; y < Height(); ++y) {
        // Each step cuts one pixel off the front of `bytes`. Ten bytes of `Rgb` set three pixels;
        // the tenth byte is too little for another and is dropped.
        for (int x = 0; x < Width() && bytes.size() >= pixelSize; ++x, bytes = bytes.subspan(pixelSize)) {
            _image.setPixel(x, y,
                            format == RawFormat::Rgb ? qRgb(bytes[0], bytes[1], bytes[2])
                                                     : qRgb(bytes[0], bytes[0], bytes[0]));
        }
    }
    Apply();
}

} // namespace Quor::Tumbo
