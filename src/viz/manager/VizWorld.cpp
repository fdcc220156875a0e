#include "viz/manager/VizWorld.h"

#include "platform/core/Lum.h"
#include "platform/graphics/TumboPalette.h"
#include "ui/manager/UIManager.h"
#include "viz/draw/MemoryMapNode.h"

#include <numbers>

namespace Quor::Tumbo::Viz {
namespace {

using namespace VizInterface;

template <class... Values>
bool AllFinite(Values... values) {
    return (std::isfinite(values) && ...);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

bool SameSize(QVector3D a, QVector3D b) {
    return Approximately(a.x(), b.x()) && Approximately(a.y(), b.y()) && Approximately(a.z(), b.z());
}

QString Decimal(uint32_t id) {
    return QString::number(id);
}

QVector3D ToVector(const std::array<float, 3>& values) {
    return {values[0], values[1], values[2]};
}

} // namespace

template <class T>
T* VizWorld::Create(const Template& source, QQuickItem* parent, const QString& name) {
    if (!parent)
        return nullptr;
    T* item = UIManager::CreateUIElement<T>(source, parent);
    if (item)
        item->Initialize(name);
    return item;
}

template <>
VizLabel* VizWorld::Create<VizLabel>(const Template& source, QQuickItem* parent, const QString& name) {
    if (!parent)
        return nullptr;
    auto* label = UIManager::CreateUIElement<VizLabel>(source, parent);
    if (label)
        label->Initialize(name, _parts.camera, _parts.vizScene);
    return label;
}

void VizWorld::Complain(const QString& source, const QString& text) {
    if (_complaints.insert(source).second)
        Lum::Warn(source, text);
}

template <class Table>
bool VizWorld::HasRoom(const Table& table, const QString& what) {
    if (table.size() < kMaxItems)
        return true;
    Complain("VizManager.TooMany" + what, "More than " + QString::number(kMaxItems) + " are left out");
    return false;
}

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
        quad->setVisible(_ShowingObjects);
        _Objects[id] = quad;
        label->setVisible(_ShowingObjects);
        label->SetText(id == 1 ? QString() : Decimal(id % 1000));
        _ObjectLabels[id] = label;
    }
    const float angle = object.rot_deg() * 0.017453292f;
    const QQuaternion rotation(std::cos(angle / 2), axis * std::sin(angle / 2));
    quad->SetLocalRotation(rotation);
    quad->SetLocalPosition(translation);
    const Color color = TumboPalette::ToColor(object.color());
    if (VizLabel* label = FindObjectLabel(id)) {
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
    quad->SetDrawScale(size);
    quad->SetDrawColor(color);
}

void VizWorld::DrawCuboidObject(VizQuad& quad, QVector3D size, Color color) {
    const float hx = size.x() / 2, hy = size.y() / 2, hz = size.z() / 2;
    using Face = std::array<QVector3D, 4>;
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
        const float phi = float(i) * std::numbers::pi_v<float> / 9;
        const QPointF p(hx * std::cos(phi), hz * std::sin(phi));
        quad.AddToQuadList({float(p.x()), -hy, float(p.y())}, {float(p.x()), hy, float(p.y())},
                           {float(previous.x()), hy, float(previous.y())},
                           {float(previous.x()), -hy, float(previous.y())}, kClear, color);
        previous = p;
    }
    quad.EndUpdateQuadList();
}

template <class T>
const std::vector<uint32_t>& VizWorld::KeysToErase(const std::map<uint32_t, QPointer<T>>& table, uint32_t id,
                                                   uint32_t lower_bound_id, uint32_t upper_bound_id) {
    _TmpList.clear();
    if (id != kEraseAll && id != kEraseRange) {
        if (table.contains(id))
            _TmpList.push_back(id);
        return _TmpList;
    }
    for (const auto& [key, item] : table)
        if (id == kEraseAll || (lower_bound_id <= key && key < upper_bound_id))
            _TmpList.push_back(key);
    return _TmpList;
}

template <class T>
void VizWorld::EraseItem(std::map<uint32_t, QPointer<T>>& table, uint32_t id, uint32_t lower_bound_id,
                         uint32_t upper_bound_id) {
    ++_revision;
    if (id == kEraseAll) {
        for (const auto& [key, item] : table)
            Destroy(item);
        table.clear();
        return;
    }
    for (const uint32_t key : KeysToErase(table, id, lower_bound_id, upper_bound_id)) {
        Destroy(table[key]);
        table.erase(key);
    }
}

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

VizQuad* VizWorld::FindQuad(uint32_t quadType, uint32_t quadID) const {
    const auto table = _Quads.find(quadType);
    return table != _Quads.end() ? Find(table->second, quadID) : nullptr;
}

