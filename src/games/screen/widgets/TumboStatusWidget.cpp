/*
 * Passes both attempt counts straight on to the segmented bar, with no range check of its own.
 */
#include "games/screen/widgets/TumboStatusWidget.h"

#include "ui/meters/SegmentedBar.h"

namespace Quor::Tumbo {

void TumboStatusWidget::SetMaxAttempts(int attempts) {
    _attemptsDisplay->SetMaximumSegments(attempts);
}

void TumboStatusWidget::SetAttemptsLeft(int attempts) {
    _attemptsDisplay->SetCurrentNumSegments(attempts);
}

} // namespace Quor::Tumbo
