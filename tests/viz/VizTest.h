#pragma once

#include "messages/streams/MessageViz.h"
#include "messages/viz/VizCamera.h"
#include "messages/viz/VizMemoryMap.h"
#include "messages/viz/VizRobot.h"
#include "messages/viz/VizWorld.h"
#include "support/ui/UiTest.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Testing {

/// The shipped visualization view on a started link, fed by hand: the robot stays unconnected, so the stand-in's
/// own stream stays quiet.
class VizTest : public UiTest {
protected:
    void SetUp() override;

    /// Puts the messages into the stream and steps the frame that reads them.
    template <class... Messages>
    void Push(const Messages&... messages) {
        (Stream(messages), ...);
        Step();
    }
    template <class Message>
    void Stream(const Message& message) {
        const std::vector<uint8_t> bytes = Plix::Packed(VizInterface::MessageViz(message));
        engine.InjectViz(bytes);
    }
    /// A camera image of this size, in chunks, as the engine sends it.
    void StreamImage(int width, int height, QColor color = Qt::darkGray);

    /// A pane of the shipped debug templates, on the debug menu's panel.
    template <class T>
    T* OpenPane(const QString& templateName) {
        QQuickItem* backdrop = Show("Rectangle { anchors.fill: parent; color: DebugLook.panel }");
        T* pane = Scene::Instantiate<T>(Bundled("debug_prefabs", templateName), backdrop->childItems().front());
        Step();
        return pane;
    }

    const Viz::VizWorld& World() const { return view->World(); }

    Viz::VizManager* view = nullptr;
    uint32_t imageId = 0;
};

} // namespace Quor::Tumbo::Testing
