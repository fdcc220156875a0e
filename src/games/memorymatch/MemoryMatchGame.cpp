/*
 * Holds the rules and shared data of a game in which a growing pattern of cubes is repeated and
 * mistakes cost lives. Initialisation copies the configuration, resets the counters and queues the
 * opening states. After that, points and lost lives decide whether the pattern may grow:
 * GetNewSequenceLength settles the length, then GenerateNewSequence extends the ids to it.
 * CubeIdsForGame, ordered by InitColorsAndSounds, links a place in the row to a cube, its light
 * and its sound. Screen output is skipped while there is no screen.
 */
#include "games/memorymatch/MemoryMatchGame.h"

#include "data/events/GameEventManager.h"
#include "data/segmentation/SegmentationService.h"
#include "data/skills/SkillSystem.h"
#include "engine/localization/Localization.h"
#include "games/framework/SelectDifficultyState.h"
#include "games/memorymatch/MemoryMatchRoundStates.h"
#include "games/memorymatch/ScanForInitialCubeState.h"
#include "games/memorymatch/SharedMemoryMatchScreen.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "robot/world/CubeComparers.h"
#include "robot/world/LightCube.h"

#include <QVariantMap>
#include <numeric>

namespace Quor::Tumbo {
namespace {

constexpr std::uint32_t kFlashMs = 100;
constexpr float kArrivalDistance_mm = 20;
constexpr float kArrivalAngle_deg = 2.5f;

} // namespace

MemoryMatchGame::MemoryMatchGame(QQuickItem* parent)
    : GameBase(parent), _SkillCurve{{0, 1, 0, -0.06f}, {5, 0.7f, -0.06f, 0}} {}

void MemoryMatchGame::RegisterConfig() {
    ChallengeConfigBase::JsonTypes().Add<MemoryMatchGameConfig>("Quor.Tumbo.MemoryMatchGameConfig");
}

QVariantList MemoryMatchGame::CubeColorsAndSounds() const {
    QVariantList entries;
    for (const MemoryMatchCube& cube : _CubeColorsAndSounds)
        entries.append(QVariantMap{{"soundName", QString(cube.soundName)}, {"cubeColor", cube.cubeColor.ToQColor()}});
    return entries;
}

void MemoryMatchGame::SetCubeColorsAndSounds(const QVariantList& entries) {
    // The list is replaced, not extended. Its order matters, since InitColorsAndSounds hands the
    // entries out by position.
    _CubeColorsAndSounds.clear();
    for (const QVariant& entry : entries) {
        const QVariantMap fields = entry.toMap();
        _CubeColorsAndSounds.push_back({fields["soundName"].toString(), fields["cubeColor"].value<QColor>()});
    }
}

// Start and end.

void MemoryMatchGame::InitializeReactionaryBehaviorsForGameStart() {
    if (const RobotPtr robot = CurrentRobot())
        robot->DisableReactionsWithLock(ReactionaryBehaviorEnableGroups::kMinigameId,
                                        ReactionaryBehaviorEnableGroups::kMemoryMatchGameTriggers);
}

void MemoryMatchGame::InitializeGame(const ChallengeConfigBase* challengeConfigData) {
    const auto* config = dynamic_cast<const MemoryMatchGameConfig*>(challengeConfigData);
    // An empty curve list has to be refused here, because ChooseSkillCurve clamps its index to the
    // last curve and needs at least one.
    if (!config || config->TumboGuessCubeCorrectPercentagePerSkill.empty()) {
        Lum::Error("MemoryMatchGame.InitializeGame", "The challenge has no memory match configuration with a curve.");
        RaiseChallengeQuit();
        return;
    }
    _Config = *config;
    // A screen that is already set is kept. Without a shared view it stays null, which the drawing
    // methods below allow for.
    if (!_memoryMatchScreen)
        if (Quor::Tumbo::SharedMinigameView* view = SharedMinigameView())
            _memoryMatchScreen = std::make_unique<SharedMemoryMatchScreen>(
                view, SharedMemoryMatchScreen::Prefabs{_memoryMatchTurnSlidePrefab, _waitForTumboSlidePrefab,
                                                       _memoryMatchSetupErrorPrefab});
    InitializeChallengeObjects();
    SegmentationService::Instance().UpdateUnlockHasPlayedMap(UnlockId::MemoryMatchGame);
}

void MemoryMatchGame::InitializeChallengeObjects() {
    // One below the minimum, because growth adds one before the pattern is built: a minimum of 2
    // starts at 1, and the first growth makes it 2.
    _CurrentSequenceLength = _Config.MinSequenceLength - 1;
    _CurrLivesTumbo = _Config.MaxLivesTumbo;
    _CurrLivesHuman = _Config.MaxLivesHuman;
    _showScoreboardOnComplete = false;
    _showEndWinnerSlide = true;
    CurrentPlayer = _FirstPlayer;

    // The states are built from last to first, as each takes its successor in the constructor.
    // They play in the opposite order: cube scan, difficulty choice, moving closer, first round.
    auto firstRound = std::make_shared<WaitForNextRoundMemoryMatchState>(PlayerType::None, false);
    auto moveCloser =
        std::make_shared<TumboMoveCloserToCubesState>(firstRound, true, kArrivalDistance_mm, kArrivalAngle_deg, true);
    auto difficulty = std::make_shared<SelectDifficultyState>(moveCloser, DifficultyOptions(), HighestLevelCompleted());
    Machine().SetNextState(
        std::make_shared<ScanForInitialCubeState>(difficulty, _Config.NumCubesRequired(), _Config.MinDistBetweenCubesMM,
                                                  _Config.RotateSecScan, _Config.ScanTimeoutSec, false));

    if (const RobotPtr robot = CurrentRobot()) {
        robot->SetVisionMode(VisionMode::DetectingFaces, false);
        robot->SetVisionMode(VisionMode::DetectingMarkers, true);
        robot->SetVisionMode(VisionMode::DetectingMotion, false);
        robot->SetVisionMode(VisionMode::DetectingPets, false);
        robot->SetVisionMode(VisionMode::DetectingOverheadEdges, false);
    }
    ChooseSkillCurve();
}

void MemoryMatchGame::ChooseSkillCurve() {
    const std::vector<Curve>& curves = _Config.TumboGuessCubeCorrectPercentagePerSkill;
    // The skill value loses its fraction and is held within the list: with three curves, 1.8 picks
    // index 1, 7 picks index 2 and -1 picks index 0.
    const int index = std::clamp(int(SkillSystem::Instance().GetSkillVal(kSkillCurve)), 0, int(curves.size()) - 1);
    _SkillCurve = curves[std::size_t(index)];
}

void MemoryMatchGame::SendCustomEndGameLumEvents() {
    Lum::Event("game.quit.score", QString::number(_CurrentSequenceLength));
}

GameValues MemoryMatchGame::GetGameSpecificEventValues() const {
    return std::make_shared<const std::map<QString, float>>(
        std::map<QString, float>{{"human_lives", float(_CurrLivesHuman)}});
}

void MemoryMatchGame::AddPoint(bool humanScored) {
    GameBase::AddPoint(humanScored);
    // Only a point given during the human's turn settles growth: scored by the human it allows a
    // longer pattern, otherwise it forbids one. Points in the robot's turn leave the flag as it
    // was. CurrentPlayer must therefore still name the side whose turn is being judged.
    if (CurrentPlayer == PlayerType::Human)
        _WantsSequenceGrowth = humanScored;
}

// Closes the game by mode. Solo always counts as a human win; versus compares the lives left, so 2
// against 0 is a human win and 1 against 1 a tie. The winner is marked before StartBaseGameEnd,
// and the finale animation is sent last.
void MemoryMatchGame::FinalLifeComplete() {
    UpdateUIForGameEnd();
    PlayerInfo* human = GetFirstPlayerByType(PlayerType::Human);
    PlayerInfo* robotPlayer = GetFirstPlayerByType(PlayerType::Tumbo);
    const auto markWinner = [](PlayerInfo* player) {
        if (player)
            player->playerRoundsWon = 1;
    };
    AnimationTrigger finale = AnimationTrigger::Count;
    if (IsSoloMode()) {
        markWinner(human);
        StartBaseGameEnd(true);
        finale = AnimationTrigger::MemoryMatchSoloGameOver;
    } else if (CurrentDifficulty() != int(MemoryMatchMode::VS)) {
        // In any other mode the interface is updated, but no winner is marked and no finale is
        // played.
        return;
    } else if (_CurrLivesHuman > _CurrLivesTumbo) {
        markWinner(human);
        StartBaseGameEnd(true);
        finale = AnimationTrigger::MemoryMatchPlayerWinGame;
    } else if (_CurrLivesTumbo > _CurrLivesHuman) {
        markWinner(robotPlayer);
        StartBaseGameEnd(false);
        finale = AnimationTrigger::MemoryMatchTumboWinGame;
    } else {
        // A tie marks neither player as winner, yet it shares the animation of a human win.
        StartBaseGameEnd(ENDSTATE_TIE);
        finale = AnimationTrigger::MemoryMatchPlayerWinGame;
    }
    if (const RobotPtr robot = CurrentRobot())
        robot->SendAnimationTrigger(finale, {}, QueueActionPosition::NOW);
}

void MemoryMatchGame::StartBaseGameEnd(int endStateIndex) {
    GameBase::StartBaseGameEnd(endStateIndex);
    // Fired for every versus ending, ties included. DidHumanWin is asked only after the base has
    // handled the end.
    if (CurrentDifficulty() == int(MemoryMatchMode::VS))
        GameEventManager::Instance().FireGameEvent(GameEvent::OnMemoryMatchVsComplete, ScoreEventArgs(DidHumanWin()));
}

void MemoryMatchGame::ShowWinnerState(int currentEndIndex, const QString& overrideWinnerText,
                                      const QString& /*footerText*/, bool showWinnerTextInShelf) {
    QString winnerText = overrideWinnerText;
    // In solo mode the caller's text is replaced by the high score or game over line. The caller's
    // footer is ignored in all modes: the pattern length takes its place.
    if (IsSoloMode())
        winnerText =
            Localization::Get(SaveHighScore() ? "memoryMatchGame.solo.NewHighScore" : "memoryMatchGame.solo.GameOver");
    GameBase::ShowWinnerState(currentEndIndex, winnerText, PatternLengthText(GetCurrentSequenceLength()),
                              showWinnerTextInShelf);
    GameAudioClient::SetMusicState(MusicState::Minigame__Memory_Match_Fanfare);
}

// The pattern.

MemoryMatchGame::SequenceLength MemoryMatchGame::GetNewSequenceLength(PlayerType player) {
    // Only the first player's turn can lengthen the pattern, so the second player gets the same
    // length to repeat.
    if (player != _FirstPlayer || !_WantsSequenceGrowth)
        return {_CurrentSequenceLength, false};
    _CurrentSequenceLength = std::min(_CurrentSequenceLength + 1, _Config.MaxSequenceLength);
    if (PlayerInfo* human = GetFirstPlayerByType(PlayerType::Human))
        human->playerScoreRound = _CurrentSequenceLength;
    // True says that growth was due, not that the number changed: at a maximum of 8 the length
    // stays 8 and the result is still true.
    return {_CurrentSequenceLength, true};
}

void MemoryMatchGame::GenerateNewSequence(int length) {
    // Ids are appended and the earlier ones stay, so going from 3 to 4 adds a single cube to the
    // known pattern. The check for an empty cube list keeps the loop from running forever, and
    // PickNewCube from indexing into nothing.
    while (int(_CurrentIDSequence.size()) < length && !CubeIdsForGame.empty())
        _CurrentIDSequence.push_back(PickNewCube(length));
    if (IMemoryMatchScreen* screen = MemoryMatchScreen())
        screen->ShowStatusText(PatternLengthText(GetCurrentSequenceLength()));
}

QString MemoryMatchGame::PatternLengthText(int length) {
    return Localization::GetWithArgs("memoryMatchGame.text.patternLength", {length});
}

// Draws a random cube and redraws only if it breaks one of two rules. While the pattern is no
// longer than the number of cubes, no cube comes twice; beyond that, no cube comes three times in
// a row.
int MemoryMatchGame::PickNewCube(int length) const {
    const int count = int(CubeIdsForGame.size());
    const int firstPick = Random::Range(0, count);
    const int picked = CubeIdsForGame[std::size_t(firstPick)];
    const auto inPattern = [this](int id) {
        return std::ranges::find(_CurrentIDSequence, id) != _CurrentIDSequence.end();
    };
    std::vector<int> others;
    // With cubes 1, 2, 3, a length of 3 and the pattern 1, 2, a draw of 2 leaves only 3 to choose
    // from. At length 5 repeats are allowed, so after 1, 3, 2, 2 a further 2 is exchanged for 1 or
    // 3.
    if (count >= length && inPattern(picked)) {
        std::ranges::copy_if(CubeIdsForGame, std::back_inserter(others), [&](int id) { return !inPattern(id); });
    } else if (_CurrentIDSequence.size() > 1 && _CurrentIDSequence.back() == picked &&
               _CurrentIDSequence[_CurrentIDSequence.size() - 2] == picked) {
        others = CubeIdsForGame;
        others.erase(others.begin() + firstPick);
    }
    // No alternatives means that the draw was fine, or that there is only one cube, which then has
    // to repeat.
    return others.empty() ? picked : others[std::size_t(Random::Range(0, int(others.size())))];
}

int MemoryMatchGame::GetIDInSequence(int index) const {
    // The index is checked against the current length, not the stored ids, so the pattern must
    // have been generated to that length before. An index outside it gives 0.
    return index >= 0 && index < GetCurrentSequenceLength() ? _CurrentIDSequence[std::size_t(index)] : 0;
}

void MemoryMatchGame::DebugUpdateSequence(const QString& text) {
    Lum::Info("mem_match.debug_sequence", text);
    const QStringList parts = text.split(',');
    _CurrentSequenceLength = int(parts.size());
    _CurrentIDSequence.clear();
    for (const QString& part : parts) {
        bool parsed = false;
        // The numbers are places in the sorted row, not cube ids, and are held to 0 to 2: "0, 5,
        // 1" means places 0, 2 and 1.
        const int place = std::clamp(part.trimmed().toInt(&parsed), 0, 2);
        if (parsed && place < int(CubeIdsForGame.size()))
            _CurrentIDSequence.push_back(CubeIdsForGame[std::size_t(place)]);
    }
}

// The cubes.

LightCubePtr MemoryMatchGame::GetCubeByID(int id) const {
    const RobotPtr robot = CurrentRobot();
    return robot ? robot->LightCubes().value(id) : nullptr;
}

LightCubePtr MemoryMatchGame::GetCubeBySortedIndex(int index) const {
    if (index < 0 || index >= int(CubeIdsForGame.size()))
        return nullptr;
    return GetCubeByID(CubeIdsForGame[std::size_t(index)]);
}

int MemoryMatchGame::GetSortedIndexByCubeID(int id) const {
    // A cube that the robot does not know gives -1 even if its id is still in the row.
    if (!GetCubeByID(id))
        return -1;
    const auto found = std::ranges::find(CubeIdsForGame, id);
    return found == CubeIdsForGame.end() ? -1 : int(found - CubeIdsForGame.begin());
}

Color MemoryMatchGame::GetColorForBlock(int id) const {
    const auto found = _BlockIdToSound.find(id);
    // White is the answer until InitColorsAndSounds has given the cube an entry, and for a cube
    // that got none.
    return found == _BlockIdToSound.end() ? Color::White() : found->second.cubeColor;
}

AudioEventParameter MemoryMatchGame::GetAudioForBlock(int id) const {
    const auto found = _BlockIdToSound.find(id);
    return found == _BlockIdToSound.end() ? AudioEventParameter::UIEvent(UiSound::Tumbo_Connect)
                                          : found->second.soundName;
}

std::vector<LightCubePtr> MemoryMatchGame::KnownGameCubes() const {
    // Unknown cubes are skipped, so an index into this list need not be the cube's place in the
    // row.
    std::vector<LightCubePtr> cubes;
    for (const int id : CubeIdsForGame)
        if (LightCubePtr cube = GetCubeByID(id))
            cubes.push_back(std::move(cube));
    return cubes;
}

// The child sits at the table's near edge, where the world's x axis runs from left to right, wherever the robot
// faces. While a cube is unknown the row stands as the robot sees it, its left on the left.
std::vector<int> MemoryMatchGame::PlacesFromTheChildsSeat() const {
    std::vector<int> places(CubeIdsForGame.size());
    // Counts up from the back, so three cubes give 2, 1, 0: the stored order reversed. This is the
    // row returned whenever the positions cannot settle it.
    std::iota(places.rbegin(), places.rend(), 0);
    std::map<int, float> across;
    std::vector<float> xs;
    std::vector<float> ys;
    for (const int place : places) {
        const LightCubePtr cube = GetCubeBySortedIndex(place);
        if (!cube)
            return places;
        across[place] = cube->WorldPosition().x();
        xs.push_back(cube->WorldPosition().x());
        ys.push_back(cube->WorldPosition().y());
    }
    // A row that runs from the child into the table has no left and right to them, only the sway of a hand that put
    // it down, so it keeps the robot's order.
    const auto spread = [](const std::vector<float>& values) {
        const auto [low, high] = std::ranges::minmax(values);
        return high - low;
    };
    // Compares how far the row reaches along each axis. Cubes at x 0, 60, 120 and y 0, 10, 5
    // spread 120 against 10, so they are sorted by x; swap the axes and the reversed order stays.
    if (spread(xs) < spread(ys))
        return places;
    // Being stable, the sort leaves cubes with equal x in the reversed order they already had.
    std::ranges::stable_sort(places, {}, [&](int place) { return across[place]; });
    return places;
}

void MemoryMatchGame::InitColorsAndSounds() {
    // Cubes keep their colour and sound once assigned, so later calls change nothing. A call
    // without a robot assigns nothing and can be repeated.
    if (!_BlockIdToSound.empty())
        return;
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    std::vector<LightCubePtr> cubes = KnownGameCubes();
    // The comparer orders the cubes relative to the robot, so it has to run before places are
    // handed out.
    BlockToTumboPositionComparer(robot).Sort(cubes);
    const std::size_t count = std::min(cubes.size(), _CubeColorsAndSounds.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Colour, sound and place are given out together: if ids 7, 4, 9 sort to 4, 9, 7, cube 4
        // gets the first entry and place 0. Cubes beyond the number of entries get none.
        _BlockIdToSound[cubes[i]->ID()] = _CubeColorsAndSounds[i];
        if (i < CubeIdsForGame.size())
            CubeIdsForGame[i] = cubes[i]->ID();
    }
    robot->TurnOffAllLights(false);
}

void MemoryMatchGame::SetCubeLightsDefaultOn() {
    for (const LightCubePtr& cube : KnownGameCubes())
        cube->SetLEDs(GetColorForBlock(cube->ID()));
}

void MemoryMatchGame::SetCubeLightsGuessRight() {
    for (const LightCubePtr& cube : KnownGameCubes())
        cube->SetFlashingLEDs(GetColorForBlock(cube->ID()), kFlashMs, kFlashMs, 0);
}

void MemoryMatchGame::SetCubeLightsGuessWrong(int correctId, int /*tappedId*/) {
    for (const LightCubePtr& cube : KnownGameCubes()) {
        // Only the cube that should have been tapped flashes, in its own colour; the others go
        // dark, the tapped one included.
        if (cube->ID() == correctId)
            cube->SetFlashingLEDs(GetColorForBlock(correctId), kFlashMs, kFlashMs, 0);
        else
            cube->SetLEDsOff();
    }
}

// Lives and the turn slide.

int MemoryMatchGame::GetLivesRemaining(PlayerType player) const {
    return player == PlayerType::Human ? _CurrLivesHuman : _CurrLivesTumbo;
}

void MemoryMatchGame::DecrementLivesRemaining(PlayerType player) {
    if (player == PlayerType::Human) {
        // A human mistake holds the pattern at its length for the next round. A lost robot life
        // leaves the growth flag alone.
        _WantsSequenceGrowth = false;
        --_CurrLivesHuman;
    } else {
        --_CurrLivesTumbo;
    }
    // The order matters: the turn stage puts the repeat prompt in the centre for a human, and the
    // result call then clears it and shows the wrong mark. It also makes this player the current
    // one.
    ShowCurrentPlayerTurnStage(player, false);
    ShowCenterResult(true, false);
}

void MemoryMatchGame::GetMemoryMatchSlide() {
    IMemoryMatchScreen* screen = MemoryMatchScreen();
    if (_turnSlideShown || !screen)
        return;
    // Set only once a screen exists, so a call that came too early is made good by a later one.
    _turnSlideShown = true;
    screen->ShowTurnSlide();
    screen->ShowHumanLives(_CurrLivesHuman, _Config.MaxLivesHuman);
    // Showing lives also marks a side as having the turn, so in versus the robot is marked here
    // until ShowCurrentPlayerTurnStage marks the actual player.
    if (CurrentDifficulty() == int(MemoryMatchMode::VS))
        screen->ShowTumboLives(_CurrLivesTumbo, _Config.MaxLivesTumbo);
}

void MemoryMatchGame::ShowCurrentPlayerTurnStage(PlayerType player, bool isListening) {
    GetMemoryMatchSlide();
    if (IMemoryMatchScreen* screen = MemoryMatchScreen()) {
        // Worked out anew at each stage, so the drawn row follows cubes that have been moved.
        screen->ShowCubeRow(PlacesFromTheChildsSeat());
        if (player == PlayerType::Tumbo) {
            screen->ShowTumboLives(_CurrLivesTumbo, _Config.MaxLivesTumbo);
            screen->ShowCenterText({});
        } else {
            screen->ShowHumanLives(_CurrLivesHuman, _Config.MaxLivesHuman);
            screen->ShowCenterText(isListening ? QString() : Localization::Get("memoryMatchGame.label.repeat"));
        }
    }
    // Set even without a screen, because AddPoint reads it to decide on growth.
    CurrentPlayer = player;
}

void MemoryMatchGame::ShowCenterResult(bool enabled, bool correct) {
    GetMemoryMatchSlide();
    if (IMemoryMatchScreen* screen = MemoryMatchScreen()) {
        screen->ShowCenterImage(enabled, correct);
        screen->ShowCenterText({});
    }
}

void MemoryMatchGame::ShowBanner(const QString& key) {
    if (IMemoryMatchScreen* screen = MemoryMatchScreen())
        screen->PlayBanner(Localization::Get(key), std::nullopt, _bannerAnimationDurationSeconds, true);
}

void MemoryMatchGame::ShowBanner(const QString& key, const QColor& color) {
    if (IMemoryMatchScreen* screen = MemoryMatchScreen())
        screen->PlayBanner(Localization::Get(key), color, _bannerAnimationDurationSeconds, true);
}

void MemoryMatchGame::UpdateMusicRound() {
    // The music round is the number of human lives lost plus one: with 3 lives it starts at 1 and
    // reaches 3 on the last life. The robot's lives do not count.
    GameAudioClient::SetMusicRoundState(_Config.MaxLivesHuman - _CurrLivesHuman + 1);
    GameAudioClient::SetMusicState(MusicState::Minigame__Memory_Match);
}

} // namespace Quor::Tumbo
