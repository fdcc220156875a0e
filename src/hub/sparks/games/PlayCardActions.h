#pragma once

#include "hub/sparks/games/PlayCardData.h"
#include "platform/core/Callback.h"
#include "ui/alerts/controllers/ChallengeStartEdgeCaseAlertController.h"

#include <QObject>

namespace Quor::Tumbo {

/// What the play cards of the sparks pages do: ask the robot for a game or a trick, or open the block activity at its
/// featured menu or at one project. Asking holds the touch lock under the page's key until a spark starts, the
/// robot's request alert opens, five seconds pass or the app goes to the background.
class PlayCardActions : public QObject {
public:
    static constexpr float _ReenableTouchTimeout_s = 5;

    /// `beginBlockyardGame` opens the block activity.
    PlayCardActions(QString disableTouchKey, Callback<void()> beginBlockyardGame);
    ~PlayCardActions() override;

    /// The action of a card of these types, none for any other; also names the card's button for analytics.
    Callback<void()> ActionFor(PlayCardInfo& info, int index);

    void AskForGame();
    void AskForTrick();
    void OpenMoreGames();
    void OpenBlockyardProject(const QUuid& project);
    void ReenableTouches();
    /// What going to the background does.
    void HandleApplicationPause();

    /// Each icon bundle of the cards reports once, loaded or not; `build` comes when all have, at once without any.
    static void LoadCardIcons(QObject* owner, std::vector<PlayCardInfo> infos,
                              std::function<void(const std::vector<PlayCardInfo>&)> build);

private:
    bool IsBlockyardRefused();
    void DisableTouches();

    QString _disableTouchKey;
    Callback<void()> _beginBlockyardGame;
    bool _isDisablingTouches = false;
    ChallengeStartEdgeCaseAlertController _edgeCaseAlertController{{}, {}};
    ChallengeStartEdgeCaseAlertController _blockyardEdgeCaseAlertController{{}, {}};
};

} // namespace Quor::Tumbo
