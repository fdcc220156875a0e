/*
 * Orders cubes by their y in the robot's own frame, where left is positive, so the rightmost comes
 * first. The ID variant looks the cubes up in the robot and leaves the comparison to the other
 * class.
 */
#include "robot/world/CubeComparers.h"

#include "robot/IRobot.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

int BlockToTumboPositionComparer::Compare(const LightCube& a, const LightCube& b) const {
    const float yOfA = _robot->WorldToTumbo(a.WorldPosition()).y();
    const float yOfB = _robot->WorldToTumbo(b.WorldPosition()).y();
    return int(yOfA > yOfB) - int(yOfA < yOfB);
}

void BlockToTumboPositionComparer::Sort(std::vector<LightCubePtr>& cubes) const {
    std::ranges::stable_sort(cubes,
                             [this](const LightCubePtr& a, const LightCubePtr& b) { return Compare(*a, *b) < 0; });
}

int BlockToTumboPositionComparerByID::Compare(int a, int b) const {
    const LightCubePtr cubeA = _robot->LightCubes().value(a);
    const LightCubePtr cubeB = _robot->LightCubes().value(b);
    return cubeA && cubeB ? BlockToTumboPositionComparer(_robot).Compare(*cubeA, *cubeB) : 0;
}

void BlockToTumboPositionComparerByID::Sort(std::vector<int>& cubeIDs) const {
    // The view refers to the elements of `cubeIDs` itself, so the final copy fills only the slots
    // of connected cubes: {5, 9, 3} with 9 unknown can become {3, 9, 5}.
    auto places = cubeIDs | std::views::filter([this](int id) { return _robot->LightCubes().contains(id); });
    std::vector<int> connected(places.begin(), places.end());
    std::ranges::stable_sort(connected, [this](int a, int b) { return Compare(a, b) < 0; });
    std::ranges::copy(connected, places.begin());
}

} // namespace Quor::Tumbo
