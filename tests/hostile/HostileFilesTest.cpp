// Somebody damages, swaps or writes the files that the app reads from its data folder, or a child imports a project
// that is not one. Each kind of file gets many seeded mutations of a sound one, and the whole app runs on each: it may
// neither crash, nor hang, nor write outside its data folder, nor lose progress that a sound backup held.
// A failure prints the line that tries its case again; TUMBO_SEED=<number> tries other mutations.

#include "blocks/projects/BlockyardProjectStore.h"
#include "data/save/DataPersistenceManager.h"
#include "platform/phone/Phone.h"
#include "platform/scene/FrameLoop.h"
#include "platform/text/UrlEscape.h"
#include "support/app/Journey.h"
#include "support/platform/Patience.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace Quor::Tumbo::Testing {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

constexpr int kCasesInAPart = 25;
/// Of each kind: 200 cases, or a quarter of them under the sanitizers, which take four times as long.
constexpr int kParts = kIsSanitized ? 2 : 8;
/// Of the app's clock, for the app to start, or an unattended run to end.
constexpr double kSecondsToSettle = 60;

/// Values that a JSON member may take instead of its own.
const QList<QByteArray> kJsonValues{"null",
                                    "NaN",
                                    "-1",
                                    "0",
                                    "1e400",
                                    "-1e400",
                                    "3.4e38",
                                    "9223372036854775808",
                                    "-2147483649",
                                    "0.5",
                                    "true",
                                    R"("")",
                                    R"("x")",
                                    "[]",
                                    "{}",
                                    R"({"a": [1, {"b": null}]})",
                                    R"("../../../outside")",
                                    R"("\u0000")",
                                    R"("<b>x</b>")",
                                    R"("\ud800")",
                                    R"("00000000-0000-0000-0000-000000000000")",
                                    QByteArray(600, '[') + QByteArray(600, ']'),
                                    '"' + QByteArray(5000, 'a') + '"'};

/// Lines that a list of scripts may hold instead of its own.
const QList<QByteArray> kPathLines{"../outside.txt",
                                   "../../outside.txt",
                                   "../../../outside.txt",
                                   "/etc/hostname",
                                   "a/../../outside.txt",
                                   "tour.txt/..",
                                   ".",
                                   "..",
                                   "",
                                   " \t",
                                   "missing.txt",
                                   "tour.txt",
                                   "./tour.txt",
                                   "elsewhere/x.txt",
                                   QByteArray(5000, 'a'),
                                   "tour\0.txt"};

/// Pieces that a script's step may hold instead of its own.
const QList<QByteArray> kStepPieces{"1e30",
                                    "3.4e38",
                                    "-1",
                                    "NaN",
                                    "inf",
                                    ":",
                                    "::",
                                    "click",
                                    "value",
                                    "screen",
                                    "text",
                                    "0.1",
                                    "",
                                    "\\n",
                                    "1e-30",
                                    "999999",
                                    "0:click:connect_button:1e30",
                                    "0:value:volume_slider:NaN 1e38"};

/// Each kind of file takes the pieces that fit it.
enum class Pieces { Json, PathLines, StepPieces };

const QList<QByteArray>& PiecesOf(Pieces pieces) {
    switch (pieces) {
    case Pieces::PathLines:
        return kPathLines;
    case Pieces::StepPieces:
        return kStepPieces;
    case Pieces::Json:
        break;
    }
    return kJsonValues;
}

/// Damages a sound file in one to three places, as a disk, a program or a person might.
class Mutator {
public:
    Mutator(std::uint32_t seed, Pieces pieces)
        : _random(seed), _pieces(PiecesOf(pieces)), _isJson(pieces == Pieces::Json) {}

