#include "games/screen/widgets/ChallengeTitleWidget.h"

#include "platform/scene/Scene.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void ChallengeTitleWidget::SetText(const QString& text) {
    _challengeTitleLabel->SetText(text);
}

void ChallengeTitleWidget::SetSubtitleText(const QString& text) {
    _challengeSubtitleLabel->SetText(text);
    // The title's place depends on whether there is a subtitle, and must be right in the frame of the change.
    ForceLayout(this);
}

void ChallengeTitleWidget::SetTitleTextColor(Color color) {
    _challengeTitleLabel->SetColor(color);
}

void ChallengeTitleWidget::SetSubtitleTextColor(Color color) {
    _challengeSubtitleLabel->SetColor(color);
}

} // namespace Quor::Tumbo
