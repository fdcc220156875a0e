/*
 * Sends the app an encoded picture of what the robot sees at a fixed interval, for as long as the
 * last image request asks for it. The request sets the mode, a deed sets the encoding, and the
 * frame timer reads both; a disconnect turns sending off. The chunks of a picture share one image
 * id.
 */
#include "standin/engine/world/Camera.h"

#include "messages/commands/ImageCommands.h"
#include "messages/shared/SensorData.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr size_t kChunkSize = Plix::ToUnderlying(ImageConstants::IMAGE_CHUNK_SIZE);

} // namespace

Camera::Camera(Bus& bus, Sight& sight) : _bus(bus), _sight(sight) {
    bus.On<ImageRequest>([this](const auto& request) {
        _mode = request.mode();
        // Settled once per request, so until the next one either every frame is garbled or none
        // is.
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
    // Rounded up to count a part-filled last chunk: were the chunk size 1000, 2500 bytes would
    // give 3 chunks. Empty input gives none.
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

    static const std::vector<uint8_t> kGarbled(64, 0x55);
    const std::vector<uint8_t>& bytes = _garbled ? kGarbled : _pictures.Of(_sight.See(), _encoding);
    for (const ImageChunk& chunk : ChunksOf(bytes, _bus.Timestamp(), _nextImageId++, _encoding))
        _bus.Send(chunk);
}

} // namespace Quor::Tumbo::Standin
