// The block page's layout: every page in every language at both ends of the screen's shapes, the hint to press
// Play, and the gear of an if block, wholly in sight.

#include "journeys/BlockPageJourney.h"

namespace Quor::Tumbo::Testing {
namespace {

// The new project brings its own green flag hat, and the cube hat dropped at 1150, 200 in the
// page's pixels makes a second script. The locale and size are set between Quit and
// OpenProjectsPage, so that the page opened next comes up with them.
TEST_F(BlockPageJourney, WhereBlocksStandBelowPlayTheTapHintStaysBesidePlayOnAWideScreen) {
    takesScreenshots = true;
    Quit();
    options.locale = "ja-JP";
    options.size = QSize(1600, 720);
    OpenProjectsPage(false);
    TapInPage("#tab-horizontal");
    TapInPage("#new-project");
    // The cards lie over the workspace, so they are waited for and closed before a block is
    // dragged. A drag that starts while they are open would meet them instead of the palette.
    WaitForPage("the tutorial", [&] { return PageHas("#cards.open") && View()->IsShown(); });
    TapInPage("#cards-close");
    // A wide screen has little height: a second script goes beside the first, right below Play.
    DragBlockTo("tumbo_when_cube_tapped", {1150, 200});
    // The answer is "below Play" when the hint has a width, shares some of Play's columns and
    // starts less than Play's own height under it. With Play's bottom at 60 and a height of 48, a
    // hint's top from 60 to just under 108 passes. Blocks are counted by their bounding
    // rectangles, and one that only touches the hint's edge does not count.
    EXPECT_EQ(WhereThePlayHintStands(), "below Play, 0 blocks under it");
    ShotOfPage("block-ja-JP-20x9-tap-hint");
}

// Four languages times two shapes make eight rounds, each from a fresh opening. The checks are
// EXPECTs, so a failed one still lets the round go on and take its remaining pictures.
TEST_F(BlockPageJourney, EveryPageInEveryLanguageAtBothEndsOfTheScreenShapes) {
    takesScreenshots = true;
    for (const char* locale : {"en-US", "de-DE", "fr-FR", "ja-JP"}) {
        for (const auto& [shape, size] : {std::pair{"4x3", QSize(1024, 768)}, std::pair{"20x9", QSize(1600, 720)}}) {
            // Starts the name of each picture in the round, such as "block-de-DE-20x9-projects",
            // so that no round writes over another's pictures. It also tells in a failure which
            // round it was.
            const QString name = QString("block-%1-%2-").arg(locale, shape);
            Quit();
            options.locale = locale;
            options.size = size;
            OpenProjectsPage(false);
            TapInPage("#tab-horizontal");
            WaitForPage("the samples", [&] { return PageHas("#sample-project-0"); });
            ShotOfPage(name + "projects");
            // The list's notes of a project that cannot be opened and of one that cannot come in, whole on screen.
            for (const char* note : {"onProjectUnreadable", "onImportRefused"}) {
                // Calls the page's own handler by its name, so the note appears without a broken
                // project having to be stored or imported first.
                Evaluate(QString("window.%1()").arg(note));
                WaitForPage("the note", [&] { return PageHas("#toast.open"); });
                EXPECT_EQ(Evaluate(R"((() => {
                    const box = document.getElementById('toast').getBoundingClientRect();
                    return box.left >= 0 && box.right <= innerWidth && box.bottom <= innerHeight ? 'whole' : 'cut';
                })())")
                              .toString(),
                          "whole")
                    << name.toStdString() << note;
                ShotOfPage(name + note);
                // Without this, the wait for the second note would be met at once by the first
                // one, still open, and the wrong text would be measured.
                Evaluate("document.getElementById('toast').classList.remove('open')");
            }
            TapInPage("#tab-featured");
            WaitForPage("the featured projects", [&] { return PageHas("#featured-project-0"); });
            ShotOfPage(name + "featured");

            TapInPage("#tab-horizontal");
            TapInPage("#new-project");
            WaitForPage("the tutorial", [&] { return PageHas("#cards.open") && View()->IsShown(); });
            ShotOfPage(name + "tutorial");
            TapInPage("#cards-close");
            // The app's name for a new project, which it gets at its first save, stands whole in the bar.
            DragBlockOnto("tumbo_drive_forward", LastOfChain("tumbo_when_green_flag"));
            // The empty argument leaves the number out, so that startsWith accepts whichever
            // number the app gave. This holds only while the number comes last in each language's
            // text.
            const QString given = Localization::GetWithArgs("blockyardHorizontal.UserProject.MyProject", {""});
            WaitForPage("the first save", [&] {
                return Evaluate("document.getElementById('project-name').textContent").toString().startsWith(given);
            });
            // textContent stays whole even when the bar shows less of it, so the widths are
            // compared instead: a text 150 wide in a label 120 wide is "cut".
            EXPECT_EQ(Evaluate(R"((() => {
                const label = document.getElementById('project-name');
                return label.scrollWidth > label.clientWidth ? 'cut' : 'whole';
            })())")
                          .toString(),
                      "whole")
                << name.toStdString();
            TapInPage("#more");
            ShotOfPage(name + "menu");
            TapInPage("#more");
            BackToProjects();

