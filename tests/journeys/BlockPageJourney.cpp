// A child programs the robot in the block page, in the system's real web view: these journeys need a display with
// OpenGL (ctest runs them under Xvfb) and end at once without one. The page runs in real time beside the stepped
// frame clock, so waits for the page also let the system's clock pass; what the page reports as an error fails them.

#include "app/host/QuitSignals.h"
#include "blocks/game/BlockyardGame.h"
#include "blocks/webview/QuickWebView.h"
#include "engine/localization/Localization.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/actions/MotionActions.h"
#include "messages/commands/NeedsCommands.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/world/LightCube.h"
#include "standin/tabletop/Tabletop.h"
#include "support/app/Journey.h"
#include "support/platform/Patience.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUuid>

#include <csignal>
#include <variant>

namespace Quor::Tumbo::Testing {
namespace {

// Where a dialog of the workspace stands, and whether it dims the palette's column too, which the editor lays above
// the page.
const QString kDialogPlace = R"((() => {
    const card = document.querySelector('#%1 .card').getBoundingClientRect();
    const middle = Math.abs(card.left + card.width / 2 - innerWidth / 2) < 2 ? 'centred' : 'off centre';
    const column = document.querySelector('.blocklyToolbox') || document.querySelector('.blocklyFlyout');
    const box = column.getBoundingClientRect();
    const over = document.elementFromPoint(box.left + 4, box.top + box.height / 2);
    return middle + (document.getElementById('%1').contains(over) ? ', dims' : ', leaves the column');
})())";

/// Where the page's answer to a script lands.
class ScriptResult : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void Set(const QVariant& value) {
        result = value;
        isSet = true;
    }
    QVariant result;
    bool isSet = false;
};

/// Counts the browser's own dialogs (alert, confirm, prompt) that the page asks for.
class DialogWatch : public QObject {
    Q_OBJECT
public slots:
    void Note() { ++count; }

public:
    int count = 0;
};

/// A shared project file of somebody's, as the tabletop imports it: the record with this body.
QByteArray SharedFile(const QString& uuid, const QString& name, bool isVertical, const QJsonObject& body) {
    const QJsonObject record{{"VersionNum", 5},
                             {"ProjectUUID", uuid},
                             {"IsVertical", isVertical},
                             {"ProjectName", name},
                             {"ProjectJSON", QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact))}};
    return "BLOCKYARD:" + QJsonDocument(record).toJson(QJsonDocument::Compact).toPercentEncoding();
}

QJsonObject Blocks(const QJsonObject& blocks) {
    return {{"targets", QJsonArray{QJsonObject{{"blocks", blocks}}}}};
}

/// A chain of `length` blocks behind a green flag of the picture grammar.
QJsonObject LongChain(int length) {
    QJsonObject blocks{{"b0", QJsonObject{{"opcode", "tumbo_when_green_flag"}, {"topLevel", true}}}};
    for (int i = 1; i <= length; ++i) {
        const QString id = QString("b%1").arg(i), before = QString("b%1").arg(i - 1);
        QJsonObject previous = blocks[before].toObject();
        previous["inputs"] = QJsonObject{{"NEXT", id}};
        blocks[before] = previous;
        blocks[id] = QJsonObject{{"opcode", "tumbo_turn_left"}, {"parent", before}};
    }
    return Blocks(blocks);
}

class BlockPageJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        if (QGuiApplication::platformName() == u"offscreen")
            End(); // The web engine draws only on a display with OpenGL.
        // What the web engine's QML module says of its own types as it loads, in this version of Qt.
        log.AllowQtWarning("is neither a QObject, nor default- and copy-constructible");
    }

    static BlockyardGame* Game() {
        const NeedsHub_2018* hub = NeedsHub_2018::Instance();
        return hub ? qobject_cast<BlockyardGame*>(hub->GetChallengeInstance()) : nullptr;
    }
    static QuickWebView* View() {
        return qobject_cast<QuickWebView*>(FindByName("WebView", PhoneScreen::Get().Window()->contentItem()));
    }
    static QQuickItem* EngineView() {
        QuickWebView* view = View();
        if (!view)
            return nullptr;
        for (QQuickItem* child : view->childItems()) {
            if (child->inherits("QQuickWebEngineView"))
                return child;
        }
        return nullptr;
    }

    /// Frames and the system's clock both pass, for this long on the system's clock.
    void Pass(int milliseconds) {
        Patience::Pass(std::chrono::milliseconds(milliseconds), [this] { Step(); });
    }

    /// Until the page has this, stepping frames meanwhile.
    void WaitForPage(const QString& what, const std::function<bool()>& condition) {
        if (!Patience::Until(condition, [this] { Pass(20); }))
            Fail("The page never showed " + what);
    }

    /// The value of a script in the page, which is up and loaded.
    QVariant Evaluate(const QString& script) {
        QQuickItem* view = EngineView();
        if (!view || !View()->IsPageLoaded()) {
            Fail("There is no page to ask");
        }
        ScriptResult result;
        QQmlEngine* engine = qmlEngine(View());
        const QJSValue callback = engine->evaluate("(function (host) { return function (value) { host.Set(value); } })")
                                      .call({engine->newQObject(&result)});
        QQmlEngine::setObjectOwnership(&result, QQmlEngine::CppOwnership);
        // A script of the test's that fails answers null, and is no error of the page's.
        const QString guarded = "(() => { try { return (" + script + "); } catch (error) { return null; } })()";
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, guarded), Q_ARG(QJSValue, callback));
        if (!Patience::Until([&] { return result.isSet; }, [this] { Pass(5); }))
            Fail("The page did not answer " + script);
        return result.result;
    }

    bool PageHas(const QString& selector) {
        return View() && View()->IsPageLoaded() &&
               Evaluate(QString("!!document.querySelector(%1)").arg(Quoted(selector))).toBool();
    }
    static QString Quoted(const QString& text) {
        return QString::fromUtf8(QJsonDocument(QJsonObject{{"t", text}}).toJson(QJsonDocument::Compact))
            .mid(5)
            .chopped(1);
    }

    /// A point of the page, in its own pixels, on the phone's canvas.
    QPointF OnCanvas(QPointF inPage) { return EngineView()->mapToItem(PhoneScreen::Get().Canvas(), inPage); }
    QPointF Point(const QString& script) {
        const QVariantList xy = Evaluate(script).toList();
        if (xy.size() != 2)
            Fail("No such place in the page: " + script);
        return OnCanvas({xy[0].toDouble(), xy[1].toDouble()});
    }
    QPointF MiddleOf(const QString& selector) {
        return Point(QString("(() => { const r = document.querySelector(%1).getBoundingClientRect();"
                             " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
                         .arg(Quoted(selector)));
    }

    void TapInPage(const QString& selector) {
        WaitForPage(selector, [&] { return PageHas(selector); });
        // Where it lies below the fold, the child scrolls to it first.
        Evaluate(QString("document.querySelector(%1).scrollIntoView({block: 'nearest'})").arg(Quoted(selector)));
        Press(MiddleOf(selector));
        Pass(30);
        Release();
        Pass(60);
    }
    /// The page draws in its own process, a little after the frame: the screenshot waits for it.
    void ShotOfPage(const QString& name) {
        Pass(500);
        Screenshot(name);
    }

    /// Drags a block of this type out of the palette so that it snaps onto the socket of the block `onto`. Every drag
    /// takes a block near its top left corner, where one that holds others has its body rather than its mouth.
    void DragBlockOnto(const QString& type, const QString& onto) {
        const QString grab = QString(R"((() => {
            const ws = Blockly.getMainWorkspace();
            const block = ws.getFlyout().getWorkspace().getTopBlocks(true).find((b) => b.type === %1);
            const r = block.getSvgRoot().getBoundingClientRect();
            return [r.x + Math.min(40, r.width / 3), r.y + Math.min(r.height / 2, 24)];
        })())")
                                 .arg(Quoted(type));
        // Where the grabbed point must go for the block's plug to sit in the socket.
        const QString drop = QString(R"((() => {
            const ws = Blockly.getMainWorkspace();
            ws.getFlyout().getWorkspace();
            const flyoutBlock = ws.getFlyout().getWorkspace().getTopBlocks(true).find((b) => b.type === %1);
            const r = flyoutBlock.getSvgRoot().getBoundingClientRect();
            const target = %2;
            const socket = target.getInput('NEXT').connection;
            const at = Blockly.utils.svgMath.wsToScreenCoordinates(ws, new Blockly.utils.Coordinate(socket.x, socket.y));
            const plug = flyoutBlock.outputConnection;
            const plugAt = Blockly.utils.svgMath.wsToScreenCoordinates(flyoutBlock.workspace,
                new Blockly.utils.Coordinate(plug.x, plug.y));
            return [at.x + (r.x + Math.min(40, r.width / 3) - plugAt.x), at.y + (r.y + Math.min(r.height / 2, 24) - plugAt.y)];
        })())")
                                 .arg(Quoted(type), onto);
        const int blocks = SettledBlockCount();
        SlideMouse(Point(grab), Point(drop));
        WaitForNewBlock(blocks);
    }

    /// Drags a block of this type out of the palette to a free place of the workspace, in the page's pixels.
    void DragBlockTo(const QString& type, QPointF inPage) {
        const int blocks = SettledBlockCount();
        const QPointF from = Point(QString(R"((() => {
            const block = Blockly.getMainWorkspace().getFlyout().getWorkspace().getTopBlocks(true)
                .find((b) => b.type === %1);
            const r = block.getSvgRoot().getBoundingClientRect();
            return [r.x + Math.min(40, r.width / 3), r.y + Math.min(r.height / 2, 24)];
        })())")
                                       .arg(Quoted(type)));
        SlideMouse(from, OnCanvas(inPage));
        WaitForNewBlock(blocks);
    }

    /// Whether the hint to press Play stands just below it, and how many blocks it covers, once they have settled: a
    /// block just dropped may still cross it on its way, on a busy machine.
    QString WhereThePlayHintStands() {
        SettledBlockCount();
        return Evaluate(R"((() => {
            const hint = document.getElementById('play-hint').getBoundingClientRect();
            const play = document.getElementById('run').getBoundingClientRect();
            const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            const blocks = Blockly.getMainWorkspace().getAllBlocks(false)
                .filter((block) => meets(hint, block.getSvgRoot().getBoundingClientRect()));
            const nearPlay = hint.top >= play.bottom && hint.top - play.bottom < play.height &&
                hint.left < play.right && play.left < hint.right;
            return (hint.width > 0 && nearPlay ? 'below Play' : 'elsewhere') + ', ' + blocks.length + ' blocks under it';
        })())")
            .toString();
    }

    /// The workspace's blocks, once none of them moves any more: a block that is dropped settles and bumps its
    /// neighbours for a while, and a drag that is aimed meanwhile misses on a busy machine.
    int SettledBlockCount() {
        const QString places = "(() => { const ws = Blockly.getMainWorkspace(); if (ws.isDragging()) return null;"
                               " return ws.getAllBlocks(false).map((b) => { const xy = b.getRelativeToSurfaceXY();"
                               " return xy.x + ',' + xy.y; }).join(' '); })()";
        QVariant last;
        WaitForPage("the blocks to settle", [&] {
            const QVariant now = Evaluate(places);
            const bool isStill = !now.isNull() && now == last;
            last = now;
            if (!isStill)
                Pass(250);
            return isStill;
        });
        return Evaluate("Blockly.getMainWorkspace().getAllBlocks(false).length").toInt();
    }
    void WaitForNewBlock(int blocksBefore) {
        WaitForPage("the dragged block in the workspace", [&] {
            return Evaluate("Blockly.getMainWorkspace().getAllBlocks(false).length").toInt() > blocksBefore;
        });
    }

    void SlideMouse(QPointF from, QPointF to) {
        Press(from);
        Pass(30);
        for (int move = 1; move <= 12; ++move) {
            MoveTo(from + (to - from) * move / 12);
            Pass(15);
        }
        Pass(60);
        Release();
        Pass(150);
    }

    /// Drags a block of this type out of the palette and drops it `offset` workspace units away from where it would sit
    /// in the socket of the block `onto`, the way a child aims; `whileOver` is asked just before the drop.
    void DropNear(const QString& type, const QString& onto, QPointF offset,
                  const std::function<void()>& whileOver = {}) {
        DropAtSocket(type,
                     "((target) => target.getInput('NEXT') ? target.getInput('NEXT').connection :"
                     " target.nextConnection)(" +
                         onto + ")",
                     offset, whileOver);
    }

    /// The same, into the socket that the script `socket` gives, such as a condition's input.
    void DropAtSocket(const QString& type, const QString& socket, QPointF offset = {},
                      const std::function<void()>& whileOver = {}) {
        const QString flyoutBlock =
            QString(
                "Blockly.getMainWorkspace().getFlyout().getWorkspace().getTopBlocks(true).find((b) => b.type === %1)")
                .arg(Quoted(type));
        const QString grab = QString(R"((() => {
            const r = %1.getSvgRoot().getBoundingClientRect();
            return [r.x + Math.min(40, r.width / 3), r.y + Math.min(r.height / 2, 24)];
        })())")
                                 .arg(flyoutBlock);
        // The plug: a picture block's or a value's output, or a word block's previous connection.
        const QString drop = QString(R"((() => {
            const ws = Blockly.getMainWorkspace();
            const block = %1;
            const r = block.getSvgRoot().getBoundingClientRect();
            const socket = %2;
            const plug = block.outputConnection || block.previousConnection;
            const at = Blockly.utils.svgMath.wsToScreenCoordinates(ws, new Blockly.utils.Coordinate(socket.x, socket.y));
            const plugAt = Blockly.utils.svgMath.wsToScreenCoordinates(block.workspace,
                new Blockly.utils.Coordinate(plug.x, plug.y));
            return [at.x + (r.x + Math.min(40, r.width / 3) - plugAt.x) + %3 * ws.scale,
                    at.y + (r.y + Math.min(r.height / 2, 24) - plugAt.y) + %4 * ws.scale];
        })())")
                                 .arg(flyoutBlock, socket)
                                 .arg(offset.x())
                                 .arg(offset.y());
        const int blocks = SettledBlockCount();
        const QPointF from = Point(grab), to = Point(drop);
        Press(from);
        Pass(30);
        for (int move = 1; move <= 12; ++move) {
            MoveTo(from + (to - from) * move / 12);
            Pass(15);
        }
        Pass(200);
        if (whileOver)
            whileOver();
        Release();
        Pass(150);
        WaitForNewBlock(blocks);
    }

    /// Taps a block's text field and types over it, as a child does.
    void EditField(const QString& block, const QString& field, const QString& text) {
        const QPointF at = Point(QString("(() => { const r = %1.getField(%2).getSvgRoot().getBoundingClientRect();"
                                         " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
                                     .arg(block, Quoted(field)));
        Tap(at);
        Pass(300);
        Type(text);
        PressKey(Qt::Key_Return);
        Pass(300);
    }

    /// From now on, every dialog of the browser's own that the page asks for is counted.
    void WatchForBrowserDialogs() {
        QQuickItem* view = EngineView();
        const QMetaObject* meta = view->metaObject();
        const int signal = meta->indexOfSignal(
            QMetaObject::normalizedSignature("javaScriptDialogRequested(QQuickWebEngineJavaScriptDialogRequest*)"));
        ASSERT_GE(signal, 0);
        ASSERT_TRUE(QObject::connect(view, meta->method(signal), &dialogs,
                                     dialogs.metaObject()->method(dialogs.metaObject()->indexOfSlot("Note()"))));
    }

    /// The last block of the workspace's chain that starts at a hat of this type, as a script.
    static QString LastOfChain(const QString& hat) {
        return QString("(() => { let b = Blockly.getMainWorkspace().getTopBlocks(true).find((t) => t.type === '%1');"
                       " while (b.getInputTargetBlock('NEXT')) b = b.getInputTargetBlock('NEXT'); return b; })()")
            .arg(hat);
    }

    /// The last block of the word grammar's stack that starts at a hat of this type, as a script.
    static QString LastOfStack(const QString& hat) {
        return QString("(() => { let b = Blockly.getMainWorkspace().getTopBlocks(true).find((t) => t.type === '%1');"
                       " while (b.getNextBlock()) b = b.getNextBlock(); return b; })()")
            .arg(hat);
    }
    QString TopBlockSizes() {
        return Evaluate("Blockly.getMainWorkspace().getTopBlocks(true).map((b) => b.getDescendants().length).join()")
            .toString();
    }
    /// Opens a category of the word grammar's palette, counted from the top.
    void TapCategory(int index) {
        Tap(Point(QString("(() => { const r = Blockly.getMainWorkspace().getToolbox().getToolboxItems()[%1].getDiv()"
                          ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
                      .arg(index)));
        Pass(400);
    }

    /// Taps a field of a block in the palette, and says what came of it.
    QString TapFieldInDrawer(const QString& type, const QString& field) {
        const QString count = "Blockly.getMainWorkspace().getAllBlocks(false).length";
        const int before = Evaluate(count).toInt();
        Tap(Point(QString("(() => { const block = Blockly.getMainWorkspace().getFlyout().getWorkspace()"
                          ".getTopBlocks(true).find((b) => b.type === %1);"
                          " const r = block.getField(%2).getSvgRoot().getBoundingClientRect();"
                          " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
                      .arg(Quoted(type), Quoted(field))));
        Pass(500);
        const bool opened = Evaluate("Blockly.DropDownDiv.isVisible() || Blockly.WidgetDiv.isVisible()").toBool();
        return QString("%1 blocks added%2").arg(Evaluate(count).toInt() - before).arg(opened ? ", opened" : "");
    }

    bool IsRunning() { return Evaluate("document.body.classList.contains('running')").toBool(); }

    /// Runs the program, until its tap hat listens: the page has asked the app to tell it of the next tap of a cube.
    void RunUntilTheTapHatListens() {
        const int listeners = LightCube::TappedAction.Count();
        TapInPage("#run");
        WaitForPage("the tap hat to listen", [&] { return LightCube::TappedAction.Count() > listeners; });
    }

    /// Until the program has ended by itself and the page has said so: its note keeps its words once it has gone.
    /// Meanwhile a child who waits for a tap taps that cube again and again, as one does when nothing happens.
    void WaitForTheEnd(const QString& what, const QString& tapping = {}) {
        WaitForPage(what + " to end by itself", [&] {
            if (!tapping.isEmpty())
                TapOnTable(tapping);
            return !IsRunning() &&
                   Evaluate("document.getElementById('toast').textContent").toString().startsWith("The end!");
        });
    }

    /// Something of the tabletop, where a person at the table touches it.
    void TapOnTable(const QString& name) {
        Tap(CenterOf(FindByName(name, PhoneScreen::Get().Window()->contentItem())));
        Pass(100);
    }

    /// Opens a project from a tab of the projects page and waits for its workspace.
    void OpenFromProjects(const QString& tab, const QString& tile) {
        TapInPage("#tab-" + tab);
        TapInPage("#" + tile);
        WaitForPage("the project's workspace", [&] {
            return PageHas(".blocklySvg") && View()->IsShown() &&
                   Evaluate("Blockly.getMainWorkspace().getTopBlocks().length > 0").toBool();
        });
    }

    /// From the projects page, a new project of the word grammar, which holds its flag alone.
    void OpenNewWordProject() {
        TapInPage("#tab-vertical");
        TapInPage("#new-project");
        WaitForPage("the word workspace", [&] {
            return PageHas(".blocklySvg") && View()->IsShown() &&
                   Evaluate("Blockly.getMainWorkspace().getTopBlocks().length === 1").toBool();
        });
    }

    void BackToProjects() {
        TapInPage("#projects");
        WaitForPage("the projects page", [&] { return PageHas(".tab.chosen"); });
    }

    /// From the hub's games page to the block page's projects.
    void OpenProjectsPage(bool withTabletop = true, bool isFirstRun = true) {
        options.showsTabletop = withTabletop;
        if (isFirstRun)
            BeSomebodyWhoHasPlayed();
        ConnectToHub();
        Wait(8); // until the robot has driven off its charger
        Tap("open_games_button");
        WaitForText("#sparks.games.title");
        // The card is at the end of the row: the child scrolls to it.
        SwipeUntilTappable("more_games", {{1600, 560}, {300, 560}, 0.4, 1}, 3);
        Tap("more_games", 30);
        WaitFor("the block activity", [] { return Game() != nullptr; });
        WaitForPage("the projects page", [&] { return PageHas(".tab.chosen"); });
    }

    void BeSomebodyWhoHasPlayed() {
        // Somebody who has played a game, for whom the games page offers the block activity.
        WriteDataFile("SaveData.json", R"({"DefaultProfile": {
            "FirstTimeUserFlow": false, "ProfileCreated": true, "TotalGamesPlayed": {"KeepawayGame": 1},
            "OnboardingStages": {"InitialSetup": 99, "MeetTumbo": 99, "PlayMeter_2018": 99, "Trick_2018": 99,
                                 "RewardBox_2018": 99, "FeedRepair_2018": 99, "NotificationsPermission": 99,
                                 "GameRequests": 99, "End": 1}}})");
    }

    /// Scrolls the palette, as a child swipes it, until a block of this type stands wholly in it.
    void ShowInDrawer(const QString& type) {
        const QString block = QString("Blockly.getMainWorkspace().getFlyout().getWorkspace().getTopBlocks(true)"
                                      ".find((b) => b.type === %1)")
                                  .arg(Quoted(type));
        const QString isInSight =
            QString("(() => {"
                    " const box = document.querySelector('svg.blocklyFlyout').getBoundingClientRect();"
                    " const r = %1.getSvgRoot().getBoundingClientRect();"
                    " return r.left >= box.left && r.right <= box.right && r.top >= box.top &&"
                    " r.bottom <= box.bottom; })()")
                .arg(block);
        if (Evaluate(isInSight).toBool())
            return;
        Evaluate(QString("(() => { const drawer = Blockly.getMainWorkspace().getFlyout().getWorkspace();"
                         " const at = %1.getRelativeToSurfaceXY();"
                         " drawer.scroll(-at.x * drawer.scale + 20, -at.y * drawer.scale + 20); return true; })()")
                     .arg(block));
        WaitForPage(type + " in the palette", [&] { return Evaluate(isInSight).toBool(); });
        Pass(300);
    }

    /// The workspace's project as the page saves it, and as the app keeps it in the project's file, as text.
    QString ShownProject() {
        return Evaluate("JSON.stringify(TumboPage.project.fromWorkspace(Blockly, Blockly.getMainWorkspace(),"
                        " document.body.dataset.grammar === 'h' ? 'horizontal' : 'vertical'))")
            .toString();
    }
    QString StoredProject(const QString& uuid) const {
        QFile file(Folder() + "/BlockyardUserProjects/" + uuid + ".json");
        if (!file.open(QFile::ReadOnly))
            return "no file";
        return QJsonDocument::fromJson(file.readAll()).object()["ProjectJSON"].toString();
    }
    /// The same, in one order of members, so that two can be compared.
    static QString Ordered(const QString& project) {
        return QString::fromUtf8(QJsonDocument::fromJson(project.toUtf8()).toJson(QJsonDocument::Compact));
    }

    /// Stops the app as the system does, with SIGTERM, and lets it end as it does then.
    void StopBySignal() {
        const QuitSignals quitSignals;
        std::raise(SIGTERM);
        WaitFor("the app to take the signal", [] { return FrameLoop::RequestedExitCode().has_value(); });
        Quit();
    }

    DialogWatch dialogs;
};

