#include "devtools/gamepanes/FeatureGatePane.h"

#include "data/features/FeatureGate.h"
#include "platform/scene/Scene.h"
#include "platform/text/EnumNames.h"

namespace Quor::Tumbo {

void FeatureGatePane::Start() {
    for (const auto& [name, enabled] : FeatureGate::Instance().FeatureMap()) {
        QQuickItem* toggle = Scene::Instantiate(Template(_toggleTemplate), _parentTransform);
        if (!toggle)
            continue;
        toggle->setScale(1);
        PlainToggle(toggle).SetIsOnWithoutNotify(enabled);
        if (QQuickItem* label = FindByName("Label", toggle))
            PlainLabel(label).SetText(name);
        else
            PlainButton(toggle).SetText(name);
        toggle->setObjectName(name);
        PlainToggle(toggle).OnChanged({this, [name = name](bool isOn) { SetFeatureEnabled(name, isOn); }});
    }
}

// Every feature type is searched, not only as many as the engine reported: a flag that the engine left out would
// otherwise hide those after it.
void FeatureGatePane::SetFeatureEnabled(const QString& featureName, bool isOn) {
    for (const auto& [feature, name] : EnumMembers<FeatureType>()) {
        if (QString(Detail::AsLatin1(name)).toLower() == featureName)
            FeatureGate::Instance().SetFeatureEnabled(feature, isOn);
    }
}

} // namespace Quor::Tumbo
