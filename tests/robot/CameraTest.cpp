#include "messages/commands/ImageCommands.h"
#include "messages/shared/SensorData.h"
#include "robot/camera/ImageReceiver.h"
#include "support/engine/EngineTest.h"

#include <QBuffer>

namespace Quor::Tumbo::Testing {
namespace {

using enum ImageEncoding;
using ExternalInterface::ImageRequest;
using ::testing::ElementsAre;

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        StartLink();
        ConnectRobot();
        receiver = std::make_unique<ImageReceiver>("Camera");
        receiver->OnImageReceived += {&owner, [this] { ++images; }};
        receiver->OnImageSizeChanged += {&owner, [this](float w, float h) { sizes.emplace_back(w, h); }};
    }

    QImage Snapshot(ImageEncoding encoding) {
        engine.SetCameraEncoding(encoding);
        receiver->CaptureSnapshot();
        // `before` is copied once, when the lambda is made, while `images` is read afresh on each
        // poll, so the wait ends with the next picture and not with an earlier one.
        EXPECT_TRUE(WaitUntil([&, before = images] { return images > before; }));
        // A null image stands in for a missing texture, so a snapshot that never came fails the
        // caller's comparisons instead of crashing.
        return receiver->Image() ? receiver->Image()->Image() : QImage();
    }

    /// From now on the only chunks are the test's own.
    void ListenOnly() {
        engine.Swallow("ImageRequest");
        receiver->CaptureStream();
    }

    // The defaults make one call a complete image: chunk 0 of 1. The message takes count before
    // id, the reverse of the order here.
    void Chunk(ImageEncoding encoding, std::vector<std::uint8_t> data, std::uint8_t id = 0, std::uint8_t count = 1,
               ImageResolution resolution = ImageResolution::VerificationSnapshot) {
        Deliver(ImageChunk(0, 0, 0, encoding, resolution, count, id, 0, data));
    }

    QRgb Pixel(int x, int y) const { return receiver->Image()->Image().pixel(x, y); }

    static std::vector<std::uint8_t> Jpeg(QColor color) {
        // Small enough for one chunk.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        return {bytes.begin(), bytes.end()};
    }

    // Unlike Chunk, this only hands the message to the engine side; the tests must Step before the
    // receiver has seen it.
    void InjectJpeg(QColor color) {
        Inject(ImageChunk(0, 0, 0, JPEGColor, ImageResolution::QVGA, 1, 0, 0, Jpeg(color)));
    }

    std::unique_ptr<ImageReceiver> receiver;
    int images = 0;
    std::vector<QSizeF> sizes;
};

/// The mean difference per colour channel, from 0 to 255.
double Difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            for (const auto channel : std::array<int (*)(QRgb), 3>{qRed, qGreen, qBlue})
                sum += std::abs(channel(a.pixel(x, y)) - channel(b.pixel(x, y)));
        }
    }
    return sum / (3 * a.width() * a.height());
}

TEST_F(CameraTest, EveryEncodingShowsTheSamePicture) {
    engine.ShowFace();
    const QImage color = Snapshot(RawRGB);
    const QImage gray = Snapshot(RawGray);
    // Kept so that the end of the test can show that the later snapshots reuse this object,
    // whatever width they decode to.
    const auto texture = receiver->Image();
    ASSERT_EQ(color.size(), QSize(320, 240));
    EXPECT_TRUE(gray.allGray());
    // Without a clear gap between the two references, a colour encoding that came out gray would
    // pass the checks below.
    EXPECT_GT(Difference(color, gray), 10);
    EXPECT_LT(Difference(color.convertToFormat(QImage::Format_Grayscale8), gray), 4);

    const struct {
        ImageEncoding encoding;
        const QImage& looksLike;
        int width;
    } cases[] = {{JPEGColor, color, 320},
                 {JPEGGray, gray, 320},
                 {JPEGColorHalfWidth, color, 160},
                 {JPEGMinimizedGray, gray, 320},
                 {JPEGMinimizedColor, color, 160}};
    for (const auto& [encoding, looksLike, width] : cases) {
        SCOPED_TRACE(Plix::EnumName(encoding));
        const QImage picture = Snapshot(encoding);
        EXPECT_EQ(picture.size(), QSize(width, 240));
        // Half-width pictures are 160 by 240, so they are stretched back to 320 by 240 before the
        // pixels are compared.
        EXPECT_LT(Difference(picture.scaled(320, 240), looksLike), 4);
    }
    EXPECT_EQ(receiver->Image(), texture);
    // Seven snapshots raise one size event: the narrower pictures do not count as a change of
    // size.
    EXPECT_THAT(sizes, ElementsAre(QSizeF(320, 240)));
}

