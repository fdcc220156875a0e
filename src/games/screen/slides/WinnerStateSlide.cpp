/*
 * Fills the winner slide's portrait and its two lines of text in one call, replacing whatever they
 * showed.
 */
#include "games/screen/slides/WinnerStateSlide.h"

#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void WinnerStateSlide::Init(const QUrl& showImage, const QString& winnerText, const QString& footerText) {
    _portraitImage->SetSprite(showImage);
    _winnerLabel->SetText(winnerText);
    _footerLabel->SetText(footerText);
}

} // namespace Quor::Tumbo
