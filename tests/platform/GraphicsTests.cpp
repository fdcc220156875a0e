/*
 * Checks colours, materials, textures, JPEG rebuilding and image filters, mostly by comparing
 * pixels with values that can be worked out by hand. The plain cases work on data in memory, while
 * the fixture cases also use its owner object, opened QML scenes, screenshots and frame steps.
 * Filter inputs are often drawn from a function of x and y, so an expected pixel follows from its
 * coordinates. Several filters trim a border, which shifts result coordinates against the source.
 * The asynchronous case must drain the thread pool and then step once more before it reads its
 * results.
 */
#include "platform/graphics/ColorUtil.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/TextureView.h"
#include "platform/graphics/TumboPalette.h"
#include "platform/graphics/imaging/BrushStrokes.h"
#include "platform/graphics/imaging/ImageUtil.h"
#include "platform/graphics/imaging/MinimizedJpeg.h"
#include "support/platform/PlatformTest.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QThreadPool>

namespace Quor::Tumbo::Testing {
namespace {

using namespace ImageUtil;
using Bytes = std::vector<std::uint8_t>;
using GraphicsTest = PlatformTest;

// The tolerance applies to the sum of the four channel differences, not to each channel, so small
// errors add up. Alpha counts like the rest.
MATCHER_P(IsColor, wanted, "") {
    const Color error = arg - wanted;
    *result_listener << "which is " << arg.r << ' ' << arg.g << ' ' << arg.b << ' ' << arg.a;
    return std::abs(error.r) + std::abs(error.g) + std::abs(error.b) + std::abs(error.a) < 1e-4f;
}

PixelBuffer Drawn(int width, int height, const std::function<Color(int, int)>& colorAt) {
    PixelBuffer image = PixelBuffer::OfSize(width, height);
    // Pixels are stored row by row: in an image 3 wide, index 5 is x 2, y 1. With a width of zero
    // the loop body does not run, so nothing is divided by zero.
    for (int i = 0; i < width * height; ++i)
        image.pixels[i] = colorAt(i % width, i / width);
    return image;
}

TEST(ColorTest, ReadsHtmlWithTheAlphaLast) {
    // The last pair is alpha: 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_THAT(*Color::FromHtml("#FF000033"), IsColor(Color(1, 0, 0, 0.2f)));
    EXPECT_EQ(Color::FromHtml("#50e3df")->ToHtml(), "#50E3DF");
    EXPECT_EQ(Color::FromHtml("white"), Color::White());
    // These cover wrong digit counts, a digit that is not hexadecimal, a missing hash sign and an
    // unknown name. Each must give an empty result.
    for (const char* bad : {"", "#", "#12345", "#12345G", "#123456789", "FF0000", "nocolour"})
        EXPECT_FALSE(Color::FromHtml(bad)) << bad;
}

TEST(ColorTest, GoesThroughHsvWithoutClamping) {
    for (const Color color : {Color(0.9f, 0.2f, 0.4f), Color(0.1f, 0.8f, 0.3f), Color(0.3f, 0.2f, 0.7f), Color::Gray()})
        EXPECT_THAT(Color::FromHsv(color.ToHsv()), IsColor(color));
    // A negative saturation must survive: value 1 times saturation -0.2 puts the lower channels at
    // 1 + 0.2 = 1.2, above the value itself.
    EXPECT_THAT(Color::FromHsv({0, -0.2f, 1}), IsColor(Color(1, 1.2f, 1.2f)));
    // Clamping happens on the way to QColor: 2 becomes 1, -1 becomes 0, and the alpha of 2 becomes
    // opaque.
    EXPECT_EQ(Color(2, -1, 0, 2).ToQColor(), QColor(Qt::red));
}

TEST(ColorTest, FillsInMissingChannels) {
    // Channels are divided by 255 without clamping, so 510 gives 2 and 128 gives 0.50196. The
    // absent blue and alpha count as 1, which is also why an empty list is white.
    EXPECT_THAT(ColorUtil::CreateColor(std::vector{510, 128}), IsColor(Color(2, 0.50196f, 1)));
    EXPECT_EQ(ColorUtil::CreateColor({}), Color::White());
}

TEST(ColorTest, PacksLightColorsByTruncation) {
    using namespace TumboPalette;
    // Half of 255 is 127.5, cut to 0x7F; rounding would give 0x80. Red sits in the highest byte
    // and alpha in the lowest.
    EXPECT_EQ(ColorToUInt({1, 0.5f, 0, 1}), 0xFF7F00FF);
    // The short holds a set top bit and then five bits per channel: 31, 15 (from 15.5) and 0. The
    // top bit stays set for a clear color too.
    EXPECT_EQ(ColorToUShort({1, 0.5f, 0}), 0xFDE0);
    EXPECT_EQ(ColorToUShort(Color::Clear()), 0x8000);
    EXPECT_EQ(UShortToColor32(0xFFFF), (Color32{255, 255, 255, 255}));
    // The fields are 1, 2 and 3, which widen to 8, 16 and 24. A full field of 31 must reach 255,
    // as above, so a plain multiplication by 8 is not enough.
    EXPECT_EQ(UShortToColor32(0x8443), (Color32{8, 16, 24, 255}));
    // An overbright channel wraps in its byte here instead of clamping: 2 * 255 is 510, and 510 -
    // 256 is 254.
    EXPECT_EQ(ToColor32(Color(2, 0, 0)).r, 254);
    // Since packing truncates, a float that came back slightly below its byte would lose one.
    // Trying all 256 values in red, with the complement in blue, rules that out.
    for (int byte = 0; byte < 256; ++byte) {
        const std::uint32_t packed = static_cast<std::uint32_t>(byte) << 24 | (255 - byte) << 8 | 255;
        ASSERT_EQ(ColorToUInt(UIntToColor(packed)), packed);
        ASSERT_EQ(ColorToUInt(QColor(byte, 0, 255 - byte)), packed);
    }
}

TEST_F(GraphicsTest, AnAuthoredMaterialSignalsOnlyRealChangesAndClonesApart) {
    const QQuickItem* item = Open(TemplateFrom(R"(Item { Material {
        shader: "Glint"
        parameters: ({_Color: "red", _Color2: Qt.rgba(0, 0, 1, 1), _Center: 0.5, _Spread: Qt.vector4d(1, 2, 3, 4)})
    } })"));
    auto* material = item->findChild<Material*>();
    // The copy is taken before any edit, so the checks at the end fail if the two share their
    // parameters.
    const auto copy = material->Clone();
    int changes = 0;
    QObject::connect(material, &Material::changed, &owner, [&] { ++changes; });

