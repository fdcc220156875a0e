#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo {

/// A small frame-rate readout on the debug canvas, which outlives the menu until its own close button.
class SimpleFPSCounterLabel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* fpsLabel MEMBER _fpsLabel REQUIRED)
    Q_PROPERTY(QQuickItem* fpsAvgLabel MEMBER _fpsAvgLabel REQUIRED)
    Q_PROPERTY(QQuickItem* closeButton MEMBER _closeButton REQUIRED)

public:
    void SetFPS(float fps) { PlainLabel(_fpsLabel).SetText(QString::number(fps)); }
    void SetAvgFPS(float fps) { PlainLabel(_fpsAvgLabel).SetText(QString::number(fps, 'f', 2)); }

protected:
    void Start() override;

private:
    QQuickItem* _fpsLabel = nullptr;
    QQuickItem* _fpsAvgLabel = nullptr;
    QQuickItem* _closeButton = nullptr;
};

} // namespace Quor::Tumbo
