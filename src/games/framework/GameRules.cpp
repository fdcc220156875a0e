/*
 * Keeps the players and works out scores, rounds and winners from them. AddPoint raises a player's
 * round and total scores, EndCurrentRound turns the highest round score into a won round, and
 * ResetScore then has to clear the round scores for the next one. The number of rounds played is
 * not stored but summed from the rounds won, so a finished round has to be credited to exactly one
 * player.
 */
#include "games/framework/GameRules.h"

#include "data/events/GameEventManager.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"

namespace Quor::Tumbo {

// The list owns each player through its own pointer, so the returned address stays valid while
// others are added, until the list is cleared.
PlayerInfo* GameRules::AddPlayer(PlayerType playerType, const QString& playerName) {
    return _playerInfo.emplace_back(std::make_unique<PlayerInfo>(playerType, playerName)).get();
}

void GameRules::AddDefaultPlayers() {
    AddPlayer(PlayerType::Tumbo, Localization::Get("name.tumbo"));
    AddPlayer(PlayerType::Human, DataPersistenceManager::Instance().Profile().ProfileName.value_or(""));
}

std::vector<PlayerInfo*> GameRules::GetPlayersByType(PlayerType playerType) const {
    std::vector<PlayerInfo*> players;
    for (const auto& player : _playerInfo) {
        if (player->playerType == playerType)
            players.push_back(player.get());
    }
    return players;
}

PlayerInfo* GameRules::GetFirstPlayerByType(PlayerType playerType) const {
    const auto found = std::ranges::find(_playerInfo, playerType, &PlayerInfo::playerType);
    return found == _playerInfo.end() ? nullptr : found->get();
}

PlayerInfo* GameRules::GetPlayerByIndex(int index) const {
    // The negative end states of a game also come through here and give null.
    return index >= 0 && index < GetPlayerCount() ? _playerInfo[std::size_t(index)].get() : nullptr;
}

int GameRules::IndexOf(const PlayerInfo* player) const {
    const auto found = std::ranges::find(_playerInfo, player, &std::unique_ptr<PlayerInfo>::get);
    return found == _playerInfo.end() ? -1 : int(found - _playerInfo.begin());
}

int GameRules::RoundScoreOf(PlayerType playerType, int PlayerInfo::*score) const {
    const PlayerInfo* player = GetFirstPlayerByType(playerType);
    return player ? player->*score : 0;
}

int GameRules::HumanScore() const {
    return RoundScoreOf(PlayerType::Human, &PlayerInfo::playerScoreRound);
}

int GameRules::TumboScore() const {
    return RoundScoreOf(PlayerType::Tumbo, &PlayerInfo::playerScoreRound);
}

int GameRules::HumanScoreTotal() const {
    return RoundScoreOf(PlayerType::Human, &PlayerInfo::playerScoreTotal);
}

int GameRules::TumboScoreTotal() const {
    return RoundScoreOf(PlayerType::Tumbo, &PlayerInfo::playerScoreTotal);
}

int GameRules::HumanRoundsWon() const {
    return RoundScoreOf(PlayerType::Human, &PlayerInfo::playerRoundsWon);
}

int GameRules::TumboRoundsWon() const {
    return RoundScoreOf(PlayerType::Tumbo, &PlayerInfo::playerRoundsWon);
}

int GameRules::RoundsPlayed() const {
    int rounds = 0;
    for (const auto& player : _playerInfo)
        rounds += player->playerRoundsWon;
    return rounds;
}

// The search starts at 0 and needs a strictly higher score, so the earlier of two equal players
// stays: 2, 3 and 3 give the second player.
PlayerInfo* GameRules::StrictlyHighest(int PlayerInfo::*score) const {
    PlayerInfo* best = nullptr;
    int bestScore = 0;
    for (const auto& player : _playerInfo) {
        if (player.get()->*score > bestScore) {
            best = player.get();
            bestScore = player.get()->*score;
        }
    }
    return best;
}

PlayerInfo* GameRules::GetPlayerMostPointsWon() const {
    return StrictlyHighest(&PlayerInfo::playerScoreRound);
}

PlayerInfo* GameRules::GetPlayerMostRoundsWon() const {
    return StrictlyHighest(&PlayerInfo::playerRoundsWon);
}

GameEventArgs GameRules::ScoreEventArgs(bool humanFlag) const {
    return {_challengeId, _currentDifficulty, humanFlag, HumanScore(), TumboScore(), IsHighIntensityRound()};
}

void GameRules::AddPoint(bool humanScored) {
    AddPoint(GetFirstPlayerByType(humanScored ? PlayerType::Human : PlayerType::Tumbo), 1, true);
}

void GameRules::AddPoint(PlayerInfo* player, int points, bool fireEvent) {
    if (!player)
        return;
    player->playerScoreRound += points;
    player->playerScoreTotal += points;
    if (fireEvent) {
        // Fired after both scores have been raised, so the event carries the new ones.
        GameEventManager::Instance().FireGameEvent(GameEvent::OnChallengePointScored,
                                                   ScoreEventArgs(player->playerType != PlayerType::Tumbo));
    }
}

void GameRules::AddPoint(const std::vector<PlayerInfo*>& playersScored, int points) {
    // The size of the whole game decides, not the number of scorers: two scorers in a game of two
    // give two events, in a game of three none.
    for (PlayerInfo* player : playersScored)
        AddPoint(player, points, GetPlayerCount() < 3);
}

// Looks at the totals, which ResetScore leaves alone, so it stays true in later rounds.
bool GameRules::HasAnyoneScored() const {
    return std::ranges::any_of(_playerInfo, [](const auto& player) { return player->playerScoreTotal > 0; });
}

void GameRules::ResetScore() {
    for (const auto& player : _playerInfo)
        player->playerScoreRound = 0;
    UpdateUI();
}

// The limit has to be set first: at its default of 0, a player without points already completes
// the round.
bool GameRules::IsRoundComplete() const {
    return std::ranges::any_of(_playerInfo,
                               [this](const auto& player) { return player->playerScoreRound >= MaxScorePerRound; });
}

void GameRules::EndCurrentRound() {
    PlayerInfo* winner = nullptr;
    // Starting below 0 gives even a pointless round a winner: at 0 to 0 the first player in the
    // list takes it, which is the robot among the default players.
    int best = -1;
    for (const auto& player : _playerInfo) {
        if (player->playerScoreRound > best) {
            winner = player.get();
            best = player->playerScoreRound;
        }
    }
    if (winner)
        ++winner->playerRoundsWon;
    // The round is already counted here, so the intensity flag in the event includes it.
    GameEventManager::Instance().FireGameEvent(GameEvent::OnChallengeRoundEnd,
                                               ScoreEventArgs(winner && winner->playerType != PlayerType::Tumbo));
    UpdateUI();
}

// Complete when the leader has won more rounds than all the others could share. Of 5 rounds, 3 won
// leave 2, which ends the game, while 2 won leave 3; of 4 rounds, 2 are not enough and 3 are.
bool GameRules::IsGameComplete() const {
    int best = 0;
    for (const auto& player : _playerInfo)
        best = std::max(best, player->playerRoundsWon);
    return best > TotalRounds - best;
}

void GameRules::SetCurrentDifficulty(int difficulty) {
    _currentDifficulty = difficulty;
    OnDifficultySet(difficulty);
}

} // namespace Quor::Tumbo