    QByteArray Mutate(QByteArray bytes) {
        for (int count = 1 + Below(3); count > 0; --count)
            bytes = MutateOnce(bytes);
        return bytes;
    }

private:
    QByteArray MutateOnce(QByteArray bytes) {
        const qsizetype at = bytes.isEmpty() ? 0 : Below(int(bytes.size()));
        const QByteArray& piece = _pieces[Below(int(_pieces.size()))];
        switch (Below(_isJson ? 10 : 6)) {
        case 0:
            return bytes.isEmpty() ? piece : bytes.replace(at, 1, QByteArray(1, char(Below(256))));
        case 1:
            return bytes.remove(at, 1 + Below(16));
        case 2:
            return bytes.insert(at, bytes.mid(at, 1 + Below(64)));
        case 3:
            return bytes.left(at);
        case 4:
            return bytes.insert(at, piece);
        case 5:
            return ReplaceLine(bytes, piece);
        default: // most often, since a value of the wrong kind is what a program writes most
            return ReplaceValue(bytes, piece);
        }
    }

    /// The value after some colon, comma or bracket, up to the next one.
    QByteArray ReplaceValue(QByteArray bytes, const QByteArray& value) {
        QList<qsizetype> starts;
        for (qsizetype index = 0; index < bytes.size(); ++index) {
            if (QByteArrayView(":,[").contains(bytes[index]))
                starts << index + 1;
        }
        if (starts.isEmpty())
            return value;
        const qsizetype start = starts[Below(int(starts.size()))];
        qsizetype end = start;
        while (end < bytes.size() && !QByteArrayView(",}]").contains(bytes[end]))
            ++end;
        return bytes.replace(start, end - start, value);
    }

    QByteArray ReplaceLine(const QByteArray& bytes, const QByteArray& line) {
        QList<QByteArray> lines = bytes.split('\n');
        const int index = Below(int(lines.size()) + 1);
        if (index == lines.size())
            lines << line;
        else if (!_isJson)
            lines[index] = Below(2) ? line : lines[index] + line;
        else
            lines.insert(index, line);
        return lines.join('\n');
    }

    int Below(int bound) { return int(_random() % std::uint32_t(bound)); }

    std::mt19937 _random;
    const QList<QByteArray>& _pieces;
    bool _isJson;
};

/// What the app had before the damage, in the save file and in the robot.
constexpr int kStars = 7;
constexpr int kRobotSparks = 500;
const QByteArray kSoundSave = R"({"DefaultProfile": {"FirstTimeUserFlow": false, "ProfileCreated": true,
    "ProfileName": "Ada", "DisplayedStars": 7, "Birthdate": 1262304000000,
    "OnboardingStages": {"InitialSetup": 99, "MeetTumbo": 99, "PlayMeter_2018": 99, "Trick_2018": 99,
                         "RewardBox_2018": 99, "FeedRepair_2018": 99, "NotificationsPermission": 99,
                         "GameRequests": 99, "End": 1},
    "Sessions": [{"Date": 20300614, "PlayTime": 120.5, "HasConnectedToTumbo": true, "SparkCount": {"FistBump": 2}}],
    "BlockyardProjects": [{"ProjectUUID": "7f6c1a52-3a4e-4f0c-9a43-0c1d2e3f4a5b", "ProjectName": "Dance",
                           "ProjectJSON": "{\"targets\":[]}", "IsVertical": true}]},
  "DeviceSettings": {"VolumePreferences": {"Music": 0.8}, "IsIPhoneX": false}})";
const QByteArray kSoundState = R"({"deviceId": "57A4D140-0000-4000-8000-000000000001", "demoMode": false,
  "featureOverrides": {"laser": true}, "cubePool": [3, 4, 5],
  "robot": {"isNew": false, "needLevels": [0.6, 0.4, 0.6], "damagedParts": [true, false, false],
            "needsUpdatedAt": 1906000000, "onboardingStage": 2, "sparks": 500, "stars": 3, "starLevel": 1,
            "lastStarDay": 22080, "unlocks": [1, 2, 3], "storage": [[65536, [1, 2, 3]]],
            "faces": [[1, {"person": 1, "name": "Ada", "enrolledAt": 1906000000}]], "nextFaceId": 2},
  "backups": []})";
