// The free-play screen: the robot's camera, a tip, and a feed of what the robot does and earns by itself.

#include "games/drone/DroneModeCameraFeed.h"
#include "games/drone/DroneModeCameraReticle.h"
#include "hub/freeplay/FreePlayView.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ProgressReports.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/IRobot.h"
#include "robot/faces/Face.h"
#include "robot/world/LightCube.h"
#include "standin/engine/robot/Geometry.h"
#include "support/hub/HubTest.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo::Testing {
namespace {

using ExternalInterface::BehaviorTransition;
using ExternalInterface::FreeplaySparksAwarded;

// Opens the real screen from the hub, then drives its feed with hand-made robot messages, so each
// test knows which lines to expect and when.
class FreePlay : public HubTest {
protected:
    FreePlayView& Open() {
        OpenHub();
        Tap("open_free_play_button");
        // Thrown rather than asserted, because GoogleTest's ASSERT macros return without a value
        // and this method must return a reference.
        if (!WaitUntil([] { return View() != nullptr; }, 10))
            throw std::runtime_error("The free-play screen did not open.");
        Settle();
        // The test names the behaviours itself.
        NeedsHub_2018::Instance()->StopFreeplay();
        Wait(0.5);
        return *View();
    }
    // Gives null while another view, or none, is current, which lets Open poll it until the screen
    // is there.
    static FreePlayView* View() { return qobject_cast<FreePlayView*>(UIManager::Instance()->CurrentView()); }

