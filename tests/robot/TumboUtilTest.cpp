/*
 * Checks the distance, angle and signal strength helpers with values on both sides of each limit.
 */
#include "robot/TumboUtil.h"
#include "messages/reports/VisionReports.h"
#include "robot/pool/BlockPoolData.h"
#include "robot/world/ObservableObject.h"
#include "robot/world/WorldGeometry.h"
#include "support/engine/PhoneTest.h"
#include "support/engine/ShippedContent.h"

namespace Quor::Tumbo::Testing {
namespace {

using RobotUtilities = PhoneTest;

TEST_F(RobotUtilities, DistancesAreOnTheGroundAndToTheObjectsEdge) {
    const auto cube = std::make_shared<ObservableObject>(1, 0, ObjectFamily::LightCube, ObjectType::Block_LIGHTCUBE1);
    ExternalInterface::RobotObservedObject seen;
    // On the ground the cube is 100 mm away, from 60 and 80; the height of 500 must not matter.
    seen.SetPose(WorldGeometry::ToPose({60, 80, 500}, {}));
    cube->UpdateInfo(seen);

    float squaredDistance = 0;
    EXPECT_FALSE(TumboUtil::ObjectEdgeWithinXYDistance({}, *cube, 78));
    EXPECT_TRUE(TumboUtil::ObjectEdgeWithinXYDistance({}, *cube, 79, squaredDistance));
    // The squared distance runs to the centre, although the limit applies to the edge.
    EXPECT_EQ(squaredDistance, 100 * 100);
    // The edge counts as 78 mm away, so 74 and 82 miss it by 4 and pass, while 73 and 83 miss it
    // by exactly 5 and fail.
    for (const auto& [wanted, isWithin] : {std::pair{73.f, false}, {74.f, true}, {82.f, true}, {83.f, false}})
        EXPECT_EQ(TumboUtil::ObjectEdgeWithinXYTolerance({}, *cube, wanted, 5), isWithin) << wanted;
}

TEST_F(RobotUtilities, AnglesAreComparedTheShortWayRound) {
    // The point lies in direction 0. Both 350 and -370 are 10 degrees from it.
    for (const auto& [heading, isWithin] : {std::pair{350.f, true}, {10.f, true}, {-370.f, true}, {20.f, false}})
        EXPECT_EQ(TumboUtil::PointWithinXYAngleTolerance({5, 5, 0}, {50, 5, 9}, heading, 15), isWithin) << heading;
}

TEST_F(RobotUtilities, SignalStrengthIsToldInThreeBands) {
    UseLocale();
    for (const auto& [rssi, text] :
         {std::pair{-3, "Great"}, {50, "Great"}, {51, "Good"}, {100, "Good"}, {101, "Weak"}}) {
        const BlockPoolData cube(ObjectType::Block_LIGHTCUBE1, 1, std::int8_t(rssi), 1, {}, false);
        EXPECT_EQ(TumboUtil::GetStrengthFromRSSI(cube), QString("Signal: ") + text);
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
