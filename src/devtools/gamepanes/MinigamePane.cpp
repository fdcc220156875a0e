/*
 * Steers the running challenge from debug buttons. Every action looks the challenge up at the
 * click, since it may start or end while the pane is open, and does nothing but warn when there is
 * none. Whole games are ended through the game itself, while rounds and scores are written
 * straight into the player's record.
 */
#include "devtools/gamepanes/MinigamePane.h"

#include "devtools/menu/DebugMenuManager.h"
#include "devtools/panes/PaneSupport.h"
#include "games/framework/GameBase.h"

#include <QDebug>

namespace Quor::Tumbo {

GameBase* MinigamePane::GetCurrChallenge() {
    GameBase* game = DebugMenuManager::GetCurrChallenge();
    if (!game)
        qWarning().noquote() << "CurrentChallenge is NULL, Only use these commands during a Challenge";
    return game;
}

void MinigamePane::Start() {
    // Wraps an action so that it runs only with a challenge and can take it by reference. The
    // action is copied into the callback, which outlives this method.
    const auto withGame = [this](auto action) {
        return Callback<void()>{this, [action] {
                                    if (GameBase* game = GetCurrChallenge())
                                        action(*game);
                                }};
    };
    // The flag tells whether the human player won, hence false for the robot's button and true for
    // the player's.
    PlainButton(_tumboGameButton).OnClick(withGame([](GameBase& game) { game.StartBaseGameEnd(false); }));
    PlainButton(_playerGameButton).OnClick(withGame([](GameBase& game) { game.StartBaseGameEnd(true); }));
    PlainButton(_tumboRoundButton).OnClick(withGame([](GameBase& game) {
        WinRound(game, PlayerType::Tumbo, PlayerType::Human);
    }));
    PlainButton(_playerRoundButton).OnClick(withGame([](GameBase& game) {
        WinRound(game, PlayerType::Human, PlayerType::Tumbo);
    }));
    PlainButton(_setTumboRoundsButton).OnClick({this, [this] {
                                                    SetFromField(_setTumboRoundsField, PlayerType::Tumbo,
                                                                 Field::Rounds);
                                                }});
    PlainButton(_setPlayerRoundsButton).OnClick({this, [this] {
                                                     SetFromField(_setPlayerRoundsField, PlayerType::Human,
                                                                  Field::Rounds);
                                                 }});
    PlainButton(_setTumboScoreButton).OnClick({this, [this] {
                                                   SetFromField(_setTumboScoreField, PlayerType::Tumbo, Field::Score);
                                               }});
    PlainButton(_setPlayerScoreButton).OnClick({this, [this] {
                                                    SetFromField(_setPlayerScoreField, PlayerType::Human, Field::Score);
                                                }});
}

void MinigamePane::WinRound(GameBase& game, PlayerType side, PlayerType other) {
    const auto scoreOf = [&game](PlayerType type) {
        return type == PlayerType::Human ? game.HumanScore() : game.TumboScore();
    };
    // With 1 against 3 the side gets 4, and with 3 against 3 also 4; a lead of 5 against 3 stays
    // at 5. The score must be in place before the round ends.
    if (PlayerInfo* player = game.GetFirstPlayerByType(side))
        player->playerScoreRound = std::max(player->playerScoreRound, scoreOf(other) + 1);
    game.EndCurrentRound();
}

void MinigamePane::SetFromField(QQuickItem* field, PlayerType side, Field what) {
    GameBase* game = GetCurrChallenge();
    // Zero and negative numbers are taken as typed; only text that is no whole number is refused.
    const auto value = DebugPanes::ParseInt(PlainTextField(field).Text());
    if (!game || !value)
        return;
    // Picks which of the two counters is assigned. A side without a player is left out, and the
    // display is still refreshed.
    if (PlayerInfo* player = game->GetFirstPlayerByType(side))
        (what == Field::Rounds ? player->playerRoundsWon : player->playerScoreRound) = *value;
    // The fields are written directly, so the game has to be told to redraw.
    game->UpdateUI();
}

} // namespace Quor::Tumbo
