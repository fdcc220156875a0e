#pragma once

// The fixture of the hostile files' tests: the app in a data folder two folders below the test's, the sound files
// that the cases damage, and what each kind of file then does with the app.

#include "blocks/projects/BlockyardProjectStore.h"
#include "data/save/DataPersistenceManager.h"
#include "hostile/Mutator.h"
#include "hostile/Watchdog.h"
#include "platform/phone/Phone.h"
#include "platform/scene/FrameLoop.h"
#include "platform/text/UrlEscape.h"
#include "support/app/Journey.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace Quor::Tumbo::Testing {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kIsSanitized = true;
#else
inline constexpr bool kIsSanitized = false;
#endif

inline constexpr int kCasesInAPart = 25;
/// Of each kind: 200 cases, or a quarter of them under the sanitizers, which take four times as long.
inline constexpr int kParts = kIsSanitized ? 2 : 8;
/// Of the app's clock, for the app to start, or an unattended run to end.
inline constexpr double kSecondsToSettle = 60;

/// What the app had before the damage, in the save file and in the robot.
inline constexpr int kStars = 7;
inline constexpr int kRobotSparks = 500;
inline const QByteArray kSoundSave = R"({"DefaultProfile": {"FirstTimeUserFlow": false, "ProfileCreated": true,
    "ProfileName": "Ada", "DisplayedStars": 7, "Birthdate": 1262304000000,
    "OnboardingStages": {"InitialSetup": 99, "MeetTumbo": 99, "PlayMeter_2018": 99, "Trick_2018": 99,
                         "RewardBox_2018": 99, "FeedRepair_2018": 99, "NotificationsPermission": 99,
                         "GameRequests": 99, "End": 1},
    "Sessions": [{"Date": 20300614, "PlayTime": 120.5, "HasConnectedToTumbo": true, "SparkCount": {"FistBump": 2}}],
    "BlockyardProjects": [{"ProjectUUID": "7f6c1a52-3a4e-4f0c-9a43-0c1d2e3f4a5b", "ProjectName": "Dance",
                           "ProjectJSON": "{\"targets\":[]}", "IsVertical": true}]},
  "DeviceSettings": {"VolumePreferences": {"Music": 0.8}, "IsIPhoneX": false}})";
inline const QByteArray kSoundState = R"({"deviceId": "57A4D140-0000-4000-8000-000000000001", "demoMode": false,
  "featureOverrides": {"laser": true}, "cubePool": [3, 4, 5],
  "robot": {"isNew": false, "needLevels": [0.6, 0.4, 0.6], "damagedParts": [true, false, false],
            "needsUpdatedAt": 1906000000, "onboardingStage": 2, "sparks": 500, "stars": 3, "starLevel": 1,
            "lastStarDay": 22080, "unlocks": [1, 2, 3], "storage": [[65536, [1, 2, 3]]],
            "faces": [[1, {"person": 1, "name": "Ada", "enrolledAt": 1906000000}]], "nextFaceId": 2},
  "backups": []})";
inline const QByteArray kSoundProject =
    R"({"ProjectUUID": "3b2d5e1f-9c8a-4d7b-8e6f-5a4b3c2d1e0f", "ProjectName": "Dance",
  "ProjectJSON": "{\"targets\":[{\"blocks\":{\"a\":{\"opcode\":\"when_green_flag\",\"next\":\"b\"},\"b\":{\"opcode\":\"tumbo_says\",\"text\":\"hi\"}}}]}",
  "IsVertical": true, "VersionNum": 1})";

/// The list of digests beside a save and a backup that both hold the sound save.
inline const QByteArray kSoundDigests = QCryptographicHash::hash(kSoundSave, QCryptographicHash::Sha256).toHex() + '\n';

class HostileFiles;

/// A kind of file, the sound text that its cases damage, and what a case then does with the app.
struct Kind {
    const char* name;
    const char* path; ///< In the data folder; none for an import.
    QByteArray sound;
    Pieces pieces;
    void (HostileFiles::*run)(const QByteArray& damaged);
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

} // namespace Quor::Tumbo::Testing