    // Both calls set what the QML already declares, 0.5 and red, and so must not signal.
    material->SetFloat("_Center", 0.5f);
    material->SetMainColor(Color::Red());
    EXPECT_EQ(changes, 0);
    material->SetFloat("_Center", 1);
    // Adding a parameter counts as a change even when its value is zero.
    material->SetFloat("_New", 0);
    EXPECT_EQ(changes, 2);

    EXPECT_EQ(copy->Shader(), "Glint");
    EXPECT_EQ(copy->GetFloat("_Center"), 0.5f);
    EXPECT_EQ(copy->GetColor("_Color2"), Color::Blue());
    EXPECT_EQ(copy->GetVector("_Spread"), QVector4D(1, 2, 3, 4));
    // The name exists but holds a color, so asking for a float gives the fallback of 7.
    EXPECT_EQ(copy->GetFloat("_Color", 7), 7);
}

TEST_F(GraphicsTest, AViewFollowsItsTextureUntilThatIsGone) {
    // The black rectangle behind the view is what shows once the view has nothing to draw.
    // Smoothing is off so that the two texels do not blend.
    auto* view = FindInChildren<TextureView>(Open(TemplateFrom(
        "Rectangle { color: 'black'; anchors.fill: parent; TextureView { anchors.fill: parent; smooth: false } }")));
    const auto topOfScreen = [&] {
        const QImage screen = Screenshot("texture-view");
        // The texture is one pixel wide and two high, so a quarter of the way down the screen lies
        // in the middle of its pixel (0, 0).
        return screen.pixelColor(screen.width() / 2, screen.height() / 4);
    };
    auto texture = std::make_unique<Texture>(1, 2);
    texture->SetPixel(0, 0, Color::Red());
    view->SetTexture(texture.get());
    EXPECT_EQ(topOfScreen(), QColor(Qt::red));

    texture->SetPixel(0, 0, {0, 0, 5});
    // This position is outside the 1 by 2 texture and must not disturb pixel (0, 0), which has
    // just turned blue.
    texture->SetPixel(3, 3, Color::Red());
    texture->Apply();
    // A failed load must leave the earlier picture in place; the next screenshot still expects
    // blue.
    EXPECT_FALSE(texture->LoadImage(Bytes{1, 2, 3}));
    EXPECT_EQ(topOfScreen(), QColor(Qt::blue));

    // The view was given a plain pointer, so it has to notice the destruction and fall back to
    // drawing nothing.
    texture.reset();
    EXPECT_EQ(topOfScreen(), QColor(Qt::black));
}

// Qt's encoder uses the standard tables at quality 50 too, so its scan data is what the robot would send.
TEST(MinimizedJpegTest, AGreyFrameDecodesAsTheFileItWasCutFrom) {
    // Both sides are multiples of 8, so whole blocks cover the frame, and 304 is a multiple of 4,
    // so the rows have no padding bytes. Noise makes 0xFF bytes likely in the scan data, and the
    // fixed seed repeats the same picture.
    QImage noise(304, 48, QImage::Format_Grayscale8);
    QRandomGenerator random(1);
    std::generate_n(noise.bits(), noise.sizeInBytes(), [&] { return random.bounded(256); });
    QBuffer file;
    ASSERT_TRUE(noise.save(&file, "JPEG", 50));
    // For one component the start-of-scan segment takes 10 bytes: marker 2, length 2, count 1,
    // component 2 and parameters 3. The two bytes cut off at the end are the end-of-image marker.
    QByteArray scan = file.data().mid(file.data().indexOf("\xFF\xDA") + 10).chopped(2);
    // The frame gets a leading byte, loses the zero that JPEG puts after each 0xFF in scan data,
    // and ends in 0xFF filler. The conversion has to undo all three. The explicit length is needed
    // because the searched pair contains a zero byte.
    const QByteArray frame = '\0' + scan.replace(QByteArray("\xFF\x00", 2), "\xFF") + "\xFF\xFF";

    // The buffer starts with leftovers, which the conversion must replace rather than append to.
    // Its size arguments are height first, then width.
    Bytes jpeg{1, 2, 3};
    MinimizedGreyToJpeg(Bytes(frame.begin(), frame.end()), jpeg, 48, 304);
    Texture texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(jpeg));
    EXPECT_EQ(texture.Image(), QImage::fromData(file.data()).convertToFormat(texture.Format()));
}

