/*
 * Runs a countdown from the clock time since the start, less the time spent off the charger, and
 * each frame derives the label, the visible container and the current tip from it. A skip only
 * moves the start time back, so the next update finds the countdown over by the usual path.
 */
#include "hub/onboarding/stages/ChargeTumboStage.h"

#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/text/TumboText.h"

#include <cmath>

namespace Quor::Tumbo {

void ChargeTumboStage::Start() {
    ShowContinueStage::Start();
    _chargingProgressContainer->setVisible(true);
    _chargingCompleteContainer->setVisible(false);
    _timeStartUTC = DateTime::UtcNow();
    _timerComplete = false;

    _currentSlideIndex = 0;
    _timeOfLastSlide_Sec = 0;
    _numSlides = int(_slideElements.size());
    if (_finalChargeSlide)
        _finalChargeSlide->setVisible(false);
    for (int index = 0; index < _numSlides; ++index)
        ShowSlide(index, false);
    ShowSlide(0, true);
}

bool ChargeTumboStage::IsOnCharger() const {
    const RobotPtr robot = CurrentRobot();
    // Without a robot the countdown runs on as if it were charging.
    return !robot || robot->Status(RobotStatusFlag::IS_ON_CHARGER);
}

void ChargeTumboStage::Update() {
    const bool isOnCharger = IsOnCharger();
    if (!isOnCharger)
        _timerPausedTotal_Sec += Time::Delta();
    if (isOnCharger != _wasOnCharger) {
        _wasOnCharger = isOnCharger;
        _keepOnChargerText->SetKey(isOnCharger ? "onboarding.TumboNeedsCharge.KeepOnCharger"
                                               : "onboarding.TumboNeedsCharge.PutBackOnCharger");
    }

    // If 60 s have passed and 20 of them were off the charger, 40 count, and 140 of the default
    // 180 remain.
    const float elapsed = float((DateTime::UtcNow() - _timeStartUTC).TotalSeconds()) - _timerPausedTotal_Sec;
    const float remaining = float(_timeBeforeContinue_Sec) - elapsed;
    if (remaining >= 0) {
        // Rounded up, so 12.3 s left reads 13 and 0 does not show early.
        _counterLabel->SetPlainText(QString::number(int(std::ceil(remaining))));
    } else {
        _counterLabel->SetPlainText("0");
        _timerComplete = true;
    }
    const bool isComplete = elapsed > float(_timeBeforeContinue_Sec);
    _chargingCompleteContainer->setVisible(isComplete);
    _chargingProgressContainer->setVisible(!isComplete);
    UpdateSlides(elapsed);
}

void ChargeTumboStage::UpdateSlides(float elapsed) {
    if (_timerComplete) {
        ShowSlide(_currentSlideIndex, false);
        if (_finalChargeSlide)
            _finalChargeSlide->setVisible(true);
    } else if (elapsed - _timeOfLastSlide_Sec > _slideInterval_Sec) {
        _timeOfLastSlide_Sec = elapsed;
        ShowSlide(_currentSlideIndex, false);
        // Three slides go 0, 1, 2, 0; the test for none avoids a division by zero.
        _currentSlideIndex = _numSlides > 0 ? (_currentSlideIndex + 1) % _numSlides : 0;
        ShowSlide(_currentSlideIndex, true);
    }
}

void ChargeTumboStage::ShowSlide(int index, bool isShown) {
    if (QQuickItem* slide = _slideElements.value(index)) // a stage without slides has none to show
        slide->setVisible(isShown);
}

// With the default 180 s the start moves back 181 s, because completion needs more than the full
// wait. A press once the continue button's container shows goes on to the next stage.
void ChargeTumboStage::SkipPressed() {
    if (_chargingCompleteContainer->isVisible())
        ShowContinueStage::SkipPressed();
    else
        _timeStartUTC = _timeStartUTC.AddSeconds(-(_timeBeforeContinue_Sec + 1));
}

} // namespace Quor::Tumbo
