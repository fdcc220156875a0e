/*
 * Takes pictures of the tricks and games screens in one long walk, repeated for each language and
 * screen shape. The walk shapes the saved sparks, the unlocks and the cubes before each picture,
 * so the steps depend on their order. Each page or pop-up has to be closed or left before the next
 * can be tapped.
 */
#include "data/inventory/Inventory.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "hub/sparks/tricks/TricksView.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/IRobot.h"
#include "support/hub/HubTest.h"
#include "support/ui/Looks.h"
#include "ui/inputs/ScrollRect.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

/// Every screen of the tricks and games in every language, at both ends of the shapes that a phone has.
class SparksLook : public HubTest, public ::testing::WithParamInterface<Look> {
protected:
    QString Locale() const override { return GetParam().locale; }

    void Picture(const QString& name) {
        Settle();
        Wait(0.4);
        CheckedScreenshot("sparks-" + name + '-' + Locale() + '-' + GetParam().shape);
    }

    void Close() {
        Ui().CurrentModal()->CloseDialogImmediately();
        Settle();
    }

    void SetSparks(int count) {
        DataPersistenceManager::Instance().Profile().Inventory.SetItemAmount("spark", count);
        Wait(0.2);
    }

    void SetUnlocked(UnlockId id, bool unlocked) {
        // The unlock goes through the robot, so the manager knows of it only some time later. The
        // wait keeps a page from opening with the old state.
        CurrentRobot()->RequestSetUnlock(id, unlocked);
        ASSERT_TRUE(WaitUntil([&] { return UnlockablesManager::Instance()->IsUnlocked(id) == unlocked; }));
    }

    void OpenPage(const char* button) {
        Tap(button);
        ASSERT_TRUE(WaitUntil([] { return Ui().CurrentView() && !Ui().CurrentView()->IsAnimating(); }));
        Wait(0.5);
    }
};

TEST_P(SparksLook, EveryScreenFits) {
    PhoneScreen::Get().Resize(GetParam().size);
    OpenHub();
    SetUnlocked(UnlockId::FistBump, true);
    SetUnlocked(UnlockId::KeepawayGame, false);
    SetSparks(10);

    OpenPage("open_tricks_button");
    Picture("tricks");
    qobject_cast<TricksView*>(Ui().CurrentView())->OnboardingScrollRect()->SetHorizontalNormalizedPosition(1);
    Picture("tricks-end");
    Tap("spark_cell_coming_soon_FireTruckAlarm");
    Picture("toast");
    Close();
    // Goes back to the start of the row, because the next cell to be tapped stands there and not
    // at the end.
    qobject_cast<TricksView*>(Ui().CurrentView())->OnboardingScrollRect()->SetHorizontalNormalizedPosition(0);
    Wait(0.3);

    Tap("spark_cell_FistBump");
    Picture("detail-affordable");
    Tap("spark_specific_trick_button");
    Picture("detail-running");
    Close();
    // The trick costs 6, so 10 sparks sufficed for the run above and 1 is too few for this
    // picture.
    SetSparks(1);
    Tap("spark_cell_FistBump");
    Picture("detail-too-few");
    Close();

    SetSparks(10);
    Tap("spark_cell_TumboSings");
    Picture("singing");
    Tap("song_list_modal_opened");
    Wait(0.5);
    Picture("song-list");
    Close();
    Tap("spark_specific_trick_button");
    ASSERT_TRUE(WaitUntil([] { return Screen::Shows("#unlockable.TumboSings.ButtonPromptTitle.InProgress"); }));
    Picture("singing-now");
    Close();

    Tap("back_button");
    ASSERT_TRUE(WaitUntil([] { return HubScreen() && !HubScreen()->IsAnimating(); }));
    OpenPage("open_games_button");
    Picture("games-locked");
    Tap("KeepawayGame");
    Picture("detail-locked");
    Close();

    Deliver(PyramidPreReqState(false));
    Picture("cube-upright");
    // This report takes away the pop-up that the false one brought up, so nothing covers the guard
    // dog's.
    Deliver(PyramidPreReqState(true));
    Settle();
    for (int cube = 1; cube <= 3; ++cube)
        engine.TurnCube(cube, UpAxis::ZNegative);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "guard_dog_modal"; }, 10));
    Picture("guard-dog");
    Close();

    // The cards stay locked until a game has been played. The count goes into the new profile
    // after the restart and before the page opens, and the size is set again for the new start.
    Restart(Locale());
    PhoneScreen::Get().Resize(GetParam().size);
    DataPersistenceManager::Instance().Profile().TotalGamesPlayed["QuickTapGame"] = 1;
    OpenHub();
    OpenPage("open_games_button");
    Picture("games");
    FindInChildren<ScrollRect>(Ui().CurrentView())->SetHorizontalNormalizedPosition(1);
    Picture("games-end");
}

INSTANTIATE_TEST_SUITE_P(Locales, SparksLook, EveryLook(), LookName);

} // namespace
} // namespace Quor::Tumbo::Testing
