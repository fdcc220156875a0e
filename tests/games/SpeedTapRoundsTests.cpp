// Speed tap's rounds: the shipped rules, the hands and their patterns, the taps that win a point, the robot's odds
// and the winner.

#include "games/SpeedTapTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

TEST_F(SpeedTap, TheShippedRulesPlayOddRoundsFromPalettesWithoutRedAndTheRobotPlaysByItsSkill) {
    ToPlayerChoice();
    const SpeedTapGameConfig& config = game->GameConfig();
    EXPECT_EQ(config.Rounds % 2, 1) << "an even count could end level";
    for (const DifficultySelectOptionData& option : game->DifficultyOptions()) {
        // The projection compares each entry's DifficultyID with the option, so reaching the end
        // means the player is offered a difficulty that has no settings.
        const auto settings =
            std::ranges::find(config.DifficultySettings, option.DifficultyId, &SpeedTapDifficultyData::DifficultyID);
        ASSERT_NE(settings, config.DifficultySettings.end()) << option.DifficultyId;
        EXPECT_FALSE(settings->SpeedTapRoundSettings.empty());
        // An empty palette is accepted. Only a palette that lists colours has to hold at least
        // three.
        if (!settings->Colors.empty()) {
            EXPECT_GE(settings->Colors.size(), 3u) << "three players each need a first colour of their own";
        }
        EXPECT_EQ(std::ranges::count(settings->Colors, Color::Red()), 0);
    }
    const GameSkillLevelConfig* level = SkillSystem::Instance().GetSkillLevelConfig();
    ASSERT_NE(level, nullptr);
    EXPECT_FLOAT_EQ(game->TumboMistakeChance, level->SkillMap.at(SpeedTapGame::_kWrongTapChance));
    EXPECT_FLOAT_EQ(game->MinTapDelay_percent, level->SkillMap.at(SpeedTapGame::_kTapDelayMin));
    EXPECT_FLOAT_EQ(game->MaxTapDelay_percent, level->SkillMap.at(SpeedTapGame::_kTapDelayMax));
    EXPECT_GT(game->TumboMistakeChance, 0);
}

TEST_F(SpeedTap, TheFirstRoundIsAnnouncedAndItsHandsSayWhatToDo) {
    ToPersonsPick();
    // FreeCube gives the lowest numbered cube that the robot does not hold, so the robot must have
    // its cube first. ToPersonsPick waits for that.
    engine.TapCube(FreeCube());
    ASSERT_TRUE(Until([this] { return In<SpeedTapBeginRound>(); }));
    Settle();
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("speedTap.roundsText", {1})));
    ASSERT_TRUE(Until([this] { return In<SpeedTapHandCubesOff>(); }));
    Settle();
    EXPECT_TRUE(Screen::Shows("#speedTap.prompt.hand"));
    NextHand(true);
    Settle();
    EXPECT_TRUE(Screen::Shows("#speedTap.prompt.hand"));
}

TEST_F(SpeedTap, TheFirstTapOnAMatchWinsAndATapOnAHandThatDiffersGivesTheOthersThePoint) {
    ToFirstHand();
    // With both odds at zero the robot neither taps a wrong hand nor fakes, so the point on the
    // second hand can come only from the person's mistake.
    game->TumboMistakeChance = 0;
    game->TumboFakeoutChance = 0;

    NextHand(true);
    engine.TapCube(Person()->CubeID);
    // Winning a point leads to one of two states, depending on whether it also ends the round.
    // PointScored accepts both.
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->HumanScore(), 1);
    EXPECT_EQ(Person()->CorrectTapsTotal, 1);

    NextHand(false);
    engine.TapCube(Person()->CubeID);
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->TumboScore(), 1);
    EXPECT_EQ(Person()->MistakeTapsTotal, 1);

    // Nobody taps: the hand goes dark again and the next is likelier to match.
    NextHand(false);
    // NextHand left the chance at -1 to force a hand that differs. It is overwritten once that
    // hand is lit.
    game->CurrentMatchChance = 0.4f;
    ASSERT_TRUE(Until([this] { return !In<SpeedTapHandCubesOn>(); }, 10));
    EXPECT_TRUE(In<SpeedTapHandCubesOff>());
    // One point came from each of the two hands above. A point for the untouched hand would make
    // the sum 3.
    EXPECT_EQ(game->TumboScore() + game->HumanScore(), 2);
}

TEST_F(SpeedTap, AnEarlierStampThatArrivesLaterStillWins) {
    ToFirstHand();
    NextHand(true);
    engine.TapCube(Person()->CubeID);
    // The person's tap has to be registered first, because the robot's stamp is worked out from
    // it.
    ASSERT_TRUE(Until([this] { return Person()->LastTapTimeStamp > 0; }, 2));
    const float personsStamp = Person()->LastTapTimeStamp;
    // The robot's tap is delivered second but stamped 50 earlier: a person's stamp of 1000 gives
    // the robot 950. The subtraction is unsigned, so the stamp must be at least 50 for the result
    // to be earlier.
    Deliver(AnimationEvent(uint32_t(personsStamp) - 50, AnimEvent::TAPPED_BLOCK));
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->TumboScore(), 1);
    EXPECT_EQ(game->HumanScore(), 0);
}

