// Images as the canvas paints them: fills, frames in nine parts, rounded panels, pictures painted ahead, and parts that
// cover exactly their pixels or are filled.

#include "ui/ControlsTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(Controls, AFillCoversItsShareFromItsOrigin) {
    using enum SpriteImage::FillMethod;
    const struct {
        SpriteImage::FillMethod method;
        int origin;
        bool isClockwise;
        QPointF filled, empty;
    } cases[] = {
        {Horizontal, 1, true, {90, 50}, {60, 50}}, {Vertical, 0, true, {50, 90}, {50, 60}},
        {Radial90, 0, true, {10, 10}, {90, 90}},   {Radial180, 0, false, {90, 90}, {10, 90}},
        {Radial360, 2, true, {80, 20}, {20, 20}},  {Radial360, 2, false, {20, 20}, {80, 80}},
    };
    auto* image = Make<TumboImage>(R"(Panel { width: 100; height: 100; radius: 0; color: "red"; fillAmount: 0.3 })");
    for (const auto& fill : cases) {
        image->SetFillMethod(fill.method);
        image->SetFillOrigin(fill.origin);
        image->SetFillClockwise(fill.isClockwise);
        EXPECT_EQ(PixelAt(fill.filled), Qt::red) << int(fill.method);
        EXPECT_EQ(PixelAt(fill.empty), Qt::black) << int(fill.method);
    }
    image->SetFillAmount(1);
    EXPECT_EQ(PixelAt({80, 80}), Qt::red);
    image->SetComponentEnabled(false);
    EXPECT_EQ(PixelAt({80, 80}), Qt::black);
}

TEST_F(Controls, AFrameStretchesOnlyItsMiddleAndShrinksItsCornersEvenly) {
    const QUrl card = Sprites::Art("controls/card"); // 100 × 112, with round corners of 44 and a stretch at 49 to 51
    const QImage natural = Sprites::Render(card, {100, 112});
    const QImage wide = Sprites::Render(card, {700, 112});
    for (const int x : {0, 20, 43, 48})
        EXPECT_EQ(wide.copy(x, 0, 1, 112), natural.copy(x, 0, 1, 112)) << x;
    for (const int x : {56, 80, 99})
        EXPECT_EQ(wide.copy(x + 600, 0, 1, 112), natural.copy(x, 0, 1, 112)) << x;
    for (const int x : {51, 300, 640})
        EXPECT_EQ(wide.copy(x, 0, 1, 112), natural.copy(50, 0, 1, 112)) << x;

    const QImage small = Sprites::Render(card, {300, 20}, 2);
    EXPECT_EQ(qAlpha(small.pixel(150, 9)), 255);
    EXPECT_EQ(qAlpha(small.pixel(0, 0)), 0);
}

TEST_F(Controls, AFrameShownInNinePartsLooksAsItsWholePictureWouldAndSharesItsPicture) {
    auto* wide = Make<TumboImage>(R"(Item {
        TumboImage { width: 600; height: 120; sprite: "art:controls/card"; color: "#40a0ff" }
        TumboImage { y: 210; width: 300; height: 150; sprite: "art:controls/card"; color: "#40a0ff" }
    })");
    const Color blue = QColor("#40a0ff");
    const qreal scale = PhoneScreen::Get().PixelsPerUnit();
    const QSize pixels = (wide->size() * scale).toSize();
    QImage whole(pixels, QImage::Format_RGB32);
    whole.fill(Qt::black);
    QPainter(&whole).drawImage(0, 0, Sprites::Render(wide->Sprite(), pixels, scale, blue));
    const QImage shown = PhoneScreen::Get().Capture().copy(QRect({}, pixels)).convertToFormat(QImage::Format_RGB32);
    EXPECT_LE(WorstDifference(shown, whole), 2);

    // Both sizes show one narrow picture, which holds a small share of the whole's bytes.
    const auto frame = Sprites::RenderFrame(wide->Sprite(), pixels, scale, blue);
    const QSize tall = (QSizeF(300, 150) * scale).toSize();
    EXPECT_EQ(frame.picture.cacheKey(), Sprites::RenderFrame(wide->Sprite(), tall, scale, blue).picture.cacheKey());
    EXPECT_LT(frame.picture.sizeInBytes() * 4, whole.sizeInBytes());
}

