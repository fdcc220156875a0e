#pragma once

#include "viz/scene/VizMesh.h"

namespace Quor::Tumbo::Viz {

/// The lists that a mesh is rebuilt from. They only grow, so that a steady redraw writes over slots it had before
/// and allocates nothing; a bound keeps what a stream can make them hold.
class MeshLists {
public:
    static constexpr int kMaxVertices = 98304;

    int Index() const { return _index; }
    void Rewind() { _index = 0; }
    /// Whether `count` more vertices fit under the bound. New slots get a zero vertex, a zero normal, `fill` and the
    /// triangle entry equal to their index.
    bool Reserve(int count, Color fill);
    /// Writes the next vertex; `Reserve` must have made room for it.
    void Write(QVector3D vertex, QVector3D normal, Color color);
    /// Sets the colour of every vertex written since the last rewind.
    void Recolor(Color color);
    /// Makes the mesh show exactly the vertices written since the last rewind.
    void CopyTo(VizMesh& mesh) const;

private:
    int _index = 0;
    std::vector<QVector3D> _vertices;
    std::vector<QVector3D> _normals;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
};

} // namespace Quor::Tumbo::Viz
