#pragma once

#include "games/framework/GameBase.h"
#include "games/speedtap/DefaultSpeedTapRules.h"
#include "games/speedtap/ISpeedTapScreen.h"
#include "games/speedtap/SpeedTapGameConfig.h"

#include <memory>

namespace Quor::Tumbo {

/// A reaction game between the robot and one or two people, each with a cube. When every cube shows the same
/// pattern, the first to tap their own cube wins the point; a tap on patterns that differ, or on plain red, gives
/// every other player the point. The robot drives to its cube and taps it with its lift, as quickly and as carefully
/// as its skill level allows.
///
/// The rules of a hand live in its states; the game keeps what they share: the players and their cubes, the odds of
/// a match, the patterns and the scores.
class SpeedTapGame : public GameBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl playerTapSlidePrefab MEMBER _PlayerTapSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl playerTapRoundBeginSlidePrefab MEMBER _PlayerTapRoundBeginSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl waitForTumboSlidePrefab MEMBER _WaitForTumboSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl numPlayersSelectSlidePrefab MEMBER _NumPlayersSelectSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl speedTapRoundBeginSlidePrefab MEMBER _SpeedTapRoundBeginSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl handPromptSlidePrefab MEMBER _handPromptSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl speedTapRoundEndSlidePrefab MEMBER _SpeedTapRoundEndSlidePrefab REQUIRED)

public:
    static constexpr const char* _kWrongTapChance = "WrongTapChance";
    static constexpr const char* _kTapDelayMin = "TapDelayMin";
    static constexpr const char* _kTapDelayMax = "TapDelayMax";
    static constexpr const char* kConsoleCategory = "SpeedTap";

    static void RegisterConfig();

    // Players.
    PlayerInfo* AddPlayer(PlayerType playerType, const QString& playerName) override;
    virtual SpeedTapPlayerInfo* AddPlayer(PlayerType playerType, const QString& playerName, Color color);
    void InitializeAllPlayers() override;
    std::vector<SpeedTapPlayerInfo*> SpeedTapPlayers() const;
    SpeedTapPlayerInfo* SpeedTapPlayer(int index) const;
    static std::unique_ptr<DefaultSpeedTapRules> GetRules(int numLights);
    void LightCubeRemoved(const LightCubePtr& cube);

    // What the hands ask of the game.
    void ResetTapTimestamps();
    const SpeedTapRoundData& GetCurrentRoundData() const;
    float GetLightsOffDurationSec() const { return GetCurrentRoundData().SecondsBetweenHands; }
    float GetLightsOnDurationSec() const { return GetCurrentRoundData().SecondsHandDisplayed; }
    void StartRoundMusic() const;
    static void StartEndMusic();
    void ClearWinningLightPatterns() const;
    virtual void AddPoint(const std::vector<PlayerInfo*>& playersScored, bool wasMistakeMade);
    using GameRules::AddPoint;
    std::vector<PlayerInfo*> GetPlayersMostPointsWon() const;
    bool IsOvertime() const;
    bool IsRoundComplete() const override;

    // Slides.
    void ShowPlayerTapConfirmSlide(int playerIndex);
    void ShowPlayerTapNewRoundSlide();
    void ShowWaitForTumboSlide();
    /// The wait-for-robot slide says that the robot now taps its cube, as the robot's own bubble does.
    void ShowTumboTapping();
    /// Null without a screen, or when the slide could not be made. A slide that draws the players' cubes follows them.
    QQuickItem* ShowSlide(const QUrl& prefab, const QString& slideName);

    // The screen.
    void UpdateUI() override;
    void UpdateUIForGameEnd() override;
    void UpdateScoreboard(bool didPlayerWin) override;
    void ShowWinnerState(int currentEndIndex, const QString& overrideWinnerText = {}, const QString& footerText = {},
                         bool showWinnerTextInShelf = false) override;
    GameValues GetGameSpecificEventValues() const override;
    /// Null without a screen of the game's own.
    ISpeedTapScreen* TapScreen() const { return _tapScreen.get(); }
    /// A test's own screen, before the game starts.
    void UseTapScreen(std::unique_ptr<ISpeedTapScreen> screen) { _tapScreen = std::move(screen); }
    bool WantsHideRoundLabel() const { return _WantsHideRoundLabel; }
    void SetWantsHideRoundLabel(bool hide);

    const SpeedTapGameConfig& GameConfig() const { return _GameConfig; }
    const SpeedTapDifficultyData* CurrentDifficultySettings() const { return _CurrentDifficultySettings; }
    MusicStateWrapper BetweenRoundsMusic() const { return _BetweenRoundsMusic; }
    DefaultSpeedTapRules* GetCurrentRules() const { return Rules.get(); }
    const QUrl& SpeedTapNumPlayersSelectSlidePrefab() const { return _NumPlayersSelectSlidePrefab; }
    const QUrl& SpeedTapRoundBeginSlidePrefab() const { return _SpeedTapRoundBeginSlidePrefab; }
    const QUrl& HandPromptSlidePrefab() const { return _handPromptSlidePrefab; }
    const QUrl& SpeedTapRoundEndSlidePrefab() const { return _SpeedTapRoundEndSlidePrefab; }

    float BaseMatchChance = 0;
    float MatchChanceIncrease = 0;
    float CurrentMatchChance = 0;
    float MinIdleInterval_percent = 0;
    float MaxIdleInterval_percent = 0;
    float MinTapDelay_percent = 0;
    float MaxTapDelay_percent = 0;
    float TumboMistakeChance = 0;
    float TumboFakeoutChance = 0;
    float TapResolutionDelay = 0;
    bool RedMatch = false;
    std::unique_ptr<DefaultSpeedTapRules> Rules;

protected:
    void InitializeGame(const ChallengeConfigBase* challengeConfigData) override;
    void OnDifficultySet(int difficulty) override;
    void CleanUpOnDestroy() override;
    void SendCustomEndGameLumEvents() override;

private:
    void ReadSkillValues();
    void BindScoreWidget(SpeedTapPlayerInfo& player, int humanIndex);

    SpeedTapGameConfig _GameConfig;
    std::vector<SpeedTapDifficultyData> _AllDifficultySettings;
    const SpeedTapDifficultyData* _CurrentDifficultySettings = nullptr;
    MusicStateWrapper _BetweenRoundsMusic;
    QUrl _PlayerTapSlidePrefab, _PlayerTapRoundBeginSlidePrefab, _WaitForTumboSlidePrefab;
    QPointer<QQuickItem> _waitForTumboSlide;
    QUrl _NumPlayersSelectSlidePrefab, _SpeedTapRoundBeginSlidePrefab, _SpeedTapRoundEndSlidePrefab;
    QUrl _handPromptSlidePrefab;
    bool _WantsHideRoundLabel = false;
    std::unique_ptr<ISpeedTapScreen> _tapScreen;
};

} // namespace Quor::Tumbo
