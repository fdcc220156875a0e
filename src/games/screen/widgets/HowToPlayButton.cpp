/*
 * Turns clicks on the how-to-play button into the event OnHowToPlayButtonClicked, to which others
 * subscribe.
 */
#include "games/screen/widgets/HowToPlayButton.h"

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void HowToPlayButton::Awake() {
    // The lambda raises the event at the time of the click, so subscribers added after Awake are
    // called too.
    _howToPlayButtonInstance->Initialize({this, [this] { OnHowToPlayButtonClicked(); }}, "how_to_play_button",
                                         _howToPlayButtonInstance->LumEventViewController());
}

QString HowToPlayButton::LumEventViewController() const {
    return _howToPlayButtonInstance->LumEventViewController();
}

void HowToPlayButton::SetLumEventViewController(const QString& name) {
    _howToPlayButtonInstance->SetLumEventViewController(name);
}

void HowToPlayButton::DestroyWidgetImmediately() {
    // Stops clicks from raising the event once removal has begun.
    _howToPlayButtonInstance->onClick.Clear();
    MinigameWidget::DestroyWidgetImmediately();
}

} // namespace Quor::Tumbo
