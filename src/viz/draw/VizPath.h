#pragma once

#include "viz/draw/MeshLists.h"
#include "viz/draw/VizGeometry.h"

namespace Quor::Tumbo::Viz {

/// A mesh of thin bands: straight pieces and arcs that are appended one after the other, all in the path's colour.
/// It is rebuilt when it is next shown, so that a stream of pieces costs one rebuild a frame.
class VizPath : public VizMeshNode {
    Q_OBJECT
    QML_ELEMENT
    /// Half the width of a band.
    Q_PROPERTY(float pathWidth MEMBER _pathWidth)
    Q_PROPERTY(QColor firstColor MEMBER _firstColor)

public:
    /// An arc is drawn in pieces of this angle.
    static constexpr float kArcStep = 0.17453293f;
    /// More pieces than this in one arc, ten turns, are refused.
    static constexpr int kMaxArcPieces = 360;

    using VizMeshNode::VizMeshNode;

    void Initialize(const QString& name);

    /// The colour of what is appended next. Setting it recolours what is there already; the mesh shows the new colour
    /// when it is next rebuilt.
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    void BeginPath() { _lists.Rewind(); }
    /// Empty and in its first colour again, as it was made.
    void Restart();
    void AppendLine(QVector3D a, QVector3D b) { AppendSegment(a, b, _color); }
    /// Each gives false, changing nothing, when the mesh is full or the arc is too long.
    bool AppendSegment(QVector3D a, QVector3D b, Color color);
    /// In the plane z = 0, from `arcStartRad` turning by `arcSweepRad` (anticlockwise when positive).
    bool AppendArc(QPointF center, float radius, float arcStartRad, float arcSweepRad);
    /// The path becomes this one band.
    void SetSegment(QVector3D a, QVector3D b, Color color);

    int Index() const { return _lists.Index(); }

private:
    void UpdateMesh() { MarkMeshStale(); }
    void RebuildMesh() override;

    float _pathWidth = 0.001f;
    Color _firstColor{1, 0, 0, 1};
    Color _color = _firstColor;
    MeshLists _lists;
};

} // namespace Quor::Tumbo::Viz
