/*
 * Sends log lines as the engine would and checks how the debug menu's log pane keeps, filters,
 * colours and scrolls them. Lines are collected while the pane is closed too, and a step lets the
 * pane take in what has come. The checks read either the pane's own text, with its color tags, or
 * the text that the labels are given to draw.
 */
#include "data/save/DataPersistenceManager.h"
#include "devtools/log/ConsoleLogManager.h"
#include "messages/reports/DebugConsoleReports.h"
#include "platform/core/Lum.h"
#include "support/devtools/DebugMenuTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ExternalInterface::DebugAppendConsoleLogLine;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class ConsoleLog : public DebugMenuTest {
protected:
    // The level sent is the same for all lines, so the kind shown comes from the tag in the text.
    void Send(const QString& line) { Inject(DebugAppendConsoleLogLine(line.toStdString(), LogLevel{})); }
    // Looked up anew at each call, because the pane is replaced when the menu leaves and reopens
    // it. It is null while another pane is open.
    ConsoleLogPane* Pane() { return dynamic_cast<ConsoleLogPane*>(Dialog()->CurrentPane()); }
    std::string Raw() { return Pane()->LabelTexts().join("").toStdString(); }
    /// What the labels are told to draw.
    static std::string Drawn() {
        // Here the color tags have become font tags and the markup inside a line is escaped, which
        // Raw does not show.
        QString text;
        for (const QQuickItem* label : Named("log_lines")->childItems())
            text += label->property("text").toString();
        return text.toStdString();
    }
};

TEST_F(ConsoleLog, KeepsTheLast100LinesColouredByTheirFirstListedTagAndShowsOtherMarkupLiterally) {
    for (int i = 0; i < 150; ++i)
        Send(QString("[Info] line %1").arg(i));
    // The line carries both tags and comes out as an error, although Info stands first in it: the
    // order of the app's list decides, not that of the text.
    Send("[Info] [Error] both");
    Send("[Warn] <b>not bold</b>");
    Step();
    OpenPane("Log");
    EXPECT_THAT(Raw(), Not(HasSubstr("line 51\n")));
    EXPECT_THAT(Raw(), StartsWith("<color=#ffffff>[INFO] : [Info] line 52</color>\n"));
    EXPECT_THAT(Raw(), HasSubstr("<color=#ff0000>[ERROR] : [Info] [Error] both</color>\n"));
    EXPECT_THAT(Drawn(), HasSubstr(R"(<font color="#ffcc00">[WARN] : [Warn] &lt;b&gt;not bold&lt;/b&gt;</font>)"));
    Screenshot("debug-log");
}

TEST_F(ConsoleLog, AKindHiddenAndShownAgainComesBackAndTheChoiceOutlivesThePane) {
    OpenPane("Log");
    TapControl("log_kind_Debug");
    // Sent while its kind is hidden. The line must be kept all the same, since it is expected back
    // once the kind is switched on.
    Send("[Debug] quiet");
    Send("[Info] loud");
    Step();
    EXPECT_THAT(Raw(), Not(HasSubstr("quiet")));
    EXPECT_THAT(Raw(), HasSubstr("loud"));

    Tap("debug_menu_back_button");
    OpenPane("Log");
    EXPECT_FALSE(Control("log_kind_Debug")->property("checked").toBool());
    EXPECT_THAT(Raw(), Not(HasSubstr("quiet")));
    TapControl("log_kind_Debug");
    EXPECT_THAT(Raw(), HasSubstr("quiet"));
}

TEST_F(ConsoleLog, LinesThatComeWhileThePaneIsOpenAreAddedAndFollowed) {
    OpenPane("Log");
    Send("[Info] first");
    Step(2);
    // The height with a single line, measured after the layout has settled, as the yardstick for
    // the 61 lines at the end.
    const qreal oneLine = Named("log_lines")->height();
    for (int i = 0; i < 60; ++i) {
        Send(QString("[Info] busy %1").arg(i));
        // A step after each line makes the pane add them one at a time while it is open, not in
        // one go.
        Step();
    }
    Step(3);
    EXPECT_THAT(Drawn(), HasSubstr("busy 0"));
    EXPECT_THAT(Drawn(), HasSubstr("busy 59"));
    EXPECT_GT(Named("log_lines")->height(), oneLine * 20) << "the column grows with its lines";
    EXPECT_LT(Pane()->ScrollPosition(), 0.01) << "at the bottom, with the newest line";
    Screenshot("debug-log-busy");
}

TEST_F(ConsoleLog, TheAppsOwnWarningsAndErrorsJoinTheEnginesLinesButItsInfoDoesNot) {
    log.AllowError("Tutorial.Balloon");
    OpenPane("Log");
    Lum::Warn("Tutorial.Balloon", "no target", {{"step", "3"}});
    Lum::Error("Tutorial.Balloon", "gone");
    Lum::Info("Tutorial.Balloon", "shown");
    Send("[Info] engine");
    Step();
    // One unbroken piece of text, so it also proves that the app's and the engine's lines stand in
    // the order they came.
    EXPECT_THAT(Raw(), HasSubstr("<color=#ffcc00>[WARN] Tutorial.Balloon: no target (step=3)</color>\n"
                                 "<color=#ff0000>[ERROR] Tutorial.Balloon: gone</color>\n"
                                 "<color=#ffffff>[INFO] : [Info] engine</color>\n"));
    EXPECT_THAT(Raw(), Not(HasSubstr("shown")));
}

TEST_F(ConsoleLog, ALineThatWouldOverfillTheNewestLabelStartsAnother) {
    OpenPane("Log");
    Pane()->AppendLog("first");
    const qsizetype held = Pane()->LabelTexts().last().size();
    // Fills the label to exactly 13989 characters; the 1 taken off is for the line break that is
    // added to each line.
    Pane()->AppendLog(QString(13989 - held - 1, 'x'));
    ASSERT_EQ(Pane()->LabelTexts().last().size(), 13989);
    const qsizetype labels = Pane()->LabelTexts().size();
    Pane()->AppendLog(QString(10, 'y')); // 10 + 13989 + 1 is over the limit
    EXPECT_EQ(Pane()->LabelTexts().size(), labels + 1);
}

TEST_F(ConsoleLog, ThePauseSwitchIsStoredForTheMenu) {
    OpenPane("Log");
    TapControl("log_pause");
    // Read from the saved data rather than from the switch, since the menu takes the setting from
    // there.
    EXPECT_TRUE(DataPersistenceManager::Instance().Data().DebugPrefs.DebugPauseEnabled);
}

} // namespace
} // namespace Quor::Tumbo::Testing