void VizWorld::DrawQuad(const Quad& quad) {
    const QVector3D upperLeft(quad.xUpperLeft(), quad.yUpperLeft(), quad.zUpperLeft());
    const QVector3D upperRight(quad.xUpperRight(), quad.yUpperRight(), quad.zUpperRight());
    const QVector3D lowerRight(quad.xLowerRight(), quad.yLowerRight(), quad.zLowerRight());
    const QVector3D lowerLeft(quad.xLowerLeft(), quad.yLowerLeft(), quad.zLowerLeft());
    if (!IsFinite(upperLeft) || !IsFinite(upperRight) || !IsFinite(lowerRight) || !IsFinite(lowerLeft)) {
        Complain("VizManager.DrawQuad.NotFinite", "A quad with a non-finite corner is not drawn");
        return;
    }
    auto& table = _Quads[Plix::ToUnderlying(quad.quadType())];
    VizQuad* item = Find(table, quad.quadID());
    if (!item) {
        if (!HasRoom(table, "Quads"))
            return;
        item = Create<VizQuad>(_parts.vizQuadTemplate, _parts.vizScene, "Quad_" + Decimal(quad.quadID()));
        if (!item)
            return;
        table[quad.quadID()] = item;
    }
    const QVector3D center = (upperLeft + upperRight + lowerRight + lowerLeft) / 4;
    item->UpdateQuad(upperLeft - center, upperRight - center, lowerRight - center, lowerLeft - center, kClear,
                     TumboPalette::ToColor(quad.color()));
    item->SetLocalPosition(center);
    ++_revision;
}

void VizWorld::EraseQuad(const VizInterface::EraseQuad& erase) {
    if (erase.quadType() == kEraseAll) {
        for (auto& [type, table] : _Quads)
            EraseItem(table, kEraseAll, 0, 0);
    } else if (const auto table = _Quads.find(erase.quadType()); table != _Quads.end()) {
        EraseItem(table->second, erase.quadID(), 0, 0);
    }
}

void VizWorld::BeginSimpleQuadVector(const SimpleQuadVectorMessageBegin& begin) {
    VizQuad* vector = FindSimpleQuadVector(begin.identifier());
    if (!vector) {
        if (!HasRoom(_SimpleQuadVectors, "SimpleQuadVectors"))
            return;
        vector = Create<VizQuad>(_parts.vizQuadTemplate, _parts.vizScene,
                                 "SimpleQuadVector_" + QString::fromStdString(begin.identifier()));
        if (!vector)
            return;
        _SimpleQuadVectors[begin.identifier()] = vector;
    }
    vector->StartUpdateQuadList();
}

void VizWorld::SimpleQuadVector(const SimpleQuadVectorMessage& squares) {
    VizQuad* vector = FindSimpleQuadVector(squares.identifier());
    if (!vector) {
        Lum::Error("VizManager.SimpleQuadVector.IdentifierNotFoundError",
                   "Could not find SimpleQuadVector with identifier " + QString::fromStdString(squares.identifier()));
        return;
    }
    for (const SimpleQuad& square : squares.quads()) {
        const QVector3D c = ToVector(square.center());
        const float s = square.sideSize() / 2;
        if (!IsFinite(c) || !std::isfinite(s))
            continue;
        if (!vector->AddToQuadList({c.x() - s, c.y() + s, c.z()}, {c.x() + s, c.y() + s, c.z()},
                                   {c.x() + s, c.y() - s, c.z()}, {c.x() - s, c.y() - s, c.z()},
                                   TumboPalette::ToColor(square.color()), kClear))
            Complain("VizManager.SimpleQuadVector.Full", "A square vector holds no more squares");
    }
}

void VizWorld::EndSimpleQuadVector(const SimpleQuadVectorMessageEnd& end) {
    VizQuad* vector = FindSimpleQuadVector(end.identifier());
    if (!vector) {
        Lum::Error("VizManager.SimpleQuadVector.IdentifierNotFoundError",
                   "Could not find SimpleQuadVector with identifier " + QString::fromStdString(end.identifier()));
        return;
    }
    vector->EndUpdateQuadList();
    ++_revision;
}

VizPath* VizWorld::PathFor(uint32_t pathID) {
    if (VizPath* path = FindPath(pathID))
        return path;
    if (!HasRoom(_Paths, "Paths"))
        return nullptr;
    if (const auto erased = _erasedPaths.find(pathID); erased != _erasedPaths.end() && erased->second) {
        // As a new path would be: empty, in its first colour, and last of the scene's items.
        VizPath* path = erased->second;
        _erasedPaths.erase(erased);
        path->Restart();
        if (QQuickItem* last = path->parentItem()->childItems().constLast(); last != path)
            path->stackAfter(last);
        path->setVisible(true);
        _Paths[pathID] = path;
        return path;
    }
    VizPath* path = Create<VizPath>(_parts.vizPathTemplate, _parts.vizScene, "Path_" + Decimal(pathID));
    if (path) {
        _Paths[pathID] = path;
        path->BeginPath();
    }
    return path;
}

