/*
 * Declares a widget that wraps one segmented bar, which QML must supply before either count is
 * set.
 */
#pragma once

#include "games/screen/widgets/MinigameWidget.h"

// For moc, which needs the whole type behind the pointer property.
Q_MOC_INCLUDE("ui/meters/SegmentedBar.h")

namespace Quor::Tumbo {

class SegmentedBar;

/// How many attempts the robot has left, as a row of pips.
class TumboStatusWidget : public MinigameWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::SegmentedBar* attemptsDisplay MEMBER _attemptsDisplay REQUIRED)

public:
    void SetMaxAttempts(int attempts);
    void SetAttemptsLeft(int attempts);

    void DestroyWidgetImmediately() override { MinigameWidget::DestroyWidgetImmediately(); }
    Tween CreateOpenAnimSequence() override {
        // Offset both ways, so the row moves in diagonally; closing uses the same offsets.
        return MinigameWidget::CreateOpenAnimSequence(600, -300, kAnimationSeconds);
    }
    Tween CreateCloseAnimSequence() override {
        return MinigameWidget::CreateCloseAnimSequence(600, -300, kAnimationSeconds);
    }

private:
    SegmentedBar* _attemptsDisplay = nullptr;
};

} // namespace Quor::Tumbo