TEST_F(BlockPageJourney, AChildSnapsDriveSayAndATapHatTogetherRunsThemAndStops) {
    OpenProjectsPage();
    TapInPage("#tab-featured");
    WaitForPage("the featured projects", [&] { return PageHas("#featured-project-1"); });
    Screenshot("block-projects-featured");
    TapInPage("#tab-horizontal");
    WaitForPage("the child's projects", [&] { return PageHas("#new-project") && PageHas("#sample-project-0"); });
    Screenshot("block-projects-horizontal");

    TapInPage("#new-project");
    WaitForPage("the new workspace", [&] {
        return PageHas(".blocklySvg") && Evaluate("Blockly.getMainWorkspace().getTopBlocks().length === 1").toBool() &&
               View()->IsShown();
    });
    // The first time, the page shows how: three cards.
    WaitForPage("the tutorial", [&] { return PageHas("#cards.open"); });
    Screenshot("block-workspace-tutorial");
    for (int card = 0; card < 3; ++card)
        TapInPage("#cards-next");
    WaitForPage("the tutorial to close", [&] { return !PageHas("#cards.open"); });
    Screenshot("block-workspace-new");

    DragBlockOnto("tumbo_drive_forward", LastOfChain("tumbo_when_green_flag"));
    DragBlockOnto("tumbo_says", LastOfChain("tumbo_when_green_flag"));
    // A second script: when a cube is tapped, say it again.
    DragBlockTo("tumbo_when_cube_tapped", {200, 700});
    DragBlockOnto("tumbo_says", LastOfChain("tumbo_when_cube_tapped"));
    EXPECT_EQ(
        Evaluate("Blockly.getMainWorkspace().getTopBlocks().map((b) => b.getDescendants().length).join()").toString(),
        "3,2");
    // The hint to press Play stands just below it, and over no block.
    EXPECT_EQ(WhereThePlayHintStands(), "below Play, 0 blocks under it");
    Screenshot("block-workspace-chain");

    RunUntilTheTapHatListens();
    WaitForPage("the robot to drive and speak",
                [&] { return !Queued<ExternalInterface::SayTextWithIntent>().empty(); });
    ASSERT_FALSE(Queued<ExternalInterface::DriveStraight>().empty());
    EXPECT_FLOAT_EQ(Queued<ExternalInterface::DriveStraight>().back().dist_mm(), 44);
    EXPECT_EQ(Queued<ExternalInterface::SayTextWithIntent>().back().text(), "hi");
    Screenshot("block-workspace-running");

    // A tap on a cube of the table runs the tap hat's chain.
    Tap(CenterOf(FindByName("tabletop_cube1", PhoneScreen::Get().Window()->contentItem())));
    WaitForPage("the tap hat's speech", [&] { return Queued<ExternalInterface::SayTextWithIntent>().size() == 2; });
    EXPECT_TRUE(Evaluate("document.body.classList.contains('running')").toBool());

    TapInPage("#stop");
    WaitForPage("the program to stop",
                [&] { return !Evaluate("document.body.classList.contains('running')").toBool(); });
    Screenshot("block-workspace-stopped");
}

