// A child mashes the screen while somebody else plays with the robot. Nothing may crash or log an error, and wherever
// it leaves the app there is a way to the hub. Each bout begins somewhere else in the app, so that the games together
// mash all of it. TUMBO_SEED=<number> plays another game, or a failed one again.

#include "data/challenges/ChallengeDataList.h"
#include "data/save/DataPersistenceManager.h"
#include "messages/shared/NeedsEnums.h"
#include "platform/scene/PhoneScreen.h"
#include "support/app/Player.h"
#include "ui/buttons/ButtonBase.h"

#include <random>

namespace Quor::Tumbo::Testing {
namespace {

constexpr int kGames = 10;
constexpr int kBoutsInAGame = 6;
constexpr double kBoutSeconds = 30;
constexpr double kSecondsToFindAButton = 12;

/// Where a bout begins: the buttons that lead there from the bare hub. "away" drops the robot, for the start screen.
struct Place {
    const char* name;
    QStringList path;
};

const Place kPlaces[] = {
    {"quick tap", {"open_games_button", "QuickTapGame", "spark_specific_game_button"}},
    {"cube pounce", {"open_games_button", "KeepawayGame", "spark_specific_game_button"}},
    {"memory match", {"open_games_button", "MemoryMatchGame", "spark_specific_game_button"}},
    {"the block activity", {"open_games_button", "more_games"}},
    {"drone mode", {"open_free_play_button"}},
    {"performances", {"large_start_activity_buttonunlockable.TumboPerforms.Title"}},
    {"faces", {"large_start_activity_buttonunlockable.MeetTumbo.Title"}},
    {"tricks", {"open_tricks_button"}},
    {"say text", {"say_text_button"}},
    {"a repair", {"repair_need_meter_button"}},
    {"feeding", {"energy_need_meter_button"}},
    {"settings", {"settings_button"}},
    {"the debug menu", {"debug_menu_button", "debug_tab_Console"}},
    {"the visualization", {"debug_menu_button", "debug_tab_Viz"}},
    {"what's new", {"away", "promotional_button"}},
};

class Masher : public Journey, public ::testing::WithParamInterface<int> {
protected:
    /// Every so many seeds are a new player, or have a phone that is not yet on the robot's network.
    void Begin(std::uint32_t seed) {
        _random.seed(seed);
        if (seed % 3 != 0)
            BeReturningUser();
        options.showsDebugMenu = true;
        if (seed % 4 == 0) {
            phone().State().sdkLevel = 25;
            phone().State().wifi.currentSsid = Standin::WifiState::kHomeSsid;
        }
        Boot();
        // A video plays in wall time, which the stepped minutes here outrun: these players have seen how to play.
        DataPersistenceManager& data = DataPersistenceManager::Instance();
        for (const auto& challenge : ChallengeDataList::Instance()->ChallengeData) {
            if (!challenge->InstructionVideoPath.isEmpty())
                data.Profile().GameInstructionalVideoPlayed.insert_or_assign(challenge->ChallengeID(), true);
        }
        data.Save();
    }

    void Mash(double seconds) {
        for (const double end = Time::RealTime() + seconds; Time::RealTime() < end;) {
            Gesture();
            if (OneIn(8))
                PlayOnTheTable();
            Step(Below(OneIn(10) ? 120 : 12));
        }
    }

    /// As far along the way there as the app lets it go: a locked card or a missing button ends the way early.
    void GoTo(const Place& place) {
        std::cout << "  to " << place.name;
        for (const QString& step : place.path) {
            if (step == "away") {
                engine.DropLink();
                Wait(3);
            } else if (!TapWhenThere(step)) {
                std::cout << ", but " << qPrintable(step) << " is not there" << std::endl;
                return;
            }
            Wait(1);
        }
        std::cout << std::endl;
    }

private:
    /// Swipes the rows of cards either way until the button is there; a tab of the debug menu is tapped as a control.
    bool TapWhenThere(const QString& id) {
        for (double seconds = 0; seconds < kSecondsToFindAButton; seconds += 1) {
            if (id.startsWith("debug_tab_")) {
                if (QQuickItem* tab = FindByName(id); tab && tab->isVisible()) {
                    Tap(CenterOf(tab));
                    return true;
                }
            } else if (Screen::WhyUntappable(id).isEmpty()) {
                Tap(id);
                return true;
            }
            const QSizeF size = PhoneScreen::Get().CanvasSize();
            const qreal side = (int(seconds) / 3 % 2 ? 0.2 : 0.8) * size.width();
            Drag({side, size.height() * 0.6}, {size.width() - side, size.height() * 0.6}, 0.4f);
            Wait(1);
        }
        return false;
    }

