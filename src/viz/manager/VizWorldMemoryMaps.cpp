// The memory maps of the drawing: received in parts, then placed as one square vector for each origin.

#include "viz/draw/MemoryMapNode.h"
#include "viz/manager/VizWorld.h"
#include "viz/manager/VizWorldItems.h"

namespace Quor::Tumbo::Viz {
namespace {

using namespace VizInterface;

} // namespace

// Opens a map with an empty cell list, so that `_MemoryMapInfos` and `_QuadInfos` hold the same
// origins until the end message. A second begin for an open origin discards the cells gathered so
// far; it adds no entry, so it passes even when `kMaxOpenMaps` maps are open.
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
    // The inner minimum keeps the unsigned subtraction from wrapping. With 65000 cells held and
    // 1000 arriving, the room is 536, so the first 536 are kept and the rest dropped.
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
    // Both are taken out before the erase, which invalidates `info`. The map is closed here
    // whether or not it can then be drawn.
    const ExternalInterface::MemoryMapInfo map = info->second;
    std::vector<ExternalInterface::MemoryMapQuadInfoDebugViz> cells = std::move(_QuadInfos[origin]);
    _MemoryMapInfos.erase(origin);
    _QuadInfos.erase(origin);
    if (!AllFinite(map.rootSize_mm(), map.rootCenterX(), map.rootCenterY(), map.rootCenterZ())) {
        Complain("VizManager.EndMemoryMapMessageDebugViz.NotFinite",
                 "A memory map with a non-finite root is not drawn");
        return;
    }

    // The quad lives in the table of the square vectors, so it counts towards that table's limit,
    // and a later map of the same origin finds it again by this key.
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
    // Millimetres become metres: a root size of 1280 gives 1.28.
    MemoryMapNode root(map.rootDepth(), map.rootSize_mm() * 0.001f,
                       QVector3D(map.rootCenterX(), map.rootCenterY(), map.rootCenterZ()) * 0.001f);
    vector->StartUpdateQuadList();
    bool isComplete = false;
    size_t misfits = 0;
    // Cells are placed in the order they came. One that does not fit is skipped and the next is
    // tried, but once `AddChild` returns true the rest count as misfits.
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
    // Recorded after the list is closed, so that the stored revision is the one that `ShowsMap`
    // compares with.
    _placedMaps[origin] = {vector, vector->ListRevision(), map, std::move(cells)};
    ++_revision;
}

// The cells are compared last, as that is the longest test. A destroyed quad leaves a null
// QPointer, which cannot equal the address of `vector`, so its record does not match.
bool VizWorld::ShowsMap(uint32_t origin, const VizQuad& vector, const ExternalInterface::MemoryMapInfo& map,
                        const std::vector<ExternalInterface::MemoryMapQuadInfoDebugViz>& cells) const {
    const auto placed = _placedMaps.find(origin);
    // Its misfits, if any, were told when it was placed.
    return placed != _placedMaps.end() && placed->second.vector == &vector &&
           placed->second.listRevision == vector.ListRevision() && placed->second.map == map &&
           placed->second.cells == cells;
}

} // namespace Quor::Tumbo::Viz
