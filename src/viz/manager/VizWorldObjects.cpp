// The objects of the drawing: their shapes by kind, their labels, and whether they are shown.

#include "platform/graphics/TumboPalette.h"
#include "platform/math/Math.h"
#include "viz/manager/VizWorld.h"
#include "viz/manager/VizWorldItems.h"

#include <numbers>

namespace Quor::Tumbo::Viz {
namespace {

using namespace VizInterface;

// The tolerance is a millionth of the larger magnitude, with a tiny floor that lets two zeros pass
// the strict less-than. 0.5 and 0.5000002 match: they differ by about 2e-7 against 5e-7.
bool Approximately(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

bool SameSize(QVector3D a, QVector3D b) {
    return Approximately(a.x(), b.x()) && Approximately(a.y(), b.y()) && Approximately(a.z(), b.z());
}

} // namespace

// Creates the quad and label when an id has none, moves them on each accepted message, and refills
// the shape only when colour or size differs from what was last drawn. A non-finite message leaves
// an existing object as it was.
void VizWorld::DrawObject(const Object& object) {
    const QVector3D size(object.x_size_m(), object.y_size_m(), object.z_size_m());
    const QVector3D translation(object.x_trans_m(), object.y_trans_m(), object.z_trans_m());
    const QVector3D axis(object.rot_axis_x(), object.rot_axis_y(), object.rot_axis_z());
    if (!IsFinite(size) || !IsFinite(translation) || !IsFinite(axis) || !std::isfinite(object.rot_deg())) {
        Complain("VizManager.DrawObject.NotFinite", "An object with a non-finite pose or size is not drawn");
        return;
    }
    const uint32_t id = object.objectID();
    VizQuad* quad = FindObject(id);
    if (!quad) {
        if (!HasRoom(_Objects, "Objects"))
            return;
        quad = Create<VizQuad>(_parts.vizQuadTemplate, _parts.vizScene, "Object_" + Decimal(id));
        VizLabel* label = Create<VizLabel>(_parts.vizLabelTemplate, _parts.labelCanvas, "ObjectLabel_" + Decimal(id));
        if (!quad || !label)
            return;
        // New items take the current setting, so an object first drawn while objects are hidden
        // stays hidden until `ShowObjects` turns them on.
        quad->setVisible(_ShowingObjects);
        _Objects[id] = quad;
        label->setVisible(_ShowingObjects);
        // At most the last three digits are shown: 1234 reads 234 and 2000 reads 0. Id 1 gets an
        // empty label.
        label->SetText(id == 1 ? QString() : Decimal(id % 1000));
        _ObjectLabels[id] = label;
    }
    const float angle = object.rot_deg() * Math::kDegToRad;
    // A quaternion holds half the angle: 90 degrees about z gives about (0.707, 0, 0, 0.707). The
    // axis must have length 1, as it is not normalised here.
    const QQuaternion rotation(std::cos(angle / 2), axis * std::sin(angle / 2));
    quad->SetLocalRotation(rotation);
    quad->SetLocalPosition(translation);
    const Color color = TumboPalette::ToColor(object.color());
    if (VizLabel* label = FindObjectLabel(id)) {
        // The label sits at the +x, +y, +z corner and turns with the object: for an unrotated 0.04
        // cube at the origin that is (0.02, 0.02, 0.02).
        label->SetPosition(translation + rotation.rotatedVector(size / 2));
        label->SetColor(color);
    }
    ++_revision;
    if (SameColor(color, quad->DrawColor()) && SameSize(size, quad->DrawScale()))
        return;
    switch (object.objectTypeID()) {
    case VizObjectType::VIZ_OBJECT_ROBOT:
        DrawRobotObject(*quad, size, color);
        break;
    case VizObjectType::VIZ_OBJECT_HUMAN_HEAD:
        DrawHumanHeadObject(*quad, size, color);
        break;
    default:
        DrawCuboidObject(*quad, size, color);
        break;
    }
    // The next message is compared with these to decide whether the shape must be refilled.
    quad->SetDrawScale(size);
    quad->SetDrawColor(color);
}

void VizWorld::DrawCuboidObject(VizQuad& quad, QVector3D size, Color color) {
    const float hx = size.x() / 2, hy = size.y() / 2, hz = size.z() / 2;
    using Face = std::array<QVector3D, 4>;
    // The faces come as +z, −z, +x, −x, +y and −y, each with its corners clockwise as seen from
    // outside. Keep that order, or the winding of a face turns round.
    const std::array<Face, 6> faces{{
        {{{-hx, hy, hz}, {hx, hy, hz}, {hx, -hy, hz}, {-hx, -hy, hz}}},
        {{{hx, hy, -hz}, {-hx, hy, -hz}, {-hx, -hy, -hz}, {hx, -hy, -hz}}},
        {{{hx, hy, hz}, {hx, hy, -hz}, {hx, -hy, -hz}, {hx, -hy, hz}}},
        {{{-hx, hy, -hz}, {-hx, hy, hz}, {-hx, -hy, hz}, {-hx, -hy, -hz}}},
        {{{-hx, hy, -hz}, {hx, hy, -hz}, {hx, hy, hz}, {-hx, hy, hz}}},
        {{{hx, -hy, -hz}, {-hx, -hy, -hz}, {-hx, -hy, hz}, {hx, -hy, hz}}},
    }};
    quad.StartUpdateQuadList();
    for (const Face& face : faces)
        quad.AddToQuadList(face[0], face[1], face[2], face[3], kClear, color);
    quad.EndUpdateQuadList();
}

// The size is ignored, as the marker is fixed: a pyramid with its tip along +x, 3 cm ahead of a 2
// cm square base. Passing the tip twice folds each side's quad into a triangle.
void VizWorld::DrawRobotObject(VizQuad& quad, QVector3D, Color color) {
    const QVector3D t(0.02f, 0, 0.049f);
    const QVector3D b1(-0.01f, -0.01f, 0.059f), b2(-0.01f, 0.01f, 0.059f), b3(-0.01f, 0.01f, 0.039f),
        b4(-0.01f, -0.01f, 0.039f);
    quad.StartUpdateQuadList();
    quad.AddToQuadList(t, t, b1, b2, color, kClear);
    quad.AddToQuadList(t, t, b2, b3, color, kClear);
    quad.AddToQuadList(t, t, b3, b4, color, kClear);
    quad.AddToQuadList(t, t, b4, b1, color, kClear);
    quad.AddToQuadList(b1, b2, b3, b4, color, kClear);
    quad.EndUpdateQuadList();
}

void VizWorld::DrawHumanHeadObject(VizQuad& quad, QVector3D size, Color color) {
    const float hx = size.x() / 2, hy = size.y() / 2, hz = size.z() / 2;
    constexpr int kStrips = 18;
    quad.StartUpdateQuadList();
    QPointF previous(hx, 0);
    for (int i = 1; i <= kStrips; ++i) {
        // Each strip spans 20 degrees, so the 18 strips close the ring at 360. The result is a
        // tube along y, elliptical when the x and z sizes differ, with open ends.
        const float phi = float(i) * std::numbers::pi_v<float> / 9;
        const QPointF p(hx * std::cos(phi), hz * std::sin(phi));
        quad.AddToQuadList({float(p.x()), -hy, float(p.y())}, {float(p.x()), hy, float(p.y())},
                           {float(previous.x()), hy, float(previous.y())},
                           {float(previous.x()), -hy, float(previous.y())}, kClear, color);
        previous = p;
    }
    quad.EndUpdateQuadList();
}

// Both tables use the object's id, so they get the same erase; otherwise a label would outlive its
// object.
void VizWorld::EraseObject(const VizInterface::EraseObject& erase) {
    EraseItem(_Objects, erase.objectID(), erase.lower_bound_id(), erase.upper_bound_id());
    EraseItem(_ObjectLabels, erase.objectID(), erase.lower_bound_id(), erase.upper_bound_id());
}

void VizWorld::ShowObjects(const VizInterface::ShowObjects& show) {
    _ShowingObjects = show.show() != 0;
    for (const auto& [id, quad] : _Objects)
        if (quad)
            quad->setVisible(_ShowingObjects);
    for (const auto& [id, label] : _ObjectLabels)
        if (label)
            label->setVisible(_ShowingObjects);
    ++_revision;
}

} // namespace Quor::Tumbo::Viz