/// The robot's move on a hand that does not match, by the odds of its skill level.
TEST_F(SpeedTap, TheRobotTapsWrongOrFakesAtItsOdds) {
    struct Odds {
        float mistake, fakeout;
        AnimationTrigger played;
        int personsPoints;
    };
    ToFirstHand();
    // Odds of 1 and 0 make each move certain. The last row expects neither animation, and Count
    // stands for that. All rows share one game, so the score checked at the end is the sum over
    // three hands.
    for (const Odds odds :
         {Odds{1, 0, AnimationTrigger::OnSpeedtapTap, 1}, Odds{0, 1, AnimationTrigger::OnSpeedtapFakeout, 1},
          Odds{0, 0, AnimationTrigger::Count, 1}}) {
        game->TumboMistakeChance = odds.mistake;
        game->TumboFakeoutChance = odds.fakeout;
        NextHand(false);
        // Cleared once the hand is lit, so that the counts below do not include animations from an
        // earlier row.
        ClearSent();
        ASSERT_TRUE(Until([this] { return !In<SpeedTapHandCubesOn>(); }, 10));
        // Queued returns a number and the right side is a bool, so a match means exactly one
        // animation or none; two would fail.
        EXPECT_EQ(Queued(AnimationTrigger::OnSpeedtapTap), odds.played == AnimationTrigger::OnSpeedtapTap);
        EXPECT_EQ(Queued(AnimationTrigger::OnSpeedtapFakeout), odds.played == AnimationTrigger::OnSpeedtapFakeout);
    }
    EXPECT_EQ(game->HumanScore(), 1) << "only the wrong tap gave the person a point";
}

TEST_F(SpeedTap, PatternsMatchOnEveryCubeOrStartWithColoursOfTheirOwn) {
    ToFirstHand();
    for (int difficulty : {0, 1, 3}) {
        game->SetCurrentDifficulty(difficulty);
        SpeedTapGame& rules = *game;
        // The rules are called directly, without playing a hand, so that many deals can be checked
        // at once.
        rules.Rules->SetLights(true, rules);
        EXPECT_EQ(Robot()->PlayerWinColors, Person()->PlayerWinColors);
        const auto& lights = Robot()->PlayerWinColors;
        if (difficulty == 0) {
            // All four lights have the colour of the first one. The next difficulty alternates two
            // colours, as in A, B, A, B.
            EXPECT_EQ(std::ranges::count(lights, lights[0]), 4);
        } else if (difficulty == 1) {
            EXPECT_TRUE(lights[0] == lights[2] && lights[1] == lights[3] && lights[0] != lights[1]);
        }
        // Each deal takes only one of the two branches below, so a single deal would leave the
        // other unchecked.
        for (int hand = 0; hand < 20; ++hand) {
            rules.Rules->SetLights(false, rules);
            if (!rules.RedMatch)
                EXPECT_NE(Robot()->PlayerWinColors[0], Person()->PlayerWinColors[0]);
            else
                EXPECT_EQ(Robot()->PlayerWinColor(), Color::White());
        }
    }
    // This runs after the loop, so it sees the palette of difficulty 3, the last one set.
    for (const Color color : game->GetCurrentRules()->Colors())
        EXPECT_NE(color, Color::Red()) << "red is the hand that must not be tapped";
}

TEST_F(SpeedTap, IsWonByTappingMatchesFirstAndUnlocksTheNextDifficulty) {
    ToFirstHand();
    game->TumboMistakeChance = 0;
    game->TumboFakeoutChance = 0;
    // The pointer becomes null if the game is destroyed, which ends the loop and lets the
    // assertion after it report the loss.
    while (game && !game->ResultsViewReached()) {
        if (In<SpeedTapHandCubesOff>()) {
            // NextHand returns with the hand lit, so the person taps at once and only once for
            // each hand.
            NextHand(true);
            engine.TapCube(Person()->CubeID);
        }
        // Before a later round the person has to tap their cube again, and may do so only once
        // they have a goal.
        if (In<SpeedTapCubeSelectionState>() && Person()->HasGoal())
            engine.TapCube(Person()->CubeID);
        Step();
    }
    ASSERT_TRUE(game);
    EXPECT_EQ(game->HumanRoundsWon(), 2);
    Settle();
    Wait(1);
    const PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    // Difficulty 0 was won, so the stored one is now 1. The high score's key is the game's name
    // followed by the difficulty played.
    EXPECT_EQ(profile.GameDifficulty.value("QuickTapGame"), 1);
    EXPECT_TRUE(profile.HighScores.contains("QuickTapGame0"));

    // The rewards name the difficulty that has opened.
    ASSERT_TRUE(Until([] { return Screen::Shows("#minigame.difficulty.medium"); }, 10));
    Tap("game_results_continue_button");
    ASSERT_TRUE(Until([this] { return !game; }));
    // The profile is held by reference, so this reads the count as it stands after the game has
    // closed.
    EXPECT_EQ(profile.TotalGamesPlayed.value("QuickTapGame"), 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
