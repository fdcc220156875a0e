// Images kept between runs and between pictures: the cache of pictures and sprites, tints and gradients, a raw
// image's texture, and the effects' materials.

#include "ui/ControlsTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

// The tint (0.5, 1, 1) halves red and keeps blue, so the red file gives 127, 0, 0 and the blue one
// 0, 0, 255. The second red round may use the picture of the run before; the third writes other
// contents under the same path, and the old picture must not be shown.
TEST_F(Controls, APictureFromAnEarlierRunIsKeptOnlyAsLongAsItsFileStaysTheSame) {
    const QString path = Folder() + "/square.svg";
    const auto draw = [&](const char* color) {
        WriteFileSafely(path, QString(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">
                                   <rect width="4" height="4" fill="%1"/></svg>)")
                                  .arg(color)
                                  .toUtf8());
        RestartRun();
        return Sprites::Render(QUrl::fromLocalFile(path), {8, 8}, 2, Color(0.5f, 1, 1)).pixelColor(4, 4);
    };
    EXPECT_EQ(draw("#f00"), QColor(127, 0, 0));
    EXPECT_EQ(draw("#f00"), QColor(127, 0, 0));
    EXPECT_EQ(draw("#00f"), QColor(0, 0, 255));

    // RestartRun waits for the files to be written, and nothing is rendered between it and the
    // cutting, so the Render below has to face the halved files.
    RestartRun();
    const QFileInfoList pictures = QDir(Folder() + "/cache/pictures").entryInfoList(QDir::Files);
    EXPECT_FALSE(pictures.isEmpty());
    for (const QFileInfo& picture : pictures)
        QFile::resize(picture.filePath(), picture.size() / 2);
    EXPECT_EQ(Sprites::Render(QUrl::fromLocalFile(path), {8, 8}, 2, Color(0.5f, 1, 1)).pixelColor(4, 4),
              QColor(0, 0, 255))
        << "a cut-off picture is painted anew";
}

TEST_F(Controls, ASpriteOfAnEarlierRunHasItsSizeAndStretchAndPaintsNewSizesAsBefore) {
    const QString path = Folder() + "/frame.svg";
    WriteFileSafely(path, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 6"><rect width="10" height="6"/>
                             <rect id="stretch" x="4" y="2" width="2" height="2" fill="#f00"/></svg>)");
    const QUrl frame = QUrl::fromLocalFile(path);
    // Restarts first, so a second call is answered in a new run, with what the earlier one left
    // behind. The pixel read is the middle of the 40 × 12 picture.
    const auto facts = [&] {
        RestartRun();
        return std::tuple(Sprites::NaturalSize(frame), Sprites::IsFrame(frame),
                          Sprites::Render(frame, {40, 12}).pixelColor(20, 6));
    };
    const auto first = facts();
    EXPECT_EQ(std::get<0>(first), QSizeF(10, 6));
    EXPECT_TRUE(std::get<1>(first));
    // Painted before the restart inside the next facts(), so the last check compares pictures of
    // two runs.
    const QImage wide = Sprites::Render(frame, {60, 12});
    EXPECT_EQ(facts(), first);
    EXPECT_EQ(Sprites::Render(frame, {60, 12}), wide) << "a size that no run painted is drawn from the file";
}

TEST_F(Controls, AFadeThroughManyTintsKeepsOnlyThePlainPictureInTheCacheFolder) {
    const QString path = Folder() + "/dot.svg";
    WriteFileSafely(path,
                    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><circle cx="2" cy="2" r="2"/></svg>)");
    RestartRun();
    // Alpha goes from 0 to 1 in steps of 0.05, which makes 21 tints of one picture. A file for
    // each would fill the folder with fades, so a single file is expected.
    for (int step = 0; step <= 20; ++step)
        Sprites::Render(QUrl::fromLocalFile(path), {8, 8}, 2, Color(1, 1, 1, float(step) / 20));
    RestartRun(); // which waits for the files to be written
    EXPECT_EQ(QDir(Folder() + "/cache/pictures").entryList(QDir::Files).size(), 1);
}

