// The whole app in a real window, against an empty Qt Quick window. Each runs as a program of its own: see probe/.

#include "benchmarks/probe/Figures.h"
#include "benchmarks/support/AwakeCores.h"
#include "benchmarks/support/Limit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <limits>
#include <vector>

#include <benchmark/benchmark.h>

namespace Quor::Tumbo::Testing {
namespace {

enum class Display { Xvfb, None };

/// Starts the program and makes what it reports the benchmark's counters.
void Measure(benchmark::State& state, const QString& program, const QStringList& arguments, Display display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QUICK_BACKEND");
    environment.insert("QT_QPA_PLATFORM", display == Display::Xvfb ? "xcb" : "offscreen");
    QProcess process;
    process.setProcessEnvironment(environment);
    const AwakeCores awake; // so that the probe's processor time is the app's work, not the waking of idle cores

    const double startedAt = SecondsNow();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        state.SkipWithError(process.readAllStandardError().right(400));
        return;
    }
    // What it tells along the way, such as the opening of each screen, for whoever reads the run.
    std::fputs(process.readAllStandardError().constData(), stderr);
    QStringList labels;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const auto words = line.split(' ');
        if (words.front() == "firstFrameAt")
            state.counters["launchSeconds"] = words[1].toDouble() - startedAt;
        else if (words.size() >= 2)
            state.counters[words.front().toStdString()] = words[1].toDouble();
        if (words.size() == 3)
            labels << words.front() + ": " + words.back();
    }
    state.SetLabel(labels.join(", ").toStdString());
}

/// A returning user's data folder, which every run shares: the first one extracts the resources.
QString DataFolder() {
    static const QTemporaryDir folder;
    QFile::copy(TUMBO_RETURNING_USER, folder.filePath("SaveData.json"));
    return folder.path();
}

void EmptyWindow(benchmark::State& state) {
    for (auto _ : state)
        Measure(state, "tumbo_floor", {}, Display::Xvfb);
}
BENCHMARK(EmptyWindow)->Iterations(1)->Repetitions(3);

void AppLaunch(benchmark::State& state) {
    for (auto _ : state)
        Measure(state, "tumbo_probe", {"launch", DataFolder()}, Display::Xvfb);
}
BENCHMARK(AppLaunch)->Iterations(1)->Repetitions(4);

// A returning user's first opening of a screen finds the pictures that an earlier run painted, so the first run paints
// them and two more measure; a moment of a busy machine spoils only one of those, since the least figure counts.
void AppHub(benchmark::State& state) {
    for (auto _ : state)
        Measure(state, "tumbo_probe", {"hub", DataFolder()}, Display::Xvfb);
}
BENCHMARK(AppHub)->Iterations(1)->Repetitions(3);

/// The returning user has played a game, so that the games page offers the block activity.
QString PlayedFolder() {
    static const QTemporaryDir folder;
    QFile source(TUMBO_RETURNING_USER);
    QFile save(folder.filePath("SaveData.json"));
    if (!save.exists() && source.open(QFile::ReadOnly) && save.open(QFile::WriteOnly)) {
        QJsonObject document = QJsonDocument::fromJson(source.readAll()).object();
        QJsonObject profile = document["DefaultProfile"].toObject();
        profile["TotalGamesPlayed"] = QJsonObject{{"KeepawayGame", 1}};
        document["DefaultProfile"] = profile;
        save.write(QJsonDocument(document).toJson());
    }
    return folder.path();
}

