// Inputs, images with their effects, the layout helpers and the consent panel.

#include "data/save/DataPersistenceManager.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/reports/EngineReports.h"
#include "platform/files/Files.h"
#include "platform/graphics/Material.h"
#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"
#include "standin/phone/StandinPhone.h"
#include "support/ui/UiTest.h"
#include "ui/effects/MaterialPool.h"
#include "ui/effects/QuorGrayscaleIcon.h"
#include "ui/images/ImagePainting.h"
#include "ui/images/RawImage.h"
#include "ui/images/Shaders.h"
#include "ui/images/SpriteImage.h"
#include "ui/images/Sprites.h"
#include "ui/images/Stage.h"
#include "ui/inputs/InputField.h"
#include "ui/inputs/Toggle.h"
#include "ui/inputs/TumboScrollRect.h"
#include "ui/inputs/TumboStickySlider.h"
#include "ui/layout/AdaptiveCanvasScaler.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboInputFilter.h"

#include <QPainter>
#include <QSGImageNode>
#include <private/qquickitem_p.h>

#include <tuple>

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

class Controls : public UiTest {
protected:
    template <class T>
    T* Make(const QString& qml) {
        return FindInChildren<T>(Show(qml));
    }

    /// The largest difference of a colour channel between two pictures of the same size.
    static int WorstDifference(const QImage& shown, const QImage& expected) {
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        return worst;
    }

    static QColor PixelAt(QPointF canvasPoint) {
        const PhoneScreen& screen = PhoneScreen::Get();
        return screen.Capture().pixelColor((canvasPoint * screen.PixelsPerUnit()).toPoint());
    }
};

TEST_F(Controls, AToggleAndASliderReportRealChangesByFingerOrCode) {
    std::vector<float> heard;
    auto* toggle = Make<Toggle>("ToggleSwitch { y: 500 }");
    toggle->onValueChanged += {&owner, [&](bool isOn) { heard.push_back(isOn); }};
    Tap(toggle);
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);

    auto* slider = Make<Slider>("ValueSlider { value: 3; maxValue: 4; wholeNumbers: true }");
    slider->onValueChanged += {&owner, [&](float value) { heard.push_back(value); }};
    Drag(CenterOf(slider), {0, 60});
    slider->SetValue(9);
    slider->SetInteractable(false);
    Tap(slider);
    EXPECT_THAT(heard, ElementsAre(1, 0, 2, 1, 0, 4));
}