const QByteArray kSoundProject = R"({"ProjectUUID": "3b2d5e1f-9c8a-4d7b-8e6f-5a4b3c2d1e0f", "ProjectName": "Dance",
  "ProjectJSON": "{\"targets\":[{\"blocks\":{\"a\":{\"opcode\":\"when_green_flag\",\"next\":\"b\"},\"b\":{\"opcode\":\"tumbo_says\",\"text\":\"hi\"}}}]}",
  "IsVertical": true, "VersionNum": 1})";

/// The list of digests beside a save and a backup that both hold the sound save.
const QByteArray kSoundDigests = QCryptographicHash::hash(kSoundSave, QCryptographicHash::Sha256).toHex() + '\n';

class HostileFiles;

/// A kind of file, the sound text that its cases damage, and what a case then does with the app.
struct Kind {
    const char* name;
    const char* path; ///< In the data folder; none for an import.
    QByteArray sound;
    Pieces pieces;
    void (HostileFiles::*run)(const QByteArray& damaged);
};

/// Its case, for the reports of a crash or a hang, which can only write what is ready.
char gRepeat[512] = "";

void TellTheRepeat() {
    const char before[] = "\nThe app died on a damaged file. To try it again: ";
    [[maybe_unused]] auto written = write(STDERR_FILENO, before, sizeof before - 1);
    written = write(STDERR_FILENO, gRepeat, strlen(gRepeat));
}

[[maybe_unused]] void TellTheRepeatAndDie(int signal) {
    TellTheRepeat();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// The sanitizers' report comes first; their own handlers must stay.
void TellTheRepeatWhenItDies() {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(TellTheRepeat);
#else
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, TellTheRepeatAndDie);
#endif
}

/// Ends the process when a case hangs, with the case that hung.
class Watchdog {
public:
    Watchdog() : _thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            const std::scoped_lock lock(_mutex);
            _isDone = true;
        }
        _changed.notify_all();
        _thread.join();
    }
    void CaseBegins() {
        {
            const std::scoped_lock lock(_mutex);
            ++_case;
        }
        _changed.notify_all();
    }

