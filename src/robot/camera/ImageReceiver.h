#pragma once

#include "platform/core/Event.h"
#include "platform/graphics/Texture.h"
#include "robot/camera/FrameDecoder.h"
#include "robot/camera/ImageResolutionTable.h"

namespace Quor::Tumbo {

class ImageChunk;

/// Asks the engine for the robot's camera images, puts each together from its chunks and decodes it into one texture,
/// which it refills for every image. A compressed image decodes off the main thread and shows at the start of the next
/// frame; a raw one shows at once.
class ImageReceiver : public QObject {
    Q_OBJECT

public:
    explicit ImageReceiver(QString name);
    /// Stops a capture that is still running, and waits for an image that is decoding.
    ~ImageReceiver() override;

    const QString& Name() const { return _name; }
    /// Null until the first image. A JPEG gives it its own size, which for minimized colour is half as wide as the
    /// picture is meant to be shown.
    std::shared_ptr<Texture> Image() const { return _receivedImage; }

    void CaptureStream() { Initialize(ImageSendMode::Stream); }
    /// Ends by itself after one image.
    void CaptureSnapshot() { Initialize(ImageSendMode::SingleShot); }
    void Initialize(ImageSendMode sendMode);
    void StopCapture();
    /// Stops, and frees the buffers but not the texture. An image that is decoding is never shown.
    void Dispose();
    /// The next image makes a new one.
    void DestroyTexture() { _receivedImage.reset(); }

    /// Adds one chunk of the image in progress. Chunks come from the engine link once capturing has started; a
    /// stream that carries them itself hands them on here.
    void ProcessImageChunk(const ImageChunk& chunk);

    /// Shows the image that has finished decoding, waiting for it when it has not. The frame does this by itself.
    void ShowDecoded();
    /// Waits for the image that is decoding, and leaves it for the next frame to show.
    void WaitForDecoder() { _decoder.Wait(); }
    /// From the moment a whole compressed image goes to the decoder until it shows, or is dropped unseen.
    bool IsDecoding() const { return _isDecoding; }
    FrameDecoder& Decoder() { return _decoder; }

    /// When a whole compressed image goes to the decoder. It shows at the start of the next frame, unless a newer one
    /// takes its place first, or the receiver is disposed.
    Event<> OnImageDecoding;
    /// After each whole image. One that cannot be decoded leaves the texture as it was.
    Event<const std::shared_ptr<Texture>&> OnImageReceived;
    /// With the width and height of the image's resolution, when the texture is made.
    Event<float, float> OnImageSizeChanged;

private:
    static constexpr QImage::Format kFormat = QImage::Format_RGB32;

    static void RequestImage(ImageSendMode sendMode);

    void BeginImage(const ImageChunk& chunk);
    void FinishImage(ImageResolutionTable::ImageDims size);
    /// The texture, made when there is none. Null when a handler destroyed this receiver.
    std::shared_ptr<Texture> PrepareTexture(ImageResolutionTable::ImageDims size);
    void ShowRaw(ImageResolutionTable::ImageDims size);
    void Show(const FrameDecoder::Decoded& decoded);

    QString _name;
    ImageSendMode _sendMode = ImageSendMode::Off;
    std::shared_ptr<Texture> _receivedImage;

    ImageEncoding _currentEncoding = ImageEncoding::NoneImageEncoding;
    bool _isImageDropped = false;
    bool _isDecoding = false;
    std::vector<std::uint8_t> _imageBytes;
    FrameDecoder _decoder;
};

} // namespace Quor::Tumbo
