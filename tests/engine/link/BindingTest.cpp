/*
 * Checks what crosses the border between the app and the engine library: start settings, log
 * entries, experiments and calls made after a failed start. The fixture's `engine` records what
 * reaches the library and can be told to fail or swallow an entry point by name. Further tests
 * post messages from the phone's Java side and follow them through the receivers to their
 * listeners, which hear them when a frame is stepped. The console log target, the stop watch and
 * the running statistics are tested on their own at the end of each group.
 */
#include "engine/analytics/ConsoleLumTarget.h"
#include "engine/assets/PlatformUtil.h"
#include "engine/java/JavaMessageReceiver.h"
#include "engine/java/NativeLibMessageReceiver.h"
#include "engine/native/EngineLibrary.h"
#include "engine/native/QuorResult.h"
#include "engine/native/TumboBinding.h"
#include "engine/profiling/QuorStopWatch.h"
#include "messages/shared/Experiments.h"
#include "platform/json/JsonValue.h"
#include "standin/control/EngineControl.h"
#include "support/engine/EngineTest.h"

#include <QFile>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;
using Util::QuorLab::AssignmentStatus;

/// The address space that the process holds, in bytes.
rlim_t VirtualMemorySize() {
    // The first number in statm is the total program size in pages, hence the factor: 1000 pages
    // of 4096 bytes make 4,096,000 bytes.
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * rlim_t(sysconf(_SC_PAGESIZE));
}

class BindingTest : public EngineTest {
protected:
    // Parses afresh on each call, because a second start replaces the text.
    JsonValue Configuration() { return JsonValue::Parse(QByteArray::fromStdString(engine.Configuration())); }

    /// The engine's entries of that name, each as "level channel|value|key=value,...".
    std::vector<std::string> EngineLog(const std::string& name) {
        std::vector<std::string> lines;
        for (const Standin::LogEntry& entry : engine.Log()) {
            if (entry.name != name)
                continue;
            // Starts the line with one letter picked by the level's number, so the letters must
            // keep the order of the levels. Level 1 with no channel and the value "e" gives "E
            // |e|".
            std::string& line = lines.emplace_back(1, "VEWIDG"[int(entry.level)]);
            line += ' ' + entry.channel + '|' + entry.value + '|';
            for (const auto& [key, value] : entry.data)
                line += key + '=' + value + ',';
        }
        return lines;
    }
};

// The serial number lies above 2,147,483,647, so a signed 32-bit conversion on the way to the
// engine would show up as a negative number.
class LinkWithRobot : public EngineLink {
    std::optional<uint32_t> CurrentRobotSerialNumber() const override { return 4'000'000'000; }
    bool IsDataCollectionEnabled() const override { return false; }
};

TEST_F(BindingTest, AMissingLibraryOrEntryPointIsOneClearError) {
    EXPECT_THAT([&] { EngineLibrary::Load(Folder() + "/libnone.so"); },
                ThrowsMessage<EngineLibraryError>(HasSubstr("libnone.so")));
    // The maths library loads without trouble, so this reaches the second stage, the search for
    // entry points, and fails there.
    EXPECT_THAT([] { EngineLibrary::Load("libm.so.6"); },
                ThrowsMessage<EngineLibraryError>(HasSubstr("lacks the entry point tumbo_startup")));
}

TEST_F(BindingTest, ALibraryThatTheSystemHasNoMemoryToMapSaysSo) {
    // A copy, which the system maps anew rather than finding it loaded already.
    const QString copy = Folder() + "/libcopy.so";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Standin::EngineControl::BuiltLibraryPath()), copy));
    // The block runs in a child process, so the lowered memory limit never touches the other
    // tests. The limit leaves 1 MiB above what the process already holds, which is too little to
    // map the library. The message goes to stderr, where the pattern looks for it, and _Exit ends
    // the child without running exit handlers.
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = VirtualMemorySize() + 1024 * 1024;
            setrlimit(RLIMIT_AS, &limit);
            try {
                EngineLibrary::Load(copy);
            } catch (const EngineLibraryError& error) {
                std::fprintf(stderr, "%s\n", error.what());
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "cannot be loaded.*no memory left for it");
}

