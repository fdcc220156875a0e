/*
 * Holds the state of one score board and offers QML the two flags that its look depends on. The
 * visual parts come the other way: QML must assign them through the required properties, and the
 * setters use those pointers without a check. The horizontal offset has to be set before the open
 * animation is asked for, because that call reads it. Dimming works through two stored tints, of
 * which SetDim picks one for the portrait.
 */
#pragma once

#include "games/screen/widgets/MinigameWidget.h"
#include "platform/graphics/Color.h"

// The types are only declared below, but moc needs them whole to register pointers to them as
// property types.
Q_MOC_INCLUDE("ui/meters/SegmentedBar.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class SegmentedBar;
class TumboImage;
class TumboText;

/// One player's board: a portrait, a score, the rounds won and a mark for the winner. It enters from the side that its
/// offset names, and its background faces that side.
class ScoreWidget : public MinigameWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* portraitImage MEMBER _portraitImage REQUIRED)
    Q_PROPERTY(QQuickItem* scoreContainer MEMBER _scoreContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* scoreNameLabel MEMBER _scoreNameLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* scoreCountLabel MEMBER _scoreCountLabel REQUIRED)
    Q_PROPERTY(QQuickItem* roundContainer MEMBER _roundContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::SegmentedBar* roundCountBar MEMBER _roundCountBar REQUIRED)
    Q_PROPERTY(QQuickItem* winnerContainer MEMBER _winnerContainer REQUIRED)
    Q_PROPERTY(QQuickItem* background MEMBER _background REQUIRED)
    Q_PROPERTY(QColor undimmedTintColor MEMBER _undimmedTintColor)
    Q_PROPERTY(bool isWinner READ IsWinner NOTIFY lookChanged)
    Q_PROPERTY(bool isPlayer READ IsPlayer NOTIFY lookChanged)

public:
    float AnimationXOffset() const { return _animationXOffset; }
    /// A negative offset, from the left, mirrors the background.
    void SetAnimationXOffset(float offset);
    void SetMaxRounds(int rounds);
    void SetRoundsWon(int rounds);
    void SetScore(int score);
    void SetPortrait(const QUrl& sprite);
    Color UnDimmedPortaitTintColor() const { return _undimmedTintColor; }
    // Stores the tint without repainting; the portrait takes it at the next SetDim.
    void SetUnDimmedPortaitTintColor(Color color) { _undimmedTintColor = color; }
    Color DimPortaitTintColor() const { return _dimPortaitTintColor; }
    // Awake sets this tint to half grey, so a different one has to be given after Awake.
    void SetDimPortaitTintColor(Color color) { _dimPortaitTintColor = color; }
    void SetDim(bool dim);
    bool IsWinner() const { return _isWinner; }
    void SetIsWinner(bool isWinner);
    bool IsPlayer() const { return _isPlayer; }
    void SetIsPlayer(bool isPlayer);
    void SetNameLabelText(const QString& text);

    void DestroyWidgetImmediately() override { MinigameWidget::DestroyWidgetImmediately(); }
    Tween CreateOpenAnimSequence() override {
        // Sideways only, as the second offset is 0. Closing passes the same offset, so the board
        // leaves on the side it came from: with -600 it enters from the left and goes back there.
        return MinigameWidget::CreateOpenAnimSequence(_animationXOffset, 0, kAnimationSeconds);
    }
    Tween CreateCloseAnimSequence() override {
        return MinigameWidget::CreateCloseAnimSequence(_animationXOffset, 0, kAnimationSeconds);
    }

signals:
    // Serves both isWinner and isPlayer, and is sent on each set, even when the value stays the
    // same.
    void lookChanged();

protected:
    void Awake() override;

private:
    TumboImage* _portraitImage = nullptr;
    QQuickItem* _scoreContainer = nullptr;
    TumboText* _scoreNameLabel = nullptr;
    TumboText* _scoreCountLabel = nullptr;
    QQuickItem* _roundContainer = nullptr;
    SegmentedBar* _roundCountBar = nullptr;
    QQuickItem* _winnerContainer = nullptr;
    QQuickItem* _background = nullptr;
    Color _undimmedTintColor = Color::White();
    Color _dimPortaitTintColor = Color::White();
    float _animationXOffset = 0;
    bool _isWinner = false;
    bool _isPlayer = false;
};

} // namespace Quor::Tumbo
