#pragma once

#include "platform/tween/Tween.h"
#include "ui/walkthrough/OnboardingBalloon.h"

#include <QVector3D>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboImage;

/// The pieces of a walkthrough over another screen: three speech balloons that point at things, two continue buttons,
/// arrows, and a dimmer that also keeps taps away. Whatever shows pops up from a tenth of its size; whatever hides
/// shrinks away and is then switched off.
class OnboardingScriptedStageAsset : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// The balloon that is placed at an anchor. Its parent is the room in which the balloons are placed.
    Q_PROPERTY(Quor::Tumbo::OnboardingBalloon* onboardingBalloon MEMBER _onboardingBalloon REQUIRED)
    Q_PROPERTY(Quor::Tumbo::OnboardingBalloon* onboardingBalloonCentered MEMBER _onboardingBalloonCentered REQUIRED)
    /// Placed above an anchor.
    Q_PROPERTY(Quor::Tumbo::OnboardingBalloon* onboardingBalloonBottom MEMBER _onboardingBalloonBottom REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButtonInstance MEMBER _continueButtonInstance REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButtonCenteredInstance MEMBER _continueButtonCenteredInstance REQUIRED)
    Q_PROPERTY(QQuickItem* arrowContainer MEMBER _arrowContainer REQUIRED)
    /// Its authored opacity is the one that it fades to.
    Q_PROPERTY(Quor::Tumbo::TumboImage* clickBlocker MEMBER _clickBlocker REQUIRED)
    /// The anchored balloon's continue button is on its way: the balloon has its room from the start, so that it never
    /// grows under the child's eyes.
    Q_PROPERTY(bool continueButtonDue READ IsContinueButtonDue NOTIFY continueButtonDueChanged)

public:
    static constexpr QVector3D kTweenMinScale{0.1f, 0.1f, 0.1f};
    static constexpr float kTweenTime = 0.25f;

    /// Both continue buttons run `continueAction`, under the names "Onboarding." + `stageName`.
    virtual void Initialize(Callback<void()> continueAction, const QString& stageName);

    // Each returns the tween that shows the piece, for the caller to act on its end.
    Tween ShowCenteredBalloon(const QString& key);
    /// At the anchor's upper left corner, moved by the offset (y up).
    Tween ShowBalloonAtAnchor(const QQuickItem* anchor, float offsetX, float offsetY, const QString& key);
    /// At that point of the balloons' room, about its middle (y up).
    Tween ShowBalloonAtAnchor(float x, float y, const QString& key);
    /// Left of the anchor, pointing at its left edge that far above the middle. It rises above that point, so that it
    /// leaves free what lies below the anchor.
    Tween ShowBalloonLeftOfAnchor(const QQuickItem* anchor, float offsetY, const QString& key);
    /// Right of the anchor, pointing at the middle of its right edge, so that the balloon leaves all of it in sight.
    Tween ShowBalloonRightOfAnchor(const QQuickItem* anchor, const QString& key);
    /// At the middle of the anchor's left edge, moved by the offset.
    Tween ShowBalloonAtAnchorCentered(const QQuickItem* anchor, float offsetX, float offsetY, const QString& key);
    /// Below the anchor, pointing up at its lower edge from its left, so that the caret leaves what it holds readable.
    Tween ShowBalloonBelowAnchor(const QQuickItem* anchor, const QString& key);
    /// At the middle of the anchor's upper edge, moved by the offset.
    Tween ShowBottomBalloonAtAnchor(const QQuickItem* anchor, float offsetX, float offsetY, const QString& key);
    Tween ShowBottomBalloonAtAnchor(float x, float y, const QString& key);
    Tween ShowContinueButton() { return ShowTransform(_continueButtonNode); }
    Tween ShowCenteredContinueButton() { return ShowTransform(_continueButtonCenteredNode); }
    /// For a timer.
    Callback<void()> ShowContinueButtonAction();
    /// The anchored balloon makes room for its continue button, which is shown later.
    void ExpectContinueButton();
    bool IsContinueButtonDue() const { return _continueButtonDue; }

    Tween HideTransform(QQuickItem* node);
    Tween HideBalloon() { return HideTransform(_onboardingBalloonNode); }
    Tween HideCenteredBalloon() { return HideTransform(_onboardingBalloonCenteredNode); }
    Tween HideBottomBalloon() { return HideTransform(_onboardingBalloonBottomNode); }
    Tween HideContinueButton();
    Tween HideCenteredContinueButton() { return HideTransform(_continueButtonCenteredNode); }

    /// The balloons in sight grow for a moment and settle back, to draw the eye to what they ask.
    void PopShownBalloons();

    void ShowArrows();
    void HideArrows();
    void HideAll();

    /// Fades the dimmer in or out. It keeps taps from what lies beneath it while it shows.
    void SetDimmerVisibility(bool visible);
    bool IsDimmerVisible() const { return _clickBlockerVisible; }

signals:
    void continueButtonDueChanged();

protected:
    void Awake() override;

private:
    enum class Corner { TopLeft, LeftMiddle, TopMiddle, BottomLeft };

    Tween ShowTransform(QQuickItem* node);
    Tween ShowAt(OnboardingBalloon* balloon, QPointF position, const QString& key);
    /// Where that point of the anchor lies in the balloons' room, y up about its middle.
    QPointF PointOf(const QQuickItem* anchor, Corner corner) const;
    /// Points the anchored balloon's caret at the anchor, from whichever side the point lies on.
    void AimAt(const QQuickItem* anchor, QPointF point);

    OnboardingBalloon* _onboardingBalloon = nullptr;
    OnboardingBalloon* _onboardingBalloonCentered = nullptr;
    OnboardingBalloon* _onboardingBalloonBottom = nullptr;
    TumboButton* _continueButtonInstance = nullptr;
    TumboButton* _continueButtonCenteredInstance = nullptr;
    QQuickItem* _arrowContainer = nullptr;
    TumboImage* _clickBlocker = nullptr;

    QQuickItem* _onboardingBalloonNode = nullptr;
    QQuickItem* _onboardingBalloonCenteredNode = nullptr;
    QQuickItem* _onboardingBalloonBottomNode = nullptr;
    QQuickItem* _continueButtonNode = nullptr;
    QQuickItem* _continueButtonCenteredNode = nullptr;
    QQuickItem* _onboardingBalloonParentTransform = nullptr;
    float _clickBlockerDefaultAlpha = 1;
    bool _clickBlockerVisible = false;
    bool _continueButtonDue = false;
    Tween _arrowFade;
    Tween _dimmerFade;
};

} // namespace Quor::Tumbo
