#pragma once

#include "data/onboarding/OnboardingPhases.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

#include <QQmlListProperty>

namespace Quor::Tumbo {

/// The stage templates of one phase, in their order. The root of each is an `OnboardingBaseStage`.
class OnboardingPhasePrefabList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> onboardingPrefab MEMBER onboardingPrefab)

public:
    QList<QUrl> onboardingPrefab;
};

/// Names the tutorial's templates. It is loaded only while some of the tutorial is still to come.
class OnboardingUIWrapper : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// Indexed by the phase's value.
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::OnboardingPhasePrefabList> nurtureStagesPrefabs READ PhaseList)
    Q_PROPERTY(QUrl debugLayerPrefab MEMBER _debugLayerPrefab)

public:
    int GetMaxStageInPhase(OnboardingPhases phase) const;
    /// Empty when there is none.
    Template GetStagePrefab(int stage, OnboardingPhases phase) const { return StagesOf(phase).value(stage); }

    /// The developers' skip buttons.
    void AddDebugButtons();
    void RemoveDebugButtons();

protected:
    void OnDestroy() override { RemoveDebugButtons(); }

private:
    QQmlListProperty<OnboardingPhasePrefabList> PhaseList() { return {this, &_nurtureStagesPrefabs}; }
    QList<QUrl> StagesOf(OnboardingPhases phase) const;

    QList<OnboardingPhasePrefabList*> _nurtureStagesPrefabs;
    QUrl _debugLayerPrefab;
    QPointer<QQuickItem> _debugLayer;
};

} // namespace Quor::Tumbo
