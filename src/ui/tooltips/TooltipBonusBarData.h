#pragma once

#include "ui/effects/QuorAnimateGlint.h"
#include "ui/tooltips/TooltipGenericBaseDataComponent.h"

#include <optional>

namespace Quor::Tumbo {

namespace ExternalInterface {
class StarStatus;
}

/// The tooltip of the bonus bar, which asks the engine how long it is until the next day. Its two bodies, for before
/// and after today's star, take the hours and the minutes. Its icon glints until it has been tapped a few times.
class TooltipBonusBarData : public TooltipGenericBaseDataComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* toolTipNotifIconImage MEMBER _toolTipNotifIconImage REQUIRED)
    Q_PROPERTY(QUrl toolTipNotifOffSprite MEMBER _toolTipNotifOffSprite)
    Q_PROPERTY(QUrl toolTipNotifOnSprite MEMBER _toolTipNotifOnSprite)
    Q_PROPERTY(Quor::Tumbo::QuorAnimateGlint* toolTipNotifIconGlint MEMBER _toolTipNotifIconGlint REQUIRED)

public:
    void HandlePointerDown(QPointF touch) override;
    QString GetBodyString() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr int kMaxNumNotifTaps = 3;

    void HandleStarStatus(const ExternalInterface::StarStatus& message);
    void UpdateIcon();

    TumboImage* _toolTipNotifIconImage = nullptr;
    QUrl _toolTipNotifOffSprite;
    QUrl _toolTipNotifOnSprite;
    QuorAnimateGlint* _toolTipNotifIconGlint = nullptr;

    /// The touch that waits for the engine's answer.
    std::optional<QPointF> _lastPointerData;
    int _timeRemainingToNextDay_Sec = 0;
    int _numNotifTaps = 0;
};

} // namespace Quor::Tumbo
