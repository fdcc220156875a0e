#pragma once

#include "games/framework/GameBase.h"
#include "games/memorymatch/IMemoryMatchScreen.h"
#include "games/memorymatch/MemoryMatchGameConfig.h"
#include "robot/audio/AudioEventParameter.h"

#include <map>
#include <optional>

namespace Quor::Tumbo {

/// The colour and the sound of one cube position.
struct MemoryMatchCube {
    AudioEventParameter soundName;
    Color cubeColor;
};

/// A pattern-memory game with three light cubes, each with a colour and a sound of its own. The robot blinks a pattern
/// that the player repeats by tapping the cubes; in the versus mode the robot then repeats it by pointing, and errs at
/// the odds of its skill level. A miss costs a life; the pattern grows by one after each right answer of the player.
/// The game ends when a side is out of lives; alone, the result is the length reached.
///
/// The game keeps the pattern, the lives and the cubes' colours and sounds; its states run the turns.
class MemoryMatchGame : public GameBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl memoryMatchTurnSlidePrefab MEMBER _memoryMatchTurnSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl waitForTumboSlidePrefab MEMBER _waitForTumboSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl memoryMatchSetupErrorPrefab MEMBER _memoryMatchSetupErrorPrefab REQUIRED)
    Q_PROPERTY(float bannerAnimationDurationSeconds MEMBER _bannerAnimationDurationSeconds)
    /// One `{soundName, cubeColor}` for each cube place, from the robot's right to its left.
    Q_PROPERTY(QVariantList cubeColorsAndSounds READ CubeColorsAndSounds WRITE SetCubeColorsAndSounds)

public:
    enum class MemoryMatchMode { VS = 0, SOLO = 1 };

    static constexpr float kLightBlinkLengthSeconds = 0.3f;
    static constexpr float kTurnSpeed_rps = 100;
    static constexpr float kTurnAccel_rps2 = 100;
    static constexpr const char* kSkillCurve = "skillCurveIndex";

    explicit MemoryMatchGame(QQuickItem* parent = nullptr);

    static void RegisterConfig();

    /// A test's own screen, before the game starts.
    void UseMemoryMatchScreen(std::unique_ptr<IMemoryMatchScreen> screen) { _memoryMatchScreen = std::move(screen); }
    /// Null without a screen of the game's own.
    IMemoryMatchScreen* MemoryMatchScreen() const { return _memoryMatchScreen.get(); }
    const MemoryMatchGameConfig& Config() const { return _Config; }
    QVariantList CubeColorsAndSounds() const;
    void SetCubeColorsAndSounds(const QVariantList& entries);

    // The rules.
    int GetCurrentTurnNumber() const { return _CurrentSequenceLength - _Config.MinSequenceLength; }
    float TimeBetweenBeats() const { return _Config.TimeBetweenBeat_Sec.Evaluate(float(_CurrentSequenceLength)); }
    float TimeWaitFirstBeat() const { return _Config.TimeWaitFirstBeat; }
    int MinSequenceLength() const { return _Config.MinSequenceLength; }
    /// What the turn slide says of a pattern of that length.
    static QString PatternLengthText(int length);
    int MaxSequenceLength() const { return _Config.MaxSequenceLength; }
    int MinRoundBeforeLongReact() const { return _Config.MinRoundBeforeLongReact; }
    const Curve& TumboWinPercentage() const { return _SkillCurve; }
    bool IsSoloMode() const { return CurrentDifficulty() == int(MemoryMatchMode::SOLO); }
    PlayerType FirstPlayer() const { return _FirstPlayer; }

    // The pattern.
    struct SequenceLength {
        int length = 0;
        bool grew = false;
    };
    SequenceLength GetNewSequenceLength(PlayerType player);
    void GenerateNewSequence(int length);
    /// 0 outside the pattern.
    int GetIDInSequence(int index) const;
    int GetCurrentSequenceLength() const { return int(_CurrentIDSequence.size()); }
    const std::vector<int>& CurrentSequence() const { return _CurrentIDSequence; }
    /// Replaces the pattern with the cubes at these sorted places, for a developer's control.
    void DebugUpdateSequence(const QString& text);

    // The cubes.
    /// Null without a robot or for an id that it does not know.
    LightCubePtr GetCubeByID(int id) const;
    LightCubePtr GetCubeBySortedIndex(int index) const;
    /// -1 without a robot or for an id that it does not know.
    int GetSortedIndexByCubeID(int id) const;
    Color GetColorForBlock(int id) const;
    AudioEventParameter GetAudioForBlock(int id) const;
    /// Once a game: each cube place gets its colour and sound, from the robot's right to its left.
    void InitColorsAndSounds();
    void SetCubeLightsDefaultOn();
    void SetCubeLightsGuessRight();
    void SetCubeLightsGuessWrong(int correctId, int tappedId);

    // Lives and the turn slide.
    int GetLivesRemaining(PlayerType player) const;
    void DecrementLivesRemaining(PlayerType player);
    void GetMemoryMatchSlide();
    void ShowCurrentPlayerTurnStage(PlayerType player, bool isListening);
    void ShowCenterResult(bool enabled, bool correct);
    void ShowBanner(const QString& key);
    void ShowBanner(const QString& key, const QColor& color);
    void UpdateMusicRound();
    /// A side is out of lives: the winner by lives, or the length reached alone.
    void FinalLifeComplete();
    /// The game's places from the left as the child sees the cubes from the table's near edge; the robot's own order
    /// while a cube is unknown.
    std::vector<int> PlacesFromTheChildsSeat() const;

    void AddPoint(bool humanScored) override;
    GameValues GetGameSpecificEventValues() const override;
    using GameBase::StartBaseGameEnd;
    void StartBaseGameEnd(int endStateIndex) override;
    void ShowWinnerState(int currentEndIndex, const QString& overrideWinnerText = {}, const QString& footerText = {},
                         bool showWinnerTextInShelf = false) override;

    PlayerType CurrentPlayer = PlayerType::None;

protected:
    void InitializeReactionaryBehaviorsForGameStart() override;
    void InitializeGame(const ChallengeConfigBase* challengeConfigData) override;
    void CleanUpOnDestroy() override {}
    void SendCustomEndGameLumEvents() override;

private:
    void InitializeChallengeObjects();
    void ChooseSkillCurve();
    int PickNewCube(int length) const;
    std::vector<LightCubePtr> KnownGameCubes() const;

    std::vector<int> _CurrentIDSequence;
    std::map<int, MemoryMatchCube> _BlockIdToSound;
    MemoryMatchGameConfig _Config;
    int _CurrLivesTumbo = 0;
    int _CurrLivesHuman = 0;
    Curve _SkillCurve;
    int _CurrentSequenceLength = 0;
    PlayerType _FirstPlayer = PlayerType::Human;
    bool _WantsSequenceGrowth = true;
    std::vector<MemoryMatchCube> _CubeColorsAndSounds;
    QUrl _memoryMatchTurnSlidePrefab, _waitForTumboSlidePrefab, _memoryMatchSetupErrorPrefab;
    bool _turnSlideShown = false;
    float _bannerAnimationDurationSeconds = 1.5f;
    std::unique_ptr<IMemoryMatchScreen> _memoryMatchScreen;
};

} // namespace Quor::Tumbo
