/*
 * Hands compressed pictures to a single worker thread and hands the decoded image back. Decode
 * fills one waiting slot and starts a job only when none runs; the job empties the slot until
 * nothing waits, then wakes whoever blocks in Finish or Wait. One mutex guards both slots, the
 * busy flag and the generation, and it is free while a picture decodes.
 */
#include "robot/camera/FrameDecoder.h"

#include "platform/graphics/imaging/MinimizedJpeg.h"

namespace Quor::Tumbo {

using enum ImageEncoding;

FrameDecoder::FrameDecoder(QImage::Format format) : _format(format) {
    _worker.setMaxThreadCount(1);
    // A thread that waits costs nothing; starting one for every picture would.
    _worker.setExpiryTimeout(-1);
    _worker.setObjectName("FrameDecoder");
}

FrameDecoder::~FrameDecoder() {
    // Empties the slot first, so that the worker has at most the picture in hand to finish.
    Drop();
    _worker.waitForDone();
}

bool FrameDecoder::Decodes(ImageEncoding encoding) {
    switch (encoding) {
    case JPEGGray:
    case JPEGColor:
    case JPEGColorHalfWidth:
    case JPEGMinimizedGray:
    case JPEGMinimizedColor:
        return true;
    default:
        return false;
    }
}

void FrameDecoder::Decode(Picture picture) {
    const std::scoped_lock lock(_mutex);
    _waiting = std::move(picture);
    // Work clears the flag under the same lock under which it finds the slot empty, so no picture
    // is left waiting without a job to take it.
    if (std::exchange(_isBusy, true))
        return;
    _worker.start([this] { Work(); });
}

void FrameDecoder::Work() {
    std::unique_lock lock(_mutex);
    while (_waiting) {
        const Picture picture = *std::exchange(_waiting, std::nullopt);
        const std::uint64_t generation = _generation;
        lock.unlock();
        Decoded decoded = DecodeNow(picture);
        lock.lock();
        // Drop may have run while the lock was free. If the count was 4 and is now 5, the result
        // is thrown away.
        if (generation == _generation)
            _decoded = std::move(decoded);
    }
    _isBusy = false;
    _idle.notify_all();
}

FrameDecoder::Decoded FrameDecoder::DecodeNow(const Picture& picture) {
    std::span<const std::uint8_t> file = picture.bytes;
    if (picture.encoding == JPEGMinimizedGray) {
        ImageUtil::MinimizedGreyToJpeg(file, _rebuiltJpeg, picture.height, picture.width);
        file = _rebuiltJpeg;
    } else if (picture.encoding == JPEGMinimizedColor) {
        // A colour picture of 640 by 480 is rebuilt as a JPEG 320 wide; the result still reports
        // 640.
        ImageUtil::MinimizedColorToJpeg(file, _rebuiltJpeg, picture.height, picture.width / 2);
        file = _rebuiltJpeg;
    }
    QImage image = QImage::fromData(QByteArrayView(file.data(), std::ssize(file)));
    // In the texture's format, so that the main thread takes it without a copy.
    if (!image.isNull() && image.format() != _format)
        image.convertTo(_format);
    return {std::move(image), picture.encoding, picture.width, picture.height};
}

std::optional<FrameDecoder::Decoded> FrameDecoder::Finish() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_isBusy; });
    return std::exchange(_decoded, std::nullopt);
}

void FrameDecoder::Wait() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_isBusy; });
}

void FrameDecoder::Drop() {
    const std::scoped_lock lock(_mutex);
    _waiting.reset();
    _decoded.reset();
    ++_generation;
}

} // namespace Quor::Tumbo
