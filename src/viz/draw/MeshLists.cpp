/*
 * Fills parallel vertex lists through `_index`; only the entries before it are recoloured or
 * copied out. `Reserve` must succeed first, since `Write` does not grow the lists.
 */
#include "viz/draw/MeshLists.h"

namespace Quor::Tumbo::Viz {

bool MeshLists::Reserve(int count, Color fill) {
    if (_index + count > kMaxVertices)
        return false;
    // Existing slots are reused. With `_index` 6 and 6 slots, a count of 3 adds slots 6 to 8, each
    // triangle index naming its own vertex.
    for (int i = int(_vertices.size()); i < _index + count; ++i) {
        _vertices.emplace_back();
        _normals.emplace_back();
        _colors.push_back(fill);
        _triangles.push_back(i);
    }
    return true;
}

void MeshLists::Write(QVector3D vertex, QVector3D normal, Color color) {
    _vertices[_index] = vertex;
    _normals[_index] = normal;
    _colors[_index] = color;
    ++_index;
}

void MeshLists::Recolor(Color color) {
    std::fill(_colors.begin(), _colors.begin() + _index, color);
}

void MeshLists::CopyTo(VizMesh& mesh) const {
    mesh.vertices.assign(_vertices.begin(), _vertices.begin() + _index);
    mesh.normals.assign(_normals.begin(), _normals.begin() + _index);
    mesh.colors.assign(_colors.begin(), _colors.begin() + _index);
    mesh.triangles.assign(_triangles.begin(), _triangles.begin() + _index);
}

} // namespace Quor::Tumbo::Viz
