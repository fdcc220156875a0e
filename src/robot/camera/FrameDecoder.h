#pragma once

#include "messages/shared/VisionEnums.h"

#include <QImage>
#include <QThreadPool>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace Quor::Tumbo {

/// Decodes the camera's compressed pictures on a thread of its own, so that the frame goes on while a picture decodes.
/// One picture decodes at a time; one that comes meanwhile waits, and a newer one takes its place.
class FrameDecoder {
public:
    struct Picture {
        ImageEncoding encoding = ImageEncoding::NoneImageEncoding;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> bytes;
    };

    /// What a picture became: a null image when it could not be decoded.
    struct Decoded {
        QImage image;
        ImageEncoding encoding = ImageEncoding::NoneImageEncoding;
        /// The picture's resolution, which a half-width encoding halves in the image.
        int width = 0;
        int height = 0;
    };

    explicit FrameDecoder(QImage::Format format);
    /// Waits for the picture in hand, and drops the one that waits.
    ~FrameDecoder();
    Q_DISABLE_COPY_MOVE(FrameDecoder)

    static bool Decodes(ImageEncoding encoding);

    void Decode(Picture picture);
    /// Waits until the worker is idle, which costs a lock when it already is, and gives the newest picture decoded
    /// since the last call, if any.
    std::optional<Decoded> Finish();
    /// Waits until the worker is idle, and leaves what it decoded for `Finish`.
    void Wait();
    /// Forgets what waits and what was decoded; a picture in hand decodes but is never given.
    void Drop();
    /// The one thread that decodes: other work started on it runs between two pictures.
    QThreadPool& Worker() { return _worker; }

private:
    void Work();
    Decoded DecodeNow(const Picture& picture);

    const QImage::Format _format;
    std::mutex _mutex;
    std::condition_variable _idle;
    std::optional<Picture> _waiting;
    std::optional<Decoded> _decoded;
    bool _isBusy = false;
    std::uint64_t _generation = 0;
    std::vector<std::uint8_t> _rebuiltJpeg; // the worker's alone
    // Last, so that it waits for the worker before anything that the worker touches goes.
    QThreadPool _worker;
};

} // namespace Quor::Tumbo
