#pragma once

#include "hub/onboarding/stages/ShowContinueStage.h"

#include <QUrl>

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class Animator;
class TumboText;

/// Introduces the needs: the lift is damaged, the robot looks for faces, and the text comes when the hub screen's
/// animation reaches it. A continue before that brings the text at once.
class NurtureIntroStage : public ShowContinueStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* textFieldInstance MEMBER _textFieldInstance REQUIRED)
    /// An `Animator` for a hub screen that has none.
    Q_PROPERTY(QUrl nurtureIntroAnimController MEMBER _nurtureIntroAnimController)

public:
    static constexpr const char* kMechanimEventShowOnboardingText = "ShowOnboardingText";
    static constexpr const char* kMechanimStateDefault = "NeedsDefault";

    void SkipPressed() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleAnimEvent(const QString& name);
    void DimNavigation(bool dim);

    TumboText* _textFieldInstance = nullptr;
    QUrl _nurtureIntroAnimController;
    QPointer<Animator> _animatorInst;
};

/// Dims the hub a moment after it shows, and waits for its continue button. The rewards step has the robot look for
/// faces meanwhile.
class RewardsIntroStage : public ShowContinueStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* showAfterWait MEMBER _showAfterWait REQUIRED)
    Q_PROPERTY(float waitTimeSec MEMBER _waitTimeSec)

protected:
    void Awake() override;
    void OnDestroy() override;
    /// The creation that both steps share.
    void WaitThenShow();
    virtual void HandleWaitOver();

    QQuickItem* _showAfterWait = nullptr;
    float _waitTimeSec = 1;
};

/// The tokens step: as the rewards step, with all three meters dimmed and the robot left alone.
class TokensStage : public RewardsIntroStage {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
    void HandleWaitOver() override;
};

} // namespace Quor::Tumbo
