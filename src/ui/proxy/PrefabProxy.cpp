/*
 * Puts an instance of a prefab where the proxy stands and applies the recorded changes to it.
 * Normally the instance takes over the proxy's name, geometry, layout settings and sibling index,
 * and the proxy is destroyed; in a preview the proxy stays and shows the instance as a child that
 * fills it. Changes are applied after that, in three groups, through ModifiedField::FindField.
 */
#include "ui/proxy/PrefabProxy.h"

#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "ui/layout/LayoutElement.h"

#include <QQmlContext>
#include <QQmlProperty>

#include <private/qquickanchors_p.h>

namespace Quor::Tumbo {
namespace {

constexpr std::pair<const char*, QQuickAnchors::Anchor> kAnchorLines[] = {
    {"left", QQuickAnchors::LeftAnchor},
    {"right", QQuickAnchors::RightAnchor},
    {"horizontalCenter", QQuickAnchors::HCenterAnchor},
    {"top", QQuickAnchors::TopAnchor},
    {"bottom", QQuickAnchors::BottomAnchor},
    {"verticalCenter", QQuickAnchors::VCenterAnchor},
    {"baseline", QQuickAnchors::BaselineAnchor},
};

QQuickAnchors& AnchorsOf(const QQuickItem& item) {
    return *item.property("anchors").value<QQuickAnchors*>();
}

void Copy(const QObject& from, QObject& to, std::initializer_list<const char*> properties) {
    for (const char* name : properties)
        to.setProperty(name, from.property(name));
}

// Removes the anchors that the prefab's root brings along, which would otherwise override the
// position and size given to it next.
void ClearAnchors(QQuickItem& item) {
    QQuickAnchors& anchors = AnchorsOf(item);
    anchors.resetFill();
    anchors.resetCenterIn();
    anchors.setMargins(0);
    for (const auto& [name, line] : kAnchorLines)
        QQmlProperty(&anchors, name).reset();
}

void CopyRectangle(const QQuickItem& from, QQuickItem& to) {
    ClearAnchors(to);
    Copy(from, to, {"x", "y", "transformOrigin", "scale", "rotation"});
    // A proxy without a size leaves the instance its own.
    if (from.width() > 0)
        to.setWidth(from.width());
    if (from.height() > 0)
        to.setHeight(from.height());

    const QQuickAnchors& anchors = AnchorsOf(from);
    Copy(anchors, AnchorsOf(to),
         {"leftMargin", "rightMargin", "topMargin", "bottomMargin", "horizontalCenterOffset", "verticalCenterOffset",
          "baselineOffset", "fill", "centerIn"});
    // Copies just the lines that the proxy uses, so the instance gets no anchors that the proxy
    // did not have.
    for (const auto& [name, line] : kAnchorLines) {
        if (anchors.usedAnchors().testFlag(line))
            Copy(anchors, AnchorsOf(to), {name});
    }
}

void CopyLayoutElement(const QQuickItem& from, QQuickItem& to) {
    const QObject* layout = FindLayoutElement(&from);
    if (!layout)
        return;
    // Layout is an attached property, so its name has to be resolved in a QML context; the proxy's
    // is used for it.
    for (const char* name :
         {"fillWidth", "fillHeight", "minimumWidth", "minimumHeight", "preferredWidth", "preferredHeight"})
        QQmlProperty(&to, QString("Layout.") + name, qmlContext(&from)).write(layout->property(name));
}

} // namespace

// Creates the instance once; later calls return the same one. Null when there is no prefab or it
// cannot be instantiated.
QQuickItem* PrefabProxy::Expand() {
    if (Prefab.isEmpty() || Instance)
        return Instance;
    if (_isPreview) {
        for (const auto children = childItems(); QQuickItem * child : children | std::views::reverse)
            Destroy(child);
    }
    // Instance is set before the records are applied: a path among them may lead back to this
    // proxy and call Expand again, which then returns it instead of making another.
    Instance = Scene::Instantiate(Prefab, _isPreview ? this : parentItem());
    if (!Instance)
        return nullptr;
    if (_isPreview)
        ShowInstanceAsChild();
    else
        GivePlaceToInstance();
    // Comes last, so that a record wins over what was copied from the proxy.
    ExpandReferences(Instance);
    return Instance;
}

// Values go first, so that a child which one of them adds can already be found by the references.
void PrefabProxy::ExpandReferences(QQuickItem* instance) const {
    for (const ModifiedField* record : ModifiedValues)
        Apply(*record, instance, "Value");
    for (const ModifiedField* record : ModifiedLocalReferences)
        Apply(*record, instance, "Local Reference");
    for (const ModifiedField* record : ModifiedGlobalReferences)
        Apply(*record, instance, "Global Reference");
}

void PrefabProxy::GivePlaceToInstance() {
    Instance->setObjectName(objectName());
    CopyRectangle(*this, *Instance);
    CopyLayoutElement(*this, *Instance);
    // The index has to be read before the proxy is moved below.
    SetSiblingIndex(Instance, SiblingIndex(this));
    // It lingers until the frame's end, where it shifts no sibling's index.
    MoveToFront(this);
    Destroy(this);
}

void PrefabProxy::ShowInstanceAsChild() {
    Instance->setObjectName(objectName() + "(Proxy)");
    ClearAnchors(*Instance);
    // The proxy's own size, scale and rotation already act on its child, so the instance just
    // fills it and its own scale and rotation are neutral. Copying them would apply them twice.
    FillParent(Instance);
    Instance->setTransformOrigin(transformOrigin());
    Instance->setScale(1);
    Instance->setRotation(0);
}

// A record that cannot be found or applied is logged and left out; the remaining ones still go
// ahead.
void PrefabProxy::Apply(const ModifiedField& record, QQuickItem* instance, const QString& kind) const {
    const auto field = record.FindField(instance);
    if (!field)
        return Lum::Error(this, "Invalid Modified" + QString(kind).remove(' ') + ": " + record.ToString());
    try {
        // An invalid type marks a record that adds a child, so no value is asked for.
        field->setter(QVariant::fromValue(field->target),
                      field->type.isValid() ? record.ValueFor(instance, field->type) : QVariant());
    } catch (const std::exception& failure) {
        Lum::Error(this, "Error Applying Modified " + kind + ' ' + record.ToString());
        Lum::Error(this, failure);
    }
}

} // namespace Quor::Tumbo
