#pragma once

#include "platform/scene/SceneObject.h"

#include <QHash>
#include <QPointer>

namespace Quor::Tumbo {

/// Lets one screen find an object of another by a tag that they agree on.
class ObjectTagRegistryManager : public SceneObject {
    Q_OBJECT

public:
    /// Null, with an error logged, when there is none.
    static ObjectTagRegistryManager* Instance();

    /// A tag that is taken stays with its first object.
    void RegisterTag(const QString& tag, QQuickItem* objectRef);
    void RemoveTag(const QString& tag) { _registry.remove(tag); }
    QQuickItem* GetObjectByTag(const QString& tag) const { return _registry.value(tag); }

protected:
    void Awake() override;

private:
    QHash<QString, QPointer<QQuickItem>> _registry;
};

} // namespace Quor::Tumbo
