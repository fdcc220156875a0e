/*
 * Joins image chunks into one buffer and brings the finished image to a texture. Chunk 0 resets
 * the buffer, further chunks append to it, and the last one sends it either to the decoder's
 * worker or straight to the texture. ShowDecoded collects what the worker made, called by the
 * frame loop and by FinishImage ahead of an image that the decoder does not take. Event handlers
 * may destroy the receiver on the way, so the code checks for that before it touches a member
 * again.
 */
#include "robot/camera/ImageReceiver.h"

#include "engine/link/EngineLink.h"
#include "messages/commands/ImageCommands.h"
#include "messages/shared/SensorData.h"
#include "platform/core/Lum.h"
#include "platform/scene/FrameLoop.h"

namespace Quor::Tumbo {

using enum ImageEncoding;

ImageReceiver::ImageReceiver(QString name) : _name(std::move(name)), _decoder(kFormat) {
    FrameLoop::Stepping += {this, &ImageReceiver::ShowDecoded};
}

ImageReceiver::~ImageReceiver() {
    if (_sendMode != ImageSendMode::Off)
        StopCapture();
}

void ImageReceiver::Initialize(ImageSendMode sendMode) {
    if (EngineLink* link = EngineLink::Find()) {
        // Removing first keeps a second Initialize from registering the chunk handler twice.
        link->RemoveCallbacks(this);
        link->AddCallback<ImageChunk>({this, &ImageReceiver::ProcessImageChunk});
    }
    _sendMode = sendMode;
    RequestImage(sendMode);
}

void ImageReceiver::StopCapture() {
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
    // The mode is Off before the request goes out, so a second call sends nothing.
    if (std::exchange(_sendMode, ImageSendMode::Off) != ImageSendMode::Off)
        RequestImage(ImageSendMode::Off);
}

void ImageReceiver::Dispose() {
    StopCapture();
    _decoder.Drop();
    _isDecoding = false;
    // Assigning an empty vector gives the memory back; clear would keep the capacity.
    _imageBytes = std::vector<std::uint8_t>();
}

void ImageReceiver::RequestImage(ImageSendMode sendMode) {
    if (EngineLink* link = EngineLink::Find())
        link->Send(ExternalInterface::ImageRequest{sendMode});
}

void ImageReceiver::ProcessImageChunk(const ImageChunk& chunk) {
    if (chunk.chunkId() == 0)
        BeginImage(chunk);
    const auto size = ImageResolutionTable::GetDimensions(chunk.resolution());
    // An unknown resolution drops the whole image: the flag stays set until the next chunk 0
    // starts afresh.
    _isImageDropped |= !size;
    if (_isImageDropped)
        return;

    // An image holds no more than its chunks can carry, whatever chunks a stream repeats.
    constexpr size_t kChunkSize = Plix::ToUnderlying(ImageConstants::IMAGE_CHUNK_SIZE);
    // An image of 3 chunks may fill 3 times kChunkSize bytes; a chunk that would go beyond that
    // drops the image.
    if (_imageBytes.size() + chunk.data().size() > size_t(chunk.imageChunkCount()) * kChunkSize) {
        _isImageDropped = true;
        _imageBytes.clear();
        return;
    }
    _imageBytes.insert(_imageBytes.end(), chunk.data().begin(), chunk.data().end());
    // Ids count from 0, so the last of 3 chunks is 2. The size has a value here, since a missing
    // one has already led to the return above.
    if (chunk.chunkId() == chunk.imageChunkCount() - 1)
        FinishImage(*size);
}

void ImageReceiver::BeginImage(const ImageChunk& chunk) {
    _imageBytes.clear();
    _currentEncoding = chunk.imageEncoding();

    // The first byte of a minimized image says whether it has colour.
    const bool isMinimized = _currentEncoding == JPEGMinimizedGray || _currentEncoding == JPEGMinimizedColor;
    _isImageDropped = isMinimized && chunk.data().empty();
    // This only turns gray into colour: an image announced as JPEGMinimizedColor stays so even
    // when its first byte is 0.
    if (isMinimized && !_isImageDropped && chunk.data().front() != 0)
        _currentEncoding = JPEGMinimizedColor;
}

void ImageReceiver::FinishImage(ImageResolutionTable::ImageDims size) {
    if (_sendMode == ImageSendMode::SingleShot) {
        // Set before StopCapture, which then removes the callbacks but sends no request.
        _sendMode = ImageSendMode::Off; // the engine needs no telling
        StopCapture();
    }
    if (FrameDecoder::Decodes(_currentEncoding)) {
        _decoder.Decode({_currentEncoding, size.Width, size.Height, std::move(_imageBytes)});
        // A vector that was moved from has no specified content, so it is emptied explicitly.
        _imageBytes.clear();
        _isDecoding = true;
        OnImageDecoding();
        return;
    }
    // A raw image is cheap to take, but must not overtake a compressed one before it. What has no decoder shows the
    // last picture again.
    const QPointer<ImageReceiver> self = this;
    ShowDecoded();
    if (self)
        ShowRaw(size);
}

void ImageReceiver::ShowDecoded() {
    std::optional<FrameDecoder::Decoded> decoded = _decoder.Finish();
    // Finish returns only when the worker is idle, so nothing is decoding now, even if no picture
    // came back.
    _isDecoding = false;
    if (decoded)
        Show(*decoded);
}

std::shared_ptr<Texture> ImageReceiver::PrepareTexture(ImageResolutionTable::ImageDims size) {
    // While a texture exists the size is ignored and OnImageSizeChanged does not fire.
    if (_receivedImage)
        return _receivedImage;
    // Opaque, in the format that the decoder gives a colour picture, so that it is taken without a copy.
    auto texture = _receivedImage = std::make_shared<Texture>(size.Width, size.Height, kFormat);
    texture->setObjectName(_name);
    // A handler may destroy the texture, or this receiver.
    const QPointer<ImageReceiver> self = this;
    OnImageSizeChanged(float(size.Width), float(size.Height));
    return self ? texture : nullptr;
}

void ImageReceiver::ShowRaw(ImageResolutionTable::ImageDims size) {
    const std::shared_ptr<Texture> texture = PrepareTexture(size);
    if (!texture)
        return;
    if (_currentEncoding == RawGray || _currentEncoding == RawRGB)
        texture->LoadRaw(_imageBytes, _currentEncoding == RawRGB ? Texture::RawFormat::Rgb : Texture::RawFormat::Gray);
    OnImageReceived(texture);
}

void ImageReceiver::Show(const FrameDecoder::Decoded& decoded) {
    const std::shared_ptr<Texture> texture = PrepareTexture({decoded.width, decoded.height});
    if (!texture)
        return;
    if (!decoded.image.isNull())
        texture->SetImage(decoded.image);
    else if (decoded.encoding == JPEGMinimizedColor)
        Lum::Warn("ProcessImageChunk.JPEGMinimizedColor.LoadImageFailed", "");
    // The local pointer keeps the texture alive even if a handler calls DestroyTexture.
    OnImageReceived(texture);
}

} // namespace Quor::Tumbo