/// A returning user who has made many block projects and played many games: 300 projects, whose bodies lie in files of
/// their own as the app keeps them, and 2,000 games in the last two days' sessions. Each step of a drag stores the
/// volume and saves, so this save shows whether a step costs more as the save grows.
QString LargeSaveFolder() {
    static const QTemporaryDir folder;
    QFile source(TUMBO_RETURNING_USER);
    QFile save(folder.filePath("SaveData.json"));
    if (save.exists() || !source.open(QFile::ReadOnly) || !save.open(QFile::WriteOnly))
        return folder.path();
    QJsonObject document = QJsonDocument::fromJson(source.readAll()).object();
    QJsonObject profile = document["DefaultProfile"].toObject();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray projects;
    for (int number = 1; number <= 300; ++number) {
        const double made = double(now.addDays(-number).toMSecsSinceEpoch());
        projects.append(QJsonObject{{"VersionNum", 5},
                                    {"ProjectUUID", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                    {"IsVertical", number % 2 == 0},
                                    {"ProjectName", QString("My project %1").arg(number)},
                                    {"DateTimeCreatedUTC", made},
                                    {"DateTimeLastModifiedUTC", made}});
    }
    QJsonArray sessions;
    for (int daysAgo = 2; daysAgo >= 1; --daysAgo) {
        const QDate day = QDate::currentDate().addDays(-daysAgo);
        QJsonArray games;
        for (int game = 0; game < 1000; ++game) {
            const double start = double(now.addDays(-daysAgo).addSecs(game * 60).toMSecsSinceEpoch());
            games.append(QJsonObject{{"StartTime", start},
                                     {"EndTime", start + 45000},
                                     {"ChallengeId", game % 2 ? "QuickTapGame" : "MemoryMatchGame"},
                                     {"Won", game % 3 == 0}});
        }
        sessions.append(QJsonObject{{"Date", day.year() * 10000 + day.month() * 100 + day.day()},
                                    {"PlayTime", 3600.0},
                                    {"HasConnectedToTumbo", true},
                                    {"CompletedChallenges", games}});
    }
    profile["BlockyardProjects"] = projects;
    profile["BlockyardUserProjectsHaveTransitionedToStorageOnDisk"] = true;
    profile["Sessions"] = sessions;
    profile["TotalSessions"] = 2;
    profile["TotalGamesPlayed"] = QJsonObject{{"QuickTapGame", 1000}, {"MemoryMatchGame", 1000}};
    document["DefaultProfile"] = profile;
    save.write(QJsonDocument(document).toJson(QJsonDocument::Compact));
    return folder.path();
}

// The hub's drag of the volume slider, the same steps and repetitions, with the large save.
void AppLargeSaveDrag(benchmark::State& state) {
    for (auto _ : state)
        Measure(state, "tumbo_probe", {"drag", LargeSaveFolder()}, Display::Xvfb);
}
BENCHMARK(AppLargeSaveDrag)->Iterations(1)->Repetitions(3);

/// The played returning user's, with the debug menu's button shown as in a debug build.
QString DebuggingFolder() {
    static const QTemporaryDir folder;
    QFile::copy(PlayedFolder() + "/SaveData.json", folder.filePath("SaveData.json"));
    QFile settings(folder.filePath("settings.json"));
    if (!settings.exists() && settings.open(QFile::WriteOnly))
        settings.write(R"({"debugMenu": true})");
    return folder.path();
}

// Three times, as the hub: every screen that a tap reaches, the games', the debug menu's and the visualization's
// included. Its figures are of the slowest opening, which one slow moment decides.
void AppScreens(benchmark::State& state) {
    for (auto _ : state)
        Measure(state, "tumbo_probe", {"screens", DebuggingFolder()}, Display::Xvfb);
}
BENCHMARK(AppScreens)->Iterations(1)->Repetitions(3);

// The block page in the real web engine, drawn as the app draws it under Xvfb: in software.
void AppBlocks(benchmark::State& state) {
    for (auto _ : state)
        Measure(state, "tumbo_probe", {"blocks", PlayedFolder()}, Display::Xvfb);
}
BENCHMARK(AppBlocks)->Iterations(1)->Repetitions(2);

void AppCycles(benchmark::State& state) {
    for (auto _ : state)
        Measure(state, "tumbo_probe", {"cycles", DataFolder()}, Display::None);
}
BENCHMARK(AppCycles)->Iterations(1);

void AppPlays(benchmark::State& state) {
    for (auto _ : state)
        Measure(state, "tumbo_probe", {"plays", PlayedFolder()}, Display::Xvfb);
}
BENCHMARK(AppPlays)->Iterations(1);

const Reading kFloorLaunch = CounterOf("EmptyWindow", "launchSeconds");
/// A figure that is shown and held to no limit.
constexpr double kReported = std::numeric_limits<double>::infinity();

const Limit kLimits[] = {
    {"launch to first frame, in launches of an empty window", 1.5, CounterOf("AppLaunch", "launchSeconds"),
     kFloorLaunch},
    {"end of the logo's fade to the start screen, in those launches", 3, CounterOf("AppLaunch", "logoToStartScreen"),
     kFloorLaunch},
    {"peak memory on the hub, in empty windows", 1.35, CounterOf("AppHub", "peakMegabytes"),
     CounterOf("EmptyWindow", "peakMegabytes")},
    {"peak memory with the block page open, its web engine's processes included, in empty windows (reported)",
     kReported, CounterOf("AppBlocks", "peakMegabytes"), CounterOf("EmptyWindow", "peakMegabytes")},
    // A frame's and an opening's figures are of the processor time of the threads that draw the app; the wall clock's,
    // which a busy machine moves, are reported beside them.
    {"milliseconds of a frame on the hub, 99th percentile", 1000.0 / 60 / 16, CounterOf("AppHub", "frameMilliseconds")},
    {"wall-clock milliseconds of a frame on the hub, 99th percentile (reported)", kReported,
     CounterOf("AppHub", "frameWallMilliseconds")},
    {"the same with the visualization open", 1000.0 / 60 / 16, CounterOf("AppHub", "vizFrameMilliseconds")},
    {"wall-clock milliseconds of such a frame with the visualization open (reported)", kReported,
     CounterOf("AppHub", "vizFrameWallMilliseconds")},
    {"the same in drone mode, turning with the camera on", 1000.0 / 60 / 16,
     CounterOf("AppHub", "droneFrameMilliseconds")},
    {"wall-clock milliseconds of such a frame in drone mode (reported)", kReported,
     CounterOf("AppHub", "droneFrameWallMilliseconds")},
    {"milliseconds of the slowest frame of a drag of the volume slider", 1000.0 / 60 / 16,
     CounterOf("AppHub", "dragMilliseconds")},
    {"wall-clock milliseconds of the slowest frame of that drag (reported)", kReported,
     CounterOf("AppHub", "dragWallMilliseconds")},
    // Under the small save's limit: a step stores the volume and saves, and what a save costs the app's thread does not
    // grow with the save, since the lists that grow are copied and turned into text on the writer's thread.
    {"the same drag with a large save, of 300 block projects and 2,000 games played", 1000.0 / 60 / 16,
     CounterOf("AppLargeSaveDrag", "dragMilliseconds")},
    {"wall-clock milliseconds of the slowest frame of that drag (reported)", kReported,
     CounterOf("AppLargeSaveDrag", "dragWallMilliseconds")},
    {"frames to open the slowest screen, the first time", 2, CounterOf("AppScreens", "firstOpeningFrames")},
    {"wall-clock frames to open the slowest screen, the first time (reported)", kReported,
     CounterOf("AppScreens", "firstOpeningWallFrames")},
    {"frames to open the slowest screen again", 1, CounterOf("AppScreens", "secondOpeningFrames")},
    {"wall-clock frames to open the slowest screen again (reported)", kReported,
     CounterOf("AppScreens", "secondOpeningWallFrames")},
    // The hub with the robot lifted. It redraws the tricks card's picture as one slides out and the next in, some 75
    // frames of the 600, each about 4.4 % of the window, and nothing between the slides; where the needs fall during
    // the ten seconds, the three meters ease to their new levels over a second, some 60 frames more. About half of the
    // figure is those redraws, in the renderer's walk of the whole scene and in its fills, and half is the frame
    // loop's 60 steps a second. A fill of more than a hundred rows wakes a thread of Qt's pool (see Desktop.cpp).
    {"percent of a core on a still screen", 1.5, CounterOf("AppHub", "stillPercent")},
    {"seconds from the tap on the games page's card to a usable block page", 2, CounterOf("AppBlocks", "pageSeconds")},
    {"percent of memory gained from the 10th to the 200th connection", 2, CounterOf("AppCycles", "growthPercent")},
    {"live objects gained or lost meanwhile", 0, CounterOf("AppCycles", "objectsGained")},
};

/// The games that the probe plays, by their ids, and how they are named here.
const std::pair<const char*, const char*> kPlayedGames[] = {
    {"KeepawayGame", "cube pounce"}, {"QuickTapGame", "speed tap"},   {"MemoryMatchGame", "memory match"},
    {"TumboSaysGame", "say-text"},   {"DroneModeGame", "drone mode"}, {"TumboPerforms", "performances"},
};

/// For each game: a frame in play, and what its plays leave behind. A limit registers where it is made, so the list is
/// reserved whole before it is filled.
std::vector<Limit> PlayLimits() {
    std::vector<Limit> limits;
    limits.reserve(4 * std::size(kPlayedGames));
    for (const auto& [id, name] : kPlayedGames) {
        const std::string game = id;
        limits.emplace_back("milliseconds of a frame of " + std::string(name) + " in play, 99th percentile",
                            1000.0 / 60 / 16, CounterOf("AppPlays", game + "FrameMilliseconds"));
        limits.emplace_back("wall-clock milliseconds of a frame of " + std::string(name) +
                                " in play, 99th percentile (reported)",
                            kReported, CounterOf("AppPlays", game + "FrameWallMilliseconds"));
        limits.emplace_back("percent of memory gained from the 5th to the 55th play of " + std::string(name), 2,
                            CounterOf("AppPlays", game + "GrowthPercent"));
        limits.emplace_back("live objects gained or lost meanwhile", 0, CounterOf("AppPlays", game + "ObjectsGained"));
    }
    return limits;
}
const std::vector<Limit> kPlayLimits = PlayLimits();

} // namespace
} // namespace Quor::Tumbo::Testing