TEST_F(BlockPageJourney, WhereBlocksStandBelowPlayTheTapHintStaysBesidePlayOnAWideScreen) {
    takesScreenshots = true;
    Quit();
    options.locale = "ja-JP";
    options.size = QSize(1600, 720);
    OpenProjectsPage(false);
    TapInPage("#tab-horizontal");
    TapInPage("#new-project");
    WaitForPage("the tutorial", [&] { return PageHas("#cards.open") && View()->IsShown(); });
    TapInPage("#cards-close");
    // A wide screen has little height: a second script goes beside the first, right below Play.
    DragBlockTo("tumbo_when_cube_tapped", {1150, 200});
    EXPECT_EQ(WhereThePlayHintStands(), "below Play, 0 blocks under it");
    ShotOfPage("block-ja-JP-20x9-tap-hint");
}

TEST_F(BlockPageJourney, AChildWhoTapsOnBeforeThePageHasItsAnswerGetsTheNextPageWhole) {
    OpenProjectsPage();
    const auto toWordProjects = [&] {
        TapInPage("#tab-vertical");
        WaitForPage("the word projects", [&] { return PageHas("#tab-vertical.chosen") && PageHas("#new-project"); });
    };
    toWordProjects();
    // Two taps in one moment: a tab, whose list is on its way back when the new project's page loads, and the other
    // way round, where the list would reach the new page.
    for (const char* taps : {"document.getElementById('tab-horizontal').click(); "
                             "document.getElementById('new-project').click()",
                             "document.getElementById('new-project').click(); "
                             "document.getElementById('tab-horizontal').click()"}) {
        SCOPED_TRACE(taps);
        Evaluate(QString("(() => { %1; return true; })()").arg(taps));
        WaitForPage("the new workspace", [&] {
            return PageHas(".blocklySvg") && View()->IsShown() &&
                   Evaluate("Blockly.getMainWorkspace().getTopBlocks().length === 1").toBool();
        });
        BackToProjects();
        toWordProjects();
    }
    EXPECT_GE(log.Count("BlockPage.AnswerDropped"), 1);
}

