/*
 * Leads the players from choosing how many play, through settling each of them on a cube, to the
 * start of the round. In the cube choice the players take turns by index, and the goal of the
 * player whose turn it is reports picks and, for the robot, how its drive ended. Those reports are
 * only stored when they arrive; Update works through them, hands out cubes and passes the turn on.
 * The chosen cubes live in the game's CubeIdsForGame and in each player's CubeID, so they are
 * still there when this state is entered for a later round.
 */
#include "games/speedtap/SpeedTapSetupStates.h"

#include "games/framework/IGameScreen.h"
#include "games/speedtap/SpeedTapGame.h"
#include "games/speedtap/SpeedTapHandStates.h"
#include "games/speedtap/SpeedTapNumPlayerTypeSelectSlide.h"
#include "games/speedtap/SpeedTapSelectGoals.h"
#include "platform/core/Lum.h"
#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/LightCube.h"
#include "ui/cubes/CubePalette.h"

namespace Quor::Tumbo {

void SpeedTapState::Enter() {
    State::Enter();
    // The cast is unchecked, so these states must run on the machine of a SpeedTapGame. Derived
    // states call this Enter first, because the pointer is null until then.
    _SpeedTapGame = static_cast<SpeedTapGame*>(Game());
}

// How many play.

void SpeedTapSelectNumPlayersState::Enter() {
    SpeedTapState::Enter();
    // The slide shares its name with the round's end slide, which never shows at the same time.
    auto* slide = qobject_cast<SpeedTapNumPlayerTypeSelectSlide*>(
        _SpeedTapGame->ShowSlide(_SpeedTapGame->SpeedTapNumPlayersSelectSlidePrefab(), "speedTap_round_end_slide"));
    if (slide)
        slide->Init({Life(), [this] { MoveToNextState(); }}, _SpeedTapGame);
}

void SpeedTapSelectNumPlayersState::MoveToNextState() {
    if (IGameScreen* screen = Screen())
        screen->HideGameStateSlide();
    Machine()->SetNextState(std::make_shared<SpeedTapCubeSelectionState>());
}

// Choosing cubes.

void SpeedTapCubeSelectionState::Enter() {
    SpeedTapState::Enter();
    // -1 means that no turn has begun and that both timers are off; Update tests the timers with
    // >= 0. SelectNextPlayer adds one before it looks, so the first turn goes to player 0.
    _PlayerIndexSelecting = -1;
    _WantsContinueTimeStamp = -1;
    _RobotGivesUpTimeStamp = -1;
    if (IGameScreen* screen = Screen()) {
        screen->ShowShelf();
        screen->HideMiddleBackground();
        screen->ShowSpinnerWidget();
    }
    if (ISpeedTapScreen* tapScreen = _SpeedTapGame->TapScreen())
        tapScreen->HideInstructionsVideoButton();
    const std::vector<int>& cubes = _SpeedTapGame->CubeIdsForGame;
    for (SpeedTapPlayerInfo* player : _SpeedTapGame->SpeedTapPlayers()) {
        // A robot that has no cube yet takes the first one in the game's list. With an empty list
        // it stays at -1, and its goal is created with that.
        if (player->playerType == PlayerType::Tumbo && player->CubeID == -1) {
            if (!cubes.empty())
                player->CubeID = cubes.front();
            break;
        }
    }
    SelectNextPlayer();
}

void SpeedTapCubeSelectionState::SelectNextPlayer() {
    SpeedTapGame& game = *_SpeedTapGame;
    ++_PlayerIndexSelecting;
    // Everyone has had a turn. With three players this is reached when the index goes from 2 to 3;
    // the last slide is then held for MPTimeSetupHoldSec and Update moves on. With two players the
    // round starts straight away.
    if (_PlayerIndexSelecting >= game.GetPlayerCount()) {
        if (game.GetPlayerCount() > 2) {
            game.ShowPlayerTapConfirmSlide(-1);
            _WantsContinueTimeStamp = Time::Now() + game.GameConfig().MPTimeSetupHoldSec;
        } else {
            MoveOn();
        }
        return;
    }
    SpeedTapPlayerInfo& player = *game.SpeedTapPlayer(_PlayerIndexSelecting);
    player.playerRole = PlayerRole::Player;
    // Only the robot's turn is timed. A robot turn that begins at 100 s is given up after 140 s,
    // while a person may take as long as they like.
    _RobotGivesUpTimeStamp = player.playerType == PlayerType::Tumbo ? Time::Now() + kSecondsToReachCube : -1;
    if (player.playerType == PlayerType::Tumbo)
        game.ShowWaitForTumboSlide();
    else if (player.CubeID == -1 || game.GetPlayerCount() > 2)
        game.ShowPlayerTapConfirmSlide(_PlayerIndexSelecting);
    else
        game.ShowPlayerTapNewRoundSlide();
    LightCubesFor(player);
    player.SetGoal(SpeedTapPlayerGoalBaseSelectCube::Factory(
        player, player.CubeID, {Life(), [this](PlayerInfo* who, int code) { HandleCubeSelectionEnded(who, code); }},
        {Life(), [this](PlayerInfo* who, int cubeID) {
             _pendingPicks.push_back({who, cubeID});
         }}));
}

void SpeedTapCubeSelectionState::LightCubesFor(const SpeedTapPlayerInfo& player) {
    const RobotPtr robot = CurrentRobot();
    const CubePalette* palette = CubePalette::Instance();
    if (!robot || !palette)
        return;
    const CubePalette::CubeCycleColors& tapMe = palette->TapMeColor();
    // A player who has a cube must use it again, so that one alone invites a tap. Otherwise all
    // cubes that nobody owns do.
    if (player.CubeID != -1) {
        _SpeedTapGame->StartCycleCube(player.CubeID, tapMe.lightColors, tapMe.cycleIntervalSeconds);
        return;
    }
    for (const auto& [id, cube] : robot->LightCubes()) {
        if (!IsCubeClaimed(id))
            _SpeedTapGame->StartCycleCube(id, tapMe.lightColors, tapMe.cycleIntervalSeconds);
    }
}

bool SpeedTapCubeSelectionState::IsCubeClaimed(int cubeID) const {
    // An ID of -1 would match any player still without a cube, so the callers here make sure that
    // they ask about a real one.
    const auto players = _SpeedTapGame->SpeedTapPlayers();
    return std::ranges::any_of(players,
                               [cubeID](const SpeedTapPlayerInfo* player) { return player->CubeID == cubeID; });
}

void SpeedTapCubeSelectionState::Update() {
    // The queue is emptied before the loop, since handling a pick can start the next player's
    // goal. A pick reported meanwhile goes into the fresh queue and waits for the next step
    // instead of changing the vector being walked.
    for (const Pick& pick : std::exchange(_pendingPicks, {}))
        HandleCubeSelectedAttempted(pick.player, pick.cubeID);
    // Running out of time counts as the goal's own failure. A result that is already waiting takes
    // precedence, so a success reported just before the limit still stands.
    if (_RobotGivesUpTimeStamp >= 0 && Time::Now() > _RobotGivesUpTimeStamp && !_pendingRobotCompletion)
        _pendingRobotCompletion = SpeedTapPlayerGoalBaseSelectCube::ERROR_LOSTCUBE;
    if (const std::optional<int> code = std::exchange(_pendingRobotCompletion, std::nullopt)) {
        // Switched off before the turn passes on, because SelectNextPlayer may start the timer
        // again for the next player. After a failure it stays off, so the time-out does not raise
        // the alert again on every step.
        _RobotGivesUpTimeStamp = -1;
        if (*code == PlayerGoalBase::SUCCESS) {
            if (const SpeedTapPlayerInfo* robotPlayer = _SpeedTapGame->SpeedTapPlayer(_PlayerIndexSelecting))
                LightCubeForPlayer(*robotPlayer);
            SelectNextPlayer();
        } else {
            _SpeedTapGame->ShowInterruptionQuitGameView("speed_tap_cube_lost_alert", "speedTap.driveToCubeFail.title",
                                                        "speedTap.driveToCubeFail.description");
            return;
        }
    }
    if (_WantsContinueTimeStamp >= 0 && Time::Now() > _WantsContinueTimeStamp) {
        _WantsContinueTimeStamp = -1;
        MoveOn();
    }
}

void SpeedTapCubeSelectionState::HandleCubeSelectedAttempted(PlayerInfo* playerBase, int cubeID) {
    auto* player = static_cast<SpeedTapPlayerInfo*>(playerBase);
    // When one person taps twice quickly, the first pick moves the index on and the second, still
    // in the queue, is dropped here.
    if (_SpeedTapGame->IndexOf(player) != _PlayerIndexSelecting)
        return;
    std::vector<int>& cubes = _SpeedTapGame->CubeIdsForGame;
    // The robot's pick does not end its turn: it only changes what is on the screen and notes the
    // cube. The turn passes when its goal ends in success, which Update handles.
    if (player->playerType == PlayerType::Tumbo) {
        if (IGameScreen* screen = Screen())
            screen->HideSpinnerWidget();
        _SpeedTapGame->ShowTumboTapping(); // the robot has reached its cube and taps it
    } else {
        // -1 is no cube: the automatic player offers it when none is left.
        const bool accepted =
            cubeID != -1 && (cubeID == player->CubeID || (player->CubeID == -1 && !IsCubeClaimed(cubeID)));
        // A refused pick leaves the goal running, so the player can try again. Someone who owns
        // cube 2 gets only 2 accepted; someone without a cube gets any that is unclaimed.
        if (!accepted)
            return;
        player->CubeID = cubeID;
        player->SetGoal(nullptr);
    }
    // In later rounds the same cubes are picked again, and this keeps each of them in the list
    // once.
    if (cubeID != -1 && std::ranges::find(cubes, cubeID) == cubes.end())
        cubes.push_back(cubeID);
    if (player->playerType != PlayerType::Tumbo) {
        LightCubeForPlayer(*player);
        SelectNextPlayer();
    }
}

void SpeedTapCubeSelectionState::HandleCubeSelectionEnded(PlayerInfo* playerBase, int completedCode) {
    Lum::Debug("HandleCubeSelectionEnded", "completedCode " + QString::number(completedCode));
    // A person's turn ends with an accepted pick, so the end of any other player's goal needs no
    // answer.
    if (playerBase && playerBase->playerType == PlayerType::Tumbo)
        _pendingRobotCompletion = completedCode;
}

void SpeedTapCubeSelectionState::LightCubeForPlayer(const SpeedTapPlayerInfo& player) const {
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr cube = robot ? robot->LightCubes().value(player.CubeID) : nullptr;
    if (!cube)
        return;
    const CubePalette* palette = CubePalette::Instance();
    // With more than two players the colour tells whose cube it is; otherwise the common ready
    // colour is enough. The player's own colour also stands in when there is no palette.
    const Color color =
        _SpeedTapGame->GetPlayerCount() > 2 || !palette ? player.ScoreboardColor : palette->ReadyColor().lightColor;
    // The cube stops going round as it leaves the choice.
    cube->SetRotationPeriodMs(0);
    cube->SetLEDs(color);
    GameAudioClient::PostSFXEvent(SfxSound::Gp_St_Cube_Tumbo_Tap);
}

void SpeedTapCubeSelectionState::MoveOn() {
    if (IGameScreen* screen = Screen())
        screen->HideGameStateSlide();
    Machine()->SetNextState(std::make_shared<SpeedTapBeginRound>());
}

void SpeedTapCubeSelectionState::Exit() {
    // A goal left running would go on driving, and its failure would count against the next state.
    if (_SpeedTapGame) {
        for (SpeedTapPlayerInfo* player : _SpeedTapGame->SpeedTapPlayers())
            player->SetGoal(nullptr);
    }
    // Cleared after the goals have been removed, so that nothing they reported, even while ending,
    // is answered when the state is entered again.
    _pendingPicks.clear();
    _pendingRobotCompletion.reset();
    if (_SpeedTapGame && CurrentRobot()) {
        if (IGameScreen* screen = Screen())
            screen->HideMiddleBackground();
        // Goes through all connected cubes, not just the chosen ones, since the unclaimed ones may
        // still be cycling their invitation.
        for (const auto& [id, cube] : CurrentRobot()->LightCubes()) {
            cube->SetRotationPeriodMs(0);
            cube->SetLEDs(Color::Black());
        }
    }
    SpeedTapState::Exit();
}

} // namespace Quor::Tumbo
