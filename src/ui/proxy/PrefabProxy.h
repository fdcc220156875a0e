#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/proxy/ModifiedField.h"

#include <QQmlListProperty>

namespace Quor::Tumbo {

/// Stands for an instance of another template. When it is created it puts that instance in its own place, under its own
/// name, changes the instance as its records say, and goes. The instance takes over its anchors, but not its bindings.
///
///     PrefabProxy {
///         prefab: "Badge.qml"
///         modifiedValues: ModifiedValueField { objectPath: "Disc"; fieldName: "QQuickItem:opacity"; jsonValue: "0.5" }
///     }
class PrefabProxy : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl prefab MEMBER Prefab)
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::ModifiedValueField> modifiedValues READ ValueList)
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::ModifiedLocalReferenceField> modifiedLocalReferences READ LocalList)
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::ModifiedGlobalReferenceField> modifiedGlobalReferences READ GlobalList)
    /// For an authoring tool: the proxy stays, and shows the instance as its only child.
    Q_PROPERTY(bool preview MEMBER _isPreview)

public:
    /// The instance, made at the first call; null without a template.
    QQuickItem* Expand();
    /// A record that cannot be applied is logged and skipped.
    void ExpandReferences(QQuickItem* instance) const;
    bool IsPreview() const { return _isPreview; }

    QUrl Prefab;
    QPointer<QQuickItem> Instance;
    QList<ModifiedValueField*> ModifiedValues;
    QList<ModifiedLocalReferenceField*> ModifiedLocalReferences;
    QList<ModifiedGlobalReferenceField*> ModifiedGlobalReferences;

protected:
    void Awake() override { Expand(); }

private:
    QQmlListProperty<ModifiedValueField> ValueList() { return {this, &ModifiedValues}; }
    QQmlListProperty<ModifiedLocalReferenceField> LocalList() { return {this, &ModifiedLocalReferences}; }
    QQmlListProperty<ModifiedGlobalReferenceField> GlobalList() { return {this, &ModifiedGlobalReferences}; }

    void GivePlaceToInstance();
    void ShowInstanceAsChild();
    void Apply(const ModifiedField& record, QQuickItem* instance, const QString& kind) const;

    bool _isPreview = false;
};

} // namespace Quor::Tumbo