TEST_F(Controls, AStickySliderReturnsOnceItIsLetGo) {
    auto* slider =
        Make<TumboStickySlider>("StickySlider { vertical: true; restingSliderValue: 0.5; snapBackInstantly: false }");
    Press({60, 10});
    Step(5);
    EXPECT_EQ(slider->Value(), 1);
    Release();
    EXPECT_FLOAT_EQ(slider->Value(), 0.95f);
    EXPECT_TRUE(WaitUntil([&] { return slider->IsNearRestingState(); }, 5));

    slider->setProperty("snapBackInstantly", true);
    Tap(QPointF(60, 10));
    EXPECT_EQ(slider->Value(), 0.5f);
    slider->setProperty("sliderValueDecayRate", 0);
    Tap(QPointF(60, 10));
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(Controls, AStickySliderSwitchedOffMidDragCountsAsLetGoUntilTheNextPress) {
    auto* slider = Make<TumboStickySlider>("StickySlider { vertical: true; restingSliderValue: 0.5 }");
    Press({60, 10});
    Step(2);
    ASSERT_EQ(slider->Value(), 1);
    slider->SetInteractable(false);
    Step(2);
    EXPECT_EQ(slider->Value(), 0.5f) << "it returns although the finger is still down";
    slider->SetInteractable(true);
    MoveTo({60, 20});
    Step(2);
    EXPECT_EQ(slider->Value(), 0.5f) << "the old finger no longer moves it";
    Release();
    Press({60, 10});
    Step(2);
    EXPECT_EQ(slider->Value(), 1);
    Release();
}

TEST_F(Controls, TheDesktopHandTipsThePhoneWhileAnArrowIsHeldAndLevelsOutAfter) {
    const auto roll = [] { return Phone::Instance().Motion().acceleration.x(); };
    EXPECT_FALSE(Phone::Instance().Motion().hasAccelerometer) << "untouched, it reports nothing";
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(PhoneScreen::Get().Window(), &press);
    Wait(0.3);
    const float held = roll();
    EXPECT_GT(held, 0.3f) << "the right side goes down";
    Wait(1);
    EXPECT_NEAR(roll(), std::sin(qDegreesToRadians(Standin::DesktopTilt::kMaxTiltDegrees)), 1e-3)
        << "as far as it goes";
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(PhoneScreen::Get().Window(), &release);
    Wait(0.3);
    EXPECT_LT(roll(), held);
    EXPECT_GT(roll(), 0) << "it eases back";
    Wait(3);
    EXPECT_EQ(roll(), 0);
    EXPECT_EQ(Phone::Instance().Motion().acceleration, QVector3D(0, 0, -1)) << "level";

    phone().Tilt().SetPadTilt(QPointF(-0.5, 0));
    Wait(1);
    EXPECT_NEAR(roll(), -0.5f, 1e-3) << "the pad holds it where it is dragged";
    phone().Tilt().SetPadTilt(std::nullopt);
    Wait(4);
    EXPECT_EQ(roll(), 0);
}

TEST_F(Controls, ATextFieldAsksItsHookAboutEachTypedCharacter) {
    auto* field = Make<InputField>("TextBox { characterLimit: 5 }");
    QStringList heard;
    field->onValidateInput = {&owner, [](const QString&, int, QChar c) { return c.isDigit() ? QChar() : c.toUpper(); }};
    field->onValueChanged += {&owner, [&](const QString& text) { heard << text; }};
    field->onSubmit += {&owner, [&](const QString& text) { heard << text + '!'; }};
    field->SetText("a1");
    Tap(field);
    ASSERT_TRUE(field->IsFocused());
    Type("b2");
    PressKey(Qt::Key_Home);
    Type("3cde");
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Return);
    EXPECT_THAT(heard, ElementsAre("a1", "a1B", "Ca1B", "CDa1B", "Ca1B", "Ca1B!"));
    EXPECT_TRUE(field->HasCharacter(u'é') && field->HasCharacter(u'あ'));
    EXPECT_FALSE(field->HasCharacter(u'ب'));
}

// Qt's own limit would cut a paste before the hook has dropped anything, so refused characters took room.
TEST_F(Controls, ATextFieldsLimitCountsOnlyWhatItKeeps) {
    using namespace Qt::StringLiterals;
    QString marked; // 300 letters with nine combining marks each, which a name cannot have
    for (int i = 0; i < 300; ++i)
        marked += u"Z\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030A\u030B"_s;
    const struct {
        bool hasHook;
        int limit;
        QString before;
        bool atStart;
        QString pasted, after;
        bool isHintShown;
    } cases[] = {
        {true, 5, "", false, "1a2b3c4d5e6f", "abcde", true},
        {true, 40, "", false, marked, QString(40, u'Z'), true},
        {true, 5, "ab", true, "12cdefg", "cdeab", true},
        {true, 5, "abcde", false, "f", "abcde", false},
        {true, 5, "ab", false, "cd", "abcd", false},
        {false, 5, "", false, "abcdefgh", "abcde", false},
        {false, 5, "abc", false, u"d\U0001F600"_s, "abcd", false}, // never half of a pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted.left(20).toStdString());
        auto* field = Make<InputField>(u"TextBox { characterLimit: %1; refusalHint: \"no\" }"_s.arg(c.limit));
        if (c.hasHook)
            field->onValidateInput = {&owner, [](const QString&, int, QChar typed) {
                                          return TumboInputFilter::IsValidInput(typed, false, false) ? typed : QChar();
                                      }};
        field->SetText(c.before);
        field->ActivateInputField();
        PressKey(c.atStart ? Qt::Key_Home : Qt::Key_End);
        PressKey(Qt::Key_unknown, c.pasted); // one insertion of it all, as a paste is
        EXPECT_EQ(field->Text(), c.after);
        EXPECT_EQ(field->IsRefusalShown(), c.isHintShown);
        field->SetText("abcdefgh");
        EXPECT_EQ(field->Text(), u"abcdefgh"_s.left(c.limit)) << "set by code, it is cut too";
        field->setVisible(false);
    }
}

