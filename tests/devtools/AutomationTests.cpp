/*
 * Records touches as a script, plays scripts back, and runs the smoke test that SmokeTest.cfg
 * lists. A script line holds a time, a verb and its arguments, separated by colons, and the
 * results go to a log beside the script. The smoke test begins once the controls are shown, so a
 * test writes its files and announces the expected warnings before that. It ends by requesting an
 * exit code: 0 if all went well, 1 if a step failed or a listed script could not be played.
 */
#include "devtools/automation/Automation.h"
#include "devtools/automation/AutomationVerify.h"
#include "platform/files/Files.h"
#include "platform/scene/FrameLoop.h"
#include "support/devtools/DebugMenuTest.h"
#include "support/platform/DamagedFiles.h"
#include "support/ui/UiTest.h"
#include "ui/buttons/ButtonBase.h"

#include <sys/stat.h>

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

class UiAutomation : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The working folder belongs to the whole process, so TearDown has to put it back for the
        // tests that follow.
        QDir::setCurrent(Folder());
    }
    void TearDown() override { QDir::setCurrent(_workingFolder); }

    // Shows two kinds of button, a slider and a label, the targets the scripts name, along with
    // the playback manager. Each click adds the button's name to clicks, in order.
    void ShowControls() {
        Show(R"(Column {
            PrimaryButton { objectName: "go"; text: "Go" }
            LegacyButton { objectName: "old"; text: "Old" }
            ValueSlider { objectName: "volume"; automationId: "volume"; value: 0.2 }
            BodyLabel { objectName: "note"; text: "Ready:\nset" }
            PlaybackManager {}
        })");
        for (const char* name : {"go", "old"})
            Named<ButtonBase>(name)->Initialize({&owner, [this, name] { clicks << name; }}, name, "test");
        Step();
    }

    QQuickItem* Show(const QString& items) { return Open(TemplateFrom("import Tumbo.DevTools; " + items)); }

    QStringList clicks;

private:
    // Read when the fixture is constructed, which is before SetUp changes the folder.
    QString _workingFolder = QDir::currentPath();
};

TEST_F(UiAutomation, ARecordedScriptPlaysBackAndLogsItsResults) {
    ShowControls();
    Automation& automation = *Automation::Instance();
    QQuickItem* slider = Named("volume");
    automation.RecordFile(AutomationPath("tour.txt"));
    Wait(1);
    Tap("go");
    Tap("old");
    Drag(CenterOf(slider) - QPointF(140, 0), CenterOf(slider) + QPointF(140, 0));
    automation.RecordVerifyObject(Named("note"));
    automation.RecordScreen({});
    Wait(3);
    automation.Stop();
    // The label's line break is written as a backslash and an n, since a real one would split the
    // step over two lines of the script.
    EXPECT_THAT(ScriptLines("tour.txt"),
                ElementsAre(MatchesRegex("[01].*:click:go:0.01.*"), MatchesRegex(".*:click:old:.*"),
                            MatchesRegex(".*:value:volume:0.2 .*"), MatchesRegex(R"(.*:text:Ready:\\nset)"),
                            MatchesRegex(".*:screen:[0-9a-f]{32}")));

    const float draggedTo = slider->property("value").toFloat();
    // Puts the slider and the clicks back, so that the values checked below can come from the
    // playback alone.
    slider->setProperty("value", 0.2);
    clicks.clear();
    // Plays the script twice, hence four clicks; the results log still holds five lines, one for
    // each step of the script.
    automation.PlayFile(AutomationPath("tour.txt"), 2);
    ASSERT_TRUE(WaitUntil([&] { return automation.IsIdle(); }));

    EXPECT_EQ(clicks.join(' '), "go old go old");
    EXPECT_NEAR(slider->property("value").toFloat(), draggedTo, 1e-5);
    EXPECT_THAT(ScriptLines("tour_Results.log"),
                ::testing::AllOf(::testing::SizeIs(5), Each(StartsWith("RanEvent: True "))));
}

TEST_F(UiAutomation, TheSmokeTestFinishesItsLastClickAndScreenshotBeforeItQuits) {
    // The line of blanks is skipped, and the second script lies in a subfolder, where its results
    // are expected too.
    WriteFileSafely(AutomationPath("SmokeTest.cfg"), "first.txt\n \t\nmore/second.txt\n");
    // One step of this script is usable. The comment, the time that is no number, the unknown verb
    // and the click without a duration are passed over without failing the run.
    WriteFileSafely(AutomationPath("first.txt"), "# a comment\n0:text:Go\nsoon:click:go:1\n0:hop:go\n0:click:go\n");
    // The last step presses for half a second, so quitting as soon as it starts would lose both
    // the click and the screenshot of step 2.
    WriteFileSafely(AutomationPath("more/second.txt"), "0:text:Old\n0.5:click:go:0.5\n");
    ShowControls();
    ASSERT_TRUE(WaitUntil([] { return FrameLoop::RequestedExitCode().has_value(); }));

    EXPECT_EQ(FrameLoop::RequestedExitCode(), 0);
    EXPECT_EQ(clicks, QStringList("go"));
    EXPECT_THAT(
        ScriptLines("first_Results.log"),
        ElementsAre(MatchesRegex(
            R"(RanEvent: True  \| System time: 12:00:.. PM \| Time: 0           Event: text      \| Step Name: Go)")));
    EXPECT_FALSE(QImage(AutomationPath("more/second_Results/StepNumber2.png")).isNull());
    EXPECT_FALSE(QFile::exists(AutomationPath("SmokeTest.cfg")));
}

