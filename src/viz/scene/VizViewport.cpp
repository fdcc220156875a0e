/*
 * Turns the meshes below a scene root into a flat list of coloured triangles and draws them with
 * QPainter. Refresh compares the scene's revision, the camera's matrix and its enabled state with
 * those of the last request, and calls update() only on a difference. Qt then calls paint, which
 * rebuilds the list through Collect, so that a painting uses the scene and camera as they are at
 * that moment.
 */
#include "viz/scene/VizViewport.h"

#include "platform/scene/Scene.h"
#include "viz/scene/VizMesh.h"

#include <QPainter>

namespace Quor::Tumbo::Viz {

VizViewport::VizViewport(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void VizViewport::Show(VizNode* sceneRoot, VizCamera* camera) {
    _sceneRoot = sceneRoot;
    _camera = camera;
    // Forgets the last painted revision, so that the next Refresh does not take a new scene with
    // the same revision for the old one.
    _paintedRevision = ~0ull;
    update();
}

void VizViewport::Refresh(quint64 sceneRevision) {
    // Labels follow the camera before the next painting, so they need its shape now.
    if (_camera && width() > 0 && height() > 0)
        _camera->SetAspect(float(width() / height()));
    // Being part of the comparison, a camera that is switched off causes one more painting, which
    // comes out empty.
    const bool enabled = _camera && _camera->IsCameraEnabled();
    const QMatrix4x4 view = _camera ? _camera->WorldMatrix() : QMatrix4x4();
    if (sceneRevision == _paintedRevision && view == _paintedView && enabled == _paintedEnabled)
        return;
    _paintedRevision = sceneRevision;
    _paintedView = view;
    _paintedEnabled = enabled;
    update();
}

void VizViewport::Collect() {
    _triangles.clear();
    if (!_sceneRoot || !_camera || !_camera->IsCameraEnabled() || width() <= 0 || height() <= 0)
        return;
    // Set here too, since Qt can ask for a painting without a Refresh before it; it has to precede
    // ViewProjection.
    _camera->SetAspect(float(width() / height()));
    const QMatrix4x4 viewProjection = _camera->ViewProjection();
    const float nearClip = _camera->NearClip();
    const auto toScreen = [this](QVector4D clip) {
        // Dividing by w gives −1 to 1 on both axes, and y is flipped because item coordinates grow
        // downwards. In an 800 × 600 item, (0.5, 0.5) lands at (600, 150).
        return QPointF((clip.x() / clip.w() + 1) / 2 * width(), (1 - clip.y() / clip.w()) / 2 * height());
    };
    ForEachItem(_sceneRoot.data(), [&](QQuickItem* item) {
        const auto* node = qobject_cast<VizMeshNode*>(item);
        if (!node || !node->isVisible())
            return;
        const VizMesh& mesh = node->Mesh();
        const QMatrix4x4 toClip = viewProjection * node->WorldMatrix();
        for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            std::array<QVector4D, 3> clip;
            Color color(0, 0, 0, 0);
            bool isAhead = true;
            for (size_t k = 0; k < 3; ++k) {
                const int index = mesh.triangles[i + k];
                clip[k] = toClip * QVector4D(mesh.vertices[index], 1);
                // One corner nearer than the near clip drops the whole triangle; nothing is cut at
                // the plane. With a positive near clip this also keeps toScreen from dividing by a
                // w of zero or less.
                isAhead &= clip[k].w() >= nearClip;
                color = color + mesh.colors[index] * (1.f / 3);
            }
            if (!isAhead || color.a <= 0)
                continue;
            _triangles.push_back({{toScreen(clip[0]), toScreen(clip[1]), toScreen(clip[2])},
                                  (clip[0].w() + clip[1].w() + clip[2].w()) / 3,
                                  color.ToQColor()});
        }
    });
    // Sorts by the mean w of the corners, largest first, so that nearer triangles are painted over
    // farther ones.
    std::ranges::sort(_triangles, std::greater{}, &Triangle::depth);
}

void VizViewport::paint(QPainter* painter) {
    Collect();
    painter->setPen(Qt::NoPen);
    for (const Triangle& triangle : _triangles) {
        painter->setBrush(triangle.color);
        painter->drawPolygon(triangle.corners.data(), 3);
    }
    _paintedTriangles = int(_triangles.size());
}

} // namespace Quor::Tumbo::Viz