void VizWorld::AppendPathSegmentLine(const VizInterface::AppendPathSegmentLine& line) {
    const QVector3D start(line.x_start_m(), line.y_start_m(), line.z_start_m());
    const QVector3D end(line.x_end_m(), line.y_end_m(), line.z_end_m());
    if (!IsFinite(start) || !IsFinite(end)) {
        Complain("VizManager.AppendPathSegmentLine.NotFinite", "A line with a non-finite end is not drawn");
        return;
    }
    if (VizPath* path = PathFor(line.pathID())) {
        if (!path->AppendSegment(start, end, path->GetColor()))
            Complain("VizManager.AppendPathSegment.Full", "A path holds no more pieces");
        ++_revision;
    }
}

void VizWorld::AppendPathSegmentArc(const VizInterface::AppendPathSegmentArc& arc) {
    if (!AllFinite(arc.x_center_m(), arc.y_center_m(), arc.radius_m(), arc.start_rad(), arc.sweep_rad())) {
        Complain("VizManager.AppendPathSegmentArc.NotFinite", "An arc with a non-finite value is not drawn");
        return;
    }
    if (VizPath* path = PathFor(arc.pathID())) {
        if (!path->AppendArc({arc.x_center_m(), arc.y_center_m()}, arc.radius_m(), arc.start_rad(), arc.sweep_rad()))
            Complain("VizManager.AppendPathSegment.Full", "A path holds no more pieces");
        ++_revision;
    }
}

void VizWorld::SetPathColor(const VizInterface::SetPathColor& color) {
    VizPath* path = FindPath(color.pathID());
    if (!path) {
        Lum::Warn("VizManager.SetPathColor.CouldNotSetColor",
                  "Could not set color for path " + Decimal(color.pathID()));
        return;
    }
    path->SetColor(TumboPalette::ToColor(color.colorID()));
}

void VizWorld::ErasePath(const VizInterface::ErasePath& erase) {
    ++_revision;
    for (const uint32_t key : KeysToErase(_Paths, erase.pathID(), 0, 0)) {
        const QPointer<VizPath> path = _Paths.extract(key).mapped();
        if (!path)
            continue;
        path->setVisible(false);
        QPointer<VizPath>& erased = _erasedPaths[key];
        Destroy(erased);
        erased = path;
    }
}

void VizWorld::DropErasedPaths() {
    for (const auto& [id, path] : _erasedPaths)
        Destroy(path);
    _erasedPaths.clear();
}

void VizWorld::EndPull() {
    DropErasedPaths();
}

void VizWorld::DrawSegmentPrimative(const SegmentPrimitive& segment) {
    const QVector3D a = ToVector(segment.origin()), b = ToVector(segment.dest());
    if (!IsFinite(a) || !IsFinite(b)) {
        Complain("VizManager.DrawSegmentPrimative.NotFinite", "A segment with a non-finite end is not drawn");
        return;
    }
    VizPath* path = FindSegmentPrimitive(segment.identifier());
    if (!path) {
        if (!HasRoom(_SegmentPrimatives, "SegmentPrimitives"))
            return;
        path = Create<VizPath>(_parts.vizPathTemplate, _parts.vizScene,
                               "SegmentPrimative_" + QString::fromStdString(segment.identifier()));
        if (!path)
            return;
        _SegmentPrimatives[segment.identifier()] = path;
    }
    // Only a clearing segment brings its own colour; the others keep the path's.
    if (segment.clearPrevious())
        path->SetSegment(a, b, TumboPalette::ToColor(segment.color()));
    else if (!path->AppendSegment(a, b, path->GetColor()))
        Complain("VizManager.AppendPathSegment.Full", "A path holds no more pieces");
    ++_revision;
}

void VizWorld::EraseSegmentPrimitives(const VizInterface::EraseSegmentPrimitives& erase) {
    if (const auto found = _SegmentPrimatives.find(erase.identifier()); found != _SegmentPrimatives.end()) {
        Destroy(found->second);
        _SegmentPrimatives.erase(found);
        ++_revision;
    }
}

void VizWorld::BeginMemoryMapMessageDebugViz(const MemoryMapMessageDebugVizBegin& begin) {
    const uint32_t origin = begin.originId();
    if (_MemoryMapInfos.contains(origin)) {
        Lum::Warn("VizManager.BeginMemoryMapMessageDebugViz.AlreadyOpen",
                  "A new map of origin " + Decimal(origin) + " replaces the one that had no end");
    } else if (_MemoryMapInfos.size() >= kMaxOpenMaps) {
        Complain("VizManager.BeginMemoryMapMessageDebugViz.TooMany", "More open memory maps are left out");
        return;
    }
    _MemoryMapInfos[origin] = begin.info();
    _QuadInfos[origin].clear();
}

