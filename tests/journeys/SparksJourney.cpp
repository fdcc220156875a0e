/*
 * Goes from the hub to the tricks and the games and back, in three rounds. After a trick or a song
 * the hub returns by itself, so the next round opens its list afresh; the game is only looked at,
 * and the way back is tapped.
 */
#include "support/app/Journey.h"

namespace Quor::Tumbo::Testing {
namespace {

using SparksJourney = Journey;

TEST_F(SparksJourney, APlayerSparksATrickMakesTheRobotSingAndLooksAtTheGames) {
    ConnectToHub();
    Wait(8); // until the robot has driven off its charger, or a trick would only say that it is not ready
    Tap("open_tricks_button");
    WaitForText("#sparks.tricks.title");
    Tap("spark_cell_RollCube");
    WaitForText("#sparks.SparkTumbo");
    Screenshot("sparks-journey-details");
    Tap("spark_specific_trick_button");
    WaitForText("#sparks.Sparked");
    WaitFor(
        "the hub screen after the trick", [] { return IsHubOpen(); }, 60);

    Tap("open_tricks_button");
    Tap("spark_cell_TumboSings");
    Tap("song_list_modal_opened");
    WaitForText("#unlockable.TumboSings.SongList.Title");
    Screenshot("sparks-journey-songs");
    Tap("default_close_view_button_songs");
    // The trick's details stay open beneath the song list and become the current modal again.
    // Their spark button is tapped only after that.
    WaitFor("the song list to close", [] { return Ui().CurrentModal()->LumEventDialogName() != "song_list_modal"; });
    Tap("spark_specific_trick_button");
    WaitForText("#unlockable.TumboSings.ButtonPromptTitle.InProgress");
    WaitFor(
        "the hub screen after the song", [] { return IsHubOpen(); }, 60);

    Tap("open_games_button");
    WaitForText("#sparks.games.title");
    Tap("QuickTapGame");
    WaitForText("#sparks.SparkTumbo");
    Screenshot("sparks-journey-game");
    // Two steps lead back: the first closes the game's details, the second leaves the games page.
    Tap("default_close_view_button");
    Tap("back_button");
    WaitFor("the hub screen", [] { return IsHubOpen(); });
}

} // namespace
} // namespace Quor::Tumbo::Testing
