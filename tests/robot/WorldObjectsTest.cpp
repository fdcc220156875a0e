/*
 * Feeds observations, movement reports and light settings straight to a cube, without a robot, and
 * checks its state, its events and the messages it sends. Observe stands in for a sighting, and
 * MarkNotVisibleThisFrame for an image without the object. Light setters only store values on the
 * cube; SendLights sends them and returns the message, so a test that uses it calls StartLink
 * first. Faces and pets are checked at the end for the same way of leaving the view.
 */
#include "messages/commands/LightCommands.h"
#include "messages/reports/VisionReports.h"
#include "messages/reports/WorldReports.h"
#include "messages/shared/Accessories.h"
#include "messages/shared/AnimationEnums.h"
#include "robot/faces/Face.h"
#include "robot/faces/PetFace.h"
#include "robot/world/LightCube.h"
#include "robot/world/WorldGeometry.h"
#include "support/engine/EngineTest.h"
#include "support/robot/Cubes.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::Each;
using ::testing::ElementsAre;
using PoseState = ObservableObject::PoseState;

class WorldObjectsTest : public EngineTest {
protected:
    void SetUp() override { cube = MakeCube(2); }

    void Observe(QVector3D position = {100, 50, 22}, float heading_rad = 0) {
        cube->UpdateInfo({40, cube->Family(), cube->ObjectType(), cube->ID(), PlixRect(1, 2, 3, 4),
                          WorldGeometry::ToPose(position, WorldGeometry::Heading(heading_rad)),
                          -WorldGeometry::kQuarterTurn, 1});
    }

    SetAllActiveObjectLEDs SendLights() {
        cube->SetAllLEDs();
        return LastSent<SetAllActiveObjectLEDs>();
    }

    LightCubePtr cube;
};

