/*
 * Exercises the debug panes: what they show, what they send when tapped and how the mouse moves
 * the scene's camera. Opening a VizPane puts a hold on the view and destroying it lets go, so the
 * tests make no SetEnabled call of their own. Drag() and Tap() act as the user would, after which
 * a test reads labels, sent messages or the camera's pose.
 */
#include "viz/VizTest.h"

#include "messages/commands/FaceCommands.h"
#include "platform/input/Input.h"
#include "viz/scene/VizViewport.h"
#include "viz/screens/RobotCameraDebugDrawer.h"
#include "viz/screens/VizCameraControls.h"
#include "viz/screens/VizMonitors.h"
#include "viz/screens/VizPane.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace VizInterface;
using Viz::VizManager;

class PaneTest : public VizTest {
protected:
    QString ToggleText() { return Named("MemoryMapToggle")->property("text").toString(); }

    /// A drag with one mouse button, a frame for each step.
    void Drag(QPointF from, QPointF to, Qt::MouseButton button) {
        Input::SendPointer(QEvent::MouseButtonPress, from, button);
        Step();
        // Four equal moves, so a drag of 200 passes 50, 100, 150 and 200, and the controls see
        // motion rather than one jump.
        for (int step = 1; step <= 4; ++step) {
            Input::SendPointer(QEvent::MouseMove, from + (to - from) * step / 4, button);
            Step();
        }
        Input::SendPointer(QEvent::MouseButtonRelease, to, button);
        Step();
    }
    Viz::VizCamera& Camera() const { return *view->Camera(); }
};

TEST_F(PaneTest, HoldsTheViewWhileItIsOpenAndTogglesTheMemoryMap) {
    auto* pane = OpenPane<Viz::VizPane>("VizPaneView");
    EXPECT_TRUE(VizManager::Enabled());
    EXPECT_EQ(ToggleText(), "Toggle Memory Map Viz : True");

    Tap(Named("MemoryMapToggle"));
    EXPECT_EQ(ToggleText(), "Toggle Memory Map Viz : False");
    EXPECT_FALSE(LastSent<ExternalInterface::SetMemoryMapRenderEnabled>().enabled());

    Destroy(pane);
    Step();
    EXPECT_FALSE(VizManager::Enabled());
}

TEST_F(PaneTest, PanesWaitForAView) {
    // The panes open with no view to attach to. Taps must do no harm then, and the toggle's text
    // stays empty.
    Destroy(view);
    Step();
    OpenPane<Viz::VizPane>("VizPaneView");
    auto* drawer = OpenPane<Viz::RobotCameraDebugDrawer>("CameraDrawer");
    Tap(Named("MemoryMapToggle"));
    Tap(Named("ResetCameraButton"));
    Step(3);
    EXPECT_FALSE(drawer->IsInitialized());
    EXPECT_EQ(ToggleText(), "");
}

TEST_F(PaneTest, MonitorsShowTheBestBehavioursAndEveryEmotion) {
    OpenPane<Viz::VizPane>("VizPaneView");
    const auto labels = [&] {
        QStringList texts;
        for (const auto* bar : Named<Viz::VizBehaviorMonitor>("BehaviorMonitor")->Bars())
            texts << bar->Label();
        return texts;
    };
    // Bars are sorted from the highest score down, with None filling up the five. On a tie the
    // names decide, so further down Bouncer goes before Wait though it was sent after it.
    Push(RobotBehaviorSelectData(
        {{0.2f, 1, BehaviorID::Wait}, {0.9f, 1, BehaviorID::FistBump}, {0.5f, 1, BehaviorID::GuardDog}}));
    EXPECT_EQ(labels(), QStringList({"FistBump", "GuardDog", "Wait", "None", "None"}));
    Push(RobotBehaviorSelectData({{0.5f, 1, BehaviorID::Wait}, {0.5f, 1, BehaviorID::Bouncer}}));
    EXPECT_EQ(labels(), QStringList({"Bouncer", "Wait", "None", "None", "None"})) << "by name when scores are equal";

    // Emotions run from -1 to 1 and the fill is (value + 1) / 2: 0 gives 0.5, -1 gives 0 and 1
    // gives 1. Four values are sent, yet there are nine bars.
    Push(RobotMood({0, -1, 1, 0.5f}, {}));
    const auto& bars = Named<Viz::VizEmotionMonitor>("EmotionMonitor")->Bars();
    ASSERT_EQ(bars.size(), 9u);
    EXPECT_EQ(bars[8]->Label(), "WantToPlay");
    std::vector<float> fills;
    for (int i = 0; i < 3; ++i)
        fills.push_back(bars[i]->property("bar").value<QQuickItem*>()->property("fillAmount").toFloat());
    EXPECT_THAT(fills, testing::ElementsAre(0.5f, 0, 1));
    // Three quarters full is 0.50, in the figures that the emotion pane shows too.
    EXPECT_EQ(bars[3]->property("valueText").value<QQuickItem*>()->property("text").toString(), "0.50");
}

TEST_F(PaneTest, TheMouseTurnsPansAndZoomsTheCamera) {
    OpenPane<Viz::VizPane>("VizPaneView");
    auto* controls = Named<Viz::VizCameraControls>("VizCameraControls");
    const QPointF middle = CenterOf(controls);
    const QVector3D start = Camera().LocalPosition();
    const QQuaternion facing = Camera().LocalRotation();

    // Starts a full height below the middle, which is half a height past the lower edge, and ends
    // inside.
    Drag(middle + QPointF(0, controls->height()), middle, Qt::LeftButton);
    EXPECT_EQ(Camera().LocalRotation(), facing) << "a drag from outside does nothing";

    Drag(middle, middle + QPointF(200, 0), Qt::RightButton);
    EXPECT_EQ(Camera().LocalRotation(), facing);
    EXPECT_LT(Camera().LocalPosition().x(), start.x()) << "the scene follows the pointer";

    Drag(middle, middle + QPointF(100, 0), Qt::LeftButton);
    EXPECT_NE(Camera().LocalRotation(), facing);
    Screenshot("viz-debug");
    Tap(Named("ResetCameraButton"));
    EXPECT_EQ(Camera().LocalPosition(), start);
    EXPECT_EQ(Camera().LocalRotation(), facing);

    // The camera's up vector keeps a positive y as long as the tilt stops short of the pole.
    Drag(middle, middle + QPointF(0, 900), Qt::LeftButton);
    EXPECT_GT(Camera().Up().y(), 0) << "never upside down";

    // A wheel step depends on the camera's height but has a floor: at height 2 it is still the 1
    // unit that belongs to height 10.
    Camera().SetLocalPosition({0, 2, 0});
    const QVector3D low = Camera().WorldPosition();
    Input::SendWheel(middle, 1);
    Step();
    EXPECT_NEAR((Camera().WorldPosition() - low).length(), 1, 1e-4) << "as if from a height of 10";
}

} // namespace
} // namespace Quor::Tumbo::Testing
