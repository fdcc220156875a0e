#pragma once

#include "viz/draw/MeshLists.h"
#include "viz/draw/VizGeometry.h"

namespace Quor::Tumbo::Viz {

/// A mesh made of quads, each filled, outlined or both. It is rebuilt from a list that is started, appended to and
/// ended; until the end it keeps showing the last list. The list keeps only the quads' corners, and the mesh is built
/// from them when it is next shown, so that a list redrawn many times a frame costs one build.
class VizQuad : public VizMeshNode {
    Q_OBJECT
    QML_ELEMENT
    /// Negative puts the outline inside the quad.
    Q_PROPERTY(float borderWidth MEMBER _borderWidth)

public:
    static constexpr int kVerticesPerQuad = 6;
    static constexpr int kVerticesPerQuadBorder = 24;
    static constexpr int kTrainglesPerBorderedQuad = 10;

    using VizMeshNode::VizMeshNode;

    void Initialize(const QString& name);

    void StartUpdateQuadList();
    /// Corners in order around the quad. A clear colour leaves its part out. False when the mesh is full.
    bool AddToQuadList(QVector3D a, QVector3D b, QVector3D c, QVector3D d, Color innerColor, Color outerColor);
    void EndUpdateQuadList();
    void UpdateQuad(QVector3D a, QVector3D b, QVector3D c, QVector3D d, Color innerColor, Color outerColor);

    /// The size and colour of the object shape last drawn.
    QVector3D DrawScale() const { return _drawScale; }
    void SetDrawScale(QVector3D scale) { _drawScale = scale; }
    Color DrawColor() const { return _drawColor; }
    void SetDrawColor(Color color) { _drawColor = color; }

    /// Vertices written since the list was started.
    int Index() const { return _listVertices; }
    /// Changes with every start, append and end of a list.
    quint64 ListRevision() const { return _listRevision; }

private:
    struct Quad {
        QVector3D a, b, c, d;
        Color innerColor, outerColor;
    };

    void RebuildMesh() override;
    void Write(const Quad& quad, MeshLists& lists) const;

    float _borderWidth = -0.002f;
    QVector3D _drawScale;
    Color _drawColor = kClear;
    /// The list being written, and the one that the mesh shows.
    std::vector<Quad> _list;
    int _listVertices = 0;
    quint64 _listRevision = 0;
    std::vector<Quad> _shown;
    MeshLists _lists;
};

} // namespace Quor::Tumbo::Viz
