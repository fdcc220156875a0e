#pragma once

#include "games/framework/PlayerInfo.h"

#include "data/events/GameEventWrapper.h"

#include <vector>

namespace Quor::Tumbo {

/// The players of a game with their scores, and the round rules that the round-based games share. Each point and
/// round is reported to the rest of the app as a game event.
class GameRules {
public:
    using Players = std::vector<std::unique_ptr<PlayerInfo>>;

    virtual ~GameRules() = default;

    virtual PlayerInfo* AddPlayer(PlayerType playerType, const QString& playerName);
    virtual void InitializeAllPlayers() {}
    /// The robot, then the person.
    virtual void AddDefaultPlayers();
    virtual void ClearPlayers() { _playerInfo.clear(); }
    std::vector<PlayerInfo*> GetPlayersByType(PlayerType playerType) const;
    /// Null when there is none.
    PlayerInfo* GetFirstPlayerByType(PlayerType playerType) const;
    /// Null outside the list.
    PlayerInfo* GetPlayerByIndex(int index) const;
    int GetPlayerCount() const { return int(_playerInfo.size()); }
    const Players& GetPlayers() const { return _playerInfo; }
    bool HasAnyoneScored() const;
    /// -1 when it is not one of them.
    int IndexOf(const PlayerInfo* player) const;

    // The first player of the type; 0 without one.
    int HumanScore() const;
    int TumboScore() const;
    int HumanScoreTotal() const;
    int TumboScoreTotal() const;
    int HumanRoundsWon() const;
    int TumboRoundsWon() const;
    int RoundsPlayed() const;
    int CurrentRound() const { return RoundsPlayed() + 1; }
    int RoundsNeededToWin() const { return TotalRounds / 2 + 1; }
    /// The first whose score is strictly the highest; null while all are 0.
    PlayerInfo* GetPlayerMostPointsWon() const;
    PlayerInfo* GetPlayerMostRoundsWon() const;

    /// One point, with its event, to the first person or else to the first robot.
    virtual void AddPoint(bool humanScored);
    /// Nothing for a null player.
    void AddPoint(PlayerInfo* player, int points, bool fireEvent);
    /// With the events only while fewer than three play.
    void AddPoint(const std::vector<PlayerInfo*>& playersScored, int points);
    /// Each round score back to 0.
    void ResetScore();
    virtual bool IsRoundComplete() const;
    bool IsHighIntensityRound() const { return RoundsPlayed() > TotalRounds / 3; }
    bool IsHighIntensityGame() const { return RoundsPlayed() > (TotalRounds / 3) * 2; }
    /// The first of the highest round scores wins the round. The scores stay until `ResetScore`.
    virtual void EndCurrentRound();
    /// Once no other player can catch up.
    virtual bool IsGameComplete() const;

    /// Reported with the end of a game. None by default.
    virtual GameValues GetGameSpecificEventValues() const { return nullptr; }

    virtual void UpdateUI() {}

    const QString& ChallengeID() const { return _challengeId; }
    int CurrentDifficulty() const { return _currentDifficulty; }
    /// Tells the game with `OnDifficultySet`.
    void SetCurrentDifficulty(int difficulty);

    int MaxScorePerRound = 0;
    int TotalRounds = 0;

protected:
    virtual void OnDifficultySet(int /*difficulty*/) {}
    /// For a game whose players carry more than `PlayerInfo`.
    PlayerInfo* AppendPlayer(std::unique_ptr<PlayerInfo> player) {
        return _playerInfo.emplace_back(std::move(player)).get();
    }
    /// The six values with which the events of a point, a round and an end begin.
    GameEventArgs ScoreEventArgs(bool humanFlag) const;

    QString _challengeId;

private:
    int RoundScoreOf(PlayerType playerType, int PlayerInfo::*score) const;
    PlayerInfo* StrictlyHighest(int PlayerInfo::*score) const;

    Players _playerInfo;
    int _currentDifficulty = 0;
};

} // namespace Quor::Tumbo