TEST_F(CameraTest, ASnapshotEndsByItselfAndAStreamWhenItIsStopped) {
    ClearSent();
    Snapshot(JPEGColor);
    // The snapshot has had its one image, so this chunk must go unheard.
    Chunk(RawGray, {1});
    EXPECT_EQ(images, 1);

    receiver->CaptureStream();
    receiver->CaptureStream();
    ASSERT_TRUE(WaitUntil([&] { return images > 1; }));
    // Had the second CaptureStream added another handler, a single frame would have taken the
    // count from 1 to 3.
    EXPECT_EQ(images, 2) << "one handler";
    ASSERT_TRUE(WaitUntil([&] { return images > 3; }));
    receiver->StopCapture();
    receiver->Dispose();

    using enum ImageSendMode;
    EXPECT_THAT(Sent<ImageRequest>(),
                ElementsAre(ImageRequest(SingleShot), ImageRequest(Stream), ImageRequest(Stream), ImageRequest(Off)));
}

TEST_F(CameraTest, RawDataFillsOnlyWholePixelsThatFit) {
    ListenOnly();
    Chunk(RawGray, std::vector<std::uint8_t>(1000, 85));
    EXPECT_EQ(Pixel(15, 15), qRgb(85, 85, 85));

    // The first pixel is split over two chunks: 255, 0 and then 0 make it red. The remaining 9, 9
    // are two bytes of a three-byte pixel, so pixel 1 keeps the 85 of the gray image before.
    Chunk(RawRGB, {255, 0}, 0, 2);
    EXPECT_EQ(images, 1);
    Chunk(RawRGB, {0, 9, 9}, 1, 2);
    EXPECT_EQ(Pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(1, 0), qRgb(85, 85, 85));
}

TEST_F(CameraTest, AMalformedChunkCostsOnlyItsOwnImage) {
    ListenOnly();
    // Neither value names a usable resolution. The second chunk carries a valid one, yet it must
    // not complete an image whose first chunk was refused.
    for (const auto resolution : {ImageResolution::ImageResolutionCount, ImageResolution(200)}) {
        Chunk(RawGray, {1}, 0, 2, resolution);
        Chunk(RawGray, {1}, 1, 2);
    }
    Chunk(JPEGMinimizedGray, {}, 0, 2);
    Chunk(JPEGMinimizedGray, {0, 1}, 1, 2);
    EXPECT_EQ(images, 0);

    Chunk(RawGray, {7});
    // Undecodable data still counts as a received image, which takes the count to 3, but the 7
    // stays on show.
    Chunk(JPEGColor, {1, 2, 3});
    Chunk(YUYV, {1, 2, 3});
    EXPECT_EQ(images, 3);
    EXPECT_EQ(Pixel(0, 0), qRgb(7, 7, 7)) << "what cannot be decoded leaves the last picture";
}

TEST_F(CameraTest, ACompressedImageShowsAtTheNextFrameAndTheNewestOfAFrameWins) {
    ListenOnly();
    InjectJpeg(Qt::red);
    Step();
    EXPECT_EQ(images, 0) << "it decodes while the frame goes on";
    Step();
    ASSERT_EQ(images, 1);
    EXPECT_EQ(qRed(Pixel(5, 5)), 254);

    // Both arrive in the same frame, so only blue is decoded to the end and the count rises by
    // one, from 1 to 2.
    InjectJpeg(Qt::green);
    InjectJpeg(Qt::blue);
    Step(2);
    EXPECT_EQ(images, 2) << "the older waiting image is never shown";
    EXPECT_GT(qBlue(Pixel(5, 5)), 250);

    Chunk(JPEGColor, Jpeg(Qt::white));
    // The raw chunk forces out the white picture that is still waiting, so the count goes from 2
    // to 4 and the gray is what remains visible.
    Chunk(RawGray, {7});
    EXPECT_EQ(images, 4) << "a raw image shows at once, after the compressed one before it";
    EXPECT_EQ(Pixel(0, 0), qRgb(7, 7, 7));
}

TEST_F(CameraTest, AnImageThatIsDecodingIsDroppedWithTheReceiver) {
    ListenOnly();
    InjectJpeg(Qt::red);
    Step();
    receiver->Dispose();
    Step();
    EXPECT_EQ(images, 0);
    InjectJpeg(Qt::red);
    receiver->CaptureStream();
    Step();
    // The receiver goes while its image is decoding. The last Step has no expectation; it must
    // merely get through without reaching the destroyed object.
    receiver.reset();
    Step();
}

TEST_F(CameraTest, AHandlerMayDestroyTheTextureOrTheReceiver) {
    ListenOnly();
    // With the texture destroyed by the handler, the second chunk has to build a new one, which is
    // why two sizes are recorded. The handler added later then destroys the receiver from inside
    // its own event, and that still has to send Off.
    receiver->OnImageSizeChanged += {&owner, [&] { receiver->DestroyTexture(); }};
    Chunk(RawGray, {1});
    receiver->OnImageReceived += {&owner, [&] { receiver.reset(); }};
    Chunk(RawGray, {1});
    EXPECT_EQ(sizes.size(), 2u);
    EXPECT_EQ(LastSent<ImageRequest>().mode(), ImageSendMode::Off);
}

} // namespace
} // namespace Quor::Tumbo::Testing
