/*
 * Each update runs every cube the robot knows through a test that adds it to the game's
 * `CubeIdsForGame` or drops it, and only a changed list touches the screen or the robot. An added
 * cube starts a reaction, and until that ends no further cube is tested. The end of the reaction,
 * not the count alone, enables the continue button, whose tap moves the machine to the next state.
 * A pause stops the tests and darkens the cubes but keeps the list, from which resuming lights
 * them again.
 */
#include "games/framework/InitialCubesState.h"

#include "engine/console/DevFlags.h"
#include "engine/localization/Localization.h"
#include "games/framework/GameBase.h"
#include "games/framework/IGameScreen.h"
#include "platform/core/Lum.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/LightCube.h"
#include "ui/cubes/CubePalette.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {
namespace {

const CubePalette::CubeColor& InViewColor() {
    return CubePalette::Instance()->InViewColor();
}

const CubePalette::CubeColor& OutOfViewColor() {
    return CubePalette::Instance()->OutOfViewColor();
}

// Height is left out, so a cube lifted above the robot's position still counts as near. The result
// is squared: offsets of 15 and 11 give 225 + 121 = 346, within the limit of 360, which stands for
// a radius of about 19 mm.
float PlanarSqrDistance(QVector3D a, QVector3D b) {
    const QVector2D offset(a.x() - b.x(), a.y() - b.y());
    return offset.lengthSquared();
}

} // namespace

void InitialCubesState::Enter() {
    State::Enter();
    SetUpRobot();
    if (IGameScreen* screen = Screen()) {
        screen->ShowTumboCubesSlide(_cubesRequired, _showTransparentCube);
        screen->ShowContinueButtonOffset({Life(), [this] { HandleContinueButtonClicked(); }}, "#button.continue",
                                         GetWaitingForCubesText(_cubesRequired), UIColorPalette::NeutralTextColor(),
                                         "cubes_are_ready_continue_button");
        screen->EnableContinueButton(false);
        screen->ShowShelf();
        screen->ShowMiddleBackground();
    }
    // Cleared before the first check, since a cube still listed would count as known and get
    // neither its light nor a reaction.
    if (Game())
        Game()->CubeIdsForGame.clear();
    CheckForNewlySeenCubes();
}

void InitialCubesState::SetUpRobot() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    robot->SendAnimationTrigger(AnimationTrigger::GameSetupGetIn, {}, QueueActionPosition::NOW);
    robot->SetVisionMode(VisionMode::DetectingMarkers, true);
    PushIdleAnimation();
}

void InitialCubesState::CheckForNewlySeenCubes() {
    const RobotPtr robot = CurrentRobot();
    // While a reaction plays, the list stays as it is; a cube that comes or goes meanwhile is
    // picked up by the first update after it.
    if (!robot || _isPlayingReactionAnim || _isPaused || !Game())
        return;
    bool changed = false;
    LightCubePtr added;
    for (const auto& [id, cube] : robot->LightCubes()) {
        const CubeTest test = TryUpdateCubeIdForGame(cube);
        changed = changed || test.changed;
        // The last new cube of the pass wins: with two new at once both are listed, but the robot
        // turns to one only.
        if (test.added)
            added = cube;
    }
    if (!changed)
        return;
    const std::vector<int>& listed = Game()->CubeIdsForGame;
    UpdateUI(int(listed.size()));
    if (listed.empty()) {
        PushIdleAnimation();
        robot->SendAnimationTrigger(AnimationTrigger::GameSetupGetOut, {}, QueueActionPosition::NOW);
    } else if (added) {
        PopIdleAnimation();
        _isPlayingReactionAnim = true;
        robot->SendAnimationTrigger(AnimationTrigger::GameSetupReaction, {},
                                    QueueActionPosition::NOW_AND_CLEAR_REMAINING);
        // The turn is queued behind the animation, so its callback marks the end of both.
        robot->TurnTowardsObject(added, false, 4.3f, 10, {Life(), [this] { HandlePlayReactionFinished(); }},
                                 QueueActionPosition::AT_END, 0, 0);
    }
}

// Needs a robot and a game, which `CheckForNewlySeenCubes` has made sure of. A listed cube that
// stays in view reports no change and is not lit again.
InitialCubesState::CubeTest InitialCubesState::TryUpdateCubeIdForGame(const LightCubePtr& cube) {
    std::vector<int>& listed = Game()->CubeIdsForGame;
    const RobotPtr robot = CurrentRobot();
    const bool held =
        !DevFlags::Instance().HasCubeTray() &&
        PlanarSqrDistance(robot->WorldPosition(), cube->WorldPosition()) <= _kCubeSqrDistanceWithoutInLift_mm;
    const bool isListed = std::ranges::find(listed, cube->ID()) != listed.end();
    if (!cube->IsInFieldOfView() || held) {
        cube->SetLEDs(OutOfViewColor().lightColor);
        if (isListed)
            std::erase(listed, cube->ID());
        return {.changed = isListed};
    }
    if (isListed)
        return {};
    // With two cubes required and three in view, the third keeps the out-of-view colour until a
    // listed one drops out and frees its place.
    if (int(listed.size()) >= _cubesRequired) {
        cube->SetLEDs(OutOfViewColor().lightColor);
        return {};
    }
    listed.push_back(cube->ID());
    cube->SetLEDs(InViewColor().lightColor);
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Block_Connect);
    return {.changed = true, .added = true};
}

