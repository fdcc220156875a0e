/*
 * Runs a speed tap game around its hands: it loads the challenge configuration, queues the setup
 * states, builds the player records and holds the odds, timings and scores that the hand states
 * read and change. InitializeGame copies the configuration, and OnDifficultySet then creates the
 * rules and picks the entry from which GetCurrentRoundData takes a round's pace and music.
 * AddPoint changes the scores and UpdateUI copies them to the score boards, so a new score shows
 * at the next UpdateUI. CleanUpOnDestroy detaches from the robot's cube event and turns skill
 * levelling back on.
 */
#include "games/speedtap/SpeedTapGame.h"

#include "data/features/FeatureGate.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "data/skills/SkillSystem.h"
#include "engine/console/DebugConsoleData.h"
#include "engine/console/DevFlags.h"
#include "engine/localization/Localization.h"
#include "games/framework/IGameScreen.h"
#include "games/framework/InitialCubesState.h"
#include "games/framework/SelectDifficultyState.h"
#include "games/screen/widgets/ScoreWidget.h"
#include "games/speedtap/SharedSpeedTapScreen.h"
#include "games/speedtap/SpeedTapCubesSlide.h"
#include "games/speedtap/SpeedTapPlayerTapConfirmSlide.h"
#include "games/speedtap/SpeedTapSetupStates.h"
#include "platform/core/Lum.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/LightCube.h"

#include <QQuickItem>