TEST_F(UiAutomation, AFailedStepOrAMissingOrHugeScriptFailsTheSmokeTest) {
    for (const char* second : {"bad.txt", "missing.txt", "huge.txt"}) {
        Restart();
        WriteFileSafely(AutomationPath("SmokeTest.cfg"), QByteArray("good.txt\n") + second);
        WriteFileSafely(AutomationPath("good.txt"), "0:text:Go");
        // The first step names a control that does not exist. The second must run even so, as the
        // two result lines at the end show.
        WriteFileSafely(AutomationPath("bad.txt"), "0:click:nowhere:0\n0:text:Go");
        // One byte over the limit, the smallest size that is refused.
        DamagedFile{"huge", "0:text:Go\n", kLargestDataFile + 1}.WriteTo(AutomationPath("huge.txt"));
        if (QByteArray(second) == "huge.txt")
            log.ExpectError("is larger than 64 MiB; it is left unread");
        if (QByteArray(second) != "bad.txt")
            log.ExpectQtWarning(QString("line 2, %1: it has no step").arg(second));
        ShowControls();
        ASSERT_TRUE(WaitUntil([] { return FrameLoop::RequestedExitCode().has_value(); }));
        EXPECT_EQ(FrameLoop::RequestedExitCode(), 1);
    }
    EXPECT_THAT(ScriptLines("bad_Results.log"),
                ElementsAre(StartsWith("RanEvent: False"), StartsWith("RanEvent: True")));
}

TEST_F(UiAutomation, ASmokeTestCutShortOrWhoseResultsCannotBeWrittenFails) {
    WriteFileSafely(AutomationPath("SmokeTest.cfg"), "long.txt\n");
    // The second step is due after five seconds, so after the wait of one second just the first
    // has run.
    WriteFileSafely(AutomationPath("long.txt"), "0:text:Go\n5:text:Go\n");
    log.ExpectQtWarning("The smoke test was interrupted after 1 of the 2 steps of long.txt; it fails");
    ShowControls();
    Wait(1);
    ASSERT_FALSE(FrameLoop::RequestedExitCode());
    // As the app's host hands on a signal to end it.
    FrameLoop::Interrupted();
    FrameLoop::RequestQuit();
    EXPECT_EQ(FrameLoop::RequestedExitCode(), 1);

    // The plus signs turn both lambdas into plain function pointers; without them they would have
    // different types and could not share a list. A pipe would block a writer until somebody reads
    // it, and a folder cannot be opened for writing at all.
    for (const auto plant : {+[](const QString& path) { ::mkfifo(QFile::encodeName(path), 0600); },
                             +[](const QString& path) { QDir().mkpath(path); }}) {
        Restart();
        WriteFileSafely(AutomationPath("SmokeTest.cfg"), "good.txt\n");
        WriteFileSafely(AutomationPath("good.txt"), "0:text:Go\n");
        // Clears the way for the plant, since neither a pipe nor a folder can be made where
        // something already stands; the second round finds the first one's pipe here.
        QFile::remove(AutomationPath("good_Results.log"));
        plant(AutomationPath("good_Results.log"));
        log.ExpectQtWarning("good_Results.log is no plain file; nothing is written there");
        ShowControls();
        ASSERT_TRUE(WaitUntil([] { return FrameLoop::RequestedExitCode().has_value(); }));
        EXPECT_EQ(FrameLoop::RequestedExitCode(), 1) << "nobody can tell that its steps passed";
    }
}