/// How much of the picture is as it was in `before`, from 0 to 1.
double Likeness(const QImage& before, const QImage& now) {
    const QImage a = before.convertToFormat(QImage::Format_RGB32), b = now.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return 0;
    qint64 alike = 0;
    for (int y = 0; y < a.height(); y += 4) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); x += 4) {
            const QRgb p = lineA[x], q = lineB[x];
            alike += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) < 24;
        }
    }
    return double(alike) / double(((a.height() + 3) / 4) * ((a.width() + 3) / 4));
}

TEST_F(BlockPageJourney, AProjectOpensFromTheListThroughTheGettingReadyScreenAloneWithoutTheListReturning) {
    OpenProjectsPage(false);
    TapInPage("#tab-horizontal");
    WaitForPage("the picture projects", [&] { return PageHas("#sample-project-0"); });
    Pass(500);
    QQuickWindow* window = PhoneScreen::Get().Window();
    const QImage list = window->grabWindow();

    // From the tap until the workspace has been in sight for a while: the list, then the getting-ready screen, then
    // the workspace, and never the list again once it has gone. A list that came back would stay until the page drew
    // again, so a look at every third frame sees it, and the page is asked only until its workspace is there.
    Press(MiddleOf("#sample-project-0"));
    Pass(30);
    Release();
    bool listGone = false;
    int frame = 0;
    const auto nextFrame = [&] {
        Pass(1);
        // One getting-ready screen, the activity's, and not the page's stand-in too.
        if (FindByName("web_view_placeholder", View())->isVisible()) {
            SaveScreenshot(window->grabWindow(), "block-open-second-getting-ready");
            Fail("The page's stand-in showed as well as the getting-ready screen");
        }
        if (++frame % 3 != 0)
            return;
        const QImage shot = window->grabWindow();
        const bool showsList = Likeness(list, shot) > 0.9;
        if (showsList && listGone) {
            SaveScreenshot(shot, "block-open-list-again");
            Fail("The projects list came back between the getting-ready screen and the workspace");
        }
        listGone = listGone || !showsList;
    };
    if (!Patience::Until([&] { return View()->IsShown() && PageHas(".blocklySvg"); }, nextFrame))
        Fail("The workspace never came");
    for (int framesOfWorkspace = 0; framesOfWorkspace < 60; ++framesOfWorkspace) {
        nextFrame();
        if (!View()->IsShown())
            Fail("The workspace went out of sight again");
    }
    EXPECT_TRUE(listGone);
}

