/*
 * Passes the reward line's text straight to its label, which keeps the only copy.
 */
#include "games/screen/slides/ChallengeDetailsUnlock.h"

#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {

QString ChallengeDetailsUnlock::Text() const {
    return _descriptionLabel->Text();
}

void ChallengeDetailsUnlock::SetText(const QString& text) {
    _descriptionLabel->SetText(text);
}

} // namespace Quor::Tumbo