    // Both behaviour IDs stay at Wait, so the feed can tell these transitions apart only by the
    // key and, where a test passes one, the new behaviour class.
    void Transition(const char* key, BehaviorClass behaviorClass = BehaviorClass::Wait) {
        Deliver(
            BehaviorTransition(BehaviorID::Wait, BehaviorID::Wait, BehaviorClass::Wait, {}, behaviorClass, {}, key));
    }
    // The reason key is fixed, so two awards of the same number of sparks are identical messages.
    void Award(int sparks) { Deliver(FreeplaySparksAwarded(sparks, "needs.FreeplaySparksReward.CubeVisits")); }
};

TEST_F(FreePlay, LinesThatComeWhileOneEntersWaitTheirTurn) {
    FreePlayView& view = Open();
    Transition("behavior.FireTruckAlarm");
    // An empty queue only means that the last line has begun to enter. The further second lets it
    // finish, so that `before` is a feed at rest.
    ASSERT_TRUE(WaitUntil([&] { return view.QueuedLineCount() == 0; }, 5));
    Wait(1);
    const QStringList before = view.FeedTexts();
    Transition("behavior.DriveOffCharger");
    Transition("behavior.ExploreLookAroundInPlace");
    Transition("behavior.AcknowledgeObject");
    // Of the three lines just sent at most one may have entered, so at least two must still be
    // queued.
    EXPECT_LE(view.FeedTexts().size(), before.size() + 1) << "one line comes in at a time";
    EXPECT_GE(view.QueuedLineCount(), 2);
    ASSERT_TRUE(WaitUntil([&] { return view.QueuedLineCount() == 0; }, 5));
    Wait(1);
    // The newest line comes first, so the three read in the reverse of the order in which they
    // were sent.
    EXPECT_EQ(view.FeedTexts().mid(0, 3),
              QStringList({"Tumbo is visiting a cube", "Tumbo is looking around", "Tumbo is leaving the charger"}));

    Transition("behavior.AcknowledgeObject");
    Wait(1);
    EXPECT_EQ(view.FeedTexts().front(), "Tumbo is visiting a cube");
    EXPECT_EQ(view.FeedTexts().count("Tumbo is visiting a cube"), 1) << "the same name twice adds one line";
}

TEST_F(FreePlay, SparksStayOnTopForThreeSecondsAndTheSixthLinePushesTheOldestOut) {
    FreePlayView& view = Open();
    Award(5);
    Wait(0.5);
    // Sent half a second after the award. The first check comes about 2.5 s after the award, when
    // the sparks still lead, and the second at about 4 s, when this line has taken the top.
    Transition("behavior.DriveOffCharger");
    Wait(2);
    EXPECT_EQ(view.FeedTexts().front(), "Tumbo played with its cubes and found 5 sparks!");
    Wait(1.5);
    EXPECT_EQ(view.FeedTexts().front(), "Tumbo is leaving the charger");

    // No key equals the one before it, nor the charger line already on top, since a repeated name
    // adds no line. With the award and that charger line, seven lines are offered in all.
    const char* const keys[] = {"behavior.ExploreLookAroundInPlace", "behavior.AcknowledgeObject",
                                "behavior.DriveOffCharger", "behavior.ExploreLookAroundInPlace",
                                "behavior.AcknowledgeObject"};
    for (const char* key : keys) {
        Transition(key);
        Wait(1);
    }
    EXPECT_EQ(view.FeedTexts().size(), FreePlayView::kMaxFeedLines);

    // A third identical award refreshes the newest line in place.
    Award(2);
    // Four seconds outlast an award's three on top, so each award is sent to a feed that has come
    // to rest.
    Wait(4);
    Award(2);
    Wait(4);
    const QStringList twice = view.FeedTexts();
    Award(2);
    Wait(4);
    // One more line would move the others down a place and change the list, so equal lists show
    // that nothing was inserted.
    EXPECT_EQ(view.FeedTexts(), twice);
}

TEST_F(FreePlay, TheCameraShowsWhatTheRobotSeesAndTheTipChanges) {
    FreePlayView& view = Open();
    engine.ShowFace();
    ASSERT_TRUE(WaitUntil([&] { return view.CameraFeed()->ReticleCount() > 0; }, 5));
    // Tips are numbered from 1, so kTipCount is itself a valid tip.
    const int tip = view.CurrentTip();
    EXPECT_GE(tip, 1);
    EXPECT_LE(tip, FreePlayView::kTipCount);
    // The extra second puts the check clearly past the change. The next tip may be any other, but
    // not the same one again.
    Wait(FreePlayView::kTipChangeSeconds + 1);
    EXPECT_NE(view.CurrentTip(), tip);
}

// A frame that a child can see on the picture's wall and table, for the face as for a cube, and the name of what is
// in focus beside its own frame, covering none.
TEST_F(FreePlay, FramesTheFaceAndTheCubeInSightAndNamesTheFocusedOneBesideItsFrame) {
    FreePlayView& view = Open();
    engine.ShowFace();
    Wait(2);
    const DroneModeCameraFeed& feed = *view.CameraFeed();
    // Plain pointers borrowed from the robot's faces and cubes, which keep owning the objects
    // while the test reads them.
    std::vector<const IVisibleInCamera*> seen;
    for (const FacePtr& face : CurrentRobot()->Faces())
        if (face->IsInFieldOfView())
            seen.push_back(face.get());
    for (const auto& [id, cube] : CurrentRobot()->LightCubes())
        if (cube->IsInFieldOfView())
            seen.push_back(cube.get());
    ASSERT_EQ(seen.size(), 2u) << "the face and the cube ahead";

    const QImage shot = CheckedScreenshot("freeplay-frames");
    const QQuickItem* canvas = PhoneScreen::Get().Canvas();
    // Screenshot pixels for each canvas unit: a shot twice as wide as the canvas gives 2, and
    // colorAt scales its points by that.
    const qreal pixels = shot.width() / canvas->width();
    const auto colorAt = [&](QPointF point) { return QColor(shot.pixel((point * pixels).toPoint())); };
    // Straight-line distance in RGB, from 0 for equal colours to about 441 between black and
    // white.
    const auto distance = [](QColor a, QColor b) {
        return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
    };
    const QQuickItem* label = FindByName("focus_frame", &view);
    ASSERT_TRUE(label && label->isVisible());
    // The label and the frames are all mapped to the canvas, as rectangles from different parents
    // could not be compared.
    const QRectF labelRect = label->mapRectToItem(canvas, label->boundingRect());
    for (const IVisibleInCamera* object : seen) {
        const DroneModeCameraReticle* reticle = feed.ReticleOf(*object);
        ASSERT_TRUE(reticle && reticle->isVisible());
        const QRectF frame = reticle->FrameIn(canvas);
        // The left edge's corner bar against the picture just beside it.
        const QPointF bar(frame.left() + 6, frame.top() + 20);
        // The second sample lies 14 units further left, which is 8 units outside the frame's left
        // edge.
        EXPECT_GT(distance(colorAt(bar), colorAt(bar - QPointF(14, 0))), 90)
            << qPrintable(object->ReticleLabelLocKey()) << "'s frame does not stand out from the picture";
        EXPECT_FALSE(labelRect.intersects(frame)) << qPrintable(object->ReticleLabelLocKey()) << "'s frame is covered";
    }
    const QRectF focused = feed.ReticleOf(*feed.CurrentlyFocusedObject())->FrameIn(canvas);
    // The frame is grown by 40 units on every side, so a name within that gap still counts as
    // beside it.
    EXPECT_TRUE(focused.adjusted(-40, -40, 40, 40).intersects(labelRect)) << "the name stands away from its frame";
}

// A cube so near that its frame runs off the picture's foot: its name cannot go under it, and over it the name would
// stand right under the face and read as the face's.
TEST_F(FreePlay, ANearCubesNameStandsBesideItsFrameWhereThePictureEndsBelowIt) {
    FreePlayView& view = Open();
    engine.ShowFace();
    // Measured from the robot's present pose, so the cube lands straight ahead wherever the robot
    // stands.
    const Standin::TablePose ahead = Standin::Ahead(engine.ReadWorld().pose, 100);
    engine.MoveCube(1, ahead.x, ahead.y);
    Wait(2);
    const DroneModeCameraFeed& feed = *view.CameraFeed();
    const DroneModeCameraFeed::VisiblePtr focused = feed.CurrentlyFocusedObject();
    // The face is in sight too and could hold the focus, in which case the checks below would
    // measure the wrong frame.
    ASSERT_TRUE(focused && std::dynamic_pointer_cast<LightCube>(focused)) << "the near cube is in focus";
    CheckedScreenshot("freeplay-near-cube");

    const QQuickItem* canvas = PhoneScreen::Get().Canvas();
    const QQuickItem* label = FindByName("focus_frame", &view);
    ASSERT_TRUE(label && label->isVisible());
    const QRectF labelRect = label->mapRectToItem(canvas, label->boundingRect());
    const QRectF picture = feed.mapRectToItem(canvas, feed.boundingRect());
    const QRectF frame = feed.ReticleOf(*focused)->FrameIn(canvas);
    // Proves that the set-up is the hard case. If the name did fit below the frame, the later
    // checks could pass without testing anything.
    ASSERT_GT(frame.bottom() + labelRect.height(), picture.bottom()) << "the frame leaves room for the name under it";
    EXPECT_TRUE(picture.contains(labelRect)) << "the name is cut by the picture's edge";
    EXPECT_FALSE(labelRect.intersects(frame)) << "the name covers the cube";
    EXPECT_GT(labelRect.center().y(), frame.top()) << "the name stands over its frame";
    // A name that touches the frame's side has its centre half of both widths away. For a frame of
    // 200 and a name of 100 that is 150, and the limit of 200 leaves a gap of 50.
    EXPECT_LT(std::abs(labelRect.center().x() - frame.center().x()), frame.width() / 2 + labelRect.width())
        << "the name stands away from its frame";
    for (const FacePtr& face : CurrentRobot()->Faces()) {
        const DroneModeCameraReticle* reticle = feed.ReticleOf(*face);
        if (reticle && reticle->isVisible()) {
            // The gap from the face's frame down to the name must exceed the name's own height. It
            // is negative if the name starts above the frame's foot, which fails too.
            EXPECT_GT(labelRect.top() - reticle->FrameIn(canvas).bottom(), labelRect.height())
                << "the name stands right under the face";
        }
    }
}

TEST_F(FreePlay, ComingBackFromTheBackgroundReturnsToTheHub) {
    Open();
    // Pausing the frame loop stands for the app going to the background. Nothing is tapped
    // afterwards, so the hub has to come back by itself.
    FrameLoop::SetPaused(true);
    Wait(1);
    FrameLoop::SetPaused(false);
    EXPECT_TRUE(WaitUntil([] { return HubScreen() != nullptr; }, 10));
}

TEST_F(FreePlay, AStarvingRobotsAlertLeadsBackToTheHubAndItsFeeding) {
    Open();
    SetNeed(NeedId::Energy, 0);
    // An empty answer means that nothing prevents the tap, so this waits until the button can
    // really be pressed.
    ASSERT_TRUE(WaitUntil([] { return Screen::WhyUntappable("severe_okay_button").isEmpty(); }, 10));
    Tap("severe_okay_button");
    ASSERT_TRUE(WaitUntil([] { return HubScreen() != nullptr; }, 10));
    // The modal may not exist yet when the hub appears, hence the null check. inherits() compares
    // the full class name, namespace included.
    EXPECT_TRUE(WaitUntil(
        [] { return Ui().CurrentModal() && Ui().CurrentModal()->inherits("Quor::Tumbo::NeedsEnergyModal"); }, 10));
}

// Runs the same fixture once for each locale, which reaches the app through the Locale override.
class FreePlayGallery : public FreePlay, public ::testing::WithParamInterface<QString> {
protected:
    QString Locale() const override { return GetParam(); }
};

TEST_P(FreePlayGallery, ShowsTheCameraTheFeedAndATip) {
    FreePlayView& view = Open();
    engine.ShowFace();
    Transition("behavior.DriveOffCharger");
    Wait(1);
    Award(5);
    Wait(1);
    Transition("behavior.AcknowledgeObject");
    Wait(4);
    // Two behaviours and one award make the three lines that the pictures need.
    ASSERT_GT(view.FeedTexts().size(), 2);
    // The same open screen is resized for each shape, and the half second lets its layout follow
    // before the picture is taken.
    for (const auto& [shape, size] : {std::pair{"4x3", QSize(1280, 960)}, std::pair{"20x9", QSize(1600, 720)}}) {
        PhoneScreen::Get().Resize(size);
        Wait(0.5);
        CheckedScreenshot("freeplay-" + GetParam().left(2) + "-" + shape);
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so "ja-JP" becomes "ja".
// Two locales of one language would clash.
INSTANTIATE_TEST_SUITE_P(Locales, FreePlayGallery, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return info.param.left(2).toStdString(); });

} // namespace
} // namespace Quor::Tumbo::Testing
