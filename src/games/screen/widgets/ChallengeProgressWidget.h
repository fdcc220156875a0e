#pragma once

#include "games/screen/widgets/MinigameWidget.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("ui/meters/ProgressBar.h")
Q_MOC_INCLUDE("ui/text/QuorTextLegacy.h")

namespace Quor::Tumbo {

class ProgressBar;
class QuorTextLegacy;

/// How far a game has come, as a bar divided into segments by markers.
class ChallengeProgressWidget : public MinigameWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::ProgressBar* challengeProgressBar MEMBER _challengeProgressBar REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* progressBarLabel MEMBER _progressBarLabel REQUIRED)
    /// A row or a column, whose `spacing` spreads the markers.
    Q_PROPERTY(QQuickItem* progressBarSegmentsContainer MEMBER _progressBarSegmentsContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* segmentMarkerPrefab MEMBER _segmentMarkerPrefab REQUIRED)

public:
    QString ProgressBarLabelText() const;
    void SetProgressBarLabelText(const QString& text);
    void ResetProgress();
    void SetProgress(float progress);
    int NumSegments() const { return int(_segmentMarkerObjects.size()) + 1; }
    /// Keeps one marker fewer than segments; only adding markers spreads them anew.
    void SetNumSegments(int segments);

    void DestroyWidgetImmediately() override { MinigameWidget::DestroyWidgetImmediately(); }
    Tween CreateOpenAnimSequence() override {
        return MinigameWidget::CreateOpenAnimSequence(-600, -300, kAnimationSeconds);
    }
    Tween CreateCloseAnimSequence() override {
        return MinigameWidget::CreateCloseAnimSequence(-600, -300, kAnimationSeconds);
    }

private:
    void AddMarker();

    ProgressBar* _challengeProgressBar = nullptr;
    QuorTextLegacy* _progressBarLabel = nullptr;
    QQuickItem* _progressBarSegmentsContainer = nullptr;
    QQmlComponent* _segmentMarkerPrefab = nullptr;
    std::vector<QPointer<QQuickItem>> _segmentMarkerObjects;
    float _segmentWidthPixels = -1;
};

} // namespace Quor::Tumbo
