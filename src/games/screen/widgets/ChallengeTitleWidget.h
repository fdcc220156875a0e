/*
 * Shows a title and a subtitle through two labels that QML supplies. The setters write straight to
 * the labels and keep no state here, and the sliding in and out is left to the base class.
 */
#pragma once

#include "games/screen/widgets/MinigameWidget.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

/// The challenge's name at the top of the screen, with an optional line below it.
class ChallengeTitleWidget : public MinigameWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* challengeTitleLabel MEMBER _challengeTitleLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* challengeSubtitleLabel MEMBER _challengeSubtitleLabel REQUIRED)

public:
    void SetText(const QString& text);
    // Also lays the widget out at once, since the title's place depends on the subtitle.
    void SetSubtitleText(const QString& text);
    void SetTitleTextColor(Color color);
    void SetSubtitleTextColor(Color color);

    void DestroyWidgetImmediately() override { MinigameWidget::DestroyWidgetImmediately(); }
    Tween CreateOpenAnimSequence() override {
        // The entry starts at this offset from the resting place, and the exit moves by the same
        // one.
        return MinigameWidget::CreateOpenAnimSequence(0, 400, kAnimationSeconds);
    }
    Tween CreateCloseAnimSequence() override {
        return MinigameWidget::CreateCloseAnimSequence(0, 400, kAnimationSeconds);
    }

private:
    TumboText* _challengeTitleLabel = nullptr;
    TumboText* _challengeSubtitleLabel = nullptr;
};

} // namespace Quor::Tumbo
