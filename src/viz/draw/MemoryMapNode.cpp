#include "viz/draw/MemoryMapNode.h"

#include "messages/runtime/Enums.h"

namespace Quor::Tumbo::Viz {

bool MemoryMapNode::AddChild(VizQuad& vizQuad, ENodeContentTypeDebugVizEnum content, int depth) {
    if (depth == Depth) {
        const float s = Size_m / 2;
        const float cx = Center.x(), cy = Center.y(), cz = Center.z();
        vizQuad.AddToQuadList({cx - s, cy + s, cz}, {cx + s, cy + s, cz}, {cx + s, cy - s, cz}, {cx - s, cy - s, cz},
                              ColorOf(content), kClear);
        return true;
    }
    if (Children.empty()) {
        const float q = Size_m / 4;
        Children.reserve(4); // or the four would grow the list three times
        for (const QVector3D& offset :
             {QVector3D(q, q, 0), QVector3D(q, -q, 0), QVector3D(-q, q, 0), QVector3D(-q, -q, 0)})
            Children.emplace_back(Depth - 1, Size_m / 2, Center + offset);
    }
    if (Children[NextChild].AddChild(vizQuad, content, depth))
        ++NextChild;
    return NextChild > 3;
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
    return index < kColors.size() ? kColors[index] : Color(1, 1, 1, 1);
}

} // namespace Quor::Tumbo::Viz
