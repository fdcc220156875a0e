/*
 * Plays through the hub as a person at the screen would: looking around, being locked out by an
 * empty need, and importing shared projects. Each test connects first, then taps or drags and
 * waits for the text or screen that should follow. The engine's need levels and the files in the
 * data folder are the levers behind the screen. Files are written before connecting, while need
 * levels are changed with the hub already open.
 */
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/home/NeedsHubView_2018.h"
#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"
#include "support/app/Journey.h"
#include "ui/buttons/TumboButton.h"
#include "ui/meters/NeedsMeter.h"

#include <QDir>

namespace Quor::Tumbo::Testing {
namespace {

class HubJourney : public Journey {
protected:
    /// Throws when the hub screen has gone.
    static NeedsHubView_2018& Hub() {
        auto* screen = qobject_cast<NeedsHubView_2018*>(Ui().CurrentView());
        return screen ? *screen : throw std::runtime_error("The hub screen is not open.");
    }
    // Looks the screen up anew at each call, so no meter pointer is held across a page change or
    // restart.
    static NeedsMeter* Meter(NeedId need) { return Hub().MetersWidget()->Meter(need); }
};

TEST_F(HubJourney, APlayerLooksAroundTheHub) {
    ConnectToHub();
    // IsHubOpen() has to come first: Meter() goes through Hub(), which throws while another screen
    // is up, and the wait would end there instead of polling on.
    WaitFor("the meters to fill", [] { return IsHubOpen() && Meter(NeedId::Play)->CurrentValue() > 0.55f; });
    Wait(2);
    Screenshot("hub-journey");

    Tap(Meter(NeedId::Play));
    WaitForText("#needs.meter.play.normal");

    // One drag of 300 to the left has to do both: close the meter's text and bring the free play
    // button's middle to x = 960, within 1.
    Drag(QPointF(1100, 700), QPointF(800, 700));
    Wait(1);
    EXPECT_FALSE(Screen::Shows("#needs.meter.play.normal"));
    EXPECT_NEAR(CenterOf(Hub().FreePlayButton()).x(), 960, 1);

    Tap("open_free_play_button");
    WaitForText("#freeplay.title");
    Tap("back_button");
    WaitFor("the hub screen", [] { return IsHubOpen(); });
    Tap("help_button");
    WaitForText("#hub.help.title");
}

TEST_F(HubJourney, AStarvingRobotLocksTheCardsAlsoAfterARestart) {
    ConnectToHub();
    engine.SetNeedLevel(NeedId::Energy, 0);
    Wait(1);
    // Energy is not set again after this, so the lock found below rests on state that outlived the
    // quit.
    Quit();

    ConnectToHub();
    Wait(1);
    Tap(Hub().GamesButton());
    WaitForText("#hub.card.locked.energy");
    Screenshot("hub-journey-locked");

    // No restart this time: the card must open in the same session once the level is back at 1.
    engine.SetNeedLevel(NeedId::Energy, 1);
    Tap("open_games_button");
    WaitForText("#sparks.games.title");
}

TEST_F(HubJourney, AProjectSharedWithTheChildIsWelcomedOnTheHub) {
    // Somebody's shared project among the app's shares, as the block page writes them.
    const QString name = "Mia's race";
    const QByteArray record = R"({"VersionNum":5,"IsVertical":false,"ProjectName":"Mia's race",)"
                              R"("ProjectJSON":"{\"targets\":[]}"})";
    QDir().mkpath(Folder() + "/Exports");
    // The file name drops the apostrophe that the project name keeps, so the description checked
    // below can only match if the name comes from the record. Percent-encoding turns the record's
    // opening {" into %7B%22.
    WriteDataFile("Exports/Mias race.blockyard", "BLOCKYARD:" + record.toPercentEncoding());
    // And one whose block lies further out than any workspace reaches.
    const QByteArray far = R"({"VersionNum":5,"IsVertical":false,"ProjectName":"Far",)"
                           R"("ProjectJSON":"{\"targets\":[{\"blocks\":{\"a\":{\"opcode\":\"tumbo_turn_left\",)"
                           R"(\"topLevel\":true,\"x\":1e308}}}]}"})";
    // 1e308 still fits a double, whose largest value is about 1.8e308, so the record is
    // well-formed JSON.
    WriteDataFile("Exports/Far.blockyard", "BLOCKYARD:" + far.toPercentEncoding());
    options.showsTabletop = true;
    ConnectToHub();

    // The person at the table picks it from the shares, by a double click.
    const auto importFromShares = [&](const QString& fileName) {
        QQuickItem* window = PhoneScreen::Get().Window()->contentItem();
        Tap(CenterOf(FindByName("tabletop_import", window)));
        QQuickItem* picker = FindByName("tabletop_picker", window);
        Tap(CenterOf(FindByName("tabletop_picker_place_shares", picker)));
        WaitFor("the shared file", [&] { return FindByName("tabletop_picker_row_" + fileName, picker); });
        const QPointF file = CenterOf(FindByName("tabletop_picker_row_" + fileName, picker));
        // A double click in full: a whole first click, then the second press, the double-click
        // event and the release, all at one point worked out beforehand.
        Tap(file);
        Press(file);
        Input::SendPointer(QEvent::MouseButtonDblClick, file);
        Release();
    };
    importFromShares("Mias race.blockyard");
    WaitForText("#blockyard.import.title");
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("blockyard.import.description", {name})));
    Wait(1);
    Screenshot("hub-project-imported");
    Tap("okay_button");

    // The far one does not come in, and the child is told so rather than left to look for it.
    log.AllowError("Blockyard.OnAppLoadedFromData.BadFileData.Blocks");
    log.AllowError("Blockyard.OpenBlockyardFile.Error.ProjectCreationError");
    importFromShares("Far.blockyard");
    WaitForText("#blockyard.importRefused.title");
    EXPECT_TRUE(Screen::Shows(Localization::Get("blockyard.importRefused.description")));
    Wait(1);
    Screenshot("hub-project-refused");
    // Only Mia's project is kept; the refused one must leave nothing in the profile.
    EXPECT_EQ(DataPersistenceManager::Instance().Profile().BlockyardProjects.size(), 1u);
}

} // namespace
} // namespace Quor::Tumbo::Testing
