/*
 * Opens the visualization view for a test and feeds it camera pictures. StreamImage encodes one
 * plain colour as JPEG and streams it in numbered chunks under a shared image id; unlike Push it
 * steps no frame, so the test does that itself.
 */
#include "viz/VizTest.h"

#include "messages/shared/SensorData.h"
#include "platform/scene/Coordinates.h"

#include <QBuffer>

namespace Quor::Tumbo::Testing {

void VizTest::SetUp() {
    UiTest::SetUp();
    view = Open<Viz::VizManager>(Bundled("debug_prefabs", "VizManager"));
}

void VizTest::StreamImage(int width, int height, QColor color) {
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(color);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    const auto resolution = width == 320 ? ImageResolution::QVGA : ImageResolution::QQVGA;
    constexpr int kChunk = 1200;
    // Rounds up: 1201 bytes give two chunks, the second of one byte.
    const int count = int((jpeg.size() + kChunk - 1) / kChunk);
    for (int chunk = 0; chunk < count; ++chunk) {
        const QByteArray part = jpeg.mid(chunk * kChunk, kChunk);
        Stream(ImageChunk(1, imageId, 0, ImageEncoding::JPEGColor, resolution, uint8_t(count), uint8_t(chunk), 0,
                          {part.begin(), part.end()}));
    }
    ++imageId;
}

} // namespace Quor::Tumbo::Testing
