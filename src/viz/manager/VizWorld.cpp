/*
 * Keeps the scene items that the stream describes, in tables keyed by the IDs in the messages. A
 * draw message checks its numbers, finds its item or creates one if the table has room, then
 * updates it and raises the revision that tells viewers of a change. Square vectors arrive as
 * begin, squares and end, in that order. Erased paths are only hidden until EndPull, so that a
 * path redrawn in the same pull gets its old item back.
 */
#include "viz/manager/VizWorld.h"

#include "platform/core/Lum.h"
#include "platform/graphics/TumboPalette.h"
#include "viz/manager/VizWorldItems.h"

namespace Quor::Tumbo::Viz {
namespace {

using namespace VizInterface;

QVector3D ToVector(const std::array<float, 3>& values) {
    return {values[0], values[1], values[2]};
}

} // namespace

// The set remembers each source, so a stream that repeats a bad message every frame logs it once.
// Later texts under the same source are lost, even if they differ.
void VizWorld::Complain(const QString& source, const QString& text) {
    if (_complaints.insert(source).second)
        Lum::Warn(source, text);
}

VizQuad* VizWorld::FindQuad(uint32_t quadType, uint32_t quadID) const {
    // Looks the type up with find, since indexing would add an empty table and cannot be used in a
    // const method.
    const auto table = _Quads.find(quadType);
    return table != _Quads.end() ? Find(table->second, quadID) : nullptr;
}

void VizWorld::DrawQuad(const Quad& quad) {
    const QVector3D upperLeft(quad.xUpperLeft(), quad.yUpperLeft(), quad.zUpperLeft());
    const QVector3D upperRight(quad.xUpperRight(), quad.yUpperRight(), quad.zUpperRight());
    const QVector3D lowerRight(quad.xLowerRight(), quad.yLowerRight(), quad.zLowerRight());
    const QVector3D lowerLeft(quad.xLowerLeft(), quad.yLowerLeft(), quad.zLowerLeft());
    // Checked before the lookup, so a bad message neither creates an item nor disturbs the shape
    // an existing one shows.
    if (!IsFinite(upperLeft) || !IsFinite(upperRight) || !IsFinite(lowerRight) || !IsFinite(lowerLeft)) {
        Complain("VizManager.DrawQuad.NotFinite", "A quad with a non-finite corner is not drawn");
        return;
    }
    // Each quad type has a table of its own, so the same quadID under two types means two items,
    // and room is checked per type.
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
    // The mesh holds offsets from the centre and the item itself is moved there: corners at x = 2
    // and x = 4 give a centre of 3 and offsets of -1 and 1. The clear inner colour leaves only the
    // outline.
    const QVector3D center = (upperLeft + upperRight + lowerRight + lowerLeft) / 4;
    item->UpdateQuad(upperLeft - center, upperRight - center, lowerRight - center, lowerLeft - center, kClear,
                     TumboPalette::ToColor(quad.color()));
    item->SetLocalPosition(center);
    ++_revision;
}

void VizWorld::EraseQuad(const VizInterface::EraseQuad& erase) {
    // With this type the quadID is ignored and every table is emptied. Otherwise only the named
    // type is touched, and an unknown type does nothing.
    if (erase.quadType() == kEraseAll) {
        for (auto& [type, table] : _Quads)
            EraseItem(table, kEraseAll, 0, 0);
    } else if (const auto table = _Quads.find(erase.quadType()); table != _Quads.end()) {
        EraseItem(table->second, erase.quadID(), 0, 0);
    }
}

// A known identifier reuses its item, which goes on showing its last squares until the end
// message. If no item can be made, the squares and the end that follow find none and are logged as
// errors.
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
    // A non-finite square is skipped and the rest still count. Half the side goes each way from
    // the centre: centre (1, 2) with side 0.5 spans x from 0.75 to 1.25 and y from 1.75 to 2.25.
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
    // Only now do the collected squares replace the shown ones, so the revision moves here and not
    // with each batch.
    vector->EndUpdateQuadList();
    ++_revision;
}

// Tries the live path, then one erased earlier in this pull, then a new one. Room is checked ahead
// of the last two because both add an entry to _Paths. Null means that the caller draws nothing.
VizPath* VizWorld::PathFor(uint32_t pathID) {
    if (VizPath* path = FindPath(pathID))
        return path;
    if (!HasRoom(_Paths, "Paths"))
        return nullptr;
    if (const auto erased = _erasedPaths.find(pathID); erased != _erasedPaths.end() && erased->second) {
        // As a new path would be: empty, in its first colour, and last of the scene's items.
        VizPath* path = erased->second;
        // The pointer was copied out first, as this invalidates the iterator.
        _erasedPaths.erase(erased);
        path->Restart();
        // An item cannot be stacked after itself, so one that is already last is left alone.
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
    // Passing the path's own colour keeps the piece in line with the rest, which a rebuild paints
    // in that colour anyway.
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
        // False stands for a full mesh and also for an arc of too many pieces; both share one
        // complaint with the lines.
        if (!path->AppendArc({arc.x_center_m(), arc.y_center_m()}, arc.radius_m(), arc.start_rad(), arc.sweep_rad()))
            Complain("VizManager.AppendPathSegment.Full", "A path holds no more pieces");
        ++_revision;
    }
}

// The path must exist already: a colour sent ahead of the first piece is not remembered, and an
// erased path is not found either.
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
        // Extracting removes the entry and hands over its pointer in one step, so the key must be
        // in the table.
        const QPointer<VizPath> path = _Paths.extract(key).mapped();
        if (!path)
            continue;
        path->setVisible(false);
        // One erased path is kept per ID; whatever the slot held is destroyed before it is
        // overwritten.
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

// Ends the chance of reuse. If path 7 is erased and appended to within one pull, it keeps its
// item; if it is only erased, it stays hidden until this call destroys it.
void VizWorld::EndPull() {
    DropErasedPaths();
}

void VizWorld::DrawSegmentPrimative(const SegmentPrimitive& segment) {
    const QVector3D a = ToVector(segment.origin()), b = ToVector(segment.dest());
    if (!IsFinite(a) || !IsFinite(b)) {
        Complain("VizManager.DrawSegmentPrimative.NotFinite", "A segment with a non-finite end is not drawn");
        return;
    }
    // A new path whose first segment does not clear is drawn in the path's first colour, because
    // the segment's own is not read.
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

// These are destroyed at once, without the wait that ErasePath gives. An unknown identifier leaves
// the revision as it was.
void VizWorld::EraseSegmentPrimitives(const VizInterface::EraseSegmentPrimitives& erase) {
    if (const auto found = _SegmentPrimatives.find(erase.identifier()); found != _SegmentPrimatives.end()) {
        Destroy(found->second);
        _SegmentPrimatives.erase(found);
        ++_revision;
    }
}

void VizWorld::ClearAllVizObjects() {
    for (auto& [type, table] : _Quads)
        EraseItem(table, kEraseAll, 0, 0);
    EraseItem(_Objects, kEraseAll, 0, 0);
    EraseItem(_ObjectLabels, kEraseAll, 0, 0);
    EraseItem(_Paths, kEraseAll, 0, 0);
    // Also takes the paths erased earlier in the pull, which are no longer in _Paths.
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