TEST(MinimizedJpegTest, AColorFrameHasTwoBrightnessBlocksToEachPairOfColorBlocks) {
    // Each block is "no change, end of block", 00 1010, which makes middle grey.
    Bytes jpeg;
    // After the leading byte come 24 bits, exactly four blocks of six bits: two for brightness and
    // one for each color channel. Two brightness blocks side by side cover 16 by 8 pixels.
    MinimizedColorToJpeg(Bytes{1, 0b00101000, 0b10100010, 0b10001010}, jpeg, 8, 16);
    Texture texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(jpeg));
    EXPECT_EQ(texture.Image().size(), QSize(16, 8));
    EXPECT_EQ(texture.Image().pixelColor(15, 7), QColor(128, 128, 128));
}

TEST(MinimizedJpegTest, AFrameWithoutScanDataGivesJustTheHeader) {
    Bytes jpeg;
    // No bytes, a lone leading byte and nothing but filler are all empty frames. Trimming the
    // filler must stop at the start of the data, and the shared buffer must not grow from call to
    // call.
    for (const Bytes& frame : {Bytes{}, Bytes{0}, Bytes{0xFF, 0xFF}}) {
        MinimizedGreyToJpeg(frame, jpeg, 240, 320);
        EXPECT_EQ(jpeg.size(), 324u + 2);
        MinimizedColorToJpeg(frame, jpeg, 240, 160);
        EXPECT_EQ(jpeg.size(), 334u + 2);
    }
}

