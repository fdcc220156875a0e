/*
 * Follows sounds from the game's calls to the messages sent to the engine, and the engine's
 * reports back to the handlers. A play gets an id; reports carry that id, and the client uses it
 * to find the handler. The fixture can send such reports itself and collects what its handler
 * hears. Other tests cover volumes that outlast a run, sounds named in templates and documents,
 * and the catalog of names.
 */
#include "data/save/DataPersistenceManager.h"
#include "messages/commands/MotorCommands.h"
#include "platform/json/Json.h"
#include "robot/audio/AppAudioClient.h"
#include "robot/audio/AudioCatalog.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/audio/PlaySound.h"
#include "support/robot/RobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace AudioEngine::Multiplexer;
using enum AudioCallbackFlag;
using AudioMetaData::GameParameter::ParameterType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Sound : public RobotTest {
protected:
    template <class Info>
    void Report(std::uint16_t playId, const Info& info) {
        Deliver(AudioCallback(playId, AudioCallbackInfo(info)));
    }

    std::vector<AudioCallbackFlag> heard;
    // The handler notes just the kind of each report, so tests compare `heard` as an ordered list.
    const CallbackHandler record{&owner, [this](const CallbackInfo& info) { heard.push_back(info.CallbackType()); }};
};

TEST_F(Sound, IsDroppedUntilThereIsALinkAndThenCallsBack) {
    // Without a link the sound is dropped: the id is 0 and the handler is not kept, so it stays
    // silent even after a link exists.
    EXPECT_EQ(GameAudioClient::PostUIEvent(UiSound::Click_General, EventComplete, record), 0);
    EXPECT_EQ(log.Count("AppAudioClient.Initialize"), 1);

    Manager();
    GameAudioClient::PostUIEvent(UiSound::Click_Back);
    GameAudioClient::PostAudioEvent(AudioEventParameter::DefaultClick(), EventComplete, record);
    // A play without a handler is sent with id 0 but still uses up a number. That is why the
    // second event carries 2.
    EXPECT_THAT(Sent<PostAudioEvent>(),
                ElementsAre(PostAudioEvent(GenericEvent::Play__Ui__Click_Back, GameObjectType::UI, 0),
                            PostAudioEvent(GenericEvent::Play__Ui__Click_General, GameObjectType::UI, 2)));
    Wait(5);
    EXPECT_THAT(heard, ElementsAre(EventComplete));
}

TEST_F(Sound, AHandlerHearsWhatItAskedForAndErrorsUntilThePlayEnds) {
    Manager();
    // The test engine takes the events without answering, so the reports below are the only ones
    // to arrive.
    engine.Swallow("PostAudioEvent", Standin::kAlways);
    int reports = 0;
    AppAudioClient::Instance().OnAudioCallback += {&owner, [&] { ++reports; }};
    const auto ending = GameAudioClient::PostUIEvent(UiSound::Click_General, EventDuration, record);
    const auto failing = GameAudioClient::PostUIEvent(UiSound::Click_General, EventMarker, record);

    // The first play asked for durations. It hears neither the marker nor its own end, but the end
    // removes its handler, so the second duration is lost. The other play asked for markers and
    // still hears the error, which ends it as well. OnAudioCallback gets all six reports, heard or
    // not.
    Report(ending, AudioCallbackMarker());
    Report(ending, AudioCallbackDuration());
    Report(ending, AudioCallbackComplete());
    Report(ending, AudioCallbackDuration());
    Report(failing, AudioCallbackError());
    Report(failing, AudioCallbackMarker());
    EXPECT_THAT(heard, ElementsAre(EventDuration, EventError));
    EXPECT_EQ(reports, 6);
}

TEST_F(Sound, PlayIdsWrapPastZeroAndOverAPlayThatNeverEnded) {
    CreateLink<RobotEngineManager>();
    ASSERT_EQ(GameAudioClient::PostUIEvent(UiSound::Click_General, EventAll, {&owner, [] { FAIL(); }}), 1);
    // Ids are 16 bits wide, and posts without a handler use them up too. The loop takes 2 to
    // 65535; the next id skips 0, which stands for no play, and is 1 again.
    for (int id = 2; id <= 65535; ++id) {
        AppAudioClient::Instance().PostEvent(GenericEvent::Invalid, GameObjectType::UI);
        log.Clear();
    }
    ASSERT_EQ(GameAudioClient::PostUIEvent(UiSound::Click_General, EventAll, record), 1);
    // The first play never ended, so its handler was still held under id 1. The report must reach
    // the new handler and not the old one, which would fail the test.
    Manager().MockCallback(
        ExternalInterface::MessageEngineToGame(AudioCallback(1, AudioCallbackInfo(AudioCallbackComplete()))), 0);
    Step(2);
    EXPECT_THAT(heard, ElementsAre(EventComplete));
}

