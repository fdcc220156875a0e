/*
 * Checks the video screen from opening to its continue button: subtitles, music volume, replay,
 * sound and recovery from errors. Some tests use a bare VideoPlayer and play the part of the
 * backend themselves, calling its report methods in the order a real one would: prepared, frames,
 * then end or error. Others play a real file and poll until a button appears. The fixture keeps
 * the player of the screen opened last and counts the presses that leave a screen.
 */
#include "WidgetTest.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/video/ShowTumboVideo.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The number is how long a subtitle lasts, not when it starts: the first runs to 0.9 seconds and
// the second from there to 1.9.
const std::vector<VideoLocalizationPair> kSubtitles{{"video.hello.1", 0.9f}, {"video.hello.2", 1}};

class Video : public WidgetTest {
protected:
    // Each call points player at the new screen's player, while continues goes on counting over
    // all screens of a test.
    ShowTumboVideo* OpenScreen(const QString& settings = {}) {
        auto* screen = Open<ShowTumboVideo>(TemplateFrom("VideoScreen { " + settings + " }"));
        screen->OnContinueButton += {&owner, [this] { ++continues; }};
        player = FindInChildren<VideoPlayer>(screen);
        return screen;
    }

    /// On a player that only does what the test reports to it.
    ShowTumboVideo* PlayByHand(const std::vector<VideoLocalizationPair>& subtitles, bool canSkip) {
        // The bare template replaces the screen's usual player, so nothing is decoded and time
        // moves only when a test reports a frame.
        ShowTumboVideo* screen =
            OpenScreen("videoPlayerPrefab: '" + TemplateFrom("VideoPlayer {}").File().toString() + "'");
        screen->ShowSkipButton(canSkip);
        screen->PlayVideo("videos/hello.webm", subtitles);
        // Must follow PlayVideo, as it answers the request to prepare that PlayVideo causes.
        player->reportPrepared();
        Step(2);
        return screen;
    }

    /// The music volumes that were set since the last call.
    std::vector<float> TakeVolumes() {
        std::vector<float> volumes;
        for (const auto& post : Sent<AudioEngine::Multiplexer::PostAudioParameter>())
            volumes.push_back(post.parameterValue());
        // Clears every sent message, not only the volumes, so a test that needs other messages
        // must read them first.
        ClearSent();
        return volumes;
    }

    static bool Offers(const QString& button) { return Screen::FindButton(button) != nullptr; }

    // Belongs to the screen and is destroyed with it, so it must not be used after the screen is
    // gone until OpenScreen sets it again.
    VideoPlayer* player = nullptr;
    int continues = 0;
};

TEST_F(Video, SubtitlesFollowThePlaybackTimeAndBeginAgainWithAReplay) {
    PlayByHand(kSubtitles, /*canSkip=*/false);
    // At exactly 0.9 the first subtitle is still shown; 1.8 falls in the second, and 1.95 is past
    // its end at 1.9, so no text remains.
    for (const auto& [time, shown] : {std::pair{0.9f, QStringList{"Hello! This is Tumbo."}},
                                      {1.8f, {"Tumbo can’t wait to play with you!"}},
                                      {1.95f, {}}}) {
        player->reportFrame({}, time);
        Step(2);
        EXPECT_EQ(Screen::Texts(), shown) << time;
    }
    player->reportEnd();
    Step(2);
    // The music is lowered to 0.5 when playback starts and put back to 0.8 at the end.
    EXPECT_THAT(TakeVolumes(), ElementsAre(0.5f, 0.8f));

    Tap("replay_button");
    // The first subtitle is back before the player reports that it is prepared. The replay also
    // offers the skip button, although the first showing was opened without it.
    EXPECT_TRUE(Screen::Shows("#video.hello.1"));
    EXPECT_THAT(Screen::ButtonIds(), ElementsAre("skip_button"));
    player->reportPrepared();
    Tap("skip_button");
    // Skipping leaves the screen just as continuing does, and it restores the music too.
    EXPECT_EQ(continues, 1);
    EXPECT_THAT(TakeVolumes(), ElementsAre(0.5f, 0.8f));
}

