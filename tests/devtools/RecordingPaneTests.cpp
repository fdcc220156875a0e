/*
 * Records taps on a small screen, saves them as a script and plays them back, checking the clicks,
 * the script and its results log. Recording and playback take place with the menu closed, so that
 * taps reach the screen beneath; the menu is opened again only to add a check or to stop. The
 * Automation singleton holds the state between these steps, and each test reads from it whether a
 * recording runs.
 */
#include "devtools/automation/Automation.h"
#include "devtools/automation/AutomationFileIO.h"
#include "devtools/recording/PlaybackRecordingPane.h"
#include "support/devtools/DebugMenuTest.h"
#include "ui/buttons/ButtonBase.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::SizeIs;
using ::testing::StartsWith;

class RecordingPane : public DebugMenuTest {
protected:
    void ShowScreen() {
        ShowBeneath(R"(
            Column {
                y: 300; x: 600
                PrimaryButton { objectName: "go"; text: "Go" }
                LegacyButton { objectName: "old"; text: "Old" }
                BodyLabel { objectName: "note"; text: "Ready" }
            }
            PlaybackManager {})");
        // Each button adds its own name to the list, so the list shows which buttons ran and in
        // what order. The name is captured by value, as the loop variable is gone when the tap
        // comes.
        for (const char* name : {"go", "old"})
            Named<ButtonBase>(name)->Initialize({&owner, [this, name] { clicks << name; }}, name, "test");
        Step();
    }
    QStringList clicks;
};

TEST_F(RecordingPane, RecordsTwoTapsAndACheckAndPlaysThemTwice) {
    ShowScreen();
    OpenPane("Recording");
    Screenshot("debug-recording");
    EXPECT_EQ(TextOf("recording_toggle"), "Start Recording");
    TypeInto("recording_name", "tour");
    TapControl("recording_toggle");
    Step();
    EXPECT_FALSE(Manager().IsDialogOpen());
    ASSERT_TRUE(Automation::Instance()->IsRecording());
    Wait(0.5);
    Tap("go");
    Tap("old");

    // The menu is opened in the middle of the recording. Choosing the label adds the check of its
    // text, and the same button that started the recording now saves it.
    OpenPane("Recording");
    EXPECT_EQ(TextOf("recording_toggle"), "Stop Recording/Save");
    Choose("recording_objects", "Ready");
    TapControl("recording_toggle");
    ASSERT_TRUE(Automation::Instance()->IsIdle());

    // The pane is left and made anew, so that its list of scripts can include the file just saved.
    Tap("debug_menu_back_button");
    Step();
    TapTab("Recording");
    // Goes in before the script is chosen, because choosing starts the playback at once.
    TypeInto("recording_count", "2");
    // The taps made while recording clicked the buttons too, and would be counted with the
    // playback.
    clicks.clear();
    Choose("recording_scripts", AutomationPath("tour.txt"));
    EXPECT_FALSE(Manager().IsDialogOpen());
    ASSERT_TRUE(WaitUntil([] { return Automation::Instance()->IsIdle(); }));
    EXPECT_EQ(clicks.join(' '), "go old go old");
    EXPECT_THAT(ScriptLines("tour_Results.log"), Each(StartsWith("RanEvent: True")));
    // One result for each line of the script, although it was played twice.
    EXPECT_THAT(ScriptLines("tour_Results.log"), SizeIs(ScriptLines("tour.txt").size()));
}

TEST_F(RecordingPane, AnUntouchedNameIsStampedAndANameWithAFolderIsRefused) {
    ShowScreen();
    OpenPane("Recording");
    TypeInto("recording_name", "../escape");
    TapControl("recording_toggle");
    EXPECT_TRUE(Automation::Instance()->IsIdle());
    EXPECT_EQ(TextOf("recording_status"), "A name can't hold a folder: ../escape");

    // Putting the starting text back counts as leaving the name untouched, so a stamped name is
    // used.
    Control("recording_name")->setProperty("text", PlaybackRecordingPane::_kSaveStringStartMessage);
    TapControl("recording_toggle");
    ASSERT_TRUE(Automation::Instance()->IsRecording());
    Automation::Instance()->Stop();
    // The last two digits are left open, so the match holds whichever they turn out to be.
    EXPECT_THAT(QDir(AutomationPath("")).entryList({"*.txt"}).join(' ').toStdString(),
                MatchesRegex(R"(Recording_203006151200[0-9][0-9]\.txt)"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
