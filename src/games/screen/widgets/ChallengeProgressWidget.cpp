/*
 * Drives a progress bar and keeps a row of markers that divides it into segments. Progress and
 * label go straight to their controls, while the markers are added or removed to match the wanted
 * number.
 */
#include "games/screen/widgets/ChallengeProgressWidget.h"

#include "platform/scene/Scene.h"
#include "ui/layout/LayoutElement.h"
#include "ui/meters/ProgressBar.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {

QString ChallengeProgressWidget::ProgressBarLabelText() const {
    return _progressBarLabel->Text();
}

void ChallengeProgressWidget::SetProgressBarLabelText(const QString& text) {
    _progressBarLabel->SetText(text);
}

void ChallengeProgressWidget::ResetProgress() {
    _challengeProgressBar->ResetProgress();
}

void ChallengeProgressWidget::SetProgress(float progress) {
    _challengeProgressBar->SetTargetAndAnimate(progress);
}

void ChallengeProgressWidget::SetNumSegments(int segments) {
    // Five segments need four markers; one, zero or a negative number needs none.
    const auto wanted = std::size_t(std::max(segments - 1, 0));
    if (_segmentMarkerObjects.size() < wanted) {
        while (_segmentMarkerObjects.size() < wanted)
            AddMarker();
        // Reached only with two segments or more, so the division is never by zero. A width of
        // 500, markers 4 wide and 5 segments give (500 - 16) / 5 = 96.8.
        const float width = float(_progressBarSegmentsContainer->width());
        _progressBarSegmentsContainer->setProperty("spacing",
                                                   (width - _segmentWidthPixels * float(segments - 1)) / segments);
    }
    while (_segmentMarkerObjects.size() > wanted) {
        Destroy(_segmentMarkerObjects.front());
        _segmentMarkerObjects.erase(_segmentMarkerObjects.begin());
    }
}

void ChallengeProgressWidget::AddMarker() {
    auto* marker = Scene::Instantiate(_segmentMarkerPrefab, _progressBarSegmentsContainer);
    // A negative width means not measured yet; the first marker sets it for all later ones, to 0
    // if it has no layout element.
    if (_segmentWidthPixels < 0) {
        const QObject* layout = marker ? FindLayoutElement(marker) : nullptr;
        _segmentWidthPixels = layout ? layout->property("preferredWidth").toFloat() : 0;
    }
    _segmentMarkerObjects.emplace_back(marker);
}

} // namespace Quor::Tumbo
