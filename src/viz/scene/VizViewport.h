#pragma once

#include "viz/scene/VizCamera.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace Quor::Tumbo::Viz {

/// Paints the meshes below a scene root as the camera sees them, farthest triangles first, each in the mean of its
/// corners' colours. Qt's software renderer has no depth buffer, so the sort stands in for one.
class VizViewport : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VizViewport(QQuickItem* parent = nullptr);

    void Show(VizNode* sceneRoot, VizCamera* camera);
    /// Paints again when the scene's revision or the camera has changed since the last time. Once a frame, before the
    /// labels are placed.
    void Refresh(quint64 sceneRevision);
    /// Of the last painting.
    int PaintedTriangles() const { return _paintedTriangles; }

    void paint(QPainter* painter) override;

private:
    struct Triangle {
        std::array<QPointF, 3> corners;
        float depth;
        QColor color;
    };

    void Collect();

    QPointer<VizNode> _sceneRoot;
    QPointer<VizCamera> _camera;
    quint64 _paintedRevision = ~0ull;
    QMatrix4x4 _paintedView;
    bool _paintedEnabled = false;
    std::vector<Triangle> _triangles;
    int _paintedTriangles = 0;
};

} // namespace Quor::Tumbo::Viz
