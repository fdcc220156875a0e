#pragma once

#include "games/framework/PlayerInfo.h"
#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

class GameBase;

/// Ends the running challenge as won or lost, gives a round to either side, and sets rounds and scores.
class MinigamePane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tumboGameButton MEMBER _tumboGameButton REQUIRED)
    Q_PROPERTY(QQuickItem* playerGameButton MEMBER _playerGameButton REQUIRED)
    Q_PROPERTY(QQuickItem* tumboRoundButton MEMBER _tumboRoundButton REQUIRED)
    Q_PROPERTY(QQuickItem* playerRoundButton MEMBER _playerRoundButton REQUIRED)
    Q_PROPERTY(QQuickItem* setTumboRoundsButton MEMBER _setTumboRoundsButton REQUIRED)
    Q_PROPERTY(QQuickItem* setPlayerRoundsButton MEMBER _setPlayerRoundsButton REQUIRED)
    Q_PROPERTY(QQuickItem* setTumboScoreButton MEMBER _setTumboScoreButton REQUIRED)
    Q_PROPERTY(QQuickItem* setPlayerScoreButton MEMBER _setPlayerScoreButton REQUIRED)
    Q_PROPERTY(QQuickItem* setTumboRoundsField MEMBER _setTumboRoundsField REQUIRED)
    Q_PROPERTY(QQuickItem* setPlayerRoundsField MEMBER _setPlayerRoundsField REQUIRED)
    Q_PROPERTY(QQuickItem* setTumboScoreField MEMBER _setTumboScoreField REQUIRED)
    Q_PROPERTY(QQuickItem* setPlayerScoreField MEMBER _setPlayerScoreField REQUIRED)

public:
    /// The running challenge; null, with a warning, outside one.
    static GameBase* GetCurrChallenge();
    /// The side's round score becomes at least one more than the other side's, and the round ends.
    static void WinRound(GameBase& game, PlayerType side, PlayerType other);

protected:
    void Start() override;

private:
    enum class Field { Rounds, Score };
    void SetFromField(QQuickItem* field, PlayerType side, Field what);

    QQuickItem* _tumboGameButton = nullptr;
    QQuickItem* _playerGameButton = nullptr;
    QQuickItem* _tumboRoundButton = nullptr;
    QQuickItem* _playerRoundButton = nullptr;
    QQuickItem* _setTumboRoundsButton = nullptr;
    QQuickItem* _setPlayerRoundsButton = nullptr;
    QQuickItem* _setTumboScoreButton = nullptr;
    QQuickItem* _setPlayerScoreButton = nullptr;
    QQuickItem* _setTumboRoundsField = nullptr;
    QQuickItem* _setPlayerRoundsField = nullptr;
    QQuickItem* _setTumboScoreField = nullptr;
    QQuickItem* _setPlayerScoreField = nullptr;
};

} // namespace Quor::Tumbo
