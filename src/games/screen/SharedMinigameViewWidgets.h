#pragma once

#include "data/challenges/ChallengeData.h"
#include "platform/core/Lum.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "ui/dialogs/BaseView.h"

#include <QColor>
#include <QPointer>
#include <map>

namespace Quor::Tumbo {

class Banner;
class ChallengeProgressWidget;
class ChallengeTitleWidget;
class DifficultySelectButtonPanel;
class MinigameWidget;
class ScoreWidget;
class ShelfWidget;
class SpinnerWidget;
class TumboStatusWidget;

/// The widgets of the shared minigame view that come and go: each is made on first use under one of three layers,
/// enters with the view (or at once, once the view is open), and leaves and is destroyed when it is hidden. Here are
/// the title, status and progress bars, the score boards, the shelf with its difficulty panel, the spinner and the
/// banner; `SharedMinigameViewButtons` adds the buttons, and `SharedMinigameView` is the view itself.
class SharedMinigameViewWidgets : public BaseView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class ContentLayer { Bottom, Middle, Overlay };
    Q_ENUM(ContentLayer)
    enum class ScoreBoardType { Normal, Short, Slim };
    Q_ENUM(ScoreBoardType)

    /// Shows the shelf first.
    Quor::Tumbo::ShelfWidget* ShelfWidget();
    const QUrl& TumboPortrait() const { return _tumboPortraitSprite; }
    const QUrl& PlayerPortrait() const { return _playerPortraitSprite; }
    const QUrl& Player2Portrait() const { return _player2PortraitSprite; }

    /// Makes the widget of that kind unless one is live; false when one was. Under the layer's container.
    template <class T>
    bool CreateWidgetIfNull(QPointer<T>& widgetInstance, const QUrl& widgetPrefab, ContentLayer layer);
    /// It enters now, or with the view when the view has not opened yet.
    void AddWidget(MinigameWidget* widget);
    /// It leaves and is destroyed at the end of its exit. Null is ignored.
    void HideWidget(MinigameWidget* widget);
    /// Hides the widget and forgets it, so that the next request for it makes a new one.
    template <class T>
    void HideAndForget(QPointer<T>& widgetInstance) {
        HideWidget(widgetInstance);
        widgetInstance = nullptr;
    }

    // Title, status and progress.
    Quor::Tumbo::ChallengeTitleWidget* TitleWidget();
    void HideTitleWidget();
    TumboStatusWidget* AttemptBar();
    ChallengeProgressWidget* ProgressBar();

    // Score boards.
    ScoreWidget* TumboScoreboard();
    ScoreWidget* PlayerScoreboard();
    ScoreWidget* Player2Scoreboard();
    void HideTumboScoreboard();
    void HidePlayerScoreboard();
    void HidePlayer2Scoreboard();
    ScoreBoardType CurrentScoreBoardType() const { return _scoreBoardType; }
    /// For the boards made from now on.
    void SetCurrentScoreBoardType(ScoreBoardType type) { _scoreBoardType = type; }

    // The shelf.
    void ShowShelf();
    /// Swaps the shelf for the tall one, or back.
    void ShowTallShelf(bool showTall);
    void HideShelf();

    // The difficulty panel on the shelf.
    /// An existing panel is returned as it is.
    DifficultySelectButtonPanel* ShowDifficultySelectButtons(const std::vector<DifficultySelectOptionData>& options,
                                                             int highestDifficultyAvailable,
                                                             const Callback<void()>& endInTweenCallback,
                                                             int selectedDifficulty);
    void HideDifficultySelectButtonPanel();

    void ShowSpinnerWidget();
    void HideSpinnerWidget();

    /// With the palette's banner colour, or the given one. A slow time of 0 is the banner's own.
    /// Builds the banner, hidden, so that the frame of the first banner need not build it too.
    void PrepareBanner();
    /// Paints the banner's band in each of these colours before a sweep shows it, while it is hidden.
    void PaintBannerAhead(const std::vector<QColor>& colors);
    bool BannerShowing() const;
    void PlayBannerAnimation(const QString& textToDisplay, const Callback<void()>& animationEndCallback = {},
                             float customSlowDurationSeconds = 0, bool playSound = true);
    void PlayBannerAnimation(const QString& textToDisplay, const QColor& bannerColor,
                             const Callback<void()>& animationEndCallback = {}, float customSlowDurationSeconds = 0,
                             bool playSound = true);

protected:
    /// The component of that kind in a slide or a shelf's content, or null.
    template <class T>
    static T* ComponentOf(QQuickItem* slide) {
        return slide ? FindInChildren<T>(slide) : nullptr;
    }

    // Set on the template.
    QQuickItem* _bottomWidgetContainer = nullptr;
    QQuickItem* _middleWidgetContainer = nullptr;
    QQuickItem* _overlayWidgetContainer = nullptr;
    QUrl _titleWidgetPrefab, _tumboStatusPrefab, _challengeProgressWidgetPrefab, _shelfWidgetPrefab,
        _tallShelfWidgetPrefab, _spinnerWidgetPrefab;
    QUrl _scoreWidgetPrefab, _shortScoreWidgetPrefab, _slimScoreWidgetPrefab;
    QQuickItem* _tumboScoreContainer = nullptr;
    QQuickItem* _playerScoreContainer = nullptr;
    QQuickItem* _player2ScoreContainer = nullptr;
    QUrl _tumboPortraitSprite, _playerPortraitSprite, _player2PortraitSprite;
    QQuickItem* _bannerContainer = nullptr;
    QUrl _bannerWidgetPrefab;
    QUrl _difficultySelectButtonPanelPrefab;
    float _scoreEnterAnimationXOffset = 600;

    // Run-time state.
    QPointer<ChallengeTitleWidget> _titleWidgetInstance;
    QPointer<TumboStatusWidget> _tumboStatusInstance;
    QPointer<ChallengeProgressWidget> _challengeProgressWidgetInstance;
    QPointer<Quor::Tumbo::ShelfWidget> _shelfWidgetInstance;
    QPointer<SpinnerWidget> _spinnerWidgetInstance;
    /// The spinner last hidden, while it leaves: shown again meanwhile, it stays.
    QPointer<SpinnerWidget> _leavingSpinner;
    QPointer<ScoreWidget> _tumboScoreWidgetInstance, _playerScoreWidgetInstance, _player2ScoreWidgetInstance;
    ScoreBoardType _scoreBoardType = ScoreBoardType::Normal;
    QPointer<Banner> _bannerWidgetInstance;
    QPointer<DifficultySelectButtonPanel> _difficultySelectButtonPanelInstance;
    std::vector<QPointer<MinigameWidget>> _activeWidgets;
    std::map<const MinigameWidget*, Tween> _addWidgetSequences, _hideWidgetSequences;
    bool _openAnimationStarted = false;

private:
    ScoreWidget* CreateScoreWidget(QQuickItem* widgetParent, float animationOffset, const QUrl& portrait,
                                   bool isPlayer);
    QQuickItem* ContainerOf(ContentLayer layer);
};

template <class T>
bool SharedMinigameViewWidgets::CreateWidgetIfNull(QPointer<T>& widgetInstance, const QUrl& widgetPrefab,
                                                   ContentLayer layer) {
    if (widgetInstance)
        return false;
    if (IsDestroyed()) {
        Lum::Warn("SharedMinigameView.CreateWidgetIfNull",
                  "Attempted to create a widget with a NULL SharedMinigameView");
        return false;
    }
    widgetInstance = Scene::Instantiate<T>(widgetPrefab, ContainerOf(layer));
    AddWidget(widgetInstance);
    return true;
}

} // namespace Quor::Tumbo