TEST_F(WorldObjectsTest, AnObservationGivesPoseAndDirections) {
    EXPECT_EQ(cube->InfoString(), "ObjectID: 2 FactoryID = AB2 Family: LightCube Type: Block_LIGHTCUBE2");
    Observe({100, 50, 22}, -WorldGeometry::kQuarterTurn);

    EXPECT_EQ(cube->VizRect(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(cube->WorldPosition(), QVector3D(100, 50, 22));
    // Yaw is given from 0 to 360 degrees, so a heading of -90 reads as 270.
    EXPECT_NEAR(cube->YawDegrees(), 270, 0.01);
    EXPECT_THAT(cube->Forward(), IsAt(0, -1, 0));
    EXPECT_THAT(cube->Right(), IsAt(-1, 0, 0));
    // North on the top face lies midway between these two corners, along x, and so differs from
    // the cube's own forward direction.
    EXPECT_THAT(cube->TopNorthEast(), IsAt(0.7071f, -0.7071f, 0));
    EXPECT_THAT(cube->TopNorthWest(), IsAt(0.7071f, 0.7071f, 0));
    EXPECT_TRUE(cube->HasLights());
}

TEST_F(WorldObjectsTest, AnObjectLeavesTheViewWithTheSecondImageThatLacksIt) {
    QStringList heard;
    const auto note = [&](QString who) {
        return
            [&, who](const ObjectPtr& object, auto, auto) { heard << who + (object->IsInFieldOfView() ? "+" : "-"); };
    };
    cube->InFieldOfViewStateChanged += {&owner, note("own")};
    ObservableObject::AnyInFieldOfViewStateChanged += {&owner, note("any")};
    cube->OnVizRectChanged += {&owner, [&] { heard << "rect"; }};

    // Each sighting starts the count of misses again, so two misses with a sighting between them
    // do not hide the cube. Its rectangle is the same the second time and raises no event.
    for (int i = 0; i < 2; ++i) {
        Observe();
        cube->MarkNotVisibleThisFrame();
    }
    EXPECT_TRUE(cube->IsInFieldOfView());
    cube->MarkNotVisibleThisFrame();
    // A third miss changes nothing, so "any-" and "own-" are heard once.
    cube->MarkNotVisibleThisFrame();
    EXPECT_EQ(heard.join(' '), "rect any+ own+ rect any- own-");
}

TEST_F(WorldObjectsTest, AHandlerMayDropTheLastReference) {
    const std::weak_ptr watched = cube;
    // The rectangle event comes first and drops the test's reference in the middle of UpdateInfo.
    // The update has to hold one of its own, or the event after it would run on a destroyed cube.
    cube->OnVizRectChanged += {&owner, [&] { cube.reset(); }};
    cube->InFieldOfViewStateChanged += {&owner, [&] { EXPECT_FALSE(watched.expired()); }};
    Observe();
    EXPECT_TRUE(watched.expired());
}

TEST_F(WorldObjectsTest, MovementSpoilsOnlyAKnownPose) {
    std::vector<QVector3D> accelerations;
    LightCube::OnMovedAction += {&owner, [&](int, float x, float y, float z) { accelerations.emplace_back(x, y, z); }};
    const ObjectMoved moved{7, 2, {1, 2, 3}, UpAxis::ZPositive};

    // The cube has not been seen yet, so there is no pose to spoil and it stays Invalid rather
    // than Dirty. The movement is still announced.
    cube->HandleStartedMoving(moved);
    EXPECT_EQ(cube->CurrentPoseState(), PoseState::Invalid);
    EXPECT_THAT(accelerations, ElementsAre(QVector3D(1, 2, 3)));
    Observe({5, 0, 0});
    // A sighting also ends the moving state.
    EXPECT_FALSE(cube->IsMoving());
    cube->HandleStartedMoving(moved);
    EXPECT_EQ(cube->CurrentPoseState(), PoseState::Dirty);

    LocatedObjectState located;
    located.SetPose(WorldGeometry::ToPose({9, 0, 0}, {}));
    located.SetPoseState(Quor::PoseState::Invalid);
    cube->UpdateAvailable(located);
    // A report whose pose state is Invalid leaves the position alone.
    EXPECT_EQ(cube->WorldPosition().x(), 5);
    located.SetPoseState(Quor::PoseState::Known);
    cube->UpdateAvailable(located);
    EXPECT_EQ(cube->WorldPosition().x(), 9);
    EXPECT_EQ(cube->CurrentPoseState(), PoseState::Known);
}

TEST_F(WorldObjectsTest, ColoursRepeatRoundTheLightsAndShortListsAreSafe) {
    StartLink();
    cube->SetFlashingLEDs(std::array{Color::Red(), Color::Blue()}, Color::Green(), 10, 20, 30);
    // Empty lists leave the lights as they were, so the message below still shows the flashing set
    // before them. Its two colours fill four lights as red, blue, red, blue, and the 30 serves for
    // both transitions.
    cube->SetLEDs(std::vector<Color>());
    cube->SetLEDs(std::vector<std::uint32_t>(), 1, 1, 1, 1, 1);
    cube->SetFlashingLEDs(std::vector<Color>(), Color::White(), 1, 1, 1);
    EXPECT_EQ(SendLights(), SetAllActiveObjectLEDs(2, {0xFF0000FF, 0xFFFF, 0xFF0000FF, 0xFFFF},
                                                   {0xFF00FF, 0xFF00FF, 0xFF00FF, 0xFF00FF}, {10, 10, 10, 10},
                                                   {20, 20, 20, 20}, {30, 30, 30, 30}, {30, 30, 30, 30}, {}, 0, 0, 0,
                                                   MakeRelativeMode::RELATIVE_LED_MODE_OFF));

    cube->SetLEDs(1, 2, 3, 4, 5, 6, std::array{7, 8});
    // Offsets are filled up with zeros and not repeated as colours are.
    EXPECT_THAT(SendLights().offset(), ElementsAre(7, 8, 0, 0));
    cube->SetLEDsOff();
    EXPECT_THAT(SendLights().onPeriod_ms(), Each(Light::FOREVER));
}

TEST_F(WorldObjectsTest, LightsReportOnlyWhatNeedsSending) {
    StartLink();
    EXPECT_FALSE(cube->LightsChanged());
    cube->SetLEDs(1, 2, 3, 4, 5, 6);
    EXPECT_TRUE(cube->LightsChanged());
    SendLights();
    cube->SetLEDs(1, 2, 3, 4, 5, 6, std::array{9, 9, 9, 9});
    EXPECT_FALSE(cube->LightsChanged()) << "offsets alone";

    cube->SetLEDsRelative({10, 20}, 1, 2, MakeRelativeMode::RELATIVE_LED_MODE_BY_SIDE, 3, 4, 5, 6);
    EXPECT_TRUE(cube->LightsChanged());
    // SetAllLEDs also settles the change, so each step from here on starts with nothing left to
    // send.
    EXPECT_EQ(SendLights().relativeToY(), 20);
    cube->SetLEDs(1, 2, 3, 4, 5, 6);
    // Setting plain colours ends the relative mode that the call before it turned on.
    EXPECT_EQ(SendLights().makeRelative(), MakeRelativeMode::RELATIVE_LED_MODE_OFF);

    // Stopping an animation asks for the lights to be sent again although no value differs.
    // LightsChanged answers that request once and clears it, so asking has a side effect.
    cube->StopAnim(CubeAnimationTrigger::Visible);
    EXPECT_TRUE(cube->LightsChanged());
    EXPECT_FALSE(cube->LightsChanged()) << "one resend only";
    cube->StopAnim(CubeAnimationTrigger::Visible);
    // Playing an animation withdraws the resend that StopAnim had just asked for.
    cube->PlayAnim(CubeAnimationTrigger::Visible);
    EXPECT_FALSE(cube->LightsChanged());
    EXPECT_EQ(LastSent<PlayCubeAnim>(), PlayCubeAnim(2, CubeAnimationTrigger::Visible));
}

TEST_F(WorldObjectsTest, FindsTheCubesFurthestApart) {
    const std::array cubes{MakeCube(1, {0, 0, 0}), MakeCube(2, {-60, 0, 0}), MakeCube(3, {50, 0, 0})};
    LightCubePtr a, b;
    EXPECT_TRUE(LightCube::TryFindCubesFurthestApart(cubes, a, b));
    // The distances are 60, 50 and 110, and the pair comes back in the order of the list.
    EXPECT_EQ(std::pair(a, b), std::pair(cubes[1], cubes[2]));

    log.ExpectError("less than 2 cubes");
    EXPECT_FALSE(LightCube::TryFindCubesFurthestApart(std::span(cubes).first(1), a, b));
    // With a single cube the call fails but still writes both results: the first is that cube and
    // the second is null, in place of the earlier pair.
    EXPECT_EQ(std::pair(a, b), std::pair(cubes[0], LightCubePtr()));
}

TEST_F(WorldObjectsTest, AnExpressionNeedsAScore) {
    using enum Vision::FacialExpression;
    // An expression is kept only with a score above 0, which Anger lacks here. Count and -100 lie
    // outside the list of scores and must become Unknown without being used to index it.
    const struct {
        Vision::FacialExpression reported, kept;
        int score;
    } cases[] = {{Happiness, Happiness, 73}, {Sadness, Sadness, 9}, {Anger, Unknown, 0},
                 {Unknown, Unknown, 0},      {Count, Unknown, 0},   {Vision::FacialExpression(-100), Unknown, 0}};

    RobotObservedFace seen;
    seen.SetExpressionValues(Face::ExpressionScores{5, 73, 1, 0, 9});
    const auto face = std::make_shared<Face>(seen);
    for (const auto& [reported, kept, score] : cases) {
        seen.SetExpression(reported);
        face->UpdateInfo(seen);
        EXPECT_EQ(std::pair(face->Expression(), face->ExpressionScore()), std::pair(kept, score)) << int(reported);
    }
}

TEST_F(WorldObjectsTest, FacesAndPetsLeaveTheViewAndComeBack) {
    const auto check = [&](auto face, const auto& seen) {
        std::vector<bool> changes;
        face->InFieldOfViewStateChanged += {&owner, [&](const auto&, bool isInView) { changes.push_back(isInView); }};
        // A single miss before a sighting goes unnoticed, twice over. In the third round the
        // second miss hides the face, the third adds nothing, and the sighting brings it back.
        for (const int imagesMissed : {1, 1, 3}) {
            for (int i = 0; i < imagesMissed; ++i)
                face->MarkNotVisibleThisFrame();
            face->UpdateInfo(seen);
        }
        EXPECT_THAT(changes, ElementsAre(false, true));
    };
    check(std::make_shared<Face>(RobotObservedFace()), RobotObservedFace());
    check(std::make_shared<PetFace>(RobotObservedPet()), RobotObservedPet());
}

} // namespace
} // namespace Quor::Tumbo::Testing