namespace Quor::Tumbo {

// The string is the key under which the configuration class is registered, so it has to agree with
// the type name written in the challenge data.
void SpeedTapGame::RegisterConfig() {
    ChallengeConfigBase::JsonTypes().Add<SpeedTapGameConfig>("Quor.Tumbo.SpeedTapGameConfig");
}

// Start and end.

void SpeedTapGame::InitializeGame(const ChallengeConfigBase* challengeConfigData) {
    // The cast gives null both for a null argument and for the configuration of another challenge,
    // so one test covers both. A configuration without difficulty settings is refused as well,
    // before any state is queued or any robot setting changed.
    const auto* config = dynamic_cast<const SpeedTapGameConfig*>(challengeConfigData);
    if (!config || config->DifficultySettings.empty()) {
        Lum::Error("SpeedTapGame.InitializeGame", "The challenge has no speed tap configuration.");
        RaiseChallengeQuit();
        return;
    }
    // A copy, so the later reads through GameConfig() do not depend on how long the caller keeps
    // its object.
    _GameConfig = *config;
    TotalRounds = DevFlags::Instance().DemoMode() ? 1 : _GameConfig.Rounds;
    MaxScorePerRound = _GameConfig.MaxScorePerRound;
    _AllDifficultySettings = _GameConfig.DifficultySettings;
    _BetweenRoundsMusic = _GameConfig.BetweenRoundMusic();
    // The current chance starts at the base and drifts from it hand by hand; the base is kept
    // apart so that a match can bring the chance back to it.
    CurrentMatchChance = BaseMatchChance = _GameConfig.BaseMatchChance;
    MatchChanceIncrease = _GameConfig.MatchChanceIncrease;
    MinIdleInterval_percent = _GameConfig.MinIdleInterval_percent;
    MaxIdleInterval_percent = _GameConfig.MaxIdleInterval_percent;
    TumboFakeoutChance = _GameConfig.TumboFakeoutChance;
    TapResolutionDelay = _GameConfig.TapResolutionDelay;
    ReadSkillValues();

    // A screen handed in earlier through UseTapScreen is kept. Without a shared view the pointer
    // stays null, and the slide and score board code below checks for that.
    if (!_tapScreen)
        if (Quor::Tumbo::SharedMinigameView* view = SharedMinigameView())
            _tapScreen = std::make_unique<SharedSpeedTapScreen>(view);

    // The states are built from last to first, since a state takes its successor as an argument:
    // cubes first, then the difficulty, then either the choice of player count or the cube
    // selection.
    StatePtr firstPlaying;
    if (FeatureGate::Instance().IsFeatureEnabled(FeatureType::SpeedTapMultiPlayer))
        firstPlaying = std::make_shared<SpeedTapSelectNumPlayersState>();
    else
        firstPlaying = std::make_shared<SpeedTapCubeSelectionState>();
    auto selectDifficulty =
        std::make_shared<SelectDifficultyState>(firstPlaying, DifficultyOptions(), HighestLevelCompleted());
    // One cube is enough here: the person's own joins when they tap it.
    Machine().SetNextState(std::make_shared<InitialCubesState>(selectDifficulty, 1));

    if (const RobotPtr robot = CurrentRobot()) {
        robot->VisionWhileMoving(true);
        // The handler is registered under this object, and CleanUpOnDestroy removes it by the same
        // key. Without that removal the robot would go on calling a destroyed game.
        robot->OnLightCubeRemoved += {this, &SpeedTapGame::LightCubeRemoved};
        robot->SetVisionMode(VisionMode::DetectingFaces, false);
        // Of the modes set here, marker detection alone is switched on.
        robot->SetVisionMode(VisionMode::DetectingMarkers, true);
        robot->SetVisionMode(VisionMode::DetectingMotion, false);
        robot->SetVisionMode(VisionMode::DetectingPets, false);
        robot->SetVisionMode(VisionMode::DetectingOverheadEdges, false);
    }
    SegmentationService::Instance().UpdateUnlockHasPlayedMap(UnlockId::QuickTapGame);
}

// Copies the robot's skill-dependent odds and tap delays into the game. The hand states read these
// copies, so a change of skill level has no effect on play until this runs again.
void SpeedTapGame::ReadSkillValues() {
    const SkillSystem& skills = SkillSystem::Instance();
    TumboMistakeChance = skills.GetSkillVal(_kWrongTapChance);
    MinTapDelay_percent = skills.GetSkillVal(_kTapDelayMin);
    MaxTapDelay_percent = skills.GetSkillVal(_kTapDelayMax);
}

// Creates the rules for the chosen difficulty and finds its settings by DifficultyID, not by
// position in the list. Difficulty counts from zero and the number of lights from one, so
// difficulty 0 plays with 1 light and difficulty 2 with 3.
void SpeedTapGame::OnDifficultySet(int difficulty) {
    Rules = GetRules(difficulty + 1);
    const auto chosen = std::ranges::find(_AllDifficultySettings, difficulty, &SpeedTapDifficultyData::DifficultyID);
    if (chosen != _AllDifficultySettings.end()) {
        // Points into _AllDifficultySettings, so that vector must not be refilled or resized while
        // the pointer is in use.
        _CurrentDifficultySettings = &*chosen;
        // An empty list leaves the rules with the palette they were built with.
        if (!chosen->Colors.empty())
            Rules->SetUsableColors(chosen->Colors);
    } else {
        // An unknown difficulty still plays: it takes the pace of the first entry but not its
        // colours, and the number of lights still follows the difficulty asked for.
        Lum::Warn("SpeedTapGame.OnDifficultySet.NoValidSettingFound", "");
        _CurrentDifficultySettings = _AllDifficultySettings.empty() ? nullptr : &_AllDifficultySettings.front();
    }
    // In demo mode the skill values are read afresh after the choice of difficulty; otherwise
    // those read in InitializeGame stay in use.
    if (DevFlags::Instance().DemoMode())
        ReadSkillValues();
}

void SpeedTapGame::CleanUpOnDestroy() {
    if (const RobotPtr robot = CurrentRobot())
        robot->OnLightCubeRemoved.RemoveAll(this);
    // The skill system is shared and outlives this game, so levelling that InitializeAllPlayers
    // turned off for three players would otherwise stay off in later games.
    SkillSystem::Instance().SetLevelingEnabled(true);
    DebugConsoleData::Instance().RemoveConsoleData(kConsoleCategory);
}

void SpeedTapGame::SendCustomEndGameLumEvents() {
    Lum::Event("game.quit.score", QString::number(HumanScore()), {{"TumboScore", QString::number(TumboScore())}});
    Lum::Event("game.quit.rounds_won", QString::number(HumanRoundsWon()),
               {{"TumboRoundsWon", QString::number(TumboRoundsWon())}});
}

// Players.

PlayerInfo* SpeedTapGame::AddPlayer(PlayerType playerType, const QString& playerName) {
    return AddPlayer(playerType, playerName, Color::White());
}

// Creates the record as a SpeedTapPlayerInfo and hands its ownership to the player list; the
// returned pointer does not own it. The casts in SpeedTapPlayers and SpeedTapPlayer rely on the
// players having been made as this type.
SpeedTapPlayerInfo* SpeedTapGame::AddPlayer(PlayerType playerType, const QString& playerName, Color color) {
    auto player = std::make_unique<SpeedTapPlayerInfo>(playerType, playerName, color);
    // The robot takes the first cube of the game, so CubeIdsForGame has to be filled before the
    // robot is added. Other players, or a robot added too early, keep the default CubeID.
    if (playerType == PlayerType::Tumbo && !CubeIdsForGame.empty())
        player->CubeID = CubeIdsForGame.front();
    return static_cast<SpeedTapPlayerInfo*>(AppendPlayer(std::move(player)));
}

void SpeedTapGame::InitializeAllPlayers() {
    // A game of three says nothing of how well the robot plays against one person.
    if (GetPlayerCount() > 2)
        SkillSystem::Instance().SetLevelingEnabled(false);
}

// Builds a new vector on each call, in player order. The pointers stay owned by the game, so they
// must not be kept beyond the life of the players.
std::vector<SpeedTapPlayerInfo*> SpeedTapGame::SpeedTapPlayers() const {
    std::vector<SpeedTapPlayerInfo*> players;
    for (const auto& player : GetPlayers())
        players.push_back(static_cast<SpeedTapPlayerInfo*>(player.get()));
    return players;
}

SpeedTapPlayerInfo* SpeedTapGame::SpeedTapPlayer(int index) const {
    return static_cast<SpeedTapPlayerInfo*>(GetPlayerByIndex(index));
}

std::unique_ptr<DefaultSpeedTapRules> SpeedTapGame::GetRules(int numLights) {
    return std::make_unique<DefaultSpeedTapRules>(numLights);
}

// Unlinks a lost cube from its player. The value -1 marks a player without a cube; code that looks
// the cube up by ID skips the player when the lookup gives null.
void SpeedTapGame::LightCubeRemoved(const LightCubePtr& cube) {
    if (!cube)
        return;
    for (SpeedTapPlayerInfo* player : SpeedTapPlayers()) {
        if (player->CubeID == cube->ID())
            player->CubeID = -1;
    }
}

// Hands.

void SpeedTapGame::ResetTapTimestamps() {
    // -1 means that no tap has been seen. The lit phase ignores stamps of zero or less when it
    // looks for the first tapper.
    for (SpeedTapPlayerInfo* player : SpeedTapPlayers())
        player->LastTapTimeStamp = -1;
}

// Returns the pace and music of the round being played, falling back to the first difficulty while
// none is chosen. The index is capped at the last entry: with two entries, 0, 1 and 2 rounds
// played give entries 0, 1 and 1.
const SpeedTapRoundData& SpeedTapGame::GetCurrentRoundData() const {
    // Static because the function returns a reference, which must outlive the call. Its defaults
    // give one second dark and one second lit.
    static const SpeedTapRoundData kUnauthored;
    const SpeedTapDifficultyData* settings =
        _CurrentDifficultySettings ? _CurrentDifficultySettings
                                   : (_AllDifficultySettings.empty() ? nullptr : &_AllDifficultySettings.front());
    if (!settings || settings->SpeedTapRoundSettings.empty())
        return kUnauthored;
    const auto& rounds = settings->SpeedTapRoundSettings;
    return rounds[std::min<size_t>(RoundsPlayed(), rounds.size() - 1)];
}

void SpeedTapGame::StartRoundMusic() const {
    const MusicStateWrapper music = GetCurrentRoundData().MidRoundMusic();
    GameAudioClient::SetMusicState(music.Music() == MusicState::Invalid ? GetDefaultMusicState().Music()
                                                                        : music.Music());
}

void SpeedTapGame::StartEndMusic() {
    GameAudioClient::SetMusicState(MusicState::Minigame__Quick_Tap_Win);
}

void SpeedTapGame::ClearWinningLightPatterns() const {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    for (const SpeedTapPlayerInfo* player : SpeedTapPlayers()) {
        if (const LightCubePtr cube = robot->LightCubes().value(player->CubeID))
            cube->SetLEDsOff();
    }
}

// Gives one point to each scorer and keeps the tap totals behind the accuracy figure. After a
// mistake the tapper is the one who did not score: if the second of three taps wrongly, the first
// and third get the point and the second's mistake total rises. After a correct tap the scorer is
// the tapper, and the others' totals stay as they are.
void SpeedTapGame::AddPoint(const std::vector<PlayerInfo*>& playersScored, bool wasMistakeMade) {
    GameRules::AddPoint(playersScored, 1);
    for (SpeedTapPlayerInfo* player : SpeedTapPlayers()) {
        const bool scored = std::ranges::find(playersScored, player) != playersScored.end();
        if (wasMistakeMade && !scored)
            ++player->MistakeTapsTotal;
        else if (!wasMistakeMade && scored)
            ++player->CorrectTapsTotal;
    }
}

// Collects those who share the highest score of the round. A higher score replaces the list and an
// equal one extends it, so scores of 3, 5 and 5 give the last two. As the best starts at zero, a
// round without points makes everyone a leader.
std::vector<PlayerInfo*> SpeedTapGame::GetPlayersMostPointsWon() const {
    std::vector<PlayerInfo*> leaders;
    int best = 0;
    for (const auto& player : GetPlayers()) {
        if (player->playerScoreRound > best) {
            best = player->playerScoreRound;
            leaders = {player.get()};
        } else if (player->playerScoreRound == best) {
            leaders.push_back(player.get());
        }
    }
    return leaders;
}

// A mistake in a game of three gives two players a point at once, so both can reach the limit
// together: from 4, 4 and 2 a slip by the third makes 5, 5 and 2.
bool SpeedTapGame::IsOvertime() const {
    return GameRules::IsRoundComplete() && GetPlayersMostPointsWon().size() > 1;
}

// Holds the round open during a tie at the top, so further hands are played until one player leads
// alone.
bool SpeedTapGame::IsRoundComplete() const {
    return GameRules::IsRoundComplete() && !IsOvertime();
}

// Slides.

QQuickItem* SpeedTapGame::ShowSlide(const QUrl& prefab, const QString& slideName) {
    QQuickItem* slide = _tapScreen ? _tapScreen->ShowWideGameStateSlide(prefab, slideName) : nullptr;
    // The cast gives null for a null slide and for a slide of another type, so slides that draw no
    // cubes pass through untouched.
    if (auto* cubes = qobject_cast<SpeedTapCubesSlide*>(slide))
        cubes->FollowCubes(this);
    return slide;
}

void SpeedTapGame::ShowPlayerTapConfirmSlide(int playerIndex) {
    if (auto* slide =
            qobject_cast<SpeedTapPlayerTapConfirmSlide*>(ShowSlide(_PlayerTapSlidePrefab, "PlayerTapConfirmSlide")))
        slide->Init(GetPlayerCount(), playerIndex, RoundsPlayed());
}

void SpeedTapGame::ShowPlayerTapNewRoundSlide() {
    ShowSlide(_PlayerTapRoundBeginSlidePrefab, "PlayerTapNewRoundSlide");
}

void SpeedTapGame::ShowWaitForTumboSlide() {
    _waitForTumboSlide = ShowSlide(_WaitForTumboSlidePrefab, "WaitForTumboSlide");
}

void SpeedTapGame::ShowTumboTapping() {
    // The pointer is a QPointer and turns null when the slide is deleted, so a call that comes
    // after the slide has gone does nothing.
    if (_waitForTumboSlide)
        _waitForTumboSlide->setProperty("tapping", true);
}

// The screen.

void SpeedTapGame::SetWantsHideRoundLabel(bool hide) {
    _WantsHideRoundLabel = hide;
    UpdateUI();
}

// Brings the round label and the score boards in line with the game's state. With more than two
// players the label goes to the shelf, where overtime can replace it; otherwise it goes to the
// info text. Returns after the base update when either screen is absent.
void SpeedTapGame::UpdateUI() {
    GameBase::UpdateUI();
    IGameScreen* screen = Screen();
    if (!_tapScreen || !screen)
        return;
    const int roundLabel = 1 + RoundsPlayed();
    const QString roundText = Localization::GetWithArgs("speedTap.roundsText", {roundLabel});
    if (GetPlayerCount() > 2) {
        _tapScreen->UseShortScoreboards(true);
        _tapScreen->HideShelfBackground();
        if (_WantsHideRoundLabel)
            _tapScreen->SetShelfMinigameText({});
        else if (IsOvertime())
            _tapScreen->SetShelfMinigameText(Localization::Get("speedTap.multiplayer.overTime"));
        else
            _tapScreen->SetShelfMinigameText(roundText);
    } else {
        _tapScreen->UseShortScoreboards(false);
        if (_WantsHideRoundLabel) {
            _tapScreen->SetInfoRoundText({});
            screen->SetInfoTitleText({});
        } else {
            _tapScreen->SetInfoRoundText(roundText);
        }
    }
    int humanIndex = 0;
    // The rounds needed for a majority: 3 rounds give 2, 5 give 3, and the single round of demo
    // mode gives 1.
    const int maxRounds = (TotalRounds + 1) / 2;
    for (SpeedTapPlayerInfo* player : SpeedTapPlayers()) {
        // Binding comes before the count goes up, so the first person gets index 0 and the second
        // index 1, wherever the robot stands in the list.
        if (!player->scoreWidget)
            BindScoreWidget(*player, humanIndex);
        if (player->playerType != PlayerType::Tumbo)
            ++humanIndex;
        if (ScoreWidget* board = player->scoreWidget) {
            board->SetScore(player->playerScoreRound);
            board->SetMaxRounds(maxRounds);
            board->SetRoundsWon(player->playerRoundsWon);
        }
    }
}

// Links a player to a score board. UpdateUI calls this while the player has none, so the player
// count at the first successful call decides whether the first person's board gets a tint and a
// name.
void SpeedTapGame::BindScoreWidget(SpeedTapPlayerInfo& player, int humanIndex) {
    using Board = ISpeedTapScreen::Board;
    if (player.playerType == PlayerType::Tumbo) {
        player.scoreWidget = _tapScreen->Scoreboard(Board::Tumbo);
        return;
    }
    player.scoreWidget = _tapScreen->Scoreboard(humanIndex == 0 ? Board::Player : Board::Player2);
    ScoreWidget* board = player.scoreWidget;
    // The person who plays the robot alone keeps the board's own look.
    if (!board || (humanIndex == 0 && GetPlayerCount() <= 2))
        return;
    board->SetDimPortaitTintColor(humanIndex == 0 ? _GameConfig.Player1TintDim : _GameConfig.Player2TintDim);
    board->SetDim(false);
    board->SetNameLabelText(Localization::GetWithArgs("speedTap.text.MP.score.player", {player.name}));
}

void SpeedTapGame::UpdateUIForGameEnd() {
    GameBase::UpdateUIForGameEnd();
    if (IGameScreen* screen = Screen())
        screen->SetInfoTitleText({});
    if (GetPlayerCount() > 2 && _tapScreen)
        _tapScreen->SetShelfWidgetText({});
}

void SpeedTapGame::UpdateScoreboard(bool /*didPlayerWin*/) {
    const PlayerInfo* winner = GetPlayerMostRoundsWon();
    for (const SpeedTapPlayerInfo* player : SpeedTapPlayers()) {
        ScoreWidget* board = player->scoreWidget;
        if (!board)
            continue;
        // Compares pointers, so without a winner every board is dimmed.
        const bool won = player == winner;
        board->SetIsWinner(won);
        board->SetDim(!won);
    }
}

// With two players the boards and the shelf are hidden and the footer passed in is replaced by the
// round score. With three the footer is kept and the winner text goes to the shelf. The caller's
// own wish for the shelf is ignored in both cases.
void SpeedTapGame::ShowWinnerState(int currentEndIndex, const QString& overrideWinnerText, const QString& footerText,
                                   bool /*showWinnerTextInShelf*/) {
    _showEndWinnerSlide = GetPlayerCount() == 2;
    QString footer = footerText;
    if (_showEndWinnerSlide) {
        if (_tapScreen) {
            using Board = ISpeedTapScreen::Board;
            for (const Board board : {Board::Tumbo, Board::Player, Board::Player2})
                _tapScreen->HideScoreboard(board);
        }
        if (IGameScreen* screen = Screen())
            screen->HideShelf();
        footer = Localization::GetWithArgs("speedTap.text.roundScore", {HumanRoundsWon(), TumboRoundsWon()});
    }
    GameBase::ShowWinnerState(currentEndIndex, overrideWinnerText, footer, GetPlayerCount() > 2);
}

// Reports the lowest tap accuracy among the players other than the robot. With 6 correct taps and
// 2 mistakes one person has 0.75; a second with 3 and 3 has 0.5, and 0.5 is reported. Someone who
// never tapped counts as 0, which also avoids a division by zero.
GameValues SpeedTapGame::GetGameSpecificEventValues() const {
    float accuracy = 1;
    for (const SpeedTapPlayerInfo* player : SpeedTapPlayers()) {
        if (player->playerType == PlayerType::Tumbo)
            continue;
        const int taps = player->CorrectTapsTotal + player->MistakeTapsTotal;
        accuracy = std::min(accuracy, taps == 0 ? 0.0f : float(player->CorrectTapsTotal) / float(taps));
    }
    return std::make_shared<const std::map<QString, float>>(std::map<QString, float>{{"PlayerAccuracy", accuracy}});
}

} // namespace Quor::Tumbo
