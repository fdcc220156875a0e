// The QML module Tumbo.VideoFrames. Qt's own VideoOutput draws nothing without a GPU, so the app takes a video's frames
// as pictures. This is a plug-in so that the program itself does not link Qt Multimedia.

#include <QImage>
#include <QQmlExtensionPlugin>
#include <QVideoFrame>
#include <QVideoSink>
#include <qqml.h>

namespace Quor::Tumbo {

class FrameSink : public QVideoSink {
    Q_OBJECT

public:
    FrameSink() {
        connect(this, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            if (frame.isValid())
                emit frameReady(frame.toImage(), float(double(frame.startTime()) / 1e6));
        });
    }

signals:
    void frameReady(const QImage& frame, float seconds);
};

class VideoFramesPlugin : public QQmlExtensionPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    void registerTypes(const char* uri) override { qmlRegisterType<FrameSink>(uri, 1, 0, "FrameSink"); }
};

} // namespace Quor::Tumbo

#include "main.moc"
