/*
 * Works the three tabs of the debug menu's audio pane by touch and checks what each one stores,
 * sends or logs. The mixer is checked against the saved volume preferences, the other two against
 * the messages sent. Those tests clear the sent messages just before the tap that matters, so that
 * the last one found belongs to it.
 */
#include "data/save/DataPersistenceManager.h"
#include "devtools/audio/AudioSoundboardPanel.h"
#include "messages/audio/AudioMultiplexer.h"
#include "robot/audio/AudioNames.h"
#include "support/devtools/DebugMenuTest.h"

#include <QRegularExpression>

namespace Quor::Tumbo::Testing {
namespace {

using namespace AudioEngine::Multiplexer;

class AudioPanes : public DebugMenuTest {
protected:
    // A reference into the saved data itself, so clearing it changes what the pane finds when it
    // opens.
    static auto& Volumes() { return DataPersistenceManager::Instance().Data().DeviceSettings.VolumePreferences; }
};

TEST_F(AudioPanes, TheMixerStoresTheDefaultVolumesOnceAndEveryMove) {
    // With nothing stored, opening the pane must fill in the defaults for all five volumes.
    Volumes().clear();
    OpenPane("Audio");
    EXPECT_EQ(Volumes().value(VolumeType::Music), 0.8f);
    EXPECT_EQ(Volumes().value(VolumeType::VO), 1.0f);
    EXPECT_EQ(Volumes().size(), 5u);

    QQuickItem* ui = Control("mixer_slider_UI");
    // Far longer than the slider, so the drag ends beyond its left edge and the value must stop at
    // 0.
    Drag(CenterOf(ui), CenterOf(ui) - QPointF(2000, 0));
    EXPECT_EQ(Volumes().value(VolumeType::UI), 0.0f);
    Screenshot("debug-audio-mixer");
}

TEST_F(AudioPanes, TheSimplePanelStopsMusicWithTheSilentState) {
    OpenPane("Audio");
    TapControl("audio_tab_Simple");
    Step();
    for (const char* tab : {"Mixer", "Simple", "Soundboard"})
        EXPECT_EQ(Control(QString("audio_tab_") + tab)->property("checked").toBool(), tab == std::string("Simple"))
            << "only the chosen tab is on: " << tab;
    Named("audio_group")->setProperty("currentIndex", 2);
    Step();
    ClearSent();
    TapControl("audio_stop");
    Screenshot("debug-audio-simple");
    EXPECT_EQ(LastSent<PostAudioMusicState>().stateValue(),
              AudioMetaData::GameState::GenericState(Plix::ToUnderlying(MusicState::Silent)));
}

TEST_F(AudioPanes, TheSoundboardLogsEachPostWithTheTimeAndTheCallbacksThatCome) {
    OpenPane("Audio");
    TapControl("audio_tab_Soundboard");
    Step();
    ClearSent();
    TapControl("soundboard_post_event");
    const auto posted = LastSent<PostAudioEvent>();
    // The soundboard starts on entry 0 for both event and object, which the log calls Invalid.
    EXPECT_EQ(Plix::ToUnderlying(posted.audioEvent()), 0u);
    EXPECT_EQ(Plix::ToUnderlying(posted.gameObject()), 0u);
    // A callback id other than 0 is what lets the callback lines below be matched to this post.
    EXPECT_NE(posted.callbackId(), 0);
    TapControl("soundboard_post_parameter");
    TapControl("soundboard_stop_all");
    Wait(0.1);

    const QStringList lines = TextOf("soundboard_log").split('\n', Qt::SkipEmptyParts);
    // Three taps and at least one callback, which the short wait lets arrive.
    ASSERT_GE(lines.size(), 4);
    for (const QString& line : lines)
        EXPECT_TRUE(QRegularExpression(R"(^\d\d:\d\d:\d\d\.\d{4} - )").match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(lines[0].endsWith("Post Event: Invalid GameObj: Invalid"));
    EXPECT_TRUE(lines.filter("Callback Event PlayId: ").size() >= 1);
    EXPECT_TRUE(lines.filter(" - Stop All GameObj GameObj: Invalid").size() == 1);
    Screenshot("debug-audio-soundboard");
}

} // namespace
} // namespace Quor::Tumbo::Testing
