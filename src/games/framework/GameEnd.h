#pragma once

#include "games/framework/GameStartUp.h"

namespace Quor::Tumbo {

/// The end of every game, beneath `GameBase`: with a winner or a tie it stops the states, releases the robot, unlocks
/// the next difficulty, keeps the high score, marks the scoreboards and shows the winner, then after a while the
/// rewards and closes; with a quit it closes at once. Either way it raises the end's events once the screen has gone.
class GameEnd : public GameStartUp {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr float kChallengeCompleteScoreboardDelay = 5;
    static constexpr int ENDSTATE_NONE = -3;
    static constexpr int ENDSTATE_TIE = -2;
    static constexpr int ENDSTATE_QUIT = -1;

    explicit GameEnd(QQuickItem* parent = nullptr);
    ~GameEnd() override;

    /// A valid player won who is not the robot.
    bool DidHumanWin() const;
    int EndStateIndex() const { return _endStateIndex; }
    bool ResultsViewReached() const { return _resultsViewReached; }

    // The end of a game.
    void StartRoundBasedGameEnd();
    virtual void StartBaseGameEnd(int endStateIndex);
    void StartBaseGameEnd(bool playerWon);
    void RaiseChallengeQuit() override;
    virtual void ShowWinnerState(int currentEndIndex, const QString& overrideWinnerText = {},
                                 const QString& footerText = {}, bool showWinnerTextInShelf = false);
    /// Whether the person's round score beat the stored one. An entry of 0 is made even for a loss.
    bool SaveHighScore();
    virtual void UpdateScoreboard(bool didPlayerWin);

    /// The game has ended through its screen, without a winner or with one.
    Event<> OnChallengeQuit, OnChallengeWin, OnChallengeLose;
    /// The robot has been released at the end.
    Event<> OnShowEndGameDialog;

protected:
    virtual void UpdateUIForGameEnd();
    virtual void SendCustomEndGameLumEvents() {}

    /// Once per play, however often the game ends.
    void SoftEndGameRobotReset();
    void RemoveReactionHandling();
    void UpdateAutoAdvance();
    void CountGamePlayed();
    void CloseScreen(bool animated, void (GameEnd::*whenClosed)());
    void ReleaseNeedsPause();

    /// A game may turn off marking the scoreboards at the end, or show the winner on a slide.
    bool _showScoreboardOnComplete = true;
    bool _showEndWinnerSlide = false;

private:
    void UpdatePlayNeed();
    void UnlockNextDifficulty();
    void StopGameForEnd();
    QString WinnerText(int currentEndIndex, bool flat) const;
    void HandleChallengeResultAdvance();
    void HandleChallengeResultViewClosed();
    void QuitChallenge();
    void HandleQuitClosed();

    float _autoAdvanceTimestamp = -1;
    int _endStateIndex = ENDSTATE_NONE;
    bool _robotReleased = false;
    bool _gamePlayedCounted = false;
};

} // namespace Quor::Tumbo
