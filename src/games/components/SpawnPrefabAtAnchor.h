#pragma once

#include "platform/scene/SceneObject.h"

#include <QQmlComponent>

namespace Quor::Tumbo {

/// Places a copy of a template under another item when it starts, for a template whose piece belongs elsewhere.
class SpawnPrefabAtAnchor : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* prefab MEMBER _prefab REQUIRED)
    Q_PROPERTY(QQuickItem* anchor MEMBER _anchor REQUIRED)

protected:
    void Start() override;

private:
    QQmlComponent* _prefab = nullptr;
    QQuickItem* _anchor = nullptr;
};

} // namespace Quor::Tumbo