TEST_F(BindingTest, StartsTheEngineWithTheAuthoredSettingsTheFoldersAndTheRunId) {
    EngineLink* link = CreateLink<LinkWithRobot>();
    link->SetConfiguration(R"({"Volume": 3})");
    link->TumboEngineInitialization();

    const QString runId = phone().CurrentActivity().Get<QString>("APP_RUN_ID");
    const QString cache = phone().Device().cacheFolder;
    // The authored setting is kept and the folders, the consent and the run id are added to it.
    // The cache folder serves as the external path too. The comparison is made on the text, not on
    // parsed values.
    const JsonValue expected = JsonValue::Object{{"Volume", 3},
                                                 {"DataPlatformFilesPath", Folder()},
                                                 {"DataPlatformCachePath", cache},
                                                 {"DataPlatformExternalPath", cache},
                                                 {"DataPlatformResourcesPath", PlatformUtil::GetResourcesFolder()},
                                                 {"DataPlatformResourcesBasePath", Folder() + "/tumbo"},
                                                 {"DataCollectionEnabled", false},
                                                 {"appRunId", runId}};
    EXPECT_EQ(engine.Configuration(), expected.ToText().toStdString());

    // A second start is carried out with a log entry, not ignored, and the run id stays the same.
    link->TumboEngineInitialization();
    EXPECT_TRUE(log.Mentions("Reinitializing because Startup was called twice..."));
    EXPECT_EQ(Configuration()["appRunId"].AsString(), runId);

    // The shutdown happens in EndRun(), so both the expectation and the failure must be set up
    // before it. A failure there is logged, not thrown.
    log.ExpectError("TumboBinding.Shutdown [tumbo_shutdown]: error code 77");
    engine.Fail("tumbo_shutdown", 77);
    EndRun();
}

TEST_F(BindingTest, WithoutAConfigurationTheEngineIsNotStarted) {
    log.ExpectError("RobotEngineManager.ErrorInitializingTumboBinding.NoConfig");
    // The link gets no SetConfiguration(), so initialization ends with the error before the
    // library is called.
    Scene::Create<EngineLink>()->TumboEngineInitialization();
    EXPECT_EQ(engine.Configuration(), "");
}

TEST_F(BindingTest, AnEngineThatDidNotStartIsLeftAlone) {
    log.ExpectError("TumboBinding.Startup [tumbo_startup]: error code RESULT_FAIL_IO_TIMEOUT");
    engine.Fail("tumbo_startup", QuorResult::RESULT_FAIL_IO_TIMEOUT);
    // Would make a shutdown call log an error that this test does not announce. None may be made
    // for an engine that never started.
    engine.Fail("tumbo_shutdown");
    EngineLink* link = CreateLink();
    link->TumboEngineInitialization();
    EXPECT_EQ(phone().CallCount("init"), 1);

    // These calls must all return quietly; the checks after the step show that nothing was passed
    // on to the library.
    link->Connect(EngineLink::kEngineIP);
    link->StartEngine();
    TumboBinding::WifiSetup("Tumbo_1", "key");
    TumboBinding::SendToClipboard("text");
    Step();
    EXPECT_THAT(EngineLog("engine.wifi_setup"), IsEmpty());
    EXPECT_THAT(EngineLog("engine.clipboard"), IsEmpty());
}

TEST_F(BindingTest, ActivatesExperimentsForTheCurrentRobot) {
    std::optional<QString> variation;
    EXPECT_EQ(TumboBinding::QuorLabActivateExperiment("colours", variation), AssignmentStatus::Assigned);
    EXPECT_EQ(variation, "control");

    CreateLink<LinkWithRobot>();
    // The library still records the call, as the log below shows, but no answer comes back. The
    // result is then Invalid, and `variation` is reset instead of keeping "control" from the call
    // before.
    engine.Swallow("tumbo_activate_experiment");
    EXPECT_EQ(TumboBinding::QuorLabActivateExperiment("sounds", variation), AssignmentStatus::Invalid);
    EXPECT_EQ(variation, std::nullopt);
    // Without a link there is no robot, so the user is empty; afterwards it is the serial number
    // in full.
    EXPECT_THAT(EngineLog("engine.experiment"), ElementsAre("I |colours|user=,", "I |sounds|user=4000000000,"));
}

