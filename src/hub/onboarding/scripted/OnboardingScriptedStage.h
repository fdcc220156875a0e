#pragma once

#include "data/onboarding/OnboardingPhases.h"
#include "hub/onboarding/OnboardingBaseStage.h"
#include "platform/util/TimerUtil.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("ui/walkthrough/OnboardingScriptedStageAsset.h")

namespace Quor::Tumbo {

class BaseView;
class INeedsHubView;
class OnboardingScriptedStageAsset;
class Tween;

/// A stage that plays a short script over the hub screen or the tricks page: balloons that point at things, continue
/// buttons, arrows and dimmers, one state after the other. The script's timers belong to the stage, so a stage that
/// ends early leaves nothing late behind. In teacher mode it shows nothing and waits for a skip.
class OnboardingScriptedStage : public OnboardingBaseStage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A script of the tutorial is one of its subclasses.")
    /// A `WalkthroughKit`.
    Q_PROPERTY(QQmlComponent* onboardingAssetPrefab MEMBER _onboardingAssetPrefab REQUIRED)

public:
    static constexpr float kCommonWaitTime = 0.8f;

    /// The phase that the stage belongs to; its continue buttons are named "Onboarding." + that phase.
    virtual OnboardingPhases StageId() const = 0;

protected:
    /// Enters the first state.
    virtual void Initialize() = 0;
    virtual void HandleContinueClicked() { SkipPressed(); }

    void Start() override;
    void OnDestroy() override;

    /// The hub screen that the tutorial has bound, or null.
    BaseView* NeedsHubViewBaseView() const;
    INeedsHubView* NeedsHubView() const;
    /// Null before the stage has started.
    OnboardingScriptedStageAsset* Kit() const;
    /// A step of the script, later.
    void After(float seconds, Callback<void()> step);
    /// A balloon at an anchor's upper left corner; in the middle of the screen when the anchor is missing.
    Tween PointAt(const QQuickItem* anchor, float offsetX, float offsetY, const QString& key) const;
    /// A balloon left of the anchor, pointing at its left edge that far above the middle; in the middle of the screen
    /// when the anchor is missing.
    Tween PointFromLeftAt(const QQuickItem* anchor, float offsetY, const QString& key) const;
    /// A balloon right of the anchor, pointing at the middle of its right edge; in the middle of the screen when the
    /// anchor is missing.
    Tween PointFromRightAt(const QQuickItem* anchor, const QString& key) const;
    /// Shows the continue button two seconds after the balloon has popped up.
    void ThenShowContinueButton(const Tween& balloonShown);

    /// The carousel neither scrolls nor snaps.
    void LockCarousel(bool isLocked);
    /// Veils every card of the carousel and makes it untappable.
    void DimCarousel();

private:
    void Update() override;
    Routine InitializeWhenReady();

    QQmlComponent* _onboardingAssetPrefab = nullptr;
    QPointer<OnboardingScriptedStageAsset> _onboardingAssetInstance;
    std::unique_ptr<TimerUtil> _timer;
};

} // namespace Quor::Tumbo
