/*
 * Places map leaves into the root square one after another and adds each as a coloured quad to a
 * `VizQuad`. `AddChild` opens quarters downwards until the depth matches, then closes the full
 * squares on its way back up. A leaf's place thus follows from the leaves before it.
 */
#include "viz/draw/MemoryMapNode.h"

#include "messages/runtime/Enums.h"

namespace Quor::Tumbo::Viz {

MemoryMapNode::MemoryMapNode(int depth, float size_m, QVector3D center) {
    _open[0] = {depth, size_m, center, 0};
}

bool MemoryMapNode::AddChild(VizQuad& vizQuad, ENodeContentTypeDebugVizEnum content, int depth) {
    int level = 0;
    while (_open[level].depth != depth) {
        if (level == _deepest) {
            const Square& parent = _open[level];
            // A parent of size 8 centred on (0, 0) gives q = 2, so its first quarter has size 4
            // and its centre at (2, 2).
            const float q = parent.size_m / 4;
            static constexpr std::array<std::array<float, 2>, 4> kQuarters{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
            const auto [x, y] = kQuarters[size_t(parent.nextChild)];
            _open[level + 1] = {parent.depth - 1, parent.size_m / 2, parent.center + QVector3D(x * q, y * q, 0), 0};
            _deepest = level + 1;
        }
        ++level;
    }
    const Square& leaf = _open[level];
    const float s = leaf.size_m / 2;
    const float cx = leaf.center.x(), cy = leaf.center.y(), cz = leaf.center.z();
    vizQuad.AddToQuadList({cx - s, cy + s, cz}, {cx + s, cy + s, cz}, {cx + s, cy - s, cz}, {cx - s, cy - s, cz},
                          ColorOf(content), kClear);
    // The leaf's square is full, and with it every square above whose last quarter it was.
    for (_deepest = level - 1; _deepest >= 0; --_deepest)
        if (++_open[_deepest].nextChild <= 3)
            return false;
    _deepest = 0;
    return true;
}

Color MemoryMapNode::ColorOf(ENodeContentTypeDebugVizEnum content) {
    static constexpr std::array<Color, 11> kColors{{
        {0.3f, 0.3f, 0.3f, 0.2f},          // Unknown
        {0, 1, 0, 0.5f},                   // ClearOfObstacle
        {0, 0.5f, 0, 0.8f},                // ClearOfCliff
        {1, 0, 0, 0.5f},                   // ObstacleCube
        {1, 0.5f, 0, 0.5f},                // ObstacleCharger
        {1, 1, 1, 1},                      // ObstacleChargerRemoved
        {1, 1, 1, 1},                      // ObstacleProx
        {1, 0, 1, 0.5f},                   // ObstacleUnrecognized
        {0, 0, 0, 0.8f},                   // Cliff
        {0, 0, 1, 0.5f},                   // InterestingEdge
        {1, 235 / 255.f, 4 / 255.f, 0.5f}, // NotInterestingEdge
    }};
    const auto index = size_t(Plix::ToUnderlying(content));
    // Values outside the table give white; a negative one becomes a huge index and fails the same
    // test.
    return index < kColors.size() ? kColors[index] : Color(1, 1, 1, 1);
}

} // namespace Quor::Tumbo::Viz