TEST_F(BindingTest, AnswersFromTheLibraryAndTheActivity) {
    // The accented letter shows that the path keeps its encoding on the way into the library and
    // back.
    EXPECT_TRUE(TumboBinding::GetDeviceIDFilePath("/données").startsWith("/données/"));
    // More than 32 bits can hold, and still exact as a double.
    phone().State().installTime = 5'000'000'000;
    EXPECT_EQ(TumboBinding::GetInstallTimestamp(), 5e9);
    for (const int level : {25, 26}) {
        phone().State().sdkLevel = level;
        EXPECT_EQ(TumboBinding::IsOreoOrNewer(), level == 26);
    }
}

TEST_F(BindingTest, ForwardsEveryKindOfEntryToTheEngine) {
    log.ExpectError("x");
    // Two bytes each in UTF-8, so 4000 bytes in all; the text must arrive uncut.
    const QString longText(2000, u'ü');
    Lum::Event("x", "日本", {{"b", "1"}, {"a", "2"}});
    Lum::Error("x", "e");
    Lum::Warn("x", longText);
    Lum::Info("x", QString());
    Lum::Debug("x", "d", {{"$data", ""}});
    Lum::Ch_Info("Blocks", "x", "i");
    Lum::Ch_Debug("Blocks", "x", "d");

    // An event keeps its name, while the other kinds get the prefix "app.". The data keeps the
    // order in which it was given, b before a.
    EXPECT_THAT(EngineLog("x"), ElementsAre("V |日本|b=1,a=2,"));
    EXPECT_THAT(EngineLog("app.x"), ElementsAre("E |e|", "W |" + longText.toStdString() + '|', "I ||", "D |d|$data=,",
                                                "I Blocks|i|", "D Blocks|d|"));

    Lum::SetGlobal("$game", "Schnell-Tipp é");
    EXPECT_EQ(Lum::GetGlobal("$game"), "Schnell-Tipp é");
    EXPECT_EQ(Lum::GetGlobal("$unknown"), "");
}

TEST(ConsoleLumTargetTest, PrintsOneLineForEachCall) {
    std::ostringstream out;
    ConsoleLumTarget target(out);
    target.Warn("name", "value", {{"not", "printed"}});
    target.Ch_Debug("channel", "name", "value", {});
    target.SetGlobal("key", "value");
    // Setting a global is only printed, not stored, so nothing can be read back. This call prints
    // a line of its own, which the text below includes.
    EXPECT_EQ(target.GetGlobal("key"), "");
    EXPECT_EQ(out.str(),
              "[Warn][name] value\n[Ch_Debug][channel][name] value\n[SetGlobal][key] value\n[GetGlobal][key]\n");
}

class JavaMessageTest : public PhoneTest {
protected:
    // The mark is captured by value because the listener outlives this call. With the mark
    // "screen:", the parameters a and b are noted as "screen:a,b".
    JavaMessageReceiver::MessageListener Note(const QString& mark) {
        return {&owner, [this, mark](const QStringList& parameters) { heard << mark + parameters.join(','); }};
    }

    JavaMessageReceiver* receiver = Scene::Create<JavaMessageReceiver>();
    JavaBehaviour* screen = Scene::Create<JavaBehaviour>();
    QStringList heard;
};

TEST_F(JavaMessageTest, DeliversAllQueuedMessagesInOneFrameUntilTheScreenIsGone) {
    screen->RegisterJavaListener(receiver, "scan", Note("screen:"));
    screen->RegisterJavaListener(receiver, "done", Note("done:"));
    receiver->RegisterListener("scan", Note("other:"));
    const auto post = [&] {
        // The first string is the tag and the rest are parameters. A tag that nobody listens to
        // must not hold up the message behind it.
        for (const QStringList& message : {QStringList{"scan", "a", "b"}, {"unheard"}, {"done"}})
            phone().PostMessage(message);
        Step();
    };

    post();
    EXPECT_THAT(heard, ElementsAre("screen:a,b", "other:a,b", "done:"));

    // Both of the screen's listeners must go with it, although their callbacks belong to `owner`,
    // which lives on. The listener registered directly at the receiver stays.
    Destroy(screen);
    Step();
    heard.clear();
    post();
    EXPECT_THAT(heard, ElementsAre("other:a,b"));

    Destroy(receiver);
    Step();
    EXPECT_EQ(phone().CallCount("unregister"), 1);
}

