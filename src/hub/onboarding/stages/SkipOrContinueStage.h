#pragma once

#include "hub/onboarding/stages/ShowContinueStage.h"

namespace Quor::Tumbo {

/// A robot that has been through the tutorial before may skip it; a new one can only go on. Skipping wakes the robot
/// and ends the set-up when it is awake.
class SkipOrContinueStage : public ShowContinueStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* skipButtonInstance MEMBER _skipButtonInstance REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* oldRobotContinueButtonInstance MEMBER _oldRobotContinueButtonInstance REQUIRED)
    Q_PROPERTY(QQuickItem* oldRobotViewInstance MEMBER _oldRobotViewInstance REQUIRED)
    Q_PROPERTY(QQuickItem* newRobotViewInstance MEMBER _newRobotViewInstance REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> oldRobotSecondaryInfo MEMBER _oldRobotSecondaryInfo)
    Q_PROPERTY(QQuickItem* oldRobotSpinner MEMBER _oldRobotSpinner REQUIRED)
    /// Repair, energy and play for a robot that goes on.
    Q_PROPERTY(QList<qreal> onboardingNeedsLevels MEMBER _onboardingNeedsLevels)

protected:
    void Awake() override;
    /// In place of the base's: in teacher mode it skips, and otherwise does nothing.
    void Start() override;
    void HandleContinueClicked() override;
    void OnDestroy() override;

private:
    void HandleSkip();
    void HandleAwake(bool success);

    TumboButton* _skipButtonInstance = nullptr;
    TumboButton* _oldRobotContinueButtonInstance = nullptr;
    QQuickItem* _oldRobotViewInstance = nullptr;
    QQuickItem* _newRobotViewInstance = nullptr;
    QList<QQuickItem*> _oldRobotSecondaryInfo;
    QQuickItem* _oldRobotSpinner = nullptr;
    QList<qreal> _onboardingNeedsLevels{0.68, 0.75, 0.70};
    bool _didSkip = false;
};

} // namespace Quor::Tumbo
