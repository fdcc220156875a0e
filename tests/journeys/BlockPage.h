#pragma once

// The app with the block page open in the system's real web view, as the block page's journeys reach it: the
// page's scripts and places, its projects and the way to them. These journeys need a display with OpenGL (ctest
// runs them under Xvfb) and end at once without one. The page runs in real time beside the stepped frame clock, so
// waits for the page also let the system's clock pass; what the page reports as an error fails them.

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

// Where a dialog of the workspace stands, and whether it dims the palette's column too, which the editor lays above
// the page.
inline const QString kDialogPlace = R"((() => {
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

/// The block page, reached through the hub as a child reaches it.
class BlockPage : public Journey {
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

} // namespace Quor::Tumbo::Testing
