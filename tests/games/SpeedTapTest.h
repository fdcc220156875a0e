#pragma once

// The fixture of the speed tap tests: the game as it ships, against the stand-in robot and its three cubes.

#include "blocks/game/BlockyardGame.h"
#include "data/challenges/ChallengeDataList.h"
#include "data/metadata/GameMetadata.h"
#include "data/save/DataPersistenceManager.h"
#include "data/skills/GameSkillConfig.h"
#include "data/skills/SkillSystem.h"
#include "engine/console/DebugConsoleData.h"
#include "engine/localization/Localization.h"
#include "games/ShippedGames.h"
#include "games/framework/InitialCubesState.h"
#include "games/framework/SelectDifficultyState.h"
#include "games/screen/SharedMinigameScreen.h"
#include "games/screen/SharedMinigameView.h"
#include "games/speedtap/SpeedTapGame.h"
#include "games/speedtap/SpeedTapHandStates.h"
#include "games/speedtap/SpeedTapSetupStates.h"
#include "messages/actions/ObjectActions.h"
#include "messages/commands/AnimationCommands.h"
#include "messages/reports/AnimationReports.h"
#include "platform/core/Runtime.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/IRobot.h"
#include "robot/world/LightCube.h"
#include "standin/control/ControlApi.h"
#include "standin/engine/robot/Geometry.h"
#include "support/games/GameGallery.h"
#include "support/games/GameTest.h"
#include "ui/video/ShowTumboVideo.h"

namespace Quor::Tumbo::Testing {

/// Speed tap as it ships, on the shared minigame screen, against the stand-in robot and its three cubes.
class SpeedTap : public GameTest {
public:
    void SetUpUi(const QString& locale) override {
        // The shipped list names every game's configuration.
        RegisterShippedGameConfigs();
        BlockyardGame::RegisterConfig();
        GameTest::SetUpUi(locale);
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
        ChallengeDataList::SetInstance(
            Bundled<std::shared_ptr<ChallengeDataList>>(kGameMetadataBundle, "ChallengeList"));
        DataPersistenceManager::Instance().Profile().GameInstructionalVideoPlayed.insert_or_assign("QuickTapGame",
                                                                                                   true);
    }

    static ChallengeDataPtr Shipped() {
        for (const auto& challenge : ChallengeDataList::Instance()->ChallengeData) {
            if (challenge->ChallengeID() == "QuickTapGame")
                return challenge;
        }
        throw std::runtime_error("No quick tap in the challenge list.");
    }

    bool Until(const std::function<bool()>& condition, double seconds = 20) { return WaitUntil(condition, seconds); }

    template <class S>
    bool In() const {
        return game && dynamic_cast<S*>(game->Machine().GetCurrState());
    }

    void Start() {
        _startsBefore = log.Count("game.start");
        game = Scene::Instantiate<SpeedTapGame>(Bundled("minigame_data_prefabs", "QuickTapGame"));
        game->InitializeChallenge(Shipped());
        if (!Until([this] { return log.Count("game.start") > _startsBefore; }))
            throw std::runtime_error("The game did not start.");
    }

    /// Through the cube set-up and the difficulty, to the choice of players.
    void ToPlayerChoice() {
        Start();
        Tap("cubes_are_ready_continue_button", 30);
        Tap("selected_difficulty_continue_button", 10);
        if (!Until([this] { return In<SpeedTapSelectNumPlayersState>(); }))
            throw std::runtime_error("The players are not asked for.");
        Settle();
    }

    /// One person against the robot, to the moment the person may tap a cube.
    void ToPersonsPick() {
        ToPlayerChoice();
        Tap("btn_speedtap_single_player");
        if (!Until([this] { return Person() && Person()->HasGoal(); }, 60))
            throw std::runtime_error("The robot did not reach its cube.");
    }

    /// With the person's cube, to the first dark phase.
    void ToFirstHand() {
        ToPersonsPick();
        engine.TapCube(FreeCube());
        if (!Until([this] { return In<SpeedTapHandCubesOff>(); }))
            throw std::runtime_error("The round did not begin.");
    }

    SpeedTapPlayerInfo* Robot() const { return game->SpeedTapPlayer(0); }
    SpeedTapPlayerInfo* Person() const { return game ? game->SpeedTapPlayer(1) : nullptr; }

    int FreeCube() const {
        for (int cube = 1; cube <= 3; ++cube) {
            if (cube != Robot()->CubeID)
                return cube;
        }
        return -1;
    }

    /// The next lit hand, made to match or not.
    void NextHand(bool match) {
        if (!Until([this] { return In<SpeedTapHandCubesOff>(); }, 30))
            throw std::runtime_error("No dark phase came.");
        game->CurrentMatchChance = match ? 2 : -1;
        if (!Until([this] { return In<SpeedTapHandCubesOn>(); }, 30))
            throw std::runtime_error("No hand came.");
    }

    void QuitGame() {
        Tap("open_quit_game_confirm_view_button");
        Tap("confirm_button");
        if (!Until([this] { return !game; }))
            throw std::runtime_error("The game did not end.");
    }

    /// With one of the three cubes gone, to the alert that asks for it.
    void ToMissingCubeAlert() {
        engine.RemoveCube(3);
        if (!Until([] { return GameBase::CurrentRobot()->LightCubes().size() == 2; }))
            throw std::runtime_error("The cube did not go.");
        ToPlayerChoice();
        Tap("btn_speedtap_multi_player");
        if (!Until([] { return TopModalName() == "speedtap_mp_not_enough_cubes_alert"; }))
            throw std::runtime_error("No cube was asked for.");
    }

    bool PointScored() {
        return Until([this] { return In<SpeedTapHandReactToPoint>() || In<SpeedTapReactToRoundEnd>(); }, 10);
    }

    int Queued(AnimationTrigger trigger) { return int(std::ranges::count(QueuedAnimations(), trigger)); }

    QPointer<SpeedTapGame> game;

private:
    int _startsBefore = 0;
};

} // namespace Quor::Tumbo::Testing