private:
    void Watch() {
        std::unique_lock lock(_mutex);
        while (!_isDone) {
            const int watched = _case;
            if (!Patience::WaitOn(_changed, lock, [&] { return _isDone || _case != watched; })) {
                std::cerr << "\nThe app hung on a damaged file. To try it again: " << gRepeat << std::endl;
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    int _case = 0;
    bool _isDone = false;
    std::thread _thread;
};

class HostileFiles : public Journey, public ::testing::WithParamInterface<std::tuple<int, int>> {
public:
    static const Kind kKinds[];

protected:
    HostileFiles() {
        WriteFileSafely(Elsewhere() + "/target", "not the app's");
        QDir().mkpath(Elsewhere() + "/folder");
        // Two folders stand between the data folder and the test's, so that whatever leaks out lands where it is seen.
        QDir().mkpath(DataFolder());
        for (const QString& name : QDir(Folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
            if (name != "outside")
                QDir(Folder()).rename(name, DataFolder() + '/' + name);
        }
        _resources = QDir(DataFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        options.dataFolder = DataFolder();
        takesScreenshots = false;
        // Damaged files are reported, and that is all that a case asks of the log.
        log.AllowError("");
        log.AllowQtWarning("");
        TellTheRepeatWhenItDies();
    }

    QString DataFolder() const { return Folder() + "/outside/outside/data"; }

    void Try(const Kind& kind, int index) {
        const std::uint32_t seed = std::uint32_t(index) * 7919 + std::uint32_t(std::get<0>(GetParam())) * 104729 +
                                   std::uint32_t(qEnvironmentVariableIntValue("TUMBO_SEED"));
        const QByteArray damaged = Mutator(seed, kind.pieces).Mutate(kind.sound);
        if (qEnvironmentVariableIsSet("TUMBO_HOSTILE")) {
            WriteFileSafely("hostile-case", damaged);
            std::cout << "The damaged file is in hostile-case, in the working folder." << std::endl;
        }
        const QString repeat = QString("TUMBO_HOSTILE=%1:%2 hostile_tests --gtest_filter='*/%1_%3'")
                                   .arg(kind.name)
                                   .arg(index)
                                   .arg(index / kCasesInAPart);
        std::snprintf(gRepeat, sizeof gRepeat, "%s\n", qPrintable(repeat));
        SCOPED_TRACE(qPrintable("To try it again: " + repeat));
        _watchdog.CaseBegins();

        if (IsRunning())
            Quit();
        ClearDataFolder();
        _index = index;
        (this->*kind.run)(damaged);
        if (IsRunning())
            Quit();
        ExpectNothingOutside();
    }

    void Launch(const std::function<bool()>& isSettled) {
        Journey::Launch();
        EXPECT_TRUE(WaitUntil(isSettled, kSecondsToSettle)) << "it did not settle";
    }
    void Boot() { Launch(IsMainSceneOpen); }

    /// Connects, when the start screen lets it, so that the hub and the robot use what the app read.
    void Play() {
        if (WaitUntil([] { return Screen::WhyUntappable("connect_button").isEmpty(); }, 5)) {
            Journey::Tap("connect_button");
            Wait(5);
        }
    }

    void Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(DataFolder() + '/' + path).path());
        QFile file(DataFolder() + '/' + path);
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size());
    }
    bool IsKeptAside(const QString& path) const { return QFile::exists(DataFolder() + '/' + path + ".damaged"); }

    /// Every file kept aside is named in the log; the progress that a sound copy held is in the save as loaded, or in
    /// one of them.
    void ExpectTheProgressKept(bool isHeldSomewhere = true) {
        bool isKept = DataPersistenceManager::Instance().Profile().ProfileName == "Ada";
        QDirIterator entries(DataFolder(), {"*.damaged", "*.damaged-*"}, QDir::AllEntries | QDir::System,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QFileInfo aside(entries.next());
            // The stand-in robot names what it keeps aside in its own journal.
            if (!aside.path().endsWith("/standin")) {
                EXPECT_TRUE(log.Mentions(aside.fileName()))
                    << qPrintable(aside.fileName()) << " is not named in the log";
            }
            isKept |= aside.isFile() && TryReadDataFile(aside.filePath()).value_or("").contains(R"("Ada")");
        }
        if (isHeldSomewhere) {
            EXPECT_TRUE(isKept) << "the progress is neither in the save nor in a file kept aside";
        }
    }

public:
    void SaveWithSoundBackup(const QByteArray& damaged) {
        Write("SaveData.json.bak", kSoundSave);
        Write("SaveData.json", damaged);
        Boot();
        EXPECT_EQ(TryReadFile(DataFolder() + "/SaveData.json.bak").value_or("(none)"), kSoundSave);
        if (IsKeptAside("SaveData.json"))
            ExpectTheSoundProgress("the backup's");
        ExpectTheProgressKept();
        Play();
        if (IsKeptAside("SaveData.json"))
            ExpectTheSoundName("the backup's");
    }

    void SaveAlone(const QByteArray& damaged) {
        Write("SaveData.json", damaged);
        Boot();
        ExpectTheProgressKept(false);
        Play();
    }

    void BackupBesideSoundSave(const QByteArray& damaged) {
        Write("SaveData.json", kSoundSave);
        Write("SaveData.json.bak", damaged);
        Boot();
        ExpectTheSoundProgress("the save file's");
        ExpectTheProgressKept();
        Play();
    }

    /// The app's own companions of the save: its list of digests, which lists the sound save and backup, and the
    /// temporary file of a write that was cut short.
    void Companion(const QByteArray& damaged) {
        Write("SaveData.json", kSoundSave);
        Write("SaveData.json.bak", kSoundSave);
        Write("SaveData.json.sha256", kSoundDigests);
        Write(CurrentKind().path, damaged);
        Boot();
        ExpectTheProgressKept();
        Play();
        ExpectTheProgressKept();
        ExpectItStillSaves();
    }

    /// Things that are no plain file, or too large, in the place of a file that the app reads or writes, and files
    /// that ask for what cannot be done: the case's number picks one.
    void StrangeFile(const QByteArray&) {
        const auto& [path, strange] = kStrangeCases[std::size_t(_index) % kStrangeCases.size()];
        SCOPED_TRACE(qPrintable(QString("%1 as %2").arg(strange.name, path)));
        Write("SaveData.json", kSoundSave);
        Write("SaveData.json.bak", kSoundSave);
        Write("SaveData.json.sha256", kSoundDigests);
        const bool isAutomation = path == "tour.txt" || path.startsWith("tour_Results");
        if (isAutomation) {
            Write("tour.txt", "0.5:click:connect_button:0.1\n");
            Write("SmokeTest.cfg", "tour.txt\n");
        }
        strange.plant(this, DataFolder() + '/' + path);
        Launch([] { return IsMainSceneOpen() || FrameLoop::RequestedExitCode().has_value(); });
        if (strange.logged) {
            EXPECT_TRUE(log.Mentions(strange.logged)) << "the log does not say: " << strange.logged;
        }
        if (path == "tour_Results.log" && QByteArray(strange.name) != "a sparse file of 1.5 GB") {
            EXPECT_TRUE(WaitUntil([] { return FrameLoop::RequestedExitCode().has_value(); }, kSecondsToSettle));
            EXPECT_NE(FrameLoop::RequestedExitCode().value_or(0), 0) << "a run whose results were not written passed";
        }
        if (!FrameLoop::RequestedExitCode())
            ExpectTheProgressKept();
        if (!isAutomation && !FrameLoop::RequestedExitCode()) {
            Play();
            ExpectTheProgressKept();
            ExpectItStillSaves();
        }
        EXPECT_EQ(TryReadFile(Elsewhere() + "/target").value_or("(gone)"), "not the app's");
        EXPECT_THAT(QDir(Elsewhere() + "/folder").entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                    ::testing::IsEmpty());
    }

    void ExpectItStillSaves() {
        DataPersistenceManager::Instance().SetDisplayedStars(kStars + 1);
        const auto saved = TryReadDataFile(DataFolder() + "/SaveData.json");
        EXPECT_TRUE(saved && saved->contains(R"("DisplayedStars":8)")) << "the save is not written";
    }

    /// What a strange case puts in the place of a file.
    struct Strange {
        const char* name;
        void (*plant)(HostileFiles* test, const QString& path);
        const char* logged = nullptr; ///< What the log must say of it.
    };
    static const std::vector<std::pair<QString, Strange>> kStrangeCases;

    QString Elsewhere() const { return _elsewhere.path(); }

    void FileAtBoot(const QByteArray& damaged) {
        Write("SaveData.json", kSoundSave);
        Write(CurrentKind().path, damaged);
        Boot();
        ExpectTheProgressKept();
        Play();
    }

    void RobotMemory(const QByteArray& damaged) {
        Write("SaveData.json", kSoundSave);
        Write("standin/state.json", damaged);
        Boot();
        // A file that is read at all keeps what it says of the sparks.
        const QJsonObject robot = QJsonDocument::fromJson(damaged).object().value("robot").toObject();
        if (!IsKeptAside("standin/state.json") && robot.value("sparks") == kRobotSparks) {
            EXPECT_EQ(engine.ReadWorld().sparks, kRobotSparks) << "the robot lost its sparks";
        }
        Play();
    }

    void SmokeTestList(const QByteArray& damaged) {
        Write("SaveData.json", kSoundSave);
        Write("tour.txt", "1:text:#never shown\n0.5:click:connect_button:0.1\n");
        Write("SmokeTest.cfg", damaged);
        Launch([] { return FrameLoop::RequestedExitCode().has_value(); });
    }

    void SmokeTestScript(const QByteArray& damaged) {
        Write("SaveData.json", kSoundSave);
        Write("tour.txt", damaged);
        Write("SmokeTest.cfg", "tour.txt\n");
        Launch([] { return FrameLoop::RequestedExitCode().has_value(); });
    }

    void ImportedProject(const QByteArray& damaged) {
        Write("SaveData.json", kSoundSave);
        Boot();
        const QString text = BlockyardProjectStore::kBlockyardPrefix + UrlEscape(QString::fromUtf8(damaged));
        Phone::CallApp("StartupManager", "LoadBlockyardFromRawJson", text);
        Wait(2);
        Quit();
        Boot(); // and it reads what it kept
        Wait(1);
    }

private:
    const Kind& CurrentKind() const { return kKinds[std::get<0>(GetParam())]; }

    /// As it was read. The robot has stars of its own, which the app shows once it is connected.
    void ExpectTheSoundProgress(const char* whose) {
        EXPECT_EQ(DataPersistenceManager::Instance().DisplayedStars(), kStars) << "it lost " << whose << " stars";
        ExpectTheSoundName(whose);
    }
    void ExpectTheSoundName(const char* whose) {
        EXPECT_EQ(DataPersistenceManager::Instance().Profile().ProfileName, "Ada") << "it lost " << whose << " name";
    }

    void ClearDataFolder() {
        for (const QFileInfo& entry :
             QDir(DataFolder()).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System)) {
            if (_resources.contains(entry.fileName()))
                continue;
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }

    void ExpectNothingOutside() {
        QStringList outside;
        for (const QString level : {"", "/outside", "/outside/outside"}) {
            const auto entries = QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System;
            for (const QString& name : QDir(Folder() + level).entryList(entries)) {
                if (name != (level.count('/') == 2 ? "data" : "outside"))
                    outside << level + '/' + name;
            }
        }
        EXPECT_THAT(outside, ::testing::IsEmpty()) << "it wrote outside its data folder";
        for (const QString& path : outside)
            QDir(Folder() + path).removeRecursively() || QFile::remove(Folder() + path);
    }

    QStringList _resources;
    Watchdog _watchdog;
    int _index = 0;
    QTemporaryDir _elsewhere;
};

const Kind HostileFiles::kKinds[] = {
    {"save", "SaveData.json", kSoundSave, Pieces::Json, &HostileFiles::SaveWithSoundBackup},
    {"save_alone", "SaveData.json", kSoundSave, Pieces::Json, &HostileFiles::SaveAlone},
    {"backup", "SaveData.json.bak", kSoundSave, Pieces::Json, &HostileFiles::BackupBesideSoundSave},
    {"preferences", "preferences.json",
     R"({"KEY_MUSIC_VOLUME": 80, "REPORTING_ENABLED": 1, "LastSelectedScene": "Hub", "GameId": "QuickTapGame"})",
     Pieces::Json, &HostileFiles::FileAtBoot},
    {"settings", "settings.json",
     R"({"shopUrl": "https://shop.example/", "storeLinkBase": "https://go.example",
         "subscriptionEndpoint": "https://news.example", "mailingListEndpoint": "https://list.example",
         "mailingListToken": "5e"})",
     Pieces::Json, &HostileFiles::FileAtBoot},
    {"robot_memory", "standin/state.json", kSoundState, Pieces::Json, &HostileFiles::RobotMemory},
    {"engine_faults", "standin/faults.json", R"({"RequestUnknownThing": {"code": 2, "times": 1, "silent": false}})",
     Pieces::Json, &HostileFiles::FileAtBoot},
    {"automation_list", "SmokeTest.cfg", "tour.txt\n", Pieces::PathLines, &HostileFiles::SmokeTestList},
    {"automation_script", "tour.txt", "# a tour\n1:text:#never shown\n0.5:click:connect_button:0.1\n",
     Pieces::StepPieces, &HostileFiles::SmokeTestScript},
    {"imported_project", nullptr, kSoundProject, Pieces::Json, &HostileFiles::ImportedProject},
    {"digest_list", "SaveData.json.sha256", kSoundDigests + kSoundDigests, Pieces::PathLines, &HostileFiles::Companion},
    {"temporary_save", "SaveData.json.tmp", kSoundSave, Pieces::Json, &HostileFiles::Companion},
    {"strange_file", nullptr, {}, Pieces::Json, &HostileFiles::StrangeFile},
};

