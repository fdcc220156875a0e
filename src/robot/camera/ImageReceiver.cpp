#include "robot/camera/ImageReceiver.h"

#include "engine/link/EngineLink.h"
#include "messages/commands/ImageCommands.h"
#include "messages/shared/SensorData.h"
#include "platform/core/Lum.h"
#include "platform/graphics/imaging/MinimizedJpeg.h"

namespace Quor::Tumbo {

using enum ImageEncoding;

ImageReceiver::~ImageReceiver() {
    if (_sendMode != ImageSendMode::Off)
        StopCapture();
}

void ImageReceiver::Initialize(ImageSendMode sendMode) {
    if (EngineLink* link = EngineLink::Instance()) {
        link->RemoveCallbacks(this);
        link->AddCallback<ImageChunk>({this, &ImageReceiver::ProcessImageChunk});
    }
    _sendMode = sendMode;
    RequestImage(sendMode);
}

void ImageReceiver::StopCapture() {
    if (EngineLink* link = EngineLink::Instance())
        link->RemoveCallbacks(this);
    if (std::exchange(_sendMode, ImageSendMode::Off) != ImageSendMode::Off)
        RequestImage(ImageSendMode::Off);
}

void ImageReceiver::Dispose() {
    StopCapture();
    _imageBytes = std::vector<std::uint8_t>();
    _rebuiltJpeg = std::vector<std::uint8_t>();
}

void ImageReceiver::RequestImage(ImageSendMode sendMode) {
    if (EngineLink* link = EngineLink::Instance())
        link->Send(ExternalInterface::ImageRequest{sendMode});
}

void ImageReceiver::ProcessImageChunk(const ImageChunk& chunk) {
    if (chunk.chunkId() == 0)
        BeginImage(chunk);
    const auto size = ImageResolutionTable::GetDimensions(chunk.resolution());
    _isImageDropped |= !size;
    if (_isImageDropped)
        return;

    // An image holds no more than its chunks can carry, whatever chunks a stream repeats.
    constexpr size_t kChunkSize = Plix::ToUnderlying(ImageConstants::IMAGE_CHUNK_SIZE);
    if (_imageBytes.size() + chunk.data().size() > size_t(chunk.imageChunkCount()) * kChunkSize) {
        _isImageDropped = true;
        _imageBytes.clear();
        return;
    }
    _imageBytes.insert(_imageBytes.end(), chunk.data().begin(), chunk.data().end());
    if (chunk.chunkId() == chunk.imageChunkCount() - 1)
        FinishImage(*size);
}

void ImageReceiver::BeginImage(const ImageChunk& chunk) {
    _imageBytes.clear();
    _currentEncoding = chunk.imageEncoding();

    // The first byte of a minimized image says whether it has colour.
    const bool isMinimized = _currentEncoding == JPEGMinimizedGray || _currentEncoding == JPEGMinimizedColor;
    _isImageDropped = isMinimized && chunk.data().empty();
    if (isMinimized && !_isImageDropped && chunk.data().front() != 0)
        _currentEncoding = JPEGMinimizedColor;
}

void ImageReceiver::FinishImage(ImageResolutionTable::ImageDims size) {
    // A handler may destroy the texture, or this receiver.
    const QPointer<ImageReceiver> self = this;
    std::shared_ptr<Texture> texture = _receivedImage;
    if (!texture) {
        // Opaque, in the format that the decoder gives a colour picture, so that it is taken without a copy.
        texture = _receivedImage = std::make_shared<Texture>(size.Width, size.Height, QImage::Format_RGB32);
        texture->setObjectName(_name);
        OnImageSizeChanged(float(size.Width), float(size.Height));
        if (!self)
            return;
    }

    Decode(*texture, size);
    OnImageReceived(texture);

    if (self && _sendMode == ImageSendMode::SingleShot) {
        _sendMode = ImageSendMode::Off; // the engine needs no telling
        StopCapture();
    }
}

void ImageReceiver::Decode(Texture& texture, ImageResolutionTable::ImageDims size) {
    switch (_currentEncoding) {
    case RawGray:
        texture.LoadRaw(_imageBytes, Texture::RawFormat::Gray);
        break;
    case RawRGB:
        texture.LoadRaw(_imageBytes, Texture::RawFormat::Rgb);
        break;
    case JPEGGray:
    case JPEGColor:
    case JPEGColorHalfWidth:
        texture.LoadImage(_imageBytes);
        break;
    case JPEGMinimizedGray:
        ImageUtil::MinimizedGreyToJpeg(_imageBytes, _rebuiltJpeg, size.Height, size.Width);
        texture.LoadImage(_rebuiltJpeg);
        break;
    case JPEGMinimizedColor:
        ImageUtil::MinimizedColorToJpeg(_imageBytes, _rebuiltJpeg, size.Height, size.Width / 2);
        if (!texture.LoadImage(_rebuiltJpeg))
            Lum::Warn("ProcessImageChunk.JPEGMinimizedColor.LoadImageFailed", "");
        break;
    default:
        break;
    }
}

} // namespace Quor::Tumbo
