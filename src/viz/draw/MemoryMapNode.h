#pragma once

#include "messages/shared/ObjectEnums.h"
#include "viz/draw/VizQuad.h"

#include <vector>

namespace Quor::Tumbo::Viz {

using ExternalInterface::ENodeContentTypeDebugVizEnum;

/// One square of the engine's memory map, rebuilt from the map's leaves in depth-first order: each leaf gives only
/// its depth and content, and lands in the first square of its size that is still free.
class MemoryMapNode {
public:
    /// Levels below the root that a map may have; deeper leaves do not fit.
    static constexpr int kMaxLevels = 16;

    MemoryMapNode(int depth, float size_m, QVector3D center) : Depth(depth), Size_m(size_m), Center(center) {}

    /// Places one leaf and draws it into `vizQuad`. Gives whether this square is now full. The caller checks
    /// `Fits` on the root first, so the descent never passes below depth 0 nor picks a fifth child.
    bool AddChild(VizQuad& vizQuad, ENodeContentTypeDebugVizEnum content, int depth);
    /// Whether a leaf of this depth has a place in a square that is not yet full.
    bool Fits(int depth) const { return depth <= Depth && depth >= Depth - kMaxLevels && depth >= 0; }

    static Color ColorOf(ENodeContentTypeDebugVizEnum content);

    int Depth;
    float Size_m;
    QVector3D Center;
    int NextChild = 0;
    std::vector<MemoryMapNode> Children;
};

} // namespace Quor::Tumbo::Viz
