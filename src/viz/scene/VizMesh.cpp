/*
 * Rebuilds a stale mesh when it is read, clearing the flag first so that a read during
 * `RebuildMesh` does not recurse.
 */
#include "viz/scene/VizMesh.h"

namespace Quor::Tumbo::Viz {

const VizMesh& VizMeshNode::Mesh() const {
    if (std::exchange(const_cast<VizMeshNode*>(this)->_isMeshStale, false))
        const_cast<VizMeshNode*>(this)->RebuildMesh();
    return _mesh;
}

void VizMesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    triangles.clear();
}

} // namespace Quor::Tumbo::Viz