            OpenFromProjects("horizontal", "sample-project-0");
            ShotOfPage(name + "horizontal");
            BackToProjects();
            // The script below gives the number of categories, then " scrolls" if the column does,
            // then a colon and the names of those not wholly seen. "9:" is thus nine rows and
            // nothing amiss, while a last row out of sight would give "9 scrolls:" and its name.
            // The count matters, since a column with no rows would have none unseen either.
            OpenFromProjects("vertical", "sample-project-1");
            // Every category in sight and its whole name, with nothing to scroll.
            EXPECT_EQ(Evaluate(R"((() => {
                const toolbox = document.querySelector('.blocklyToolbox');
                const box = toolbox.getBoundingClientRect();
                const rows = [...toolbox.querySelectorAll('.blocklyToolboxCategory')];
                const unseen = rows.filter((row) => {
                    const r = row.getBoundingClientRect();
                    const label = row.querySelector('.blocklyToolboxCategoryLabel').getBoundingClientRect();
                    return r.bottom > Math.min(box.bottom, innerHeight) || label.right > box.right;
                }).map((row) => row.textContent);
                const scrolls = toolbox.scrollHeight > toolbox.clientHeight || toolbox.scrollWidth > toolbox.clientWidth;
                return rows.length + (scrolls ? ' scrolls' : '') + ':' + unseen.join(',');
            })())")
                          .toString(),
                      "9:")
                << name.toStdString();
            TapInPage(".blocklyToolboxCategory");
            Pass(300);
            ShotOfPage(name + "vertical");
            BackToProjects();
        }
    }
}

TEST_F(BlockPageJourney, TheGearOfIfOpensWhollyInSightWhereverTheBlockStands) {
    for (const auto& [shape, size] : {std::pair{"4x3", QSize(960, 720)}, std::pair{"20x9", QSize(1600, 720)}}) {
        Quit();
        options.locale = "ja-JP";
        options.size = size;
        OpenProjectsPage(false);
        TapInPage("#tab-vertical");
        TapInPage("#new-project");
        WaitForPage("the word workspace", [&] { return PageHas(".blocklyToolbox") && View()->IsShown(); });
        // In each corner of what the workspace shows, and in its middle.
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{0.0, 1.0}, std::pair{1.0, 0.0}, std::pair{1.0, 1.0},
                                   std::pair{0.5, 0.5}}) {
            SCOPED_TRACE(QString("%1 at %2, %3").arg(shape).arg(x).arg(y).toStdString());
            // The two factors share out the room left beside the block, less a margin of 20 units.
            // In a view 900 wide, a block 200 wide stands 0, 340 or 680 from the left for 0, 0.5
            // and 1. A block larger than the view stays at its top left, by the max with 0.
            // Clearing first takes away the last round's block and its bubble, so the id stays
            // unique and the wait for a bubble cannot be met by an old one.
            Evaluate(QString(R"((() => {
                const workspace = Blockly.getMainWorkspace();
                workspace.clear();
                const block = workspace.newBlock('controls_if');
                block.initSvg();
                block.render();
                block.getSvgRoot().id = 'the-if';
                const view = workspace.getMetricsManager().getViewMetrics(true);
                const size = block.getHeightWidth();
                block.moveTo(new Blockly.utils.Coordinate(view.left + %1 * Math.max(0, view.width - size.width - 20),
                                                          view.top + %2 * Math.max(0, view.height - size.height - 20)));
                return true;
            })())")
                         .arg(x)
                         .arg(y));
            Pass(200);
            TapInPage("#the-if .blocklyIconGroup");
            WaitForPage("the gear's bubble", [&] { return PageHas(".blocklyMiniWorkspaceBubble"); });
            Pass(300);
            // The left limit is the category column's right edge, since a bubble reaching under it
            // would be hidden though still inside the page. One pixel is allowed for rounding:
            // with the column ending at 140, a bubble from 139 passes and one from 138 is "behind
            // the column". Each side that fails is named, and an empty list reads "in sight".
            EXPECT_EQ(Evaluate(R"((() => {
                const bubble = document.querySelector('.blocklyMiniWorkspaceBubble').getBoundingClientRect();
                const column = document.querySelector('.blocklyToolbox').getBoundingClientRect();
                const area = document.getElementById('workspace').getBoundingClientRect();
                const cut = [];
                if (bubble.left < column.right - 1) cut.push('behind the column');
                if (bubble.right > Math.min(area.right, innerWidth) + 1) cut.push('past the right');
                if (bubble.top < area.top - 1) cut.push('past the top');
                if (bubble.bottom > Math.min(area.bottom, innerHeight) + 1) cut.push('past the bottom');
                return cut.join(', ') || 'in sight';
            })())")
                          .toString(),
                      "in sight");
            ShotOfPage(QString("block-if-gear-%1-%2-%3").arg(shape).arg(x).arg(y));
        }
        BackToProjects();
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
