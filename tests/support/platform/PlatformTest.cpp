/*
 * Drives a test's run of the app: it builds the runtime, feeds it frames and input, and takes it
 * down again. Waits, pointer events and keys all go through Step, so each input has had a frame
 * before the next one comes. BeginRun and EndRun bracket the runtime, and the wall clock is handed
 * from one run to the next through a field.
 */
#include "support/platform/PlatformTest.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"
#include "support/platform/Patience.h"

#include <QCoreApplication>
#include <QRegularExpression>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace Quor::Tumbo::Testing {
namespace {

// Rounds to the nearest frame, so a span shorter than half a step gives 0.
int FramesIn(double seconds) {
    return qRound(seconds / FrameLoop::kFixedStepSeconds);
}

} // namespace

PlatformTest::PlatformTest() : _wallClock({2030, 6, 15}, {12, 0}, Qt::UTC) {
    // Without its folder, the run's paths would start at the root of the disk.
    if (!_folder.isValid())
        throw std::runtime_error("The test's folder could not be made: " + _folder.errorString().toStdString());
    BeginRun();
}

PlatformTest::~PlatformTest() {
    EndRun();
}

QSize PlatformTest::DefaultScreenSize() {
    static const QRegularExpression pattern(R"(^(\d+)x(\d+)$)");
    // An unset variable or one of another form, such as "1024x", does not match and leaves the
    // default size.
    const QRegularExpressionMatch match = pattern.match(qEnvironmentVariable("TUMBO_TEST_SIZE"));
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : PhoneScreen::kDefaultSize;
}

void PlatformTest::BeginRun() {
    _runtime.emplace();
    if (const QSize size = DefaultScreenSize(); size != PhoneScreen::kDefaultSize)
        PhoneScreen::Get().Resize(size);
    Time::SetWallClock(_wallClock);
    Time::SetZone(QTimeZone::utc());
    Random::FixSeed(1);
}

void PlatformTest::EndRun() {
    // The time is read while the runtime still stands. A test may end its run itself: the
    // destructor's second call then finds no runtime and keeps the time that was saved.
    if (_runtime)
        _wallClock = Time::UtcNow();
    _runtime.reset();
    // What the teardown handed to deleteLater() is deleted now, and not in the middle of the next
    // run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PlatformTest::RestartRun() {
    EndRun();
    BeginRun();
}

void PlatformTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        QCoreApplication::processEvents();
        // processEvents() does not delete what was handed to deleteLater() when no event loop is
        // running, as here, so those events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrameLoop::Step();
        FrameStepped();
    }
}

void PlatformTest::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool PlatformTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last: with time for 2
    // frames it is checked up to 3 times.
    for (int frames = FramesIn(seconds); !condition(); Step()) {
        if (frames-- == 0)
            return false;
    }
    return true;
}

bool PlatformTest::WaitForOutside(const std::function<bool()>& condition) {
    return Patience::Until(condition, [this] {
        Patience::ServeEvents();
        Step();
    });
}

Template PlatformTest::TemplateFrom(const QString& qml) {
    // A folder each, because the QML engine remembers what a folder held.
    const QString folder = _folder.filePath(QString("template%1").arg(++_templateCount));
    QFile file(folder + "/Sample.qml");
    EXPECT_TRUE(QDir().mkpath(folder) && file.open(QFile::WriteOnly));
    file.write("import QtQuick; import Tumbo.Platform; " + qml.toUtf8());
    return QUrl::fromLocalFile(file.fileName());
}

QPointF PlatformTest::CenterOf(const QQuickItem* item) {
    if (!item)
        throw std::runtime_error("There is no such item.");
    return item->mapToItem(PhoneScreen::Get().Canvas(), {item->width() / 2, item->height() / 2});
}

void PlatformTest::Press(QPointF point) {
    // The point is remembered, because Release has none of its own and lets go where the pointer
    // was last.
    Input::SendPointer(QEvent::MouseButtonPress, _pointer = point);
    Step();
}

void PlatformTest::MoveTo(QPointF point) {
    Input::SendPointer(QEvent::MouseMove, _pointer = point);
    Step();
}

void PlatformTest::Release() {
    Input::SendPointer(QEvent::MouseButtonRelease, _pointer);
    Step();
}

void PlatformTest::Tap(QPointF point) {
    Press(point);
    Release();
}

void PlatformTest::Drag(QPointF from, QPointF to, double seconds) {
    Press(from);
    // Press already stands at the start, so the moves begin at frame 1 and the last lands exactly
    // on the end: 4 frames from x = 0 to 100 go to 25, 50, 75 and 100. Even a drag of 0 seconds
    // makes one move.
    for (int frame = 1, frames = std::max(FramesIn(seconds), 1); frame <= frames; ++frame)
        MoveTo(from + (to - from) * frame / frames);
    Release();
}

void PlatformTest::Type(const QString& text) {
    for (const QChar character : text)
        PressKey(Qt::Key(character.toUpper().unicode()), character);
}

void PlatformTest::PressKey(Qt::Key key, const QString& text) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(PhoneScreen::Get().Window(), &event);
    }
    Step();
}

QImage PlatformTest::Screenshot(const QString& name) {
    return SaveScreenshot(PhoneScreen::Get().Capture(), name);
}

QImage PlatformTest::SaveScreenshot(const QImage& image, const QString& name) {
    const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
    // For a PNG, Qt reads the quality as how little to compress: a high number saves faster into a
    // larger file, with the same pixels.
    constexpr int kQuickCompression = 80;
    EXPECT_TRUE(QDir().mkpath(folder) && image.save(folder + '/' + name + ".png", nullptr, kQuickCompression));
    return image;
}

} // namespace Quor::Tumbo::Testing