    int Below(int bound) { return int(_random() % bound); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    float Between(float low, float high) { return std::lerp(low, high, Below(1001) / 1000.f); }

    QPointF Anywhere() {
        const QSizeF size = PhoneScreen::Get().CanvasSize();
        return {Between(0, size.width()), Between(0, size.height())};
    }

    /// Mostly a button that would answer, but also one that is covered, locked or on its way out.
    QPointF Target() {
        const QStringList buttons = OneIn(4) ? Screen::ButtonIds() : Screen::TappableButtons();
        const ButtonBase* button =
            buttons.isEmpty() || OneIn(3) ? nullptr : Screen::FindButton(buttons[Below(buttons.size())]);
        return button ? CenterOf(button) : Anywhere();
    }

    void Gesture() {
        const QPointF point = Target();
        switch (Below(8)) {
        case 0:
        case 1: {
            const QPointF end = Anywhere();
            return Drag(point, end, Between(0.02f, 0.5f));
        }
        case 2:
            Tap(point);
            Step(Below(6));
            return Tap(point);
        case 3:
            Press(point);
            if (OneIn(2))
                PlayOnTheTable();
            Wait(OneIn(6) ? 4 : Between(0.1f, 1));
            return Release();
        default:
            return Tap(point);
        }
    }

    void PlayOnTheTable() {
        const int cube = 1 + Below(Standin::kCubeCount);
        const float x = Between(-Standin::kTableHalfWidth, Standin::kTableHalfWidth);
        const float y = Between(-Standin::kTableHalfDepth, Standin::kTableHalfDepth);
        const int pick = Below(24);
        const std::function<void()> deeds[] = {
            [&] { engine.TapCube(cube); },
            [&] { engine.MoveCube(cube, x, y); },
            [&] { engine.ShakeCube(cube); },
            [&] { engine.TurnCube(cube, pick % 6); },
            [&] { pick % 3 ? engine.ReturnCube(cube) : engine.RemoveCube(cube); },
            [&] { pick % 2 ? engine.PutRobotDown() : engine.SetTreadsState(1 + pick / 4); },
            [&] { engine.ShakeRobot(); },
            [&] { engine.PutOnCharger(); },
            [&] { engine.PutOnTable(x, y); },
            [&] { engine.ShowFace(pick % 3); },
            [&] { engine.ShowPet(pick % 2); },
            [&] { engine.SetBatteryVoltage(Between(3.3f, 4.2f)); },
            [&] { engine.SetNeedLevel(NeedId(pick % 3), Between(0, 1)); },
            [&] { engine.SetDamagedParts(pick & 1, pick & 2, pick & 4); },
            [&] { engine.SetHiccups(pick % 4 == 0); },
            [&] { pick % 2 ? engine.PutRobotDown() : engine.DropLink(); },
        };
        deeds[Below(std::size(deeds))]();
    }

    std::mt19937 _random;
};
INSTANTIATE_TEST_SUITE_P(Game, Masher, ::testing::Range(0, kGames));

TEST_P(Masher, NeverBreaksTheAppOrGetsStuck) {
    const bool isSeedGiven = qEnvironmentVariableIsSet("TUMBO_SEED");
    const std::uint32_t seed = GetParam() + (isSeedGiven ? qEnvironmentVariableIntValue("TUMBO_SEED") : 1);
    // Now, because a crash would leave no chance to.
    std::cout << "To play this again: TUMBO_SEED=" << seed << " masher_tests --gtest_filter='*/0'" << std::endl;

    Begin(seed);
    Player player(*this);
    for (int bout = 0; bout < kBoutsInAGame; ++bout) {
        // The first bout is at the start, which is the tutorial's for a new player.
        if (bout > 0)
            GoTo(kPlaces[(seed * 7 + bout - 1) % std::size(kPlaces)]); // 7 and 15 have no factor in common
        Mash(kBoutSeconds);
        player.PutEverythingRight();
        player.FindTheHub();
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
