#pragma once

#include "messages/viz/VizMemoryMap.h"
#include "messages/viz/VizWorld.h"
#include "platform/scene/Template.h"
#include "viz/draw/VizLabel.h"
#include "viz/draw/VizPath.h"
#include "viz/draw/VizQuad.h"

#include <map>
#include <set>

namespace Quor::Tumbo::Viz {

/// The parts of the view that the 3-D drawing makes its items from and hangs them under.
struct VizParts {
    Template vizLabelTemplate;
    Template vizQuadTemplate;
    Template vizPathTemplate;
    QPointer<VizNode> vizScene;
    QPointer<QQuickItem> labelCanvas;
    QPointer<VizCamera> camera;
};

/// The engine's 3-D drawing: objects with their labels, quads, square vectors and memory maps, paths and segment
/// primitives, kept in tables by the ids that the messages give them. Every value in a message is outside input, so
/// the tables and meshes are bounded and a non-finite coordinate draws nothing.
class VizWorld {
private:
    template <class Table>
    static auto Find(const Table& table, const typename Table::key_type& key)
        -> decltype(table.begin()->second.data()) {
        const auto found = table.find(key);
        return found != table.end() ? found->second.data() : nullptr;
    }

public:
    /// Items of one table beyond which new ones are refused.
    static constexpr size_t kMaxItems = 1024;
    static constexpr size_t kMaxOpenMaps = 64;
    static constexpr size_t kMaxCellsPerMap = 65536;
    static constexpr uint32_t kEraseAll = 0xFFFFFFFF;
    static constexpr uint32_t kEraseRange = 0xFFFFFFFE;

    explicit VizWorld(VizParts parts) : _parts(std::move(parts)) {}
    /// Whenever what is drawn may have changed.
    quint64 Revision() const { return _revision; }

    void DrawObject(const VizInterface::Object& object);
    void EraseObject(const VizInterface::EraseObject& erase);
    void ShowObjects(const VizInterface::ShowObjects& show);
    void DrawQuad(const VizInterface::Quad& quad);
    void EraseQuad(const VizInterface::EraseQuad& erase);
    void BeginSimpleQuadVector(const VizInterface::SimpleQuadVectorMessageBegin& begin);
    void SimpleQuadVector(const VizInterface::SimpleQuadVectorMessage& squares);
    void EndSimpleQuadVector(const VizInterface::SimpleQuadVectorMessageEnd& end);
    void AppendPathSegmentLine(const VizInterface::AppendPathSegmentLine& line);
    void AppendPathSegmentArc(const VizInterface::AppendPathSegmentArc& arc);
    void SetPathColor(const VizInterface::SetPathColor& color);
    void ErasePath(const VizInterface::ErasePath& erase);
    void DrawSegmentPrimative(const VizInterface::SegmentPrimitive& segment);
    void EraseSegmentPrimitives(const VizInterface::EraseSegmentPrimitives& erase);

    void BeginMemoryMapMessageDebugViz(const VizInterface::MemoryMapMessageDebugVizBegin& begin);
    void MemoryMapMessageDebugViz(const VizInterface::MemoryMapMessageDebugViz& cells);
    void EndMemoryMapMessageDebugViz(const VizInterface::MemoryMapMessageDebugVizEnd& end);

    /// Erases every drawn item; memory maps being received stay.
    void ClearAllVizObjects();
    /// After each pull of the stream: what it erased and did not draw again goes.
    void EndPull();

    // For the developer screens and the tests.
    VizQuad* FindObject(uint32_t objectID) const { return Find(_Objects, objectID); }
    VizLabel* FindObjectLabel(uint32_t objectID) const { return Find(_ObjectLabels, objectID); }
    VizQuad* FindQuad(uint32_t quadType, uint32_t quadID) const;
    VizQuad* FindSimpleQuadVector(const std::string& identifier) const { return Find(_SimpleQuadVectors, identifier); }
    VizPath* FindPath(uint32_t pathID) const { return Find(_Paths, pathID); }
    VizPath* FindSegmentPrimitive(const std::string& identifier) const { return Find(_SegmentPrimatives, identifier); }
    size_t ObjectCount() const { return _Objects.size(); }
    size_t OpenMemoryMaps() const { return _MemoryMapInfos.size(); }

private:
    template <class T>
    T* Create(const Template& source, QQuickItem* parent, const QString& name);
    /// Logs the first time that a kind of trouble happens, and stays quiet after.
    void Complain(const QString& source, const QString& text);
    template <class Table>
    bool HasRoom(const Table& table, const QString& what);

    void DrawRobotObject(VizQuad& quad, QVector3D size, Color color);
    void DrawCuboidObject(VizQuad& quad, QVector3D size, Color color);
    void DrawHumanHeadObject(VizQuad& quad, QVector3D size, Color color);
    VizPath* PathFor(uint32_t pathID);
    /// Whether `vector` still shows this very map, as it was last placed for `origin`.
    bool ShowsMap(uint32_t origin, const VizQuad& vector, const ExternalInterface::MemoryMapInfo& map,
                  const std::vector<ExternalInterface::MemoryMapQuadInfoDebugViz>& cells) const;

    /// The keys that an erase of `id`, or of the ids in [`lower_bound_id`, `upper_bound_id`), takes out.
    template <class T>
    const std::vector<uint32_t>& KeysToErase(const std::map<uint32_t, QPointer<T>>& table, uint32_t id,
                                             uint32_t lower_bound_id, uint32_t upper_bound_id);
    template <class T>
    void EraseItem(std::map<uint32_t, QPointer<T>>& table, uint32_t id, uint32_t lower_bound_id,
                   uint32_t upper_bound_id);
    void DropErasedPaths();

    VizParts _parts;
    quint64 _revision = 0;
    bool _ShowingObjects = true;
    std::set<QString> _complaints;

    std::map<uint32_t, QPointer<VizQuad>> _Objects;
    std::map<uint32_t, QPointer<VizLabel>> _ObjectLabels;
    std::map<uint32_t, std::map<uint32_t, QPointer<VizQuad>>> _Quads;
    std::map<std::string, QPointer<VizQuad>> _SimpleQuadVectors;
    std::map<uint32_t, QPointer<VizPath>> _Paths;
    /// Paths erased in this pull, kept hidden: a stream that erases a path and draws it anew would otherwise make
    /// a new item each time.
    std::map<uint32_t, QPointer<VizPath>> _erasedPaths;
    std::map<std::string, QPointer<VizPath>> _SegmentPrimatives;
    std::map<uint32_t, ExternalInterface::MemoryMapInfo> _MemoryMapInfos;
    std::map<uint32_t, std::vector<ExternalInterface::MemoryMapQuadInfoDebugViz>> _QuadInfos;
    /// What each origin's map was last placed from, so that a map sent again unchanged is not placed again.
    struct PlacedMap {
        QPointer<VizQuad> vector;
        quint64 listRevision = 0;
        ExternalInterface::MemoryMapInfo map;
        std::vector<ExternalInterface::MemoryMapQuadInfoDebugViz> cells;
    };
    std::map<uint32_t, PlacedMap> _placedMaps;
    std::vector<uint32_t> _TmpList;
};

} // namespace Quor::Tumbo::Viz