TEST(ImageFilterTest, PosterizesScalesAndRecolors) {
    // With 4 steps, 0.375 is 1.5 steps and rounds to 2, while 0.125 is 0.5 steps and rounds to 0:
    // halves go to the even step. Alpha is left as it is.
    EXPECT_EQ(Flatten({1, 1, {Color(0.375f, 0.125f, 0.9f, 0.3f)}}, 4).At(0, 0), Color(0.5f, 0, 1, 0.3f));

    const PixelBuffer scaled = ScaleImage(Drawn(3, 3, [](int x, int y) { return Color(x, y, 0); }), 2);
    EXPECT_EQ(QSize(scaled.width, scaled.height), QSize(6, 6));
    // Target coordinates are halved and blended, so (1, 3) reads the source at (0.5, 1.5). At (5,
    // 5) that would be 2.5, past the last pixel, and the edge value 2 is used.
    EXPECT_EQ(scaled.At(1, 3), Color(0.5f, 1.5f, 0));
    EXPECT_EQ(scaled.At(5, 5), Color(2, 2, 0));

    // The stops are given out of order on purpose. Black lies before the first stop and takes its
    // blue; 0.6 is halfway between 0.2 and 1, so it mixes both equally.
    const ColorGradient ramp{{1, Color::Red()}, {0.2f, Color::Blue()}};
    const PixelBuffer recolored =
        GrayScaleToColorUsingGradient({2, 1, {Color::Black(), Color(0.6f, 0.6f, 0.6f)}}, ramp);
    EXPECT_THAT(recolored.pixels, testing::ElementsAre(IsColor(Color::Blue()), IsColor(Color(0.5f, 0, 0.5f))));
}

TEST(ImageFilterTest, FindsThinSlantedEdgesAndNoneOnFlatGround) {
    for (const QPoint normal : {QPoint(1, 1), QPoint(1, -1), QPoint(2, 1), QPoint(-1, 2)}) {
        // The sign tells on which side of a line through the centre (10, 10) a pixel lies; zero is
        // on the line, which is drawn grey between black and white.
        const auto side = [&](int x, int y) { return QPoint::dotProduct(normal, QPoint(x - 10, y - 10)); };
        const PixelBuffer edges = CannyEdgeDetection(Drawn(21, 21, [&](int x, int y) {
            return side(x, y) == 0 ? Color::Gray() : side(x, y) < 0 ? Color::Black() : Color::White();
        }));
        // Four pixels are lost on every side, 21 - 8 = 13, so result (6, 6) is the source centre.
        // Edge pixels are recognised by a red below zero.
        ASSERT_EQ(edges.width, 13);
        EXPECT_LT(edges.At(6, 6).r, 0) << normal.x() << ',' << normal.y();
        for (int i = 0; i < 13 * 13; ++i) {
            // Adding 4 turns result coordinates back into source ones. For the normal (2, 1) the
            // limit is 3, so (11, 11), whose side value is 3, must already be white.
            if (std::abs(side(i % 13 + 4, i / 13 + 4)) >= normal.manhattanLength()) {
                ASSERT_EQ(edges.pixels[i], Color::White()) << normal.x() << ',' << normal.y() << " at " << i;
            }
        }
    }
}

TEST(ImageFilterTest, SuppressionComparesAlongXForRedAndAlongYForGreen) {
    const auto shadeOfAColumnRidge = [](float red, float green) {
        // Red and green carry the direction and blue the strength. The strong column differs from
        // its neighbours along x and survives, but along y its neighbours are equally strong, and
        // a tie is suppressed.
        const PixelBuffer gradients = Drawn(3, 3, [&](int x, int) { return Color(red, green, x == 1 ? 0.175f : 0); });
        return NonMaximalSuppression(gradients).At(0, 0);
    };
    EXPECT_THAT(shadeOfAColumnRidge(1, 0), IsColor(Color::Gray()));
    EXPECT_EQ(shadeOfAColumnRidge(0, 1), Color::White());
}

