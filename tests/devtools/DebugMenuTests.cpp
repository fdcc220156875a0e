/*
 * Checks the frame around the debug panes: the tabs, opening and closing, the hold on a running
 * game and the demo mode flag. A fake game is installed in the runtime under the interface the
 * menu uses, and its counters show whether the menu itself paused or resumed it. A preference in
 * the save data decides whether the menu pauses at all. The last test takes four panes through two
 * screen shapes.
 */
#include "data/save/DataPersistenceManager.h"
#include "devtools/menu/RunningGamePause.h"
#include "engine/console/DevFlags.h"
#include "messages/reports/DebugConsoleReports.h"
#include "platform/scene/PhoneScreen.h"
#include "support/devtools/DebugMenuTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ExternalInterface::VerifyDebugConsoleVarMessage;

/// A game that only counts how it is held.
struct FakeGame : IRunningGamePause {
    bool HasGame() const override { return running; }
    bool IsPaused() const override { return paused; }
    void Pause() override {
        paused = true;
        ++pauses;
    }
    void Resume() override {
        paused = false;
        ++resumes;
    }

    bool running = true;
    bool paused = false;
    // The flag alone can't tell who paused the game, so calls are counted as well.
    int pauses = 0;
    int resumes = 0;
};

class DebugMenu : public DebugMenuTest {
protected:
    // The local pointer ends with this function, so the returned reference is good only while the
    // runtime keeps the game installed.
    FakeGame& InstallGame() {
        auto game = std::make_shared<FakeGame>();
        Runtime::Install<IRunningGamePause>(game);
        return *game;
    }
    static void SetDebugPause(bool enabled) {
        DataPersistenceManager::Instance().Data().DebugPrefs.DebugPauseEnabled = enabled;
    }
    // Reads the labels from the laid-out items and not from the dialog's own list, so that the two
    // can be compared. It relies on the nesting: the first child of the content item holds the
    // tabs, and the first child of each tab holds its text.
    static QStringList TabOrder() {
        QStringList names;
        for (const QQuickItem* tab :
             Named("DebugMenuTabs")->property("contentItem").value<QQuickItem*>()->childItems().first()->childItems())
            names << tab->childItems().first()->property("text").toString();
        return names;
    }
};

TEST_F(DebugMenu, ListsItsPanesByNameAndReopensWithNoPaneAtTheTop) {
    OpenMenu();
    QStringList sorted = Dialog()->PaneNames();
    // Case is ignored: a plain comparison would put "log" after "Performance", because small
    // letters sort behind capitals.
    std::ranges::sort(sorted, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(Dialog()->PaneNames(), sorted);
    // A superset check, so further panes can be added without touching this test.
    EXPECT_THAT(sorted, ::testing::IsSupersetOf({"Console", "Log", "Performance", "Recording"}));
    EXPECT_EQ(TabOrder(), Dialog()->PaneNames());
    TapTab("Performance");
    EXPECT_EQ(Dialog()->OpenPaneName(), "Performance");
    Tap("debug_menu_close_button");
    Step();
    EXPECT_FALSE(Manager().IsDialogOpen());
    // The remembered tab is a position in the sorted list, not a name. Remembering it does not
    // reopen the pane, as the second opening shows.
    EXPECT_EQ(Manager().LastOpenedDebugTab(), sorted.indexOf("Performance"));

    OpenMenu();
    EXPECT_EQ(Dialog()->CurrentPane(), nullptr);
    EXPECT_EQ(PlainScrollView(Named("DebugMenuTabs")).VerticalNormalizedPosition(), 1);
}

TEST_F(DebugMenu, TappingTheOpenTabMakesItsPaneAnewAfterTheOldOneHasGone) {
    QQuickItem* first = OpenPane("Log");
    // The guarded pointer turns null when the pane is destroyed. Comparing raw addresses would
    // prove nothing, since a new pane may be placed where the old one was.
    const QPointer<QQuickItem> old = first;
    TapTab("Log");
    EXPECT_TRUE(old.isNull());
    EXPECT_NE(Dialog()->CurrentPane(), nullptr);
    Tap("debug_menu_back_button");
    Step();
    EXPECT_EQ(Dialog()->CurrentPane(), nullptr);
    EXPECT_TRUE(Manager().IsDialogOpen());
}

TEST_F(DebugMenu, HoldsTheRunningGameWhileOpenOnlyWhenAskedAndOnlyIfItTookIt) {
    FakeGame& game = InstallGame();
    OpenMenu();
    Tap("debug_menu_close_button");
    EXPECT_EQ(game.pauses, 0) << "the preference is off";

    SetDebugPause(true);
    OpenMenu();
    EXPECT_TRUE(game.paused);
    Tap("debug_menu_close_button");
    EXPECT_FALSE(game.paused);

    // The counts stay at the one pause and one resume of the round before: an opening that finds
    // the game already paused neither pauses it again nor lets it go at the close.
    game.paused = true; // by someone else
    OpenMenu();
    Tap("debug_menu_close_button");
    EXPECT_EQ(game.pauses, 1);
    EXPECT_EQ(game.resumes, 1);
}

TEST_F(DebugMenu, FollowsOnlyTheSuccessfulVerificationsOfDemoMode) {
    // The first message has the right name but failed, the second succeeded for another name, and
    // only the third is right in both. It comes last because the flag would already be set for the
    // others.
    Deliver(VerifyDebugConsoleVarMessage("DemoMode", "", ConsoleVarUnion(std::uint8_t{1}), false));
    EXPECT_FALSE(Manager().DemoMode());
    Deliver(VerifyDebugConsoleVarMessage("Other", "", ConsoleVarUnion(std::uint8_t{1}), true));
    EXPECT_FALSE(Manager().DemoMode());
    Deliver(VerifyDebugConsoleVarMessage("DemoMode", "", ConsoleVarUnion(std::uint8_t{1}), true));
    EXPECT_TRUE(Manager().DemoMode());
}

TEST_F(DebugMenu, WhatIsMarkedForDevelopersAloneIsHiddenInEveryBuild) {
    // The marker is a child and hides the item it sits in, so the check is made on the parent.
    ShowBeneath(R"(Item { objectName: "editorOnly"; DeactivateIfNotDebug {} })");
    EXPECT_FALSE(Named("editorOnly")->isVisible());
    EXPECT_TRUE(Screen::FindButton("debug_menu_button"));
}

TEST_F(DebugMenu, EveryPaneHoldsAt4x3And20x9) {
    for (const QString pane : {"Console", "Log", "Performance", "Recording"}) {
        // 1024 by 768 is 4:3 and 1600 by 720 is 20:9. The screen is resized before the pane opens,
        // so each pane is made at the size under test, and pictures get names such as
        // "debug-console-4x3".
        for (const auto& [shape, size] : {std::pair{"4x3", QSize(1024, 768)}, std::pair{"20x9", QSize(1600, 720)}}) {
            PhoneScreen::Get().Resize(size);
            OpenPane(pane);
            Step(3);
            CheckedScreenshot("debug-" + pane.toLower() + "-" + shape);
            Tap("debug_menu_close_button");
        }
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
