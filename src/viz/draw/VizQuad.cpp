/*
 * Collects quads in one list while the mesh is built from another, which is replaced when the
 * collecting ends. Vertices are counted as quads are added, so the limit is enforced before any
 * geometry exists; the rebuild then turns each shown quad into triangles.
 */
#include "viz/draw/VizQuad.h"

namespace Quor::Tumbo::Viz {
namespace {

// A comparison counts as 0 or 1, so a fill alone gives 6, an outline alone 24, both 30 and neither
// 0.
int VerticesOf(Color innerColor, Color outerColor) {
    return !SameColor(innerColor, kClear) * VizQuad::kVerticesPerQuad +
           !SameColor(outerColor, kClear) * VizQuad::kVerticesPerQuadBorder;
}

} // namespace

void VizQuad::Initialize(const QString& name) {
    setObjectName(name);
    EditMesh().name = "VizQuadMesh_" + name;
}

void VizQuad::StartUpdateQuadList() {
    _list.clear();
    _listVertices = 0;
    ++_listRevision;
}

bool VizQuad::AddToQuadList(QVector3D a, QVector3D b, QVector3D c, QVector3D d, Color innerColor, Color outerColor) {
    const int count = VerticesOf(innerColor, outerColor);
    if (_listVertices + count > MeshLists::kMaxVertices)
        return false;
    // A quad with nothing to draw is accepted but takes no place in the list.
    if (count > 0) {
        _list.push_back({a, b, c, d, innerColor, outerColor});
        _listVertices += count;
        ++_listRevision;
    }
    return true;
}

void VizQuad::EndUpdateQuadList() {
    _shown = _list;
    ++_listRevision;
    MarkMeshStale();
}

void VizQuad::UpdateQuad(QVector3D a, QVector3D b, QVector3D c, QVector3D d, Color innerColor, Color outerColor) {
    StartUpdateQuadList();
    AddToQuadList(a, b, c, d, innerColor, outerColor);
    EndUpdateQuadList();
}

void VizQuad::RebuildMesh() {
    _lists.Rewind();
    for (const Quad& quad : _shown)
        Write(quad, _lists);
    _lists.CopyTo(EditMesh());
}

void VizQuad::Write(const Quad& quad, MeshLists& lists) const {
    const auto [a, b, c, d, innerColor, outerColor] = quad;
    // The result needs no check, because AddToQuadList has kept the list's total within the bound.
    lists.Reserve(VerticesOf(innerColor, outerColor), kClear);
    const QVector3D normal = Unit(QVector3D::crossProduct(a - b, b - c));
    const auto write = [&](std::initializer_list<QVector3D> corners, Color color) {
        for (const QVector3D& corner : corners)
            lists.Write(corner, normal, color);
    };
    if (!SameColor(innerColor, kClear))
        write({a, b, c, c, d, a}, innerColor);
    if (!SameColor(outerColor, kClear)) {
        const float w = _borderWidth;
        const QVector3D e1 = Unit(a - b), e2 = Unit(b - c), e3 = Unit(c - d), e4 = Unit(d - a);
        // Each corner moves along both of its edges. For a square with a = (-1, 1), e1 is (-1, 0)
        // and e4 is (0, -1), so a width of -0.002 puts a1 at (-0.998, 0.998), inside.
        const QVector3D a1 = a + w * e1 - w * e4;
        const QVector3D b1 = b - w * e1 + w * e2;
        const QVector3D c1 = c - w * e2 + w * e3;
        const QVector3D d1 = d - w * e3 + w * e4;
        write({a1, b1, b, b, a, a1, b1, c1, c, c, b, b1, c1, d1, d, d, c, c1, d1, a1, a, a, d, d1}, outerColor);
    }
}

} // namespace Quor::Tumbo::Viz