TEST_F(Controls, AHandlerMayRewriteATextFieldsText) {
    auto* field = Make<InputField>("TextBox {}");
    field->onValueChanged += {&owner, [&](const QString& text) { field->SetText(text.toUpper()); }};
    field->ActivateInputField();
    Type("abc");
    EXPECT_EQ(field->Text(), "ABC");
}

TEST_F(Controls, AScrollViewReportsItsDragsAndTheirSpeed) {
    auto* view =
        Make<TumboScrollRect>("ScrollArea { anchors.fill: parent; horizontal: true; Item { implicitWidth: 20000 } }");
    int begun = 0;
    std::vector<qreal> speeds;
    view->OnBeginDragEvent += {&owner, [&] { ++begun; }};
    view->OnEndDragEvent += {&owner, [&] { speeds.push_back(view->Velocity().x()); }};
    Drag({1500, 500}, {500, 500}, 0.25);
    ASSERT_EQ(speeds.size(), 1u);
    EXPECT_NEAR(speeds[0], -4000, 1000);
    view->StopMovement();

    Press({1500, 500});
    for (const qreal x : {1400, 1300, 1200})
        MoveTo({x, 500});
    Input::SetTouchEnabled(false);
    EXPECT_EQ(begun, 2);
    EXPECT_EQ(speeds.size(), 2u);
}

TEST_F(Controls, LeavingAScrollViewEndsItsDragOnlyWhileAModalIsOpen) {
    for (const bool hasModal : {false, true}) {
        if (hasModal) {
            UIManager::OpenAlert({.LumEventAlertName = "notice"});
            Wait(1);
        }
        auto* view = Make<TumboScrollRect>("ScrollArea { width: 500; height: 500; Item { implicitHeight: 5000 } }");
        Press({100, 450});
        for (const qreal y : {400, 350, 300})
            MoveTo({100, y});
        ASSERT_TRUE(view->IsDragging());
        MoveTo({900, 250});
        EXPECT_EQ(view->IsDragging(), !hasModal);
        Release();
    }
}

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
    const auto facts = [&] {
        RestartRun();
        return std::tuple(Sprites::NaturalSize(frame), Sprites::IsFrame(frame),
                          Sprites::Render(frame, {40, 12}).pixelColor(20, 6));
    };
    const auto first = facts();
    EXPECT_EQ(std::get<0>(first), QSizeF(10, 6));
    EXPECT_TRUE(std::get<1>(first));
    const QImage wide = Sprites::Render(frame, {60, 12});
    EXPECT_EQ(facts(), first);
    EXPECT_EQ(Sprites::Render(frame, {60, 12}), wide) << "a size that no run painted is drawn from the file";
}

TEST_F(Controls, AFadeThroughManyTintsKeepsOnlyThePlainPictureInTheCacheFolder) {
    const QString path = Folder() + "/dot.svg";
    WriteFileSafely(path,
                    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><circle cx="2" cy="2" r="2"/></svg>)");
    RestartRun();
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
        return Sprites::Render(gear->Sprite(), (gear->size() * scale).toSize(), scale, QColor("#ff8000")).cacheKey();
    };
    const qint64 before = keptGear();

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

    first->GetMaterial()->SetColor("_Color", Color::Green());
    Step();
    EXPECT_GT(PixelAt({50, 2}).green(), 200);
    EXPECT_LT(PixelAt({50, 2}).red(), 50);
    EXPECT_GT(PixelAt({250, 2}).red(), 200);
}