void VizWorld::MemoryMapMessageDebugViz(const VizInterface::MemoryMapMessageDebugViz& cells) {
    const auto list = _QuadInfos.find(cells.originId());
    if (list == _QuadInfos.end()) {
        Lum::Warn("VizManager.MemoryMapMessageDebugViz.NotOpen",
                  "Cells of origin " + Decimal(cells.originId()) + " without a begin are skipped");
        return;
    }
    const size_t room = kMaxCellsPerMap - std::min(kMaxCellsPerMap, list->second.size());
    if (cells.quadInfos().size() > room)
        Complain("VizManager.MemoryMapMessageDebugViz.TooManyCells", "A memory map holds no more cells");
    const auto& added = cells.quadInfos();
    list->second.insert(list->second.end(), added.begin(), added.begin() + std::min(room, added.size()));
}

void VizWorld::EndMemoryMapMessageDebugViz(const MemoryMapMessageDebugVizEnd& end) {
    const uint32_t origin = end.originId();
    const auto info = _MemoryMapInfos.find(origin);
    if (info == _MemoryMapInfos.end()) {
        Lum::Warn("VizManager.EndMemoryMapMessageDebugViz.NotOpen",
                  "An end of origin " + Decimal(origin) + " without a begin is skipped");
        return;
    }
    const ExternalInterface::MemoryMapInfo map = info->second;
    std::vector<ExternalInterface::MemoryMapQuadInfoDebugViz> cells = std::move(_QuadInfos[origin]);
    _MemoryMapInfos.erase(origin);
    _QuadInfos.erase(origin);
    if (!AllFinite(map.rootSize_mm(), map.rootCenterX(), map.rootCenterY(), map.rootCenterZ())) {
        Complain("VizManager.EndMemoryMapMessageDebugViz.NotFinite",
                 "A memory map with a non-finite root is not drawn");
        return;
    }

    const std::string key = "MemMap_" + std::to_string(origin);
    VizQuad* vector = FindSimpleQuadVector(key);
    if (!vector) {
        if (!HasRoom(_SimpleQuadVectors, "SimpleQuadVectors"))
            return;
        vector = Create<VizQuad>(_parts.vizQuadTemplate, _parts.vizScene, "SimpleQuadVectorMemMap_" + Decimal(origin));
        if (!vector)
            return;
        _SimpleQuadVectors[key] = vector;
    }
    if (ShowsMap(origin, *vector, map, cells)) {
        ++_revision;
        return;
    }
    MemoryMapNode root(map.rootDepth(), map.rootSize_mm() * 0.001f,
                       QVector3D(map.rootCenterX(), map.rootCenterY(), map.rootCenterZ()) * 0.001f);
    vector->StartUpdateQuadList();
    bool isComplete = false;
    size_t misfits = 0;
    for (const auto& cell : cells) {
        if (isComplete || !root.Fits(cell.depth()))
            ++misfits;
        else
            isComplete = root.AddChild(*vector, cell.content(), cell.depth());
    }
    if (misfits)
        Complain("VizManager.EndMemoryMapMessageDebugViz.CellsDoNotFit",
                 Decimal(uint32_t(misfits)) + " cells of origin " + Decimal(origin) + " have no place in the map");
    vector->EndUpdateQuadList();
    _placedMaps[origin] = {vector, vector->ListRevision(), map, std::move(cells)};
    ++_revision;
}

bool VizWorld::ShowsMap(uint32_t origin, const VizQuad& vector, const ExternalInterface::MemoryMapInfo& map,
                        const std::vector<ExternalInterface::MemoryMapQuadInfoDebugViz>& cells) const {
    const auto placed = _placedMaps.find(origin);
    // Its misfits, if any, were told when it was placed.
    return placed != _placedMaps.end() && placed->second.vector == &vector &&
           placed->second.listRevision == vector.ListRevision() && placed->second.map == map &&
           placed->second.cells == cells;
}

void VizWorld::ClearAllVizObjects() {
    for (auto& [type, table] : _Quads)
        EraseItem(table, kEraseAll, 0, 0);
    EraseItem(_Objects, kEraseAll, 0, 0);
    EraseItem(_ObjectLabels, kEraseAll, 0, 0);
    EraseItem(_Paths, kEraseAll, 0, 0);
    DropErasedPaths();
    for (const auto& [id, path] : _SegmentPrimatives)
        Destroy(path);
    _SegmentPrimatives.clear();
    for (const auto& [id, vector] : _SimpleQuadVectors)
        Destroy(vector);
    _SimpleQuadVectors.clear();
    _placedMaps.clear();
}

} // namespace Quor::Tumbo::Viz
