/*
 * Plays rounds by entering a fresh RoundState for each one, whose update ends the round when the
 * score is reached and then starts either the next round or the end of the game.
 */
#include "games/TestGame.h"

#include "games/framework/IGameScreen.h"

namespace Quor::Tumbo::Testing {

void TestGame::InitializeGame(const ChallengeConfigBase*) {
    MaxScorePerRound = 2;
    TotalRounds = 3;
    Machine().SetNextState(std::make_shared<RoundState>());
}

void RoundState::Enter() {
    CanTimeoutState::Enter();
    Screen()->SetInfoTitleText(QString("Round %1").arg(Game()->CurrentRound()));
    Screen()->ShowContinueButtonCentered({Life(),
                                          [this] {
                                              ResetPlayerInputTimer();
                                              Game()->AddPoint(true);
                                          }},
                                         "#button.continue", "point_button");
}

void RoundState::Update() {
    CanTimeoutState::Update();
    GameBase* game = Game();
    // Checked after the base update, so that a state which is no longer current does not end a
    // round.
    if (Machine()->GetCurrState() != this || !game->IsRoundComplete())
        return;
    game->EndCurrentRound();
    if (game->IsGameComplete()) {
        game->StartRoundBasedGameEnd();
        return;
    }
    // Without this the next state would find the round complete at once, since ending a round
    // keeps its score.
    game->ResetScore();
    Machine()->SetNextState(std::make_shared<RoundState>());
}

} // namespace Quor::Tumbo::Testing