TEST_F(Controls, AFadingPictureLeavesTheTintsThatOtherImagesKeepInPlace) {
    const QString path = Folder() + "/sheet.svg";
    WriteFileSafely(path, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">
                             <rect width="4" height="4" fill="white"/></svg>)");
    auto* gear = Make<TumboImage>(QString(R"(Item {
        TumboImage { width: 60; height: 60; sprite: "icon:gear-fill"; color: "#ff8000" }
        TumboImage { objectName: "sheet"; x: 100; width: 900; height: 900; sprite: "%1" }
    })")
                                      .arg(QUrl::fromLocalFile(path).toString()));
    auto* sheet = Named<TumboImage>("sheet");
    const qreal scale = PhoneScreen::Get().PixelsPerUnit();
    const auto keptGear = [&] {
        // Copies of a QImage share its cacheKey, while a newly painted picture gets another, so an
        // equal key later proves that the gear's tint was kept. Size, scale and colour follow the
        // gear's own, or the key would belong to a different picture.
        return Sprites::Render(gear->Sprite(), (gear->size() * scale).toSize(), scale, QColor("#ff8000")).cacheKey();
    };
    const qint64 before = keptGear();

    // Forty different tints of a large sheet are shown in turn, and they must not push out the
    // gear's. The last is (1, 1, 0), the yellow checked at the sheet's middle: 100 + 900 / 2 =
    // 550.
    for (int step = 1; step <= 40; ++step) {
        sheet->SetColor(Color(1, float(step) / 40, 0));
        Step();
    }
    EXPECT_EQ(keptGear(), before);
    EXPECT_EQ(PixelAt({550, 450}), QColor(255, 255, 0)) << "the fade's last colour is shown";
}

TEST_F(Controls, AnImageOnAStageIsPaintedAtTheSizeAtWhichItIsSeenWheneverTheStageIsScaled) {
    const QString path = Folder() + "/halves.svg";
    WriteFileSafely(path, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1">
                             <rect width="1" height="1" fill="red"/><rect x="1" width="1" height="1" fill="white"/></svg>)");
    auto* stage = Make<Stage>(QString(R"(Item {
        Stage {
            width: 400; height: 200; scale: 0; transformOrigin: Item.TopLeft
            TumboImage { width: 400; height: 200; sprite: "%1" }
        }
    })")
                                  .arg(QUrl::fromLocalFile(path).toString()));
    stage->setScale(0.1); // as a card's stage does once the card has its size
    Step();
    // At a tenth of its size the image is 40 wide and the halves meet at 20, so x = 30 is the
    // middle of the white one.
    EXPECT_EQ(PixelAt({30, 10}), Qt::white);

    stage->setScale(1);
    Step();
    // A picture painted for a tenth of the size would blur the edge between the halves over ten pixels.
    const qreal pixel = 1 / PhoneScreen::Get().PixelsPerUnit();
    EXPECT_EQ(PixelAt({200 - 3 * pixel, 100}), Qt::red);
    EXPECT_EQ(PixelAt({200 + 3 * pixel, 100}), Qt::white);
}

TEST_F(Controls, AKeptGradientIsSharedOnlyByPicturesPaintedAlike) {
    auto* first = Make<TumboImage>(R"(Item {
        Panel { width: 100; height: 100; radius: 8; color: "white"
                material: Material { shader: "VerticalGradient"; parameters: ({_Color: "red", _Color2: "blue"}) } }
        Panel { x: 200; width: 100; height: 100; radius: 8; color: "white"
                material: Material { shader: "VerticalGradient"; parameters: ({_Color: "red", _Color2: "blue"}) } }
    })");
    EXPECT_EQ(PixelAt({50, 2}).red(), PixelAt({250, 2}).red());
    EXPECT_GT(PixelAt({250, 2}).red(), 200);
    EXPECT_GT(PixelAt({250, 98}).blue(), 200);

    // The panels look alike and may share one picture, so changing the first one's material must
    // give it a picture of its own and leave the second red.
    first->GetMaterial()->SetColor("_Color", Color::Green());
    Step();
    EXPECT_GT(PixelAt({50, 2}).green(), 200);
    EXPECT_LT(PixelAt({50, 2}).red(), 50);
    EXPECT_GT(PixelAt({250, 2}).red(), 200);
}

TEST_F(Controls, AMissingSpriteIsLoggedAndEmptyImagesAreHarmless) {
    log.ExpectError("icon:no-such-icon");
    // One gradient sits in a Panel with no size given, the other in one a single unit high;
    // neither may paint anything at the point checked.
    Show(
        R"(Icon { name: "no-such-icon" } Panel { TumboImageGradient {} } Panel { width: 9; height: 1; TumboImageGradient {} })");
    EXPECT_EQ(PixelAt({32, 32}), Qt::black);
}