void InitialCubesState::UpdateUI(int numValidCubes) {
    IGameScreen* screen = Screen();
    if (!screen)
        return;
    screen->LightUpCubes(numValidCubes);
    if (numValidCubes < _cubesRequired) {
        screen->SetContinueButtonSupplementText(GetWaitingForCubesText(_cubesRequired),
                                                UIColorPalette::NeutralTextColor());
        screen->EnableContinueButton(false);
    } else {
        // A full list changes only the text here; the button waits for
        // `HandlePlayReactionFinished`.
        screen->SetContinueButtonSupplementText(GetCubesReadyText(_cubesRequired), UIColorPalette::MinigameTextColor());
    }
}

QString InitialCubesState::GetCubesReadyText(int numCubes) const {
    return Localization::GetWithArgs(
        numCubes > 1 ? "minigame.label.cubesReady.plural" : "minigame.label.cubesReady.singular", {numCubes});
}

QString InitialCubesState::GetWaitingForCubesText(int numCubes) const {
    return Localization::GetWithArgs(
        numCubes > 1 ? "minigame.label.waitingForCubes.plural" : "minigame.label.waitingForCubes.singular", {numCubes});
}

// With one cube of two listed, the reaction ends and the tests go on, but the waiting text stays
// and the button remains disabled.
void InitialCubesState::HandlePlayReactionFinished() {
    _isPlayingReactionAnim = false;
    IGameScreen* screen = Screen();
    if (screen && Game() && int(Game()->CubeIdsForGame.size()) >= _cubesRequired) {
        screen->SetContinueButtonSupplementText({}, UIColorPalette::MinigameTextColor());
        screen->EnableContinueButton(true);
    }
}

void InitialCubesState::HandleContinueButtonClicked() {
    // A tap that arrives when another state is current is logged and dropped, as it would
    // otherwise pull the machine out of that state.
    if (!Machine() || Machine()->GetCurrState() != this) {
        Lum::Error("InitialCubeState.SetNextState.AttemptingToSetStateWhenNotActive",
                   "The cube set-up is not the current state");
        return;
    }
    Machine()->SetNextState(_nextState);
}

void InitialCubesState::PushIdleAnimation() {
    const RobotPtr robot = CurrentRobot();
    // The flag pairs each push with one removal under the same lock, so repeated calls from
    // `Enter`, `Resume` and an emptied list push once.
    if (_pushedIdleAnimation || !robot)
        return;
    robot->PushIdleAnimation(AnimationTrigger::GameSetupIdle, kInitialCubesStateIdleLock);
    _pushedIdleAnimation = true;
}

void InitialCubesState::PopIdleAnimation() {
    const RobotPtr robot = CurrentRobot();
    if (!_pushedIdleAnimation || !robot)
        return;
    robot->RemoveIdleAnimation(kInitialCubesStateIdleLock);
    _pushedIdleAnimation = false;
}

void InitialCubesState::Pause(PauseReason, ReactionTrigger) {
    _isPaused = true;
    if (IGameScreen* screen = Screen()) {
        screen->LightUpCubes(0);
        screen->EnableContinueButton(false);
    }
    if (const RobotPtr robot = CurrentRobot()) {
        for (const auto& [id, cube] : robot->LightCubes())
            cube->SetLEDsOff();
    }
}

void InitialCubesState::Resume(PauseReason, ReactionTrigger) {
    _isPaused = false;
    if (!PauseManager::Instance()->IsIdleTimeOutEnabled())
        SetUpRobot();
    // The listed cubes are lit again and the screen shows them, so that enough cubes in view can be continued with.
    if (const RobotPtr robot = CurrentRobot(); robot && Game()) {
        for (const int id : Game()->CubeIdsForGame) {
            if (robot->LightCubes().contains(id))
                robot->LightCubes().at(id)->SetLEDs(InViewColor().lightColor);
        }
    }
    if (IGameScreen* screen = Screen(); screen && Game()) {
        screen->ShowTumboCubesSlide(_cubesRequired, _showTransparentCube);
        UpdateUI(int(Game()->CubeIdsForGame.size()));
        // `UpdateUI` does not enable the button, so a full list needs the finishing step here; a
        // reaction still running takes that step itself when it ends.
        if (!_isPlayingReactionAnim && int(Game()->CubeIdsForGame.size()) >= _cubesRequired)
            HandlePlayReactionFinished();
    }
}

void InitialCubesState::Exit() {
    State::Exit();
    if (const RobotPtr robot = CurrentRobot(); robot && Game()) {
        for (const auto& [id, cube] : robot->LightCubes()) {
            // Listed cubes keep their lights for the state that follows.
            if (std::ranges::find(Game()->CubeIdsForGame, id) == Game()->CubeIdsForGame.end())
                cube->SetLEDsOff();
        }
        PopIdleAnimation();
    }
    if (IGameScreen* screen = Screen())
        screen->HideGameStateSlide();
}

} // namespace Quor::Tumbo
