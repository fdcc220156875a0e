#pragma once

#include "hub/sparks/games/PlayCardData.h"
#include "hub/world/HubDialogs.h"

#include <QUrl>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/inputs/ScrollRect.h")

namespace Quor::Tumbo {

class GamesCard_2018;
class PlayCardActions;
class ScrollRect;
class ToastModal;
class TumboButton;

/// The games page: the classic games as large cards, and once one of them has been played, the cards of the authored
/// document (ask the robot for a game or a trick, the block activity, featured projects). Before that, one locked card
/// points at the classic games.
class GamesView : public HubPageView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::ScrollRect* scrollRect MEMBER _scrollRect REQUIRED)
    Q_PROPERTY(QQuickItem* classicGamesContainer MEMBER _classicGamesContainer REQUIRED)
    Q_PROPERTY(QQuickItem* playCardContainer MEMBER _playCardContainer REQUIRED)
    /// A `GamesCard_2018`, a locked card with a `TumboButton` at its root, and a `ToastModal`.
    Q_PROPERTY(QUrl cardPrefab MEMBER _cardPrefab REQUIRED)
    Q_PROPERTY(QUrl lockedCardPrefab MEMBER _lockedCardPrefab REQUIRED)
    Q_PROPERTY(QUrl toastPrefab MEMBER _toastPrefab REQUIRED)
    /// A JSON array of play cards.
    Q_PROPERTY(QUrl playCardDataFile MEMBER _playCardDataFile REQUIRED)

public:
    static constexpr const char* _DisableTouchKey = "GamesViewAskForGameInProgress";

    GamesView();
    ~GamesView() override;

    void InitializePage(const ChallengeManager::Packets& minigames) override { InitializeGamesView(minigames); }
    void InitializeGamesView(const ChallengeManager::Packets& minigameData);

    const std::vector<GamesCard_2018*>& Cards() const { return _gamesCards; }

protected:
    void CleanUp() override;
    void RaiseDialogClosed() override;
    void OnApplicationPause(bool isPaused) override;

private:
    /// The document as it was on its first reading in the run, with the day's cards.
    std::vector<PlayCardData>& LoadPlayCardData() const;
    bool AreMinigamesLocked() const;
    void CreateClassicCards();
    void CreatePlayCards(const std::vector<PlayCardInfo>& infos);
    GamesCard_2018* CreateCard(QQuickItem* container);
    void RebuildLayout();
    void FinishSetUp();
    void WarmUpVideoPlayer();

    void HandleLockedBlockyardGamesCardPressed();
    void OpenLockedToast();
    void HighlightUnplayedGames(float startInterval);
    void CloseToast();
    void CheckForDeeplink();

    TumboButton* _backButton = nullptr;
    ScrollRect* _scrollRect = nullptr;
    QQuickItem* _classicGamesContainer = nullptr;
    QQuickItem* _playCardContainer = nullptr;
    QUrl _cardPrefab, _lockedCardPrefab, _toastPrefab;
    QUrl _playCardDataFile;
    float _closeViewInterpolateTime = 0.3f;

    ChallengeManager::Packets _minigameData;
    QPointer<ToastModal> _toastModalInstance;
    bool _isTweeningToHighlightLockedGames = false;
    std::unique_ptr<PlayCardActions> _actions;
    Event<> _updateButtonEvent;
    std::vector<GamesCard_2018*> _gamesCards, _mainGameCards;
};

} // namespace Quor::Tumbo