TEST_F(Controls, ARawImageTintsItsTexturesPixelsFromTopToBottomEachTimeTheyAreRefilled) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        Texture texture(2, 2, format);
        // White shows the tint itself. With two rows, the upper takes _TopColor and the lower
        // _BottomColor unmixed, which is why one pixel of each row is read.
        texture.Fill(Color::White());
        RawImage view;
        view.setSize({2, 2});
        Material tint;
        tint.SetShader("TwoColorTint");
        tint.SetColor("_TopColor", Color(1, 0, 0, 1));
        tint.SetColor("_BottomColor", Color(0, 0, 1, 1));
        view.SetMaterial(&tint);
        view.SetTexture(&texture);
        const auto painted = [&view] {
            QImage target(2, 2, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&target);
            view.paint(&painter);
            painter.end();
            return std::pair(target.pixelColor(1, 0), target.pixelColor(0, 1));
        };
        EXPECT_EQ(painted(), std::pair(QColor(Qt::red), QColor(Qt::blue))) << format;

        // The view has painted once by now, so a kept picture of the white pixels would show as
        // 255. Half grey gives 0.5 × 255 = 127.5, rounded to 128.
        texture.Fill(Color(0.5f, 0.5f, 0.5f, 1));
        texture.Apply();
        const auto [top, bottom] = painted();
        EXPECT_EQ(top, QColor(128, 0, 0)) << "the new pixels, in place of the first ones: " << format;
        EXPECT_EQ(bottom, QColor(0, 0, 128)) << format;
    }
}

TEST_F(Controls, EffectsBorrowCleanMaterialsAndGiveThemBack) {
    QQuickItem* clipped = Show(R"(Panel { id: frame; objectName: "frame" }
        QuorGradientClipper { maskingFrame: frame; specifyEndClipping: true
                              rightClippingEnd: 0.98; leftClippingEnd: 0.5; bottomClippingEnd: 2 })");
    const Material* borrowed = Named<TumboImage>("frame")->GetMaterial();
    EXPECT_EQ(borrowed->GetVector("_ClippingSize"), QVector4D(0.05f, 1, 0.5f, 0.05f));
    Destroy(clipped);
    // The material has to be back before the icon below asks for one. The pointer comparison then
    // shows that it is the same object, and the absent _ClippingSize that it was cleared in
    // between.
    Step();

    auto* icon = Make<QuorGrayscaleIcon>(R"(Panel { id: p; objectName: "p"; width: 200; height: 200; color: "red" }
                                            QuorGrayscaleIcon { imageToGrayscale: p; startGrayscale: true })");
    icon->SetIsGrayscale(true);
    EXPECT_EQ(Named<TumboImage>("p")->GetMaterial(), borrowed);
    EXPECT_FALSE(borrowed->HasParameter("_ClippingSize"));
    EXPECT_EQ(PixelAt({100, 100}).saturation(), 0);
    icon->SetIsGrayscale(false);
    EXPECT_EQ(PixelAt({100, 100}), Qt::red);
}

TEST_F(Controls, GreyKeepsEachPixelsAlphaAndTakesItsOwnGrey) {
    // Premultiplied, an odd count, so that the last pixel is greyed on its own, and neighbours unlike each other.
    constexpr std::array<QRgb, 3> kPixels{qRgba(255, 0, 0, 255), qRgba(0, 200, 40, 200), qRgba(10, 10, 250, 255)};
    QImage picture(int(kPixels.size()), 1, QImage::Format_ARGB32_Premultiplied);
    // Copied as raw words, because setPixel() would convert the values to premultiplied ones.
    std::ranges::copy(kPixels, reinterpret_cast<QRgb*>(picture.scanLine(0)));
    Material grey;
    grey.SetShader("Grayscale");
    const QQuickItem item;
    Shaders::Apply(grey, picture, item);
    for (std::size_t x = 0; x < kPixels.size(); ++x) {
        // qGray() is (11 r + 16 g + 5 b) / 32 in whole numbers: 87 for the first pixel, 3400 / 32
        // = 106 for the second, 47 for the third. The second keeps its alpha of 200, and its grey
        // stays below that, as a premultiplied colour must.
        const int gray = qGray(kPixels[x]);
        EXPECT_EQ(reinterpret_cast<const QRgb*>(picture.constScanLine(0))[x],
                  qRgba(gray, gray, gray, qAlpha(kPixels[x])))
            << "at " << x;
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
