#pragma once

#include "ui/buttons/TumboButton.h"

#include <QQmlComponent>

namespace Quor::Tumbo {

class ScrollRect;

/// A child of a button in a scrolling list. It darkens the button while it is held, keeps a drag from clicking it, and
/// veils it for the tutorial.
class ButtonPressedDimmer : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dimmerImage MEMBER _dimmerImage REQUIRED)
    /// Unless a template gives it, it is made from `onboardingDimmerTemplate` the first time that it is asked for, as
    /// the last child of the dimmer's parent: most buttons never meet the tutorial.
    Q_PROPERTY(Quor::Tumbo::TumboImage* onboardingDimmer READ OnboardingDimmer WRITE SetOnboardingDimmer)
    Q_PROPERTY(QQmlComponent* onboardingDimmerTemplate MEMBER _onboardingDimmerTemplate)
    /// While the tutorial holds the buttons, a button that it has switched off is not locked.
    Q_PROPERTY(bool onboardingControlsDimmer READ OnboardingControlsDimmer NOTIFY onboardingControlsDimmerChanged)

public:
    static constexpr float kMaxDimmerAlphaFloat = 0.78431374f;
    static constexpr float kTweenTime = 0.2f;

    /// Set while the tutorial drives the dimmers, for the screens that would otherwise do so.
    static bool OnboardingControlsDimmer();
    static void SetOnboardingControlsDimmer(bool controls);

    TumboButton* Button() const;
    /// The nearest one around it, if any.
    ScrollRect* GetScrollRect() const;

    /// Null without one.
    TumboImage* OnboardingDimmer();
    void SetOnboardingDimmer(TumboImage* dimmer) { _onboardingDimmer = dimmer; }

    void SetOnboardingDimmerState(bool isOn);
    /// Ignored while a fade is under way.
    void TweenDimmerOnboardingState(bool isOn);

signals:
    void onboardingControlsDimmerChanged();

protected:
    void Awake() override;

private:
    enum class OnboardingState { Off, Changing, On };

    void HideDimmer() { _dimmerImage->setVisible(false); }
    void HandleBeginDrag();
    void HandleEndDrag();
    void ResumeButton();

    QQuickItem* _dimmerImage = nullptr;
    TumboImage* _onboardingDimmer = nullptr;
    QQmlComponent* _onboardingDimmerTemplate = nullptr;
    OnboardingState _onboardingDimmerState = OnboardingState::Off;
    Tween _fade;
    bool _hasSuspendedButton = false;
};

} // namespace Quor::Tumbo
