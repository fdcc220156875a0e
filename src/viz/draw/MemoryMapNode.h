#pragma once

#include "messages/shared/ObjectEnums.h"
#include "viz/draw/VizQuad.h"

#include <array>

namespace Quor::Tumbo::Viz {

using ExternalInterface::ENodeContentTypeDebugVizEnum;

/// The root square of the engine's memory map, rebuilt from the map's leaves in depth-first order: each leaf gives
/// only its depth and content, and lands in the first square of its size that is still free. Only the squares on the
/// way to the next free place are open at a time, so a map is placed without building its tree.
class MemoryMapNode {
public:
    /// Levels below the root that a map may have; deeper leaves do not fit.
    static constexpr int kMaxLevels = 16;

    MemoryMapNode(int depth, float size_m, QVector3D center);

    /// Places one leaf and draws it into `vizQuad`. Gives whether the root is now full. The caller checks `Fits`
    /// first, so the descent never passes below depth 0 nor picks a fifth child.
    bool AddChild(VizQuad& vizQuad, ENodeContentTypeDebugVizEnum content, int depth);
    /// Whether a leaf of this depth has a place in a square that is not yet full.
    bool Fits(int depth) const { return depth <= Depth() && depth >= Depth() - kMaxLevels && depth >= 0; }

    static Color ColorOf(ENodeContentTypeDebugVizEnum content);

private:
    struct Square {
        int depth;
        float size_m;
        QVector3D center;
        /// Of its four quarters, the first that is not yet full.
        int nextChild;
    };

    int Depth() const { return _open[0].depth; }

    /// From the root down to the square where the next leaf starts its descent; `_deepest` indexes the last one.
    std::array<Square, kMaxLevels + 1> _open;
    int _deepest = 0;
};

} // namespace Quor::Tumbo::Viz
