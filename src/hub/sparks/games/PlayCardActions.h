#pragma once

#include "hub/sparks/games/PlayCardData.h"
#include "messages/shared/NeedsEnums.h"
#include "platform/core/Callback.h"
#include "ui/alerts/controllers/ChallengeStartEdgeCaseAlertController.h"

#include <QObject>

#include <memory>

namespace Quor::Tumbo {

class NeedSevereAlertController;

/// What the play cards of the sparks pages do: ask the robot for a game or a trick, or open the block activity at its
/// featured menu or at one project. Asking holds the touch lock under the page's key until a spark starts, the
/// robot's request alert opens, five seconds pass or the app goes to the background. Meanwhile a severe need may
/// interrupt the page, except while a spark runs.
class PlayCardActions : public QObject {
public:
    static constexpr float _ReenableTouchTimeout_s = 5;

    /// `beginBlockyardGame` opens the block activity; `backToHub` leaves the page for the hub, with a need to show.
    PlayCardActions(QString disableTouchKey, Callback<void()> beginBlockyardGame, Callback<void(NeedId)> backToHub);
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
    std::unique_ptr<NeedSevereAlertController> _needSevereAlertController;
    ChallengeStartEdgeCaseAlertController _edgeCaseAlertController{{}, {}};
    ChallengeStartEdgeCaseAlertController _blockyardEdgeCaseAlertController{{}, {}};
};

} // namespace Quor::Tumbo
