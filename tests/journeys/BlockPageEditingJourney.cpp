// A child edits blocks in the block page: a block dropped near its socket snaps in, its text is edited in place,
// and every kind of block is where it was after the app is stopped.

#include "journeys/BlockPageJourney.h"

namespace Quor::Tumbo::Testing {
namespace {

TEST_F(BlockPageJourney, EveryKindOfBlockPlacedLooseOrInAStackIsWhereItWasAfterTheAppIsStoppedBySigterm) {
    // The child places blocks of each shape, from each part of the palette, waits, and the system stops the app.
    const auto keepAndReopen = [&](const QString& tab) {
        WaitForPage("the page to have sent every change",
                    [&] { return Evaluate("TumboPage.keeper.isSaved").toBool(); });
        const QString shown = Ordered(ShownProject());
        EXPECT_EQ(Ordered(StoredProject(Evaluate("TumboPage.keeper.uuid").toString())), shown)
            << "the stored project is what the workspace shows";
        StopBySignal();
        OpenProjectsPage(true, false);
        TapInPage("#tab-" + tab);
        TapInPage("#user-project-0");
        WaitForPage("the project's workspace", [&] {
            return PageHas(".blocklySvg") && View()->IsShown() &&
                   Evaluate("Blockly.getMainWorkspace().getTopBlocks().length > 0").toBool();
        });
        EXPECT_EQ(Ordered(ShownProject()), shown) << "every block, where it was";
    };

    const auto stackSizes = [&] {
        return Evaluate("Blockly.getMainWorkspace().getTopBlocks(false).map((b) => b.getDescendants().length)"
                        ".sort((a, b) => b - a).join()")
            .toString();
    };

    // The picture grammar: steps, a wait and a loop's end behind the flag; a second hat with a step; a step alone.
    OpenProjectsPage();
    TapInPage("#tab-horizontal");
    TapInPage("#new-project");
    WaitForPage("the tutorial", [&] { return PageHas("#cards.open") && View()->IsShown(); });
    TapInPage("#cards-close");
    const QString flagChain = LastOfChain("tumbo_when_green_flag");
    for (const QString type : {"tumbo_drive_forward", "tumbo_says"}) {
        ShowInDrawer(type);
        DragBlockOnto(type, flagChain);
    }
    ShowInDrawer("tumbo_when_cube_tapped");
    DragBlockTo("tumbo_when_cube_tapped", {200, 700});
    ShowInDrawer("tumbo_turn_left");
    DragBlockOnto("tumbo_turn_left", LastOfChain("tumbo_when_cube_tapped"));
    ShowInDrawer("tumbo_set_backpack_color");
    DragBlockTo("tumbo_set_backpack_color", {1500, 600});
    for (const QString type : {"tumbo_wait_seconds", "tumbo_repeat_forever"}) {
        ShowInDrawer(type);
        DragBlockOnto(type, flagChain);
    }
    EXPECT_EQ(stackSizes(), "5,2,1");
    ShotOfPage("block-workspace-picture-kinds");
    keepAndReopen("horizontal");
    BackToProjects();

    // The word grammar, from each of its nine categories: a second hat with its stack, a condition holding a value,
    // a light and a value alone, and a loop's end at the foot of the flag's stack.
    OpenNewWordProject();
    // The test sees the whole workspace at once, as a child who scrolls it does bit by bit.
    Evaluate("Blockly.getMainWorkspace().setScale(1.4)");
    // Each from its category, scrolled to, dropped at a free place of the page or onto its socket.
    const auto drop = [&](int category, const QString& type, const std::variant<QPointF, QString>& where) {
        TapCategory(category);
        ShowInDrawer(type);
        if (const QPointF* place = std::get_if<QPointF>(&where))
            DragBlockTo(type, *place);
        else
            DropAtSocket(type, std::get<QString>(where));
    };
    const QString underFlag = "Blockly.getMainWorkspace().getTopBlocks(true).find((b) => b.type ==="
                              " 'tumbo_vert_when_green_flag').lastConnectionInStack(true)";
    const QString underSignal = "Blockly.getMainWorkspace().getTopBlocks(true).find((b) => b.type ==="
                                " 'event_whenbroadcastreceived').lastConnectionInStack(true)";
    const QString condition = "Blockly.getMainWorkspace().getTopBlocks(true).find((b) => b.type === 'controls_if')"
                              ".getInput('IF0').connection";
    drop(0, "event_whenbroadcastreceived", QPointF(1100, 250));
    drop(0, "event_broadcast", underFlag);
    drop(1, "tumbo_vert_drive", underFlag);
    drop(2, "tumbo_says_vertical", underSignal);
    drop(2, "tumbo_play_animation_from_dropdown", underSignal);
    drop(3, "tumbo_vert_play_sound", underFlag);
    drop(4, "tumbo_vert_set_backpack_color", QPointF(1500, 850));
    drop(5, "tumbo_vert_tumboface_clear", underFlag);
    drop(6, "controls_if", QPointF(1000, 850));
    drop(6, "tumbo_vert_wait_seconds", underFlag);
    drop(6, "tumbo_vert_forever", underFlag);
    drop(7, "tumbo_face_is_visible", condition);
    drop(8, "logic_compare", QPointF(1500, 550));
    EXPECT_EQ(stackSizes(), "7,3,2,1,1");
    ShotOfPage("block-workspace-word-kinds");
    keepAndReopen("vertical");
}

TEST_F(BlockPageJourney, ABlockDroppedNearASocketSnapsInAndItsTextIsEditedInPlaceInBothGrammars) {
    OpenProjectsPage();
    TapInPage("#tab-horizontal");
    TapInPage("#new-project");
    WaitForPage("the tutorial", [&] { return PageHas("#cards.open") && View()->IsShown(); });
    TapInPage("#cards-close");
    WatchForBrowserDialogs();

    // A rough drop beside the flag, further off than a tight aim: the socket is lit over it, and it snaps in.
    const auto socketLit = [&](const QString& selector) {
        return [this, selector] { WaitForPage("the socket lit", [&] { return PageHas(selector); }); };
    };
    DropNear("tumbo_says", LastOfChain("tumbo_when_green_flag"), {45, 0},
             socketLit(".blocklyHighlightedConnectionPathVisible"));
    EXPECT_EQ(TopBlockSizes(), "2");
    // One dropped well away lies apart, faded, for it never runs.
    DropNear("tumbo_drive_forward", LastOfChain("tumbo_when_green_flag"), {260, 0});
    EXPECT_EQ(TopBlockSizes(), "2,1");
    const QString opacityOf = "Number(getComputedStyle(Blockly.getMainWorkspace().getTopBlocks(true)"
                              ".find((b) => b.type === '%1').getSvgRoot()).opacity)";
    EXPECT_LT(Evaluate(opacityOf.arg("tumbo_drive_forward")).toDouble(), 0.6);
    EXPECT_EQ(Evaluate(opacityOf.arg("tumbo_when_green_flag")).toDouble(), 1);
    ShotOfPage("block-workspace-loose-block");

    // The text is edited on the block, in the page's look, and no browser dialog opens.
    EditField(LastOfChain("tumbo_when_green_flag"), "TEXT", "hello");
    EXPECT_EQ(Evaluate(LastOfChain("tumbo_when_green_flag") + ".getFieldValue('TEXT')").toString(), "hello");
    // A tap on a block's field in the palette picks nothing up and opens nothing: only a drag adds a block.
    EXPECT_EQ(TapFieldInDrawer("tumbo_drive_forward", "STEPS"), "0 blocks added");
    TapInPage("#run");
    WaitForPage("the robot to say it", [&] { return !Queued<ExternalInterface::SayTextWithIntent>().empty(); });
    EXPECT_EQ(Queued<ExternalInterface::SayTextWithIntent>().back().text(), "hello");
    BackToProjects();

    // The word grammar: a block dropped below the flag, a little off, joins its stack.
    OpenNewWordProject();
    WatchForBrowserDialogs();
    // A block's list is at the blocks' size, in the page's colours, and scrolls under a finger.
    EXPECT_EQ(Evaluate(R"((() => {
        const workspace = Blockly.getMainWorkspace();
        const block = window.listBlock = workspace.newBlock('tumbo_play_animation_from_dropdown');
        block.initSvg();
        block.render();
        block.moveBy(200, 40);
        block.getField('ANIMATION').showEditor();
        const unit = Math.min(innerWidth / 1920, innerHeight / 1080);
        const items = [...document.querySelectorAll('.blocklyDropDownDiv .blocklyMenuItem')];
        const menu = document.querySelector('.blocklyDropDownDiv .blocklyMenu');
        const small = items.filter((item) => item.getBoundingClientRect().height < 100 * unit ||
            parseFloat(getComputedStyle(item).fontSize) < 40 * unit).length;
        const look = getComputedStyle(document.querySelector('.blocklyDropDownDiv')).backgroundColor + ' ' +
            getComputedStyle(items[1].querySelector('.blocklyMenuItemContent')).color;
        const scrolls = menu.scrollHeight > menu.clientHeight && getComputedStyle(menu).touchAction === 'pan-y';
        return `${items.length} items, ${small} small, ${look}` + (scrolls ? ', scrolls by a finger' : '');
    })())")
                  .toString(),
              "66 items, 0 small, rgb(255, 246, 232) rgb(35, 32, 74), scrolls by a finger");
    ShotOfPage("block-workspace-list");
    Evaluate("Blockly.DropDownDiv.hideWithoutAnimation()");
    // The list opens wholly in sight wherever its block stands in the view, never under the bar above it.
    QStringList places;
    for (const double share : {0.1, 0.45, 0.6, 0.9}) {
        Evaluate(QString("(() => { const workspace = Blockly.getMainWorkspace();"
                         " const view = workspace.getMetricsManager().getViewMetrics(true);"
                         " window.listBlock.moveTo(new Blockly.utils.Coordinate(view.left + 200,"
                         "     view.top + %1 * view.height - 30));"
                         " window.listBlock.getField('ANIMATION').showEditor(); return true; })()")
                     .arg(share));
        Pass(500);
        places << Evaluate(
                      "(() => { const list = document.querySelector('.blocklyDropDownDiv').getBoundingClientRect();"
                      " const room = document.getElementById('workspace').getBoundingClientRect();"
                      " return list.top >= room.top && list.bottom <= room.bottom ? 'in sight' : 'cut'; })()")
                      .toString();
        Evaluate("Blockly.DropDownDiv.hideWithoutAnimation()");
    }
    EXPECT_EQ(places.join(", "), "in sight, in sight, in sight, in sight");
    Evaluate("window.listBlock.dispose()");
    // Its dialogs dim the category column too.
    TapInPage("#more");
    TapInPage("#delete");
    EXPECT_EQ(Evaluate(kDialogPlace.arg("confirm")).toString(), "centred, dims");
    ShotOfPage("block-workspace-delete-dialog");
    TapInPage("#confirm-cancel");
    TapCategory(3);
    EXPECT_EQ(TapFieldInDrawer("tumbo_vert_add_note", "NOTE"), "0 blocks added");
    TapCategory(2);
    DropNear("tumbo_says_vertical", LastOfStack("tumbo_vert_when_green_flag"), {42, 8},
             socketLit(".blocklyInsertionMarker, .blocklyHighlightedConnectionPathVisible"));
    EXPECT_EQ(TopBlockSizes(), "2");
    EditField(LastOfStack("tumbo_vert_when_green_flag"), "TEXT", "bonjour");
    EXPECT_EQ(Evaluate(LastOfStack("tumbo_vert_when_green_flag") + ".getFieldValue('TEXT')").toString(), "bonjour");
    ShotOfPage("block-workspace-field-edited");
    EXPECT_EQ(dialogs.count, 0) << "a browser dialog opened";
}

} // namespace
} // namespace Quor::Tumbo::Testing