TEST_F(BlockPageJourney, EachSampleAndFeaturedProjectOpensAndRunsToItsEnd) {
    using ExternalInterface::DisplayFaceImage;
    using ExternalInterface::SayTextWithIntent;
    OpenProjectsPage();

    OpenFromProjects("horizontal", "sample-project-0"); // say hello
    Screenshot("block-sample-sayhello");
    TapInPage("#run");
    WaitForPage("the end of the program", [&] { return !IsRunning() && !Queued<SayTextWithIntent>().empty(); });
    BackToProjects();

    OpenFromProjects("horizontal", "sample-project-1"); // cube dance: it waits for a tap, then dances
    RunUntilTheTapHatListens();
    ClearSent();
    TapOnTable("tabletop_cube1");
    WaitForPage("the dance", [&] { return !QueuedAnimations().empty(); });
    WaitForTheEnd("the dance");
    BackToProjects();

    OpenFromProjects("vertical", "sample-project-0"); // face finder: it waits for a face
    Screenshot("block-sample-facefinder");
    ClearSent();
    TapInPage("#run");
    Pass(1500);
    TapOnTable("tabletop_face");
    // A program ends with its words, so that a page slow to start running is not taken for one that has ended.
    WaitForPage("the end of the program", [&] { return !IsRunning() && !Queued<SayTextWithIntent>().empty(); });
    TapOnTable("tabletop_face");
    BackToProjects();

    OpenFromProjects("vertical", "sample-project-1"); // patrol: a loop, and a condition on a cube being seen
    Screenshot("block-sample-patrol");
    ClearSent();
    TapInPage("#run");
    WaitForPage("the end of the patrol", [&] { return !IsRunning() && !Queued<SayTextWithIntent>().empty(); });
    EXPECT_EQ(Queued<DisplayFaceImage>().size(), 4u); // one drawing each time round
    EXPECT_EQ(Queued<SayTextWithIntent>().back().text(), "done");
    BackToProjects();

    OpenFromProjects("featured", "featured-project-0"); // tiny orchestra: a note on the face, then a song
    Screenshot("block-featured-orchestra");
    ClearSent();
    TapInPage("#run");
    WaitForPage("the song", [&] { return !Sent<ExternalInterface::ReplaceNotesInSong>().empty(); });
    EXPECT_FALSE(Queued<DisplayFaceImage>().empty());
    WaitForTheEnd("the song");
    BackToProjects();

    OpenFromProjects("featured", "featured-project-1"); // light show: a ring on the face, and a tap fills it
    ClearSent();
    TapInPage("#run");
    WaitForTheEnd("the light show", "tabletop_cube1");
    EXPECT_EQ(Queued<DisplayFaceImage>().size(), 2u);
    Screenshot("block-featured-lightshow");
}

