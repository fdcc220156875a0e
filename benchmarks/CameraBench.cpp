// The robot's camera in drone mode and free time: from the last chunk of a frame to that frame ready to be drawn.

#include "benchmarks/support/Limit.h"
#include "messages/shared/SensorData.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Material.h"
#include "robot/camera/ImageReceiver.h"
#include "ui/images/RawImage.h"

#include <QBuffer>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace Quor::Tumbo::Testing {
namespace {

constexpr std::size_t kChunkSize = 1200;

/// A QVGA picture of a table with three cubes on it, as the robot sees one, in the chunks that carry it.
std::vector<ImageChunk> Frame(std::uint32_t imageId) {
    static const QByteArray kJpeg = [] {
        QImage picture(320, 240, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(0, 0, 320, 110, QColor("#FFF6E8"));
        painter.fillRect(0, 110, 320, 130, QColor("#C89B6D"));
        for (int cube = 0; cube < 3; ++cube) {
            painter.fillRect(40 + 90 * cube, 120 + 10 * cube, 50, 50, QColor("#ECE8FA"));
            painter.setBrush(QColor(cube == 0 ? "#FF6B5E" : cube == 1 ? "#FFC53D" : "#45B3FF"));
            painter.drawEllipse(50 + 90 * cube, 130 + 10 * cube, 30, 30);
        }
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 80);
        return bytes;
    }();
    std::vector<ImageChunk> chunks;
    const auto count = std::uint8_t((std::size_t(kJpeg.size()) + kChunkSize - 1) / kChunkSize);
    for (std::uint8_t chunk = 0; chunk < count; ++chunk) {
        const auto begin = kJpeg.begin() + chunk * kChunkSize;
        const auto end = chunk + 1 < count ? begin + kChunkSize : kJpeg.end();
        chunks.emplace_back(0, imageId, 0, ImageEncoding::JPEGColor, ImageResolution::QVGA, count, chunk, 0,
                            std::vector<std::uint8_t>(begin, end));
    }
    return chunks;
}

/// Hands the receiver a frame's chunks but the last, untimed, and returns that one.
ImageChunk AllButTheLastChunk(benchmark::State& state, ImageReceiver& receiver, std::uint32_t imageId) {
    state.PauseTiming();
    const std::vector<ImageChunk> chunks = Frame(imageId);
    for (std::size_t chunk = 0; chunk + 1 < chunks.size(); ++chunk)
        receiver.ProcessImageChunk(chunks[chunk]);
    state.ResumeTiming();
    return chunks.back();
}

/// The last chunk's arrival: the receiver joins the picture and hands it to its decoder, which the frame waits for.
void DecodeCameraFrame(benchmark::State& state) {
    const Runtime runtime;
    ImageReceiver receiver("DroneModeCameraFeedImageProcessor");
    std::uint32_t imageId = 0;
    for (auto _ : state) {
        const ImageChunk last = AllButTheLastChunk(state, receiver, imageId++);
        receiver.ProcessImageChunk(last);
        receiver.ShowDecoded();
    }
}

/// What the main thread spends on a frame's last chunk, and then on showing the picture in the next frame, with the
/// decode done in between.
void CameraFrameOnTheMainThread(benchmark::State& state) {
    const Runtime runtime;
    ImageReceiver receiver("DroneModeCameraFeedImageProcessor");
    std::uint32_t imageId = 0;
    for (auto _ : state) {
        const ImageChunk last = AllButTheLastChunk(state, receiver, imageId++);
        receiver.ProcessImageChunk(last);
        state.PauseTiming();
        receiver.WaitForDecoder();
        state.ResumeTiming();
        receiver.ShowDecoded();
    }
}
BENCHMARK(CameraFrameOnTheMainThread)->MinTime(0.2)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeCameraFrame)->MinTime(0.2)->Repetitions(3)->Unit(benchmark::kMillisecond);

/// The decode, and then the tinted picture painted at the camera's size, which the scene scales to the screen.
void ShowCameraFrame(benchmark::State& state) {
    const Runtime runtime;
    ImageReceiver receiver("DroneModeCameraFeedImageProcessor");
    RawImage view;
    view.setSize({320, 240});
    Material tint;
    tint.SetShader("TwoColorTint");
    tint.SetColor("_TopColor", Color(0.5f, 1, 0.6f, 1));
    tint.SetColor("_BottomColor", Color(0.2f, 0.6f, 0.35f, 1));
    view.SetMaterial(&tint);
    QImage target(320, 240, QImage::Format_ARGB32_Premultiplied);
    std::uint32_t imageId = 0;
    for (auto _ : state) {
        const ImageChunk last = AllButTheLastChunk(state, receiver, imageId++);
        receiver.ProcessImageChunk(last);
        receiver.ShowDecoded();
        view.SetTexture(receiver.Image().get());
        QPainter painter(&target);
        view.paint(&painter);
    }
}
BENCHMARK(ShowCameraFrame)->MinTime(0.2)->Repetitions(3)->Unit(benchmark::kMillisecond);

constexpr double kFrameSeconds = 1.0 / 60;

const Limit kLimits[] = {
    // Well under a quarter of a frame.
    {"seconds from a camera frame's last chunk to its texture", kFrameSeconds / 8, TimeOf("DecodeCameraFrame")},
    {"the same, tinted and painted at the camera's size", kFrameSeconds, TimeOf("ShowCameraFrame")},
    {"seconds of the main thread's own in that, the decode being elsewhere", kFrameSeconds / 16,
     TimeOf("CameraFrameOnTheMainThread")},
};

} // namespace
} // namespace Quor::Tumbo::Testing