TEST_F(Video, TheMusicComesBackAfterADestructionAndQuietMusicIsLeftAlone) {
    // Destroyed in mid-play, without an end being reported, the screen must still restore the
    // volume.
    Destroy(PlayByHand({}, /*canSkip=*/false));
    Step();
    EXPECT_THAT(TakeVolumes(), ElementsAre(0.5f, 0.8f));

    GameAudioClient::SetVolumeValue(VolumeType::Music, 0.5f);
    // Discards the message sent by the test's own volume change, so that the check below sees only
    // what the screen sends. Music already at 0.5 is neither lowered nor raised.
    TakeVolumes();
    PlayByHand({}, /*canSkip=*/false);
    player->reportEnd();
    EXPECT_THAT(TakeVolumes(), IsEmpty());
}

TEST_F(Video, ARealFilePlaysToItsEndTwice) {
    // The second subtitle lasts 5 seconds, so that it doesn't run out early while the test waits
    // for its picture.
    OpenScreen()->PlayVideo("videos/hello.webm", {{"video.hello.1", 1}, {"video.hello.2", 5}});
    for (int round = 0; round < 2; ++round) {
        // The file plays in real time, so a busy machine may drop any one frame.
        QStringList subtitle;
        QColor chest;
        ASSERT_TRUE(WaitForOutside([&] {
            const bool hasPicture = player->IsPlaying() && player->GetTexture()->Width() == 640;
            // The exchange stores the present texts and compares the former ones with them, so a
            // screenshot is taken only when the subtitle changes. Each change overwrites chest,
            // which leaves the colour seen at the last one.
            if (hasPicture && std::exchange(subtitle, Screen::Texts()) != Screen::Texts())
                chest = CheckedScreenshot("widgets-video").pixelColor(640, 490);
            return Offers("replay_button");
        }));
        // By the second subtitle the mint robot has driven to the middle.
        EXPECT_TRUE(chest.green() > chest.blue() + 20 && chest.red() < 100) << qPrintable(chest.name());
        EXPECT_GT(player->PlaybackTime(), 1);
        EXPECT_FALSE(Offers("skip_button"));
        Step();
        EXPECT_TRUE(Screen::Shows("#video.ended")) << "the end says what it is";
        CheckedScreenshot("widgets-video-end");
        // The first round replays and the second leaves, which is why continues ends at 1 and not
        // 2.
        Tap(round == 0 ? "replay_button" : "continue_button");
    }
    EXPECT_EQ(continues, 1);
}

TEST_F(Video, AScreenPlaysOnThePlayerWarmedUpBeforeItAndTheNextBuildsItsOwn) {
    QQuickItem* canvas = PhoneScreen::Get().Canvas();
    // Builds a hidden player on the canvas ahead of time. The next screen takes over this very
    // object and shows it.
    ShowTumboVideo::WarmUp(canvas);
    // A QPointer turns null when its object is deleted, which lets the test see below that the
    // adopted player went with its screen.
    const QPointer<VideoPlayer> warm = FindInChildren<VideoPlayer>(canvas);
    ASSERT_TRUE(warm);
    EXPECT_FALSE(warm->isVisible());

    ShowTumboVideo* screen = OpenScreen();
    EXPECT_EQ(player, warm);
    EXPECT_TRUE(player->isVisible());
    screen->PlayVideo("videos/hello.webm", {});
    ASSERT_TRUE(WaitForOutside([&] { return player->IsPlaying() && player->GetTexture()->Width() == 640; }));
    Destroy(screen);
    // The player is checked only after a step, which gives deferred deletions time to run.
    Step();
    EXPECT_FALSE(warm);

    OpenScreen();
    EXPECT_TRUE(player);
}

TEST_F(Video, WhereNoSoundServerAnswersARealFilePlaysItsPictureSilentFromItsStart) {
    // As on a machine without PulseAudio or PipeWire; Qt Multimedia reads it when it first loads.
    qputenv("PULSE_SERVER", "unix:/nonexistent/native");
    OpenScreen()->PlayVideo("videos/hello.webm", kSubtitles);
    int pictures = 0;
    ASSERT_TRUE(WaitForOutside([&] {
        EXPECT_FALSE(player->Audible());
        // Adds 1 for each poll that finds a playing picture, so a file that reached its end
        // without showing any would leave 0.
        pictures += player->IsPlaying() && player->GetTexture()->Width() == 640;
        // Waiting for either button ends the wait on a failure too; the check for the replay
        // button then tells an ended video from a failed one.
        return Offers("replay_button") || Offers("continue_button");
    }));
    EXPECT_GT(pictures, 0);
    EXPECT_GT(player->PlaybackTime(), 1.5f);
    EXPECT_TRUE(Offers("replay_button"));
    EXPECT_EQ(log.Count("VideoPlayer.reportError"), 0) << "no attempt with sound failed first";
}

