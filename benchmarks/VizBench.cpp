// What one pull of the visualization stream costs the view, with a full buffer of what the engine draws.

#include "benchmarks/support/Limit.h"
#include "engine/native/EngineLibrary.h"
#include "messages/shared/SensorData.h"
#include "messages/streams/MessageViz.h"
#include "messages/viz/VizCamera.h"
#include "messages/viz/VizMemoryMap.h"
#include "messages/viz/VizWorld.h"
#include "platform/core/Runtime.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "viz/manager/VizManager.h"

#include <QBuffer>
#include <QCoreApplication>

#include <limits>

#include <benchmark/benchmark.h>

namespace Quor::Tumbo::Testing {
namespace {

using namespace VizInterface;

template <class Message>
void Add(std::vector<uint8_t>& bytes, const Message& message) {
    const std::vector<uint8_t> packed = Plix::Packed(MessageViz(message));
    bytes.insert(bytes.end(), packed.begin(), packed.end());
}

std::vector<uint8_t> CameraImage() {
    QImage picture(320, 240, QImage::Format_RGB888);
    picture.fill(Qt::darkYellow);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    std::vector<uint8_t> bytes;
    constexpr int kChunk = 1200;
    const auto count = uint8_t((jpeg.size() + kChunk - 1) / kChunk);
    for (uint8_t chunk = 0; chunk < count; ++chunk) {
        const QByteArray part = jpeg.mid(chunk * kChunk, kChunk);
        Add(bytes, ImageChunk(1, 0, 0, ImageEncoding::JPEGColor, ImageResolution::QVGA, count, chunk, 0,
                              {part.begin(), part.end()}));
    }
    return bytes;
}

/// Objects, quads, paths, camera marks and texts, square vectors and memory maps, until 128 KiB are full.
std::vector<uint8_t> FullBuffer() {
    std::vector<uint8_t> bytes;
    std::vector<SimpleQuad> squares;
    for (int i = 0; i < 100; ++i)
        squares.emplace_back(0x00FF0080u, 0.01f, std::array<float, 3>{i * 0.01f, 0, 0});
    std::vector<ExternalInterface::MemoryMapQuadInfoDebugViz> cells(
        256, {ExternalInterface::ENodeContentTypeDebugVizEnum::ClearOfObstacle, 0});
    for (uint32_t round = 0; bytes.size() < 120 * 1024; ++round) {
        Add(bytes, Object(round % 20, VizObjectType::VIZ_OBJECT_CUBOID, 0xFF0000FF + (round << 8), 0.04f, 0.04f, 0.04f,
                          0.001f * round, 0, 0, round, 0, 0, 1, {}));
        Add(bytes, Quad(VizQuadType::VIZ_QUAD_GENERIC_3D, round % 10, 0xFFFFFFFF, 0, 0.1f, 0, 0, 0, 0, 0.1f, 0.1f, 0,
                        0.1f, 0, 0));
        Add(bytes, ErasePath(1));
        Add(bytes, AppendPathSegmentLine(1, 0, 0, 0, 0.1f, 0.1f, 0));
        Add(bytes, CameraLine(0x45B3FFFF, 0, 120, 319, 120));
        Add(bytes, VisionMarker(100, 100, 140, 100, 140, 140, 100, 140, 1));
        Add(bytes, CameraText(0x23204AFF, 6, 4, "Looking around\n3 things in view"));
        Add(bytes, SimpleQuadVectorMessageBegin("squares"));
        Add(bytes, SimpleQuadVectorMessage("squares", squares));
        Add(bytes, SimpleQuadVectorMessageEnd("squares"));
        Add(bytes, MemoryMapMessageDebugVizBegin(1, {4, 500, 0, 0, 0, "map"}));
        Add(bytes, MemoryMapMessageDebugViz(1, cells));
        Add(bytes, MemoryMapMessageDebugVizEnd(1));
    }
    return bytes;
}

/// What the engine sends: `first` once, then `each` at every pull.
struct Stream {
    std::vector<uint8_t> first;
    std::vector<uint8_t> each;
};
Stream* stream = nullptr;

uint32_t Pull(uint8_t* buffer, size_t capacity) {
    const std::vector<uint8_t>& bytes = stream->first.empty() ? stream->each : stream->first;
    const size_t size = std::min(capacity, bytes.size());
    std::copy_n(bytes.begin(), size, buffer);
    stream->first.clear();
    return uint32_t(size);
}

/// Frames of an enabled view, each pulling the same bytes.
void Frames(benchmark::State& state, Stream data) {
    const Runtime runtime;
    stream = &data;
    EngineLibrary::Install({.tumbo_transmit_viz_to_game = Pull});
    Scene::Instantiate<Viz::VizManager>(QUrl::fromLocalFile(TUMBO_VIZ_MANAGER));
    Viz::VizManager::SetEnabled(true);
    for (int i = 0; i < 3; ++i) {
        FrameLoop::Step();
        QCoreApplication::processEvents();
    }
    state.counters["bytes"] = double(data.each.size());
    for (auto _ : state)
        FrameLoop::Step();
    stream = nullptr;
}

void VizPull(benchmark::State& state) {
    Frames(state, {CameraImage(), FullBuffer()});
}
// Its frames take a quarter of a frame's time, so a busy machine's moment shows: of three runs, the least counts.
BENCHMARK(VizPull)->Iterations(200)->Repetitions(3);

/// A camera picture with what the stand-in marks on it, as it comes five times a second.
void VizCameraPicture(benchmark::State& state) {
    std::vector<uint8_t> picture = CameraImage();
    Add(picture, CameraLine(0x45B3FFFF, 0, 120, 319, 120));
    for (int i = 0; i < 3; ++i)
        Add(picture, VisionMarker(100 * i, 100, 100 * i + 40, 100, 100 * i + 40, 140, 100 * i, 140, 1));
    Add(picture, CameraText(0x23204AFF, 6, 4, "Looking around\n3 things in view"));
    Frames(state, {{}, picture});
}
BENCHMARK(VizCameraPicture)->Iterations(200);

const Limit kPull{"seconds of a frame that pulls 128 KiB of visualization", 1.0 / 60 / 4, ProcessorTimeOf("VizPull")};
const Limit kPullWall{"wall-clock seconds of such a frame (reported)", std::numeric_limits<double>::infinity(),
                      TimeOf("VizPull")};

} // namespace
} // namespace Quor::Tumbo::Testing