TEST_F(Sound, ARoundWithoutMusicGetsThatOfTheFirst) {
    using AudioMetaData::SwitchState::Gameplay_Round;
    Manager();
    log.ExpectError("Unhandled round value");
    // 0 and 6 have no music of their own and fall back on round 1, with an error in the log.
    for (const auto& [round, music] :
         {std::pair{5, Gameplay_Round::Round_05}, {0, Gameplay_Round::Round_01}, {6, Gameplay_Round::Round_01}}) {
        GameAudioClient::SetMusicRoundState(round);
        // The message holds the state as a plain number, so it is cast back to the enum to
        // compare.
        EXPECT_EQ(Gameplay_Round(LastSent<PostAudioSwitchState>().switchStateValue()), music);
    }
}

TEST_F(Sound, StoredVolumesComeBackInTheNextRun) {
    Manager();
    EXPECT_EQ(GameAudioClient::GetVolume(VolumeType::Music), 0.8f);
    // The last argument keeps this value out of storage, so the next run sends the default of 0.8
    // for music and not 0.1.
    GameAudioClient::SetVolumeValue(VolumeType::Music, 0.1f, 0, CurveType::Linear, false);
    GameAudioClient::SetVolumeValue(VolumeType::SFX, 0.3f);
    GameAudioClient::SetVolumeValue(VolumeType::Robot, 0.5f);

    RestartRun();
    // The link has to stand before the stored volumes are sent.
    Connect();
    GameAudioClient::SetPersistenceVolumeValues();
    const auto volume = [](ParameterType parameter, float value) {
        return PostAudioParameter(parameter, value, GameObjectType::Invalid, 0, CurveType::Linear);
    };
    // SFX returns as stored, and UI and VO were not set and go out at 1. The robot's volume is
    // absent from this list because it travels in a message of its own, checked below.
    EXPECT_THAT(Sent<PostAudioParameter>(),
                ElementsAre(volume(ParameterType::Music_Volume, 0.8f), volume(ParameterType::Sfx_Volume, 0.3f),
                            volume(ParameterType::Ui_Volume, 1), volume(ParameterType::Vo_Volume, 1)));
    EXPECT_EQ(LastSent<ExternalInterface::SetRobotVolume>().volume(), 0.5f);
    EXPECT_EQ(CurrentRobot()->GetRobotVolume(), 0.5f);
}

TEST_F(Sound, ATemplatePlaysItsSoundByNameAfterItsDelay) {
    Manager();
    auto* sound = Open<PlaySound>(TemplateFrom(R"(import Tumbo.Robot
        PlaySound { sound: "Play__Ui__Window_Open"; playEvent: PlaySound.Enabled; delay: 1 })"));
    // Opening the item starts the delay of 1 s, and Play at 0.6 s starts it anew. At 1.2 s the
    // first delay would have run out, yet nothing may be sent; in the end there is one event, not
    // two.
    Wait(0.6);
    sound->Play();
    Wait(0.6);
    EXPECT_THAT(Sent<PostAudioEvent>(), IsEmpty());
    Wait(2);
    EXPECT_THAT(Sent<PostAudioEvent>(),
                ElementsAre(PostAudioEvent(GenericEvent::Play__Ui__Window_Open, GameObjectType::UI, 0)));

    sound->setProperty("sound", "");
    sound->Play();
    EXPECT_EQ(log.Count("PlaySound.Play"), 1);
}

TEST_F(Sound, ADocumentNamesASoundAndAWrongNameIsAnError) {
    EXPECT_EQ(FromJsonText<AudioEventParameter>(R"({"_Event": "Play__Ui__Click_General", "_EventType": "Ui"})"),
              AudioEventParameter::DefaultClick());
    // There is no link here, yet the call throws: the name is checked before the sound could be
    // dropped.
    EXPECT_THROW(GameAudioClient::PostAudioEvent(QString("Play__Ui__Nothing")), std::invalid_argument);
}

TEST(SoundCatalog, ListsEveryGroupWithItsStatesAndInvalidFirst) {
    EXPECT_EQ(AudioCatalog::GetEvents().front(), GenericEvent::Invalid);
    const QStringList& names = AudioCatalog::GetSwitchGroupNames();
    EXPECT_EQ(names.front(), "Invalid");
    // The group at index 0 is "Invalid" and has no states. An index below zero or past the end
    // gives null.
    EXPECT_THAT(AudioCatalog::GetSwitchGroupByIndex(0)->GetStateNames(), IsEmpty());
    EXPECT_FALSE(AudioCatalog::GetSwitchGroupByIndex(-1) || AudioCatalog::GetSwitchGroupByIndex(int(names.size())));

    // Names and entries share their order, so the position of a name fetches the matching group or
    // state.
    const auto* rounds = AudioCatalog::GetSwitchGroupByIndex(int(names.indexOf("Gameplay_Round")));
    EXPECT_EQ(std::uint32_t(rounds->GetStateByIndex(int(rounds->GetStateNames().indexOf("Round_01")))), 4039654995u);
}

} // namespace
} // namespace Quor::Tumbo::Testing
