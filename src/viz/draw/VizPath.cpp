/*
 * Turns lines and arcs into flat bands of triangles, six vertices a piece, in one list. Appending
 * writes the corners at once and marks the mesh stale; the rebuild then paints the whole list in
 * the path's colour and copies it to the mesh.
 */
#include "viz/draw/VizPath.h"

namespace Quor::Tumbo::Viz {

void VizPath::Initialize(const QString& name) {
    setObjectName(name);
    EditMesh().name = "VizPathMesh_" + name;
    _color = _firstColor;
}

void VizPath::SetColor(Color color) {
    _color = color;
    UpdateMesh();
}

void VizPath::Restart() {
    _color = _firstColor;
    _lists.Rewind();
    UpdateMesh();
}

void VizPath::RebuildMesh() {
    // Every piece is drawn in the path's colour, and a new colour recolours them all.
    _lists.Recolor(_color);
    _lists.CopyTo(EditMesh());
}

bool VizPath::AppendSegment(QVector3D a, QVector3D b, Color color) {
    if (!_lists.Reserve(6, color))
        return false;
    const QVector3D d = Unit(b - a);
    // The width runs level and square to the direction: d = (1, 0, 0) gives n = (0, 1, 0) and the
    // normal (0, 0, 1). Along z this product is zero, so the x axis is used instead.
    QVector3D n = QVector3D::crossProduct({0, 0, 1}, d);
    if (n.lengthSquared() == 0)
        n = QVector3D::crossProduct({-1, 0, 0}, d);
    n = Unit(n);
    const QVector3D side = _pathWidth * n;
    const QVector3D normal = QVector3D::crossProduct(d, n);
    for (const QVector3D& corner : {a + side, b + side, b - side, b - side, a - side, a + side})
        _lists.Write(corner, normal, color);
    UpdateMesh();
    return true;
}

bool VizPath::AppendArc(QPointF center, float radius, float arcStartRad, float arcSweepRad) {
    const float step = arcSweepRad < 0 ? -kArcStep : kArcStep;
    const float pieces = arcSweepRad == 0 ? 0 : std::ceil(arcSweepRad / step);
    // The negated comparison also refuses NaN, before the conversion to int. A sweep of 1 makes
    // ceil(5.73) = 6 pieces.
    if (!(pieces <= kMaxArcPieces) || !_lists.Reserve(6 * int(pieces), _color))
        return false;
    // Swapping the band's edges for a negative sweep keeps the triangles' winding the same.
    const float f = arcSweepRad < 0 ? 1 : -1;
    const QVector3D middle(float(center.x()), float(center.y()), 0);
    float from = arcStartRad;
    for (int j = 1; j <= int(pieces); ++j) {
        // The last piece ends on the exact sweep, not on a whole step.
        const float to = j == int(pieces) ? arcStartRad + arcSweepRad : arcStartRad + float(j) * step;
        const QVector3D u0(std::cos(from), std::sin(from), 0), u1(std::cos(to), std::sin(to), 0);
        const QVector3D p0 = middle + radius * u0, p1 = middle + radius * u1;
        const float w = f * _pathWidth;
        for (const QVector3D& corner : {p0 + w * u0, p1 + w * u1, p1 - w * u1, p1 - w * u1, p0 - w * u0, p0 + w * u0})
            _lists.Write(corner, {0, 0, 1}, _color);
        from = to;
    }
    UpdateMesh();
    return true;
}

void VizPath::SetSegment(QVector3D a, QVector3D b, Color color) {
    _color = color;
    _lists.Rewind();
    AppendSegment(a, b, color);
}

} // namespace Quor::Tumbo::Viz
