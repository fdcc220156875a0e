#pragma once

#include "hub/sparks/games/PlayCardData.h"
#include "hub/world/HubDialogs.h"

#include <QUrl>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/inputs/ScrollRect.h")

namespace Quor::Tumbo {

class PlayCard;
class PlayCardActions;
class ScrollRect;
class TumboButton;
enum class OnboardingPhases;

/// The older sparks page: every card of the play-card document, the lists of tricks and games among them, with the
/// featured project second. The hub opens the games page in its place; this one is kept for the older hub.
class SparksView : public HubPageView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::ScrollRect* scrollRect MEMBER _scrollRect REQUIRED)
    Q_PROPERTY(QQuickItem* playCardContainer MEMBER _playCardContainer REQUIRED)
    /// A `PlayCard` and a `SparksListModal`.
    Q_PROPERTY(QUrl cardPrefab MEMBER _cardPrefab REQUIRED)
    Q_PROPERTY(QUrl sparksListModalPrefab MEMBER _sparksListModalPrefab REQUIRED)
    /// A JSON array of play cards.
    Q_PROPERTY(QUrl playCardDataFile MEMBER _playCardDataFile REQUIRED)
    /// Shown while the play tutorial is to come.
    Q_PROPERTY(QList<QQuickItem*> onboardingDimmers MEMBER _onboardingDimmers REQUIRED)

public:
    static constexpr const char* _DisableTouchKey = "SparksViewAskForGameInProgress";

    SparksView();
    ~SparksView() override;

    // The project that the block activity is to open: the queue through which the pages ask for one.
    static QUuid AutoOpenBlockyardProjectGuid();
    static void SetAutoOpenBlockyardProjectGuid(const QUuid& project);
    static bool ShouldAutoOpenProject();
    static void ResetAutoOpenBlockyardProject();

    void InitializePage(const ChallengeManager::Packets& minigames) override { InitializeSparkView(minigames); }
    void InitializeSparkView(const ChallengeManager::Packets& minigameData);

    const std::vector<PlayCard*>& Cards() const { return _playCards; }

protected:
    void CleanUp() override;
    void OnApplicationPause(bool isPaused) override;

private:
    std::vector<PlayCardData>& LoadPlayCardData() const;
    void CreatePlayCards(const std::vector<PlayCardInfo>& infos);
    /// Also names the button for analytics.
    Callback<void()> ActionFor(PlayCardInfo& info, int index);
    void OpenSparksList();
    void ShowOnboarding(bool shows);
    void HandleOnboardingPhaseComplete(OnboardingPhases phase);

    TumboButton* _backButton = nullptr;
    ScrollRect* _scrollRect = nullptr;
    QQuickItem* _playCardContainer = nullptr;
    QUrl _cardPrefab, _sparksListModalPrefab, _playCardDataFile;
    QList<QQuickItem*> _onboardingDimmers;

    ChallengeManager::Packets _minigameData;
    std::unique_ptr<PlayCardActions> _actions;
    Event<> _updateButtonEvent;
    std::vector<PlayCard*> _playCards;
};

} // namespace Quor::Tumbo