TEST(ImageFilterTest, ALaterPassPaintsOnlyWhereTheCanvasIsWrongAndFollowsTheGradient) {
    const Color clearRed = Color::Red().WithAlpha(0);
    const PixelBuffer source = Drawn(20, 20, [](int, int) { return Color::Red(); });
    // The whole canvas already has the color of the source except one black pixel. Alpha starts at
    // zero, so painted pixels can be counted by it.
    PixelBuffer canvas = Drawn(20, 20, [&](int x, int y) { return x == 5 && y == 10 ? Color::Clear() : clearRed; });
    PixelBuffer dotted = canvas;
    const auto painted = [](const PixelBuffer& image) {
        return std::ranges::count_if(image.pixels, [](Color pixel) { return pixel.a > 0; });
    };

    PaintDots(source, dotted, 2, false, 1);
    // One dot of radius 2 covers the 13 pixels whose squared distance from its centre is at most
    // 4.
    EXPECT_EQ(painted(dotted), 13);

    PaintLinesWithGradient(source, canvas, Drawn(18, 18, [](int, int) { return Color(3, 0, 0); }), 2, false, 1);
    // Moving that dot one pixel along x uncovers 5 new pixels, and it travels 7. Its centre goes
    // from x 5 to 12, which puts (14, 10) on its rim.
    EXPECT_EQ(painted(canvas), 13 + 7 * 5);
    EXPECT_GT(canvas.At(14, 10).a, 0);
}

TEST_F(GraphicsTest, EffectsKeepTheColorsAndGiveNothingForATinyImage) {
    Texture image(20, 12, QImage::Format_RGB32);
    image.Fill(Color::Blue());
    const auto sketch = Sketch(image, 4);
    EXPECT_EQ(sketch->Image().size(), QSize(12, 4));
    EXPECT_EQ(sketch->Format(), QImage::Format_RGB32);
    EXPECT_THAT(sketch->GetPixels(), testing::Each(Color::Blue()));
    for (const bool dots : {true, false}) {
        const auto painting = Paint(image, dots);
        // Painting trims one pixel per side and doubles the rest: (20 - 2) * 2 is 36 and (12 - 2)
        // * 2 is 20.
        EXPECT_EQ(painting->Image().size(), QSize(36, 20));
        EXPECT_THAT(painting->GetPixels(), testing::Each(Color::Blue()));
    }

    // These sizes leave no pixels after trimming. The effects must still return a texture, an
    // empty one, and not null.
    for (const QSize size : {QSize(0, 0), QSize(2, 2), QSize(30, 1)}) {
        const Texture tiny(size.width(), size.height());
        for (const auto& result : {CannyEdgeDetection(tiny), Sketch(tiny, 4), Paint(tiny, false)})
            EXPECT_EQ(result->Image().size(), QSize(0, 0));
    }
}

TEST_F(GraphicsTest, AWorkerOutlivesItsImageAndItsStoppedRoutine) {
    std::vector<QSize> sizes;
    const ImageCallback record{&owner,
                               [&](std::shared_ptr<Texture> result) { sizes.push_back(result->Image().size()); }};
    // The texture is a temporary that dies at the end of the statement, so the work cannot lean on
    // it. Stopping the routine must also keep its result, which would be 36 by 36, from being
    // recorded.
    Routines::Start(&owner, PaintAsync(Texture(20, 20), record, false)).Stop();
    Routines::Start(&owner, SketchAsync(Texture(20, 20), record, 4));
    // Without a callback there is nobody to tell, so the routine ends at once.
    EXPECT_FALSE(Routines::Start(&owner, SketchAsync(Texture(20, 20), {}, 4)).IsRunning());
    Step();

    // Waiting for the pool makes the next step certain to find the finished sketch: 20 - 8 = 12 on
    // both sides.
    QThreadPool::globalInstance()->waitForDone();
    Step();
    EXPECT_THAT(sizes, testing::ElementsAre(QSize(12, 12)));
}

} // namespace
} // namespace Quor::Tumbo::Testing
