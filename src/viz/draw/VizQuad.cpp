#include "viz/draw/VizQuad.h"

namespace Quor::Tumbo::Viz {

void VizQuad::Initialize(const QString& name) {
    setObjectName(name);
    EditMesh().name = "VizQuadMesh_" + name;
}

bool VizQuad::AddToQuadList(QVector3D a, QVector3D b, QVector3D c, QVector3D d, Color innerColor, Color outerColor) {
    const bool hasFill = !SameColor(innerColor, kClear);
    const bool hasOutline = !SameColor(outerColor, kClear);
    if (!_lists.Reserve(hasFill * kVerticesPerQuad + hasOutline * kVerticesPerQuadBorder, kClear))
        return false;
    const QVector3D normal = Unit(QVector3D::crossProduct(a - b, b - c));
    const auto write = [&](std::initializer_list<QVector3D> corners, Color color) {
        for (const QVector3D& corner : corners)
            _lists.Write(corner, normal, color);
    };
    if (hasFill)
        write({a, b, c, c, d, a}, innerColor);
    if (hasOutline) {
        const float w = _borderWidth;
        const QVector3D e1 = Unit(a - b), e2 = Unit(b - c), e3 = Unit(c - d), e4 = Unit(d - a);
        const QVector3D a1 = a + w * e1 - w * e4;
        const QVector3D b1 = b - w * e1 + w * e2;
        const QVector3D c1 = c - w * e2 + w * e3;
        const QVector3D d1 = d - w * e3 + w * e4;
        write({a1, b1, b, b, a, a1, b1, c1, c, c, b, b1, c1, d1, d, d, c, c1, d1, a1, a, a, d, d1}, outerColor);
    }
    return true;
}

void VizQuad::EndUpdateQuadList() {
    _lists.CopyTo(EditMesh());
}

void VizQuad::UpdateQuad(QVector3D a, QVector3D b, QVector3D c, QVector3D d, Color innerColor, Color outerColor) {
    StartUpdateQuadList();
    AddToQuadList(a, b, c, d, innerColor, outerColor);
    EndUpdateQuadList();
}

} // namespace Quor::Tumbo::Viz