TEST_F(BlockPageJourney, EveryPageInEveryLanguageAtBothEndsOfTheScreenShapes) {
    takesScreenshots = true;
    for (const char* locale : {"en-US", "de-DE", "fr-FR", "ja-JP"}) {
        for (const auto& [shape, size] : {std::pair{"4x3", QSize(1024, 768)}, std::pair{"20x9", QSize(1600, 720)}}) {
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
            const QString given = Localization::GetWithArgs("blockyardHorizontal.UserProject.MyProject", {""});
            WaitForPage("the first save", [&] {
                return Evaluate("document.getElementById('project-name').textContent").toString().startsWith(given);
            });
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

TEST_F(BlockPageJourney, AChildSavesRenamesCopiesSharesDeletesAndImportsAndItAllOutlivesARestart) {
    OpenProjectsPage();
    TapInPage("#tab-horizontal");
    TapInPage("#new-project");
    WaitForPage("the tutorial", [&] { return PageHas("#cards.open") && View()->IsShown(); });
    TapInPage("#cards-close");
    // Stored as it opens, under a name of the app's, not the tile's label.
    EXPECT_EQ(Evaluate("document.getElementById('project-name').textContent").toString(),
              Localization::GetWithArgs("blockyardHorizontal.UserProject.MyProject", {"1"}));
    DragBlockOnto("tumbo_drive_forward", LastOfChain("tumbo_when_green_flag"));
    WaitForPage("the first save", [&] {
        return Evaluate("document.getElementById('project-name').textContent").toString() ==
               Localization::GetWithArgs("blockyardHorizontal.UserProject.MyProject", {"1"});
    });

    // A name with an apostrophe, which every script that carries it must escape.
    TapInPage("#more");
    TapInPage("#rename");
    EXPECT_EQ(Evaluate(kDialogPlace.arg("ask")).toString(), "centred, dims");
    ShotOfPage("block-workspace-rename-dialog");
    // What the app would leave out of a name stays out of the field as it is typed, and the child is told why.
    const QString field = "document.getElementById('ask-field')";
    Evaluate(field + ".select()");
    // The page takes keys in a process of its own: they are typed once the field has them, and read once they are in.
    WaitForPage("the name field to take the keys",
                [&] { return Evaluate("document.activeElement === " + field).toBool(); });
    Type("Zoé Müller ß 日本 x");
    WaitForPage("the last key in the field", [&] { return Evaluate(field + ".value").toString().endsWith('x'); });
    EXPECT_EQ(Evaluate(field + ".value").toString(), "Zoé Müller ß  x");
    EXPECT_TRUE(PageHas("#ask-hint.open"));
    EXPECT_EQ(Evaluate("document.getElementById('ask-hint').textContent").toString(),
              "A name can have only letters, numbers and .\u00A0,\u00A0!\u00A0?");
    ShotOfPage("block-workspace-name-refused");
    // Pasted: the limit counts what is kept.
    Evaluate(field + ".value = 'Z\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308\u0309'.repeat(300), " + field +
             ".setSelectionRange(3000, 3000), " + field + ".dispatchEvent(new Event('input'))");
    EXPECT_EQ(Evaluate(field + ".value").toString(), QString(40, 'Z'));
    Evaluate(field + ".select()");
    WaitForPage("the name field to take the keys",
                [&] { return Evaluate("document.activeElement === " + field).toBool(); });
    Type("Zoe's zoom!");
    TapInPage("#ask-ok");
    WaitForPage("the new name", [&] {
        return Evaluate("document.getElementById('project-name').textContent").toString() == "Zoe's zoom!";
    });
    ShotOfPage("block-workspace-renamed");

    TapInPage("#more");
    TapInPage("#export");
    WaitFor("the shared file", [&] { return !QDir(Folder() + "/Exports").entryList(QDir::Files).isEmpty(); });
    const QString exported = QDir(Folder() + "/Exports").entryInfoList(QDir::Files).front().absoluteFilePath();
    // Beside it, one whose block lies further out than any workspace reaches.
    const QByteArray far = R"({"VersionNum":5,"IsVertical":false,"ProjectName":"Far",)"
                           R"("ProjectJSON":"{\"targets\":[{\"blocks\":{\"a\":{\"opcode\":\"tumbo_turn_left\",)"
                           R"(\"topLevel\":true,\"x\":1e308}}}]}"})";
    WriteDataFile("Exports/Far.blockyard", "BLOCKYARD:" + far.toPercentEncoding());

    TapInPage("#more");
    TapInPage("#remix");
    WaitForPage("the copy", [&] {
        return Evaluate("document.getElementById('project-name').textContent").toString().startsWith("Zoe's zoom! ");
    });
    TapInPage("#more");
    TapInPage("#delete");
    TapInPage("#confirm-ok");
    WaitForPage("the projects page", [&] { return PageHas(".tab.chosen") && PageHas("#user-project-0"); });
    EXPECT_FALSE(PageHas("#user-project-1")) << "the copy is gone";

    // The person at the table imports the shared file: from the app's shares, by a double click.
    const auto importFromShares = [&](const QString& fileName) {
        TapOnTable("tabletop_import");
        QQuickItem* picker = FindByName("tabletop_picker", PhoneScreen::Get().Window()->contentItem());
        ASSERT_TRUE(picker && picker->isVisible());
        QQuickItem* shares = FindByName("tabletop_picker_place_shares", picker);
        ASSERT_NE(shares, nullptr);
        TapOnTable(shares->objectName());
        const QString row = "tabletop_picker_row_" + fileName;
        WaitForPage("the shared file in the picker", [&] { return FindByName(row, picker) != nullptr; });
        const QPointF file = CenterOf(FindByName(row, picker));
        Tap(file);
        Press(file);
        Input::SendPointer(QEvent::MouseButtonDblClick, file);
        Release();
        EXPECT_FALSE(picker->isVisible());
    };
    const auto toast = [&] { return Evaluate("document.getElementById('toast').textContent").toString(); };
    importFromShares(QFileInfo(exported).fileName());

    // The list shows it at once, marked, under a name of its own, and the page says where it is.
    WaitForPage("the imported project", [&] { return PageHas("[id^=user-project].fresh") && PageHas("#toast.open"); });
    EXPECT_TRUE(PageHas("#user-project-1"));
    // A tile's number stays with the name before it, by a no-break space.
    EXPECT_EQ(Evaluate("document.querySelector('.tile.fresh .label').textContent").toString(), "Zoe's zoom!\u00A02");
    // The page's texts keep a short last word with the word before it.
    EXPECT_EQ(toast(), "“Zoe's zoom! 2” is in your projects\u00A0now!");
    ShotOfPage("block-projects-imported");

    // The far one is refused, and the page says so.
    log.AllowError("Blockyard.OnAppLoadedFromData.BadFileData.Blocks");
    log.AllowError("Blockyard.OpenBlockyardFile.Error.ProjectCreationError");
    Evaluate("document.getElementById('toast').classList.remove('open')");
    importFromShares("Far.blockyard");
    WaitForPage("the refusal", [&] { return PageHas("#toast.open"); });
    EXPECT_EQ(toast(), "That project cannot be added\u00A0here.");
    EXPECT_FALSE(PageHas("#user-project-2"));
    ShotOfPage("block-projects-import-refused");

    // After a restart: the renamed project and the imported one, and not the deleted copy.
    Quit();
    OpenProjectsPage(true, false);
    TapInPage("#tab-horizontal");
    WaitForPage("the child's projects", [&] { return PageHas("#user-project-1"); });
    EXPECT_FALSE(PageHas("#user-project-2"));
    EXPECT_EQ(
        Evaluate("[...document.querySelectorAll('[id^=user-project] .label')].map((l) => l.textContent).join('|')")
            .toString(),
        "Zoe's zoom!\u00A02|Zoe's zoom!");
    ShotOfPage("block-projects-after-restart");
    TapInPage("#user-project-0");
    WaitForPage("its blocks", [&] {
        return PageHas(".blocklySvg") && View()->IsShown() &&
               Evaluate("Blockly.getMainWorkspace().getAllBlocks().length").toInt() == 2;
    });

    // Imported while a workspace is open: the workspace says so, and the list, once back, marks it.
    importFromShares(QFileInfo(exported).fileName());
    WaitForPage("the note on the workspace", [&] { return PageHas("#toast.open"); });
    EXPECT_EQ(toast(), "“Zoe's zoom! 3” is in your projects now!");
    BackToProjects();
    WaitForPage("the marked project", [&] { return PageHas("[id^=user-project].fresh"); });
    EXPECT_EQ(Evaluate("document.querySelector('.tile.fresh .label').textContent").toString(), "Zoe's zoom!\u00A03");
    ShotOfPage("block-projects-imported-while-away");
}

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

TEST_F(BlockPageJourney, SharedProjectsThatWouldFreezeOrBreakTheEditorAreRefusedAtOnceAndNeverSavedOver) {
    struct Hostile {
        const char* name;
        bool isVertical;
        QJsonObject body;
    };
    const QJsonObject hat{{"opcode", "tumbo_vert_when_green_flag"}, {"topLevel", true}, {"next", "b"}};
    const QJsonObject hatAsNext{{"opcode", "tumbo_vert_when_green_flag"}, {"parent", "a"}};
    const Hostile kHostile[] = {
        {"Two hundred thousand else-ifs", true,
         Blocks({{"i", QJsonObject{{"opcode", "controls_if"},
                                   {"topLevel", true},
                                   {"extraState", QJsonObject{{"elseIfCount", 200000}, {"hasElse", true}}}}}})},
        {"A hat under a hat", true, Blocks({{"a", hat}, {"b", hatAsNext}})},
        {"Three thousand turns", false, LongChain(3000)},
    };
    OpenProjectsPage();
    auto* table = FindAllInChildren<Standin::Tabletop>(PhoneScreen::Get().Window()->contentItem()).front();
    int count = 0;
    for (const Hostile& hostile : kHostile) {
        SCOPED_TRACE(hostile.name);
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString file = Folder() + QString("/shared-%1.txt").arg(++count);
        WriteDataFile(QFileInfo(file).fileName(), SharedFile(uuid, hostile.name, hostile.isVertical, hostile.body));
        table->importProject(QUrl::fromLocalFile(file));
        const QString storedPath = Folder() + "/BlockyardUserProjects/" + uuid + ".json";
        WaitFor("the imported project", [&] { return QFileInfo::exists(storedPath); });
        const auto stored = [&] {
            QFile body(storedPath);
            return body.open(QIODevice::ReadOnly) ? body.readAll() : QByteArray();
        };
        const QByteArray before = stored();

        // The projects page lists them anew when a tab is chosen.
        TapInPage(hostile.isVertical ? "#tab-horizontal" : "#tab-vertical");
        TapInPage(hostile.isVertical ? "#tab-vertical" : "#tab-horizontal");
        const QString tile = QString("[...document.querySelectorAll('[id^=user-project]')]"
                                     ".filter((t) => t.textContent.includes(%1)).map((t) => t.id).join()")
                                 .arg(Quoted(hostile.name));
        WaitForPage("the imported project's tile", [&] { return !Evaluate(tile).toString().isEmpty(); });
        const QString tileId = Evaluate(tile).toString();
        TapInPage("#" + tileId);
        // The page is shown only once it has told the app that it is done, which a refused project used to never do.
        WaitForPage("the page's note", [&] { return PageHas("#toast.open") && View()->IsShown(); });
        EXPECT_EQ(Evaluate("document.getElementById('toast').textContent").toString(),
                  "This project cannot be opened here.");
        EXPECT_EQ(Evaluate("document.getElementById('project-name').textContent").toString(), hostile.name);
        EXPECT_EQ(Evaluate("Blockly.getMainWorkspace().getAllBlocks(false).length").toInt(), 0);
        if (count == 1)
            ShotOfPage("block-workspace-cannot-open");
        const QStringList bodies = QDir(QFileInfo(storedPath).path()).entryList(QDir::Files);
        if (!hostile.isVertical)
            DragBlockTo("tumbo_drive_forward", {600, 300});
        BackToProjects();
        Pass(500);
        EXPECT_EQ(stored(), before) << "the stored project was saved over";
        // What the child built there is a project of its own.
        QStringList added = QDir(QFileInfo(storedPath).path()).entryList(QDir::Files);
        for (const QString& body : bodies)
            added.removeAll(body);
        if (!hostile.isVertical) {
            ASSERT_EQ(added.size(), 1) << "the blocks built there were lost";
            EXPECT_TRUE(ReadFile(QFileInfo(storedPath).path() + '/' + added[0]).contains("tumbo_drive_forward"));
        } else {
            EXPECT_THAT(added, ::testing::IsEmpty()) << "a project was made of nothing";
        }
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing

#include "BlockPageJourney.moc"