TEST_F(UiAutomation, ASmokeTestWithNothingToPlayFailsAtOnceAndRemovesItsList) {
    // The script text "huge" is no content but asks for a file over the size limit. The warning is
    // the part of the message to look for.
    struct Case {
        const char* kind;
        QByteArray list;
        QByteArray script;
        const char* warning;
    };
    const Case cases[] = {
        {"an empty list", "", "", "lists no script that can be played"},
        {"a list of blanks", " \t\n\n", "", "lists no script that can be played"},
        {"a missing script", "\nmissing.txt\n", "", "line 2, missing.txt: it has no step"},
        {"a script of no steps", "script.txt", "# a comment\n0:hop:go\n0:click:go\n", "it has no step"},
        {"a script larger than any file of the data folder", "script.txt", "huge", "it has no step"},
        {"a wait without end", "script.txt", "1e30:text:Go\n", "it has no step"},
        {"the longest wait a number holds", "script.txt", "3.4e38:click:go:0\n", "it has no step"},
        {"a press without end", "script.txt", "0:click:go:1e30\n", "it has no step"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        Restart();
        WriteFileSafely(AutomationPath("SmokeTest.cfg"), test.list);
        if (test.script == "huge") {
            DamagedFile{"huge", "0:text:Go\n", kLargestDataFile + 1}.WriteTo(AutomationPath("script.txt"));
            log.ExpectError("is larger than 64 MiB; it is left unread");
        } else {
            WriteFileSafely(AutomationPath("script.txt"), test.script);
        }
        log.ExpectQtWarning(test.warning);
        ShowControls();
        // Waits one second at most: with nothing to play, the run must not sit out any of the long
        // times.
        ASSERT_TRUE(WaitUntil([] { return FrameLoop::RequestedExitCode().has_value(); }, 1));
        EXPECT_EQ(FrameLoop::RequestedExitCode(), 1);
        EXPECT_FALSE(QFile::exists(AutomationPath("SmokeTest.cfg")));
        EXPECT_TRUE(clicks.isEmpty());
    }
}

TEST_F(UiAutomation, AScriptOutsideTheDataFolderIsNeitherPlayedNorWrittenBeside) {
    // Beside the data folder, and through a link in it.
    const QString besideName = QFileInfo(Folder()).fileName() + "-beside";
    const QString beside = QFileInfo(Folder()).path() + '/' + besideName;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), AutomationPath("elsewhere")));
    for (const QString& script : {beside + ".txt", elsewhere.filePath("script.txt")})
        WriteFileSafely(script, "0:click:go:0\n");
    WriteFileSafely(AutomationPath("good.txt"), "0:text:Go\n");
    // Four ways out: straight up, up through a subfolder, through the link, and through the link
    // into a folder that does not exist. The good script comes last to show that the refusals do
    // not stop the list.
    const QStringList lines{"../" + besideName + ".txt", "more/../../" + besideName + ".txt", "elsewhere/script.txt",
                            "elsewhere/new/script.txt", "good.txt"};
    WriteFileSafely(AutomationPath("SmokeTest.cfg"), lines.join('\n').toUtf8());
    for (const QString& line : lines.first(4))
        log.ExpectQtWarning(line + ": it lies outside the data folder and is not played");

    ShowControls();
    ASSERT_TRUE(WaitUntil([] { return FrameLoop::RequestedExitCode().has_value(); }));
    // The good script passed, but a refused line is enough to fail the run.
    EXPECT_EQ(FrameLoop::RequestedExitCode(), 1);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_THAT(ScriptLines("good_Results.log"), ElementsAre(StartsWith("RanEvent: True")));
    for (const QString& written : {beside + "_Results", beside + "_Results.log"})
        EXPECT_FALSE(QFileInfo::exists(written)) << qPrintable(written);
    // Nothing but the planted script may be there, so neither results nor the folder "new" were
    // made through the link.
    EXPECT_THAT(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), ElementsAre("script.txt"));
    // This file lies outside the test's own folder and has to be removed by hand; the temporary
    // folder removes itself.
    QFile::remove(beside + ".txt");
}

TEST_F(UiAutomation, AHiddenButtonNameThatIsRefusedIsSaidOnceAndHidesNothing) {
    DamagedFile{"huge", "go", 300LL * 1024 * 1024}.WriteTo(AutomationPath(AutomationVerify::HIDDEN_BUTTON_NAME_FILE));
    log.ExpectError("HiddenButtonName.txt: The file is larger than 64 MiB; no button is hidden");
    // Two screenshot steps would each ask for the button to hide, yet the error must be logged
    // once.
    WriteFileSafely(AutomationPath("tour.txt"),
                    "0:screen:" + QByteArray(32, '0') + "\n1:screen:" + QByteArray(32, '0'));
    ShowControls();
    Automation::Instance()->PlayFile(AutomationPath("tour.txt"), 1);
    ASSERT_TRUE(WaitUntil([] { return Automation::Instance()->IsIdle(); }));

    EXPECT_EQ(log.Count("Automation.HiddenButton"), 1);
    EXPECT_TRUE(Named("go")->isVisible());
    // The refused file is gone afterwards, so the next run does not meet it again.
    EXPECT_FALSE(QFileInfo::exists(AutomationPath(AutomationVerify::HIDDEN_BUTTON_NAME_FILE)));
}

} // namespace
} // namespace Quor::Tumbo::Testing
