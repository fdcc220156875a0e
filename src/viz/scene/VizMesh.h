#pragma once

#include "platform/graphics/Color.h"
#include "viz/scene/VizNode.h"

#include <vector>

namespace Quor::Tumbo::Viz {

/// Triangles with a colour at each corner, in the frame of the node that holds them. Every three entries of
/// `triangles` are the vertex indices of one triangle.
struct VizMesh {
    QString name;
    std::vector<QVector3D> vertices;
    std::vector<QVector3D> normals;
    std::vector<Color> colors;
    std::vector<int> triangles;

    int TriangleCount() const { return int(triangles.size() / 3); }
    void Clear();
};

/// A node that shows a mesh. A kind of node whose mesh changes often may build it only when it is next shown.
class VizMeshNode : public VizNode {
    Q_OBJECT
    QML_ELEMENT

public:
    using VizNode::VizNode;

    const VizMesh& Mesh() const;

protected:
    VizMesh& EditMesh() { return _mesh; }
    /// `RebuildMesh` runs before the mesh is next read.
    void MarkMeshStale() { _isMeshStale = true; }
    virtual void RebuildMesh() {}

private:
    VizMesh _mesh;
    bool _isMeshStale = false;
};

} // namespace Quor::Tumbo::Viz
