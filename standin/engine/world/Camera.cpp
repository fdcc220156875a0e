#include "standin/engine/world/Camera.h"

#include "messages/commands/ImageCommands.h"
#include "messages/shared/SensorData.h"
#include "standin/engine/world/Picture.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr size_t kChunkSize = Plix::ToUnderlying(ImageConstants::IMAGE_CHUNK_SIZE);

constexpr uint32_t kWall = 0xFFF6E8;
constexpr uint32_t kTable = 0xC89B6D;
constexpr uint32_t kInk = 0x23204A;
constexpr uint32_t kCube = 0xECE8FA;
constexpr uint32_t kSkin = 0xE0A878;
constexpr uint32_t kFur = 0x9A9AA8;
constexpr uint32_t kUnlit = 0x9A96B8;

/// A cube glows in its first light that is on, as the tabletop draws it, and shows grey while all are off.
void PaintItem(Picture& picture, const Item& item, const PlixRect& rect) {
    const float size = rect.width();
    picture.FillRect(rect.x_topLeft(), rect.y_topLeft(), size, size, item.IsCube() ? kCube : kInk);
    if (!item.IsCube())
        return;
    const auto lit = std::ranges::find_if(item.lights, [](LightColor color) { return color != 0; });
    picture.FillOval(rect.x_topLeft() + size / 5, rect.y_topLeft() + size / 5, size * 3 / 5, size * 3 / 5,
                     lit != item.lights.end() ? *lit >> 8 : kUnlit);
}

void PaintFace(Picture& picture, const PlixRect& rect, uint32_t color) {
    const auto oval = [&](float left, float top, float width, float height, uint32_t fill) {
        picture.FillOval(rect.x_topLeft() + left * rect.width(), rect.y_topLeft() + top * rect.height(),
                         width * rect.width(), height * rect.height(), fill);
    };
    oval(0, 0, 1, 1, color);
    oval(0.28f, 0.5f, 0.44f, 0.3f, kInk);
    oval(0.24f, 0.4f, 0.52f, 0.3f, color);
    oval(0.28f, 0.3f, 0.1f, 0.14f, kInk);
    oval(0.62f, 0.3f, 0.1f, 0.14f, kInk);
}

} // namespace

Picture PaintView(const Sight::Scene& scene) {
    Picture picture(kFrameWidth, kFrameHeight);
    picture.FillRect(0, 0, kFrameWidth, scene.horizon, kWall);
    picture.FillRect(0, scene.horizon, kFrameWidth, 2 * kFrameHeight, kTable);
    if (scene.face)
        PaintFace(picture, *scene.face, kSkin);
    if (scene.pet)
        PaintFace(picture, *scene.pet, kFur);
    for (const auto& [item, rect] : scene.items)
        PaintItem(picture, *item, rect);
    if (scene.lit)
        picture.Lighten(0.35f);
    return picture;
}

Camera::Camera(Bus& bus, Sight& sight) : _bus(bus), _sight(sight) {
    bus.On<ImageRequest>([this](const auto& request) {
        _mode = request.mode();
        _garbled = _mode != ImageSendMode::Off && _bus.faults.Fails("ImageRequest");
    });
    bus.On(Deed::Kind::SetCameraEncoding,
           [this](const Deed& deed) { _encoding = static_cast<ImageEncoding>(deed.subject); });
    bus.OnDisconnected([this] { _mode = ImageSendMode::Off; });
    bus.Every(kFrameSeconds, [this] { SendFrame(); });
}

std::vector<ImageChunk> ChunksOf(const std::vector<uint8_t>& bytes, uint32_t timestamp, uint32_t imageId,
                                 ImageEncoding encoding) {
    std::vector<ImageChunk> chunks;
    const size_t count = (bytes.size() + kChunkSize - 1) / kChunkSize;
    for (size_t chunk = 0; chunk < count; ++chunk) {
        const auto begin = bytes.begin() + chunk * kChunkSize;
        const auto end = chunk + 1 < count ? begin + kChunkSize : bytes.end();
        chunks.emplace_back(timestamp, imageId, 0, encoding, ImageResolution::QVGA, count, chunk, 0,
                            std::vector<uint8_t>(begin, end));
    }
    return chunks;
}

void Camera::SendFrame() {
    if (_mode == ImageSendMode::Off)
        return;
    if (_mode == ImageSendMode::SingleShot)
        _mode = ImageSendMode::Off;

    const std::vector<uint8_t> bytes =
        _garbled ? std::vector<uint8_t>(64, 0x55) : PaintView(_sight.See()).Encode(_encoding);
    for (const ImageChunk& chunk : ChunksOf(bytes, _bus.Timestamp(), _nextImageId++, _encoding))
        _bus.Send(chunk);
}

} // namespace Quor::Tumbo::Standin