TEST_F(Video, AStreamThatFailsOnABusyMachineGoesOnFromItsFrameAndOnlyFailuresWithoutProgressAreShown) {
    ShowTumboVideo* screen =
        OpenScreen("videoPlayerPrefab: '" + TemplateFrom("VideoPlayer {}").File().toString() + "'");
    int requests = 0;
    QList<int> plays;
    // Connected before PlayVideo, so that the first request is counted as well.
    QObject::connect(player, &VideoPlayer::prepareRequested, &owner, [&] { ++requests; });
    QObject::connect(player, &VideoPlayer::playRequested, &owner, [&](int from) { plays << from; });
    // An output that comes and goes before playback leaves the player silent, so the failures
    // below are not answered by a switch from sound to silence.
    player->reportAudioOutputs(1);
    player->reportAudioOutputs(0); // the only one is unplugged
    screen->PlayVideo("videos/hello.webm", kSubtitles);
    EXPECT_FALSE(player->Audible());
    player->reportPrepared();
    // Showing a frame is the progress from which the next attempt resumes: 1.25 seconds becomes a
    // start at 1250 milliseconds, where the first play began at 0.
    player->reportFrame({}, 1.25f);
    player->reportError("Internal data stream error");
    Step(2);
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(Offers("continue_button"));
    player->reportPrepared();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_THAT(plays, ElementsAre(0, 1250)) << "it goes on from the frame shown";

    // Starts at 2 because two requests have been made, and each error here causes one more. With a
    // limit of 5 the loop would run three times and bring the requests to 5. Being prepared
    // doesn't count as progress without a new frame.
    for (int attempt = 2; attempt < VideoPlayer::kMostAttemptsWithoutProgress; ++attempt) {
        player->reportError("Internal data stream error");
        player->reportPrepared();
    }
    EXPECT_FALSE(Offers("continue_button"));
    // With the attempts used up, this error makes no further request and offers the way out
    // instead.
    player->reportError("Internal data stream error");
    Step(2);
    EXPECT_TRUE(Offers("continue_button"));
    EXPECT_EQ(requests, VideoPlayer::kMostAttemptsWithoutProgress);
}

TEST_F(Video, OneThatFailsWithItsSoundBeforeItPlaysIsOpenedSilent) {
    ShowTumboVideo* screen =
        OpenScreen("videoPlayerPrefab: '" + TemplateFrom("VideoPlayer {}").File().toString() + "'");
    QStringList requests;
    QObject::connect(player, &VideoPlayer::prepareRequested, &owner,
                     [&](const QUrl& file) { requests << file.fileName(); });
    player->reportAudioOutputs(1);
    EXPECT_TRUE(player->Audible());
    screen->PlayVideo("videos/hello.webm", kSubtitles);
    // Fails before it was ever prepared, while sound is on: the same file is requested once more,
    // now silent, and no failure is shown.
    player->reportError("Internal data stream error");
    Step(2);
    EXPECT_FALSE(player->Audible());
    EXPECT_THAT(requests, ElementsAre("hello.webm", "hello.webm"));
    EXPECT_FALSE(Offers("continue_button"));
    player->reportPrepared();
    Step(2);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(Video, OneThatCannotBePlayedCanBeLeft) {
    const QString broken = Folder() + "/broken.webm";
    // Opening for writing creates the file, and the temporary closes it at once, which leaves an
    // empty file that exists but holds no video.
    QFile(broken).open(QFile::WriteOnly);
    for (const QString& file : {QString("videos/missing.webm"), QString(), broken}) {
        ShowTumboVideo* screen = OpenScreen();
        // With no skip button, the continue button that appears can come only from the failure.
        screen->ShowSkipButton(false);
        screen->PlayVideo(file, kSubtitles);
        ASSERT_TRUE(WaitForOutside([] { return Offers("continue_button"); })) << qPrintable(file);
        Step();
        CheckedScreenshot("widgets-video-failed");
        Tap("continue_button");
        Destroy(screen);
    }
    EXPECT_EQ(continues, 3);
    // None of the three ever began to play, so the music was never lowered and there is nothing to
    // restore.
    EXPECT_THAT(TakeVolumes(), IsEmpty());
}

} // namespace
} // namespace Quor::Tumbo::Testing
