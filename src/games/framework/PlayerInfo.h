#pragma once

#include "platform/core/Callback.h"
#include "robot/model/RobotTypes.h"

#include <QObject>
#include <QString>
#include <memory>

namespace Quor::Tumbo {

class PlayerInfo;

enum class PlayerType { None, Human, Tumbo, Automation };
enum class PlayerRole { Player, Spectator };

/// Something that one player is after, such as driving to a cube or tapping it, updated every frame until it is
/// complete. Its callbacks are owned by the goal itself, so that they end with it.
class PlayerGoalBase : public QObject {
public:
    static constexpr int SUCCESS = 1;

    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}

    void Init(PlayerInfo* parent) { _parentPlayer = parent; }
    /// Raised once, with the player and the code.
    void CompletePlayerGoal(int completeCode);
    bool IsComplete() const { return _isComplete; }

    Callback<void(PlayerInfo*, int)> OnPlayerGoalCompleted;

protected:
    static RobotPtr CurrentRobot();
    PlayerInfo* ParentPlayer() const { return _parentPlayer; }

private:
    PlayerInfo* _parentPlayer = nullptr;
    bool _isComplete = false;
};

/// One player of a game, the robot or a person, with its scores. A game may keep more of each player in a class of its
/// own, which the game's list of players owns through this one.
class PlayerInfo {
public:
    PlayerInfo(PlayerType setPlayerType, QString setName) : playerType(setPlayerType), name(std::move(setName)) {}
    virtual ~PlayerInfo();
    Q_DISABLE_COPY_MOVE(PlayerInfo)

    /// The old goal gets `Exit`, the new one its parent and `Enter`. Null clears it.
    void SetGoal(std::unique_ptr<PlayerGoalBase> goal);
    /// A complete goal is left and dropped, any other updated.
    void UpdateGoal();
    bool HasGoal() const { return _playerGoal != nullptr; }
    PlayerGoalBase* GetGoal() const { return _playerGoal.get(); }

    PlayerType playerType;
    PlayerRole playerRole = PlayerRole::Player;
    QString name;
    int playerScoreRound = 0;
    int playerScoreTotal = 0;
    int playerRoundsWon = 0;

private:
    std::unique_ptr<PlayerGoalBase> _playerGoal;
};

} // namespace Quor::Tumbo
