#pragma once

#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"

#include <QQuickItem>

#include <vector>

namespace Quor::Tumbo {

/// The veil directly below the topmost modal that dims its background. It exists while any such modal does.
class BackgroundDimmer : public QObject {
public:
    BackgroundDimmer(QQuickItem* canvas, Template prefab) : _canvas(canvas), _prefab(std::move(prefab)) {}

    void DimBackground(QQuickItem* modal);
    /// Does nothing for a modal that was not dimmed for.
    void TryUnDimBackground(QQuickItem* modal);
    void PlaceDimmer();

private:
    Tween NewFade();

    QQuickItem* _canvas;
    Template _prefab;
    QPointer<QQuickItem> _veil;
    Tween _fade;
    std::vector<QQuickItem*> _dimmingModals;
};

} // namespace Quor::Tumbo