// A slider's fill changes its width at every step of a drag: its rounded shape keeps its picture, and its texture.
TEST_F(Controls, ARoundedPanelThatIsResizedLooksWholeAndKeepsItsPicture) {
    auto* panel = Make<TumboImage>(R"(Item { Panel { width: 300; height: 36; radius: 18; color: "#40a0ff" } })");
    const qreal scale = PhoneScreen::Get().PixelsPerUnit();
    const auto texture = [&] {
        const QSGNode* node = QQuickItemPrivate::get(panel)->paintNode;
        const auto* image = node ? dynamic_cast<const QSGImageNode*>(node->firstChild()) : nullptr;
        return image ? image->texture() : nullptr;
    };
    PhoneScreen::Get().Capture();
    const QSGTexture* first = texture();
    ASSERT_NE(first, nullptr);
    // Widths of whole pixels, as a whole picture would be painted.
    for (const int width : {301, 455, 120}) {
        panel->setWidth(std::round(width * scale) / scale);
        Step();
        const QSize pixels = (panel->size() * scale).toSize();
        QImage whole(pixels, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::black);
        QImage shape = ImagePainting::Solid(pixels, QColor("#40a0ff"));
        ImagePainting::RoundCorners(shape, 18 * scale);
        QPainter(&whole).drawImage(0, 0, shape);
        const QImage shown = PhoneScreen::Get().Capture().copy(QRect({}, pixels));
        EXPECT_LE(WorstDifference(shown, whole), 2) << width;
        EXPECT_EQ(texture(), first) << width;
    }
}

// A picture that is new to the run costs the frame that first shows it; painted ahead, while hidden, it costs that
// frame nothing, and it is the same picture. A change after the painting is painted again as always.
TEST_F(Controls, AnImagePaintedAheadWhileHiddenIsShownAsItWouldBeAndAChangeAfterItShowsToo) {
    QQuickItem* root = Show(R"(Item {
        Panel { objectName: "seen"; width: 300; height: 120; radius: 60; color: "#40a0ff" }
        Item {
            objectName: "hidden"; y: 200; visible: false
            Panel { objectName: "ahead"; width: 300; height: 120; radius: 60; color: "#40a0ff" }
        }
    })");
    auto* seen = root->findChild<SpriteImage*>("seen");
    auto* hidden = root->findChild<QQuickItem*>("hidden");
    auto* ahead = root->findChild<SpriteImage*>("ahead");
    ASSERT_TRUE(seen && hidden && ahead);
    const qreal scale = PhoneScreen::Get().PixelsPerUnit();
    const auto shown = [&](const QQuickItem* image) {
        const QImage window = PhoneScreen::Get().Capture();
        return window.copy(QRectF(image->mapToItem(root, QPointF()) * scale, image->size() * scale).toRect());
    };
    Step();
    SpriteImage::PaintAheadWithin(*root);
    hidden->setVisible(true);
    EXPECT_FALSE(QQuickItemPrivate::get(ahead)->polishScheduled) << "the frame that shows it paints nothing";
    EXPECT_EQ(WorstDifference(shown(ahead), shown(seen)), 0);

    hidden->setVisible(false);
    SpriteImage::PaintAheadWithin(*root);
    for (SpriteImage* image : {seen, ahead})
        image->SetColor(QColor("#ff8000"));
    hidden->setVisible(true);
    EXPECT_EQ(WorstDifference(shown(ahead), shown(seen)), 0) << "the change shows";
    EXPECT_EQ(shown(ahead).pixelColor(150 * scale, 60 * scale), QColor("#ff8000"));
}

// The software renderer copies a picture that covers exactly as many of the window's pixels as it has, and resamples
// one that is a hair off at every drawing, several times slower. Its scale is the canvas's, in single precision.
TEST_F(Controls, APictureAndAFramesCornersCoverExactlyAsManyOfTheWindowsPixelsAsTheyHave) {
    auto* root = Make<QQuickItem>(R"(Item {
        TumboImage { objectName: "icon"; x: 10.3; width: 101; height: 37; sprite: "icon:gear-fill"; preserveAspect: false }
        Panel { objectName: "panel"; x: 200.7; width: 301; height: 77; radius: 18 }
    })");
    ASSERT_TRUE(root);
    PhoneScreen::Get().Capture();
    const double drawn = double(float(PhoneScreen::Get().Canvas()->scale()));
    for (const char* name : {"icon", "panel"}) {
        const QSGNode* node = QQuickItemPrivate::get(Named<TumboImage>(name))->paintNode;
        const auto* corner = node ? dynamic_cast<const QSGImageNode*>(node->firstChild()) : nullptr;
        ASSERT_TRUE(corner) << name;
        EXPECT_DOUBLE_EQ(corner->rect().width() * drawn, corner->sourceRect().width()) << name;
        EXPECT_DOUBLE_EQ(corner->rect().height() * drawn, corner->sourceRect().height()) << name;
    }
}

// Qt fills a part drawn from one pixel, and resamples any other stretched part at every drawing, several times slower.
TEST_F(Controls, APartOfAPanelOrFrameThatIsOfOneColorIsFilledRatherThanStretchedAndARowOfThemIsOneFill) {
    auto* root = Make<QQuickItem>(R"(Item {
        Panel { objectName: "panel"; width: 1900; height: 300; radius: 18; color: "#40a0ff" }
        TumboImage { objectName: "card"; y: 400; width: 1900; height: 120; sprite: "art:controls/card" }
    })");
    ASSERT_TRUE(root);
    PhoneScreen::Get().Capture();
    // The top and bottom edges, and the middle row as one: the middle and the left and right edges.
    for (const auto& [name, plain, parts] : {std::tuple{"panel", 3, 7}, {"card", 2, 8}}) {
        int filled = 0;
        int drawn = 0;
        const QSGNode* node = QQuickItemPrivate::get(Named<TumboImage>(name))->paintNode;
        ASSERT_TRUE(node) << name;
        for (const QSGNode* child = node->firstChild(); child; child = child->nextSibling()) {
            const auto* part = dynamic_cast<const QSGImageNode*>(child);
            ASSERT_TRUE(part) << name;
            filled += part->sourceRect().size() == QSizeF(1, 1);
            ++drawn;
        }
        EXPECT_EQ(filled, plain) << name;
        EXPECT_EQ(drawn, parts) << name;
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
