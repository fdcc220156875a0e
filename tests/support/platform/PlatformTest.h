#pragma once

#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"
#include "support/platform/LogWatch.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out);

namespace Quor::Tumbo::Testing {

/// A run without a display, on a stepped clock (from 2030-06-15 12:00 UTC) with a fixed seed and a temporary folder.
class PlatformTest : public ::testing::Test {
protected:
    PlatformTest();
    ~PlatformTest() override;

    /// Ends the run as quitting does. The folder and the log stay.
    void EndRun();
    /// Ends the run and begins an empty one; the wall clock goes on.
    void RestartRun();
    QString Folder() const { return _folder.path(); }
    /// The phone's screen of every run: `TUMBO_TEST_SIZE=1024x768` changes it for every test that does not choose its
    /// own, so that their screenshots can be looked at in that shape.
    static QSize DefaultScreenSize();

    void Step(int frames = 1);
    /// After each of them.
    virtual void FrameStepped() {}
    /// Steps frames for this much real time.
    void Wait(double seconds);
    /// Steps frames until the condition holds; false when the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// For what really happens outside the frame loop (a socket, a worker thread): also serves Qt's events, until it
    /// has happened; false only when it hangs past the tests' one patience.
    [[nodiscard]] bool WaitForOutside(const std::function<bool()>& condition);

    /// A template from QML text; QtQuick and Tumbo.Platform are imported.
    Template TemplateFrom(const QString& qml);
    /// Instantiates it in the scene and steps one frame.
    template <class T = QQuickItem>
    T* Open(const Template& source) {
        T* item = Scene::Instantiate<T>(source);
        if (!item)
            throw std::runtime_error("The template did not open.");
        Step();
        return item;
    }

    /// Real pointer events, each followed by a frame. Points are in the canvas's Qt coordinates.
    static QPointF CenterOf(const QQuickItem* item);
    void Press(QPointF point);
    void MoveTo(QPointF point);
    void Release();
    void Tap(QPointF point);
    void Tap(const QQuickItem* item) { Tap(CenterOf(item)); }
    void Drag(QPointF from, QPointF to, double seconds = 0.3);
    /// Real key events, to the item that has the focus.
    void Type(const QString& text);
    void PressKey(Qt::Key key, const QString& text = {});

    /// Saves `screenshots/<name>.png` beside the test program.
    QImage Screenshot(const QString& name);
    static QImage SaveScreenshot(const QImage& image, const QString& name);

    LogWatch log;
    /// An owner for the test's own callbacks.
    QObject owner;

private:
    void BeginRun();

    QTemporaryDir _folder;
    QDateTime _wallClock;
    std::optional<Runtime> _runtime;
    QPointF _pointer;
    int _templateCount = 0;
};

} // namespace Quor::Tumbo::Testing
