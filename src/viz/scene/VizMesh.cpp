#include "viz/scene/VizMesh.h"

namespace Quor::Tumbo::Viz {

void VizMesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    triangles.clear();
}

} // namespace Quor::Tumbo::Viz
