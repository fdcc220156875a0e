/*
 * Offers a button whose clicks come out as a public event, so the widget itself knows nothing of
 * what is played. The button comes from QML and must be set before Awake or the name accessors use
 * it.
 */
#pragma once

#include "games/screen/widgets/MinigameWidget.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// Plays the challenge's instruction video again.
class HowToPlayButton : public MinigameWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* howToPlayButtonInstance MEMBER _howToPlayButtonInstance REQUIRED)

public:
    QString LumEventViewController() const;
    void SetLumEventViewController(const QString& name);

    void DestroyWidgetImmediately() override;
    Tween CreateOpenAnimSequence() override {
        // It comes in from +300 and leaves towards -300, so it crosses its resting place in one
        // direction.
        return MinigameWidget::CreateOpenAnimSequence(0, 300, kAnimationSeconds);
    }
    // It leaves downwards, unlike the other widgets.
    Tween CreateCloseAnimSequence() override {
        return MinigameWidget::CreateCloseAnimSequence(0, -300, kAnimationSeconds);
    }

    Event<> OnHowToPlayButtonClicked;

protected:
    void Awake() override;

private:
    TumboButton* _howToPlayButtonInstance = nullptr;
};

} // namespace Quor::Tumbo