TEST_F(Controls, AMissingSpriteIsLoggedAndEmptyImagesAreHarmless) {
    log.ExpectError("icon:no-such-icon");
    Show(
        R"(Icon { name: "no-such-icon" } Panel { TumboImageGradient {} } Panel { width: 9; height: 1; TumboImageGradient {} })");
    EXPECT_EQ(PixelAt({32, 32}), Qt::black);
}

TEST_F(Controls, ARawImageTintsItsTexturesPixelsFromTopToBottomEachTimeTheyAreRefilled) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        Texture texture(2, 2, format);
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
    std::ranges::copy(kPixels, reinterpret_cast<QRgb*>(picture.scanLine(0)));
    Material grey;
    grey.SetShader("Grayscale");
    const QQuickItem item;
    Shaders::Apply(grey, picture, item);
    for (std::size_t x = 0; x < kPixels.size(); ++x) {
        const int gray = qGray(kPixels[x]);
        EXPECT_EQ(reinterpret_cast<const QRgb*>(picture.constScanLine(0))[x],
                  qRgba(gray, gray, gray, qAlpha(kPixels[x])))
            << "at " << x;
    }
}

TEST_F(Controls, ALayoutGroupFitsAndCentresItsVisibleElements) {
    Show(R"(TumboHorizontalLayoutGroup { objectName: "row"; spacing: 10
        leftPadding: 5; rightPadding: 5; topPadding: 2; bottomPadding: 3
        Item { width: 100; height: 40; TumboLayoutElement {} }
        Item { width: 70; height: 70; visible: false; TumboLayoutElement {} }
        Item { width: 70; height: 70 }
        Item { objectName: "small"; width: 50; height: 20; TumboLayoutElement {} } })");
    EXPECT_EQ(Named("row")->size(), QSizeF(170, 45));
    EXPECT_EQ(Named("small")->position(), QPointF(115, 12));
}

TEST_F(Controls, ACanvasScalerKeepsTheHeightOnlyOnWideScreens) {
    auto* scaler = Make<AdaptiveCanvasScaler>(R"(AdaptiveCanvasScaler { referenceResolution: "960x540" })");
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0);
    PhoneScreen::Get().Resize({2340, 1080});
    EXPECT_EQ(scaler->size(), QSizeF(1170, 540));
}

TEST_F(Controls, ItemsFollowTheAppsModes) {
    Show(
        R"(Item { objectName: "edu"; ActivateWithEduMode {} } Item { objectName: "debug"; ActivateWithDebugMode {} })");
    EXPECT_FALSE(Named("edu")->isVisible() || Named("debug")->isVisible());
    DeviceProfile::OnEduModeActivatedChanged(true);
    EXPECT_TRUE(Named("edu")->isVisible());
}

TEST_F(Controls, ConsentIsAskedByRegionAndOneTapIsOneChange) {
    using namespace ExternalInterface;
    bool& isCollecting = DataPersistenceManager::Instance().Profile().DataCollectionEnabled;
    isCollecting = false;
    Show("ConsentPanel {}");
    EXPECT_TRUE(isCollecting) << "a first-time user starts with it on";
    EXPECT_EQ(Sent<RequestLocale>().size(), 1u);

    for (const auto& [locale, isAsked] : {std::pair{"en-US", false}, {"de", false}, {"en_GB", true}, {"de-DE", true}}) {
        Deliver(ResponseLocale(locale));
        EXPECT_EQ(Screen::Shows("#dataCollection.consent"), isAsked) << locale;
    }
    ClearSent();
    Tap("data_collection_toggle");
    EXPECT_FALSE(isCollecting);
    ASSERT_EQ(Sent<RequestDataCollectionOption>().size(), 1u);
    EXPECT_FALSE(LastSent<RequestDataCollectionOption>().CollectionEnabled());
}

} // namespace
} // namespace Quor::Tumbo::Testing
