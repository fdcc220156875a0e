#pragma once

#include "hub/onboarding/stages/ShowContinueStage.h"
#include "platform/dates/DateTime.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

/// Counts down while the robot charges, with a tip that changes now and then; time off the charger does not count.
/// Only when the countdown is over can the player go on. A skip before that ends the countdown instead.
class ChargeTumboStage : public ShowContinueStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* counterLabel MEMBER _counterLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* keepOnChargerText MEMBER _keepOnChargerText REQUIRED)
    Q_PROPERTY(QQuickItem* chargingProgressContainer MEMBER _chargingProgressContainer REQUIRED)
    /// It holds the continue button, so that the button shows only once the countdown is over.
    Q_PROPERTY(QQuickItem* chargingCompleteContainer MEMBER _chargingCompleteContainer REQUIRED)
    Q_PROPERTY(int timeBeforeContinue_Sec MEMBER _timeBeforeContinue_Sec)
    Q_PROPERTY(QList<QQuickItem*> slideElements MEMBER _slideElements)
    Q_PROPERTY(QQuickItem* finalChargeSlide MEMBER _finalChargeSlide)
    Q_PROPERTY(float slideInterval_Sec MEMBER _slideInterval_Sec)

public:
    void SkipPressed() override;

protected:
    void Start() override;

private:
    void Update() override;
    bool IsOnCharger() const;
    void ShowSlide(int index, bool isShown);
    void UpdateSlides(float elapsed);

    TumboText* _counterLabel = nullptr;
    TumboText* _keepOnChargerText = nullptr;
    QQuickItem* _chargingProgressContainer = nullptr;
    QQuickItem* _chargingCompleteContainer = nullptr;
    int _timeBeforeContinue_Sec = 180;
    QList<QQuickItem*> _slideElements;
    QQuickItem* _finalChargeSlide = nullptr;
    float _slideInterval_Sec = 15;

    DateTime _timeStartUTC;
    float _timerPausedTotal_Sec = 0;
    bool _wasOnCharger = false;
    float _timeOfLastSlide_Sec = 0;
    int _currentSlideIndex = 0;
    int _numSlides = 0;
    bool _timerComplete = false;
};

} // namespace Quor::Tumbo