namespace {

void PlantFolder(HostileFiles*, const QString& path) {
    QDir().mkpath(path + "/inner");
}
void PlantPipe(HostileFiles*, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    ::mkfifo(QFile::encodeName(path), 0600);
}
void PlantZeros(HostileFiles*, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile::link("/dev/zero", path);
}
void PlantSparse(HostileFiles*, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QFile::WriteOnly);
    file.write("{");
    file.resize(1536LL * 1024 * 1024); // 1.5 GB that take no disk
}

} // namespace

void PlantLinkOut(HostileFiles* test, const QString& path);
void PlantLinkOutFolder(HostileFiles* test, const QString& path);

const std::vector<std::pair<QString, HostileFiles::Strange>> HostileFiles::kStrangeCases = [] {
    std::vector<std::pair<QString, Strange>> cases;
    const Strange kinds[] = {{"a folder", &PlantFolder},
                             {"a pipe", &PlantPipe},
                             {"zeros without end", &PlantZeros},
                             {"a sparse file of 1.5 GB", &PlantSparse},
                             {"a link out of the data folder", &PlantLinkOut}};
    for (const char* path :
         {"SaveData.json", "SaveData.json.bak", "SaveData.json.sha256", "SaveData.json.tmp", "SaveData.json.bak.tmp",
          "SaveData.json.sha256.tmp", "preferences.json", "SmokeTest.cfg", "tour.txt", "HiddenButtonName.txt",
          "standin/state.json", "standin/state.json.tmp", "standin/faults.json", "tour_Results.log"}) {
        for (const Strange& kind : kinds)
            cases.emplace_back(path, kind);
    }
    cases.emplace_back("tour_Results", Strange{"a link to a folder outside", &PlantLinkOutFolder});
    cases.emplace_back("standin/state.json",
                       Strange{"a memory of 20,000 faces",
                               [](HostileFiles*, const QString& path) {
                                   QByteArray faces;
                                   for (int face = 1; face <= 20'000; ++face)
                                       faces += (face > 1 ? "," : "") + QByteArray("[") + QByteArray::number(face) +
                                                R"(,{"person":1,"name":"Ada"}])";
                                   QDir().mkpath(QFileInfo(path).path());
                                   WriteFileSafely(path, R"({"robot":{"isNew":false,"faces":[)" + faces + "]}}");
                               },
                               nullptr});
    cases.emplace_back("standin/faults.json", Strange{"a start of the engine that fails once",
                                                      [](HostileFiles*, const QString& path) {
                                                          QDir().mkpath(QFileInfo(path).path());
                                                          WriteFileSafely(path, R"({"StartEngine":{"times":1}})");
                                                      },
                                                      "it is started again"});
    cases.emplace_back("tour.txt", Strange{"a script of long waits",
                                           [](HostileFiles*, const QString& path) {
                                               WriteFileSafely(path,
                                                               QByteArray("3600:text:#a long wait\n").repeated(20));
                                           },
                                           nullptr});
    return cases;
}();

void PlantLinkOut(HostileFiles* test, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile::link(test->Elsewhere() + "/target", path);
}
void PlantLinkOutFolder(HostileFiles* test, const QString& path) {
    QFile::link(test->Elsewhere() + "/folder", path);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileFiles,
                         ::testing::Combine(::testing::Range(0, int(std::size(HostileFiles::kKinds))),
                                            ::testing::Range(0, kParts)),
                         [](const auto& info) {
                             return std::string(HostileFiles::kKinds[std::get<0>(info.param)].name) + '_' +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_P(HostileFiles, NeitherCrashNorHangNorWriteOutsideNorLoseProgress) {
    const Kind& kind = kKinds[std::get<0>(GetParam())];
    const int part = std::get<1>(GetParam());
    if (const QString only = qEnvironmentVariable("TUMBO_HOSTILE"); !only.isEmpty()) {
        const int index = only.section(':', 1).toInt();
        if (only.section(':', 0, 0) == kind.name && index / kCasesInAPart == part)
            Try(kind, index);
        return;
    }
    for (int index = part * kCasesInAPart; index < (part + 1) * kCasesInAPart; ++index)
        Try(kind, index);
}

} // namespace
} // namespace Quor::Tumbo::Testing
