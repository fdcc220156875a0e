#pragma once

#include "hub/care/repair/ArrowPattern.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class RoundProgressPip;
class TumboButton;
class UpDownArrow;

/// What a tune-up is played on: the row of arrows, the pips of the rounds and the three buttons. `TuneUp` has the
/// rules.
class TuneUpBoard : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* upButton MEMBER _upButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* downButton MEMBER _downButton REQUIRED)
    Q_PROPERTY(QQuickItem* upButtonWrongIndicator MEMBER _upButtonWrongIndicator REQUIRED)
    Q_PROPERTY(QQuickItem* downButtonWrongIndicator MEMBER _downButtonWrongIndicator REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* calibrateButton MEMBER _calibrateButton REQUIRED)
    Q_PROPERTY(bool sparklesLoop READ SparklesLoop NOTIFY sparklesLoopChanged)
    Q_PROPERTY(QUrl roundPipPrefab MEMBER _roundPipPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* roundPipAnchor MEMBER _roundPipAnchor REQUIRED)
    Q_PROPERTY(QUrl updownArrowPrefab MEMBER _updownArrowPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* updownArrowAnchor MEMBER _updownArrowAnchor REQUIRED)
    Q_PROPERTY(QQuickItem* robotRespondingDimmerPanel MEMBER _robotRespondingDimmerPanel REQUIRED)
    /// Its authored width is the full one.
    Q_PROPERTY(QQuickItem* revealProgressBar MEMBER _revealProgressBar REQUIRED)

public:
    enum class Buttons { Hidden, Waiting, Ready };

    /// A single round gets no pip.
    void Initialize(const QString& dialogName, int rounds);

    void SetArrowButtons(Buttons buttons);
    void SetCalibrateButton(Buttons buttons);
    void SetRobotResponding(bool isResponding) { _robotRespondingDimmerPanel->setVisible(isResponding); }
    bool SparklesLoop() const { return _sparklesLoop; }

    /// An empty bar, and arrow buttons that wait.
    void ResetRevealDisplay();
    void SetRevealProgress(float fraction);
    void HideRevealProgress() { _revealProgressBar->setVisible(false); }

    /// Leaves that many places, all empty.
    void RefreshSymbols(int count);
    void HideArrows();
    void ShowRevealed(int index, ArrowInput arrow);
    void ShowMatched(int index, ArrowInput arrow);
    /// Alone, and with a mark on the button that was pressed.
    void ShowMismatched(int index, ArrowInput arrow);
    void ShowCalibrated(int index, ArrowInput arrow);

    void ResetPips();
    /// False when that round has none.
    bool CompletePip(int round);
    void DestroyPips();

    Event<ArrowInput> OnArrowPressed;
    Event<> OnCalibratePressed;

signals:
    void sparklesLoopChanged();
    /// For the picture of the robot, which joins in.
    void arrowActed(bool isUp);

private:
    void SetSparklesLoop(bool loops);
    void HideWrongIndicators();
    void HandleCalibrateButtonPressed();

    TumboButton* _upButton = nullptr;
    TumboButton* _downButton = nullptr;
    QQuickItem* _upButtonWrongIndicator = nullptr;
    QQuickItem* _downButtonWrongIndicator = nullptr;
    TumboButton* _calibrateButton = nullptr;
    QUrl _roundPipPrefab;
    QQuickItem* _roundPipAnchor = nullptr;
    QUrl _updownArrowPrefab;
    QQuickItem* _updownArrowAnchor = nullptr;
    QQuickItem* _robotRespondingDimmerPanel = nullptr;
    QQuickItem* _revealProgressBar = nullptr;

    qreal _revealProgressMaxWidth = 0;
    bool _sparklesLoop = false;
    std::vector<RoundProgressPip*> _roundProgressPips;
    std::vector<UpDownArrow*> _upDownArrows;
};

} // namespace Quor::Tumbo