TEST_F(JavaMessageTest, ASecondReceiverIsRefusedBeforeAnythingIsRegistered) {
    auto* second = Scene::Create<JavaMessageReceiver>();
    screen->RegisterJavaListener(receiver, "tag", Note("first"));
    // A screen holds listeners at one receiver at a time. The refusal comes before anything is
    // registered, so "refused" is never heard, and after ClearJavaListeners() the screen may turn
    // to another receiver.
    EXPECT_THROW(screen->RegisterJavaListener(second, "tag", Note("refused")), std::invalid_argument);
    screen->ClearJavaListeners();
    screen->RegisterJavaListener(second, "tag", Note("second"));

    phone().PostMessage({"tag"});
    Step();
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(JavaMessageTest, TheJavaSideReachesTheNotificationReceiverByName) {
    Scene::Create<NativeLibMessageReceiver>();
    // The receiver was made before this scene was loaded and must still be found by its name
    // afterwards.
    Scene::Load(TemplateFrom("Item {}"));
    Step();
    EXPECT_TRUE(Phone::CallApp("NativeLibMessageReceiver", "OnNativeMessageReceived", "hello"));
    EXPECT_TRUE(log.Mentions("Message received: hello"));

    log.ExpectError("Phone.CallApp");
    EXPECT_FALSE(Phone::CallApp("NativeLibMessageReceiver", "Unknown", ""));
    EXPECT_FALSE(Phone::CallApp("Nobody", "OnNativeMessageReceived", ""));

    // The JSON counts only behind the expected prefix. With no JSON, or with JSON but no prefix,
    // the result is an empty object.
    const std::pair<const char*, const char*> cases[] = {{R"(OnQuorNotificationOpened{"id":1})", R"({"id":1})"},
                                                         {"OnQuorNotificationOpened", "{}"},
                                                         {R"({"id":1})", "{}"}};
    for (const auto& [message, json] : cases)
        EXPECT_EQ(NativeLibMessageReceiver::MessageToJSON(message).ToText().toStdString(), json);
}

using StopWatchTest = PlatformTest;

TEST_F(StopWatchTest, CountsLongTicksOnlyAfterTheWarmUp) {
    // Static, so that the lambda can use it without a capture.
    static QuorStopWatch::Clock::time_point now;
    QuorStopWatch watch([] { return now; });
    std::vector<int> ticks(60, 10);
    // The longest tick of all, but it falls in the warm-up and so must not appear among the long
    // ones.
    ticks[0] = 69;
    ticks.insert(ticks.end(), {20, 65});
    for (const int tick : ticks) {
        watch.Start();
        // Stop() gives whole milliseconds, rounded down: 10.9 ms counts as 10.
        now += std::chrono::microseconds(tick * 1000 + 900);
        EXPECT_EQ(watch.Stop(), tick);
    }

    watch.LogStats("ticks");
    QStringList lines;
    for (const LumEntry& entry : log.Named("ticks"))
        lines << entry.value;
    using ::testing::_;
    // The ticks add up to 69 + 59 * 10 + 20 + 65 = 744, and 744 / 62 = 12. Of the last two only 65
    // counts as long; 20 does not, though it is above the average.
    EXPECT_THAT(lines, ElementsAre("f_average 12", "i_tickCount 62", _, "f_aboveAverageAverage 65",
                                   "i_aboveAverageCount 1", "f_aboveAverageMax 65", "f_numDataValues 62", _, _, _));
}

TEST(RunningStatTest, KeepsTheMeanAndTheSampleVariance) {
    RunningStat stat;
    stat.Push(100);
    stat.Clear();
    stat.Push(2);
    // The sample variance divides by n - 1, which is zero for one value, so that case has to give
    // 0 by itself.
    EXPECT_EQ(stat.Variance(), 0);
    stat.Push(4);
    EXPECT_EQ(stat.Mean(), 3);
    // Around the mean 3 the squares are 1 + 1 = 2, divided by n - 1 = 1. The 100 pushed before
    // Clear() has left no trace.
    EXPECT_EQ(stat.Variance(), 2);
}

} // namespace
} // namespace Quor::Tumbo::Testing
