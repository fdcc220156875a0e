// Somebody damages, swaps or writes the files that the app reads from its data folder, or a child imports a project
// that is not one. Each kind of file gets many seeded mutations of a sound one, and the whole app runs on each: it may
// neither crash, nor hang, nor write outside its data folder, nor lose progress that a sound backup held.
// A failure prints the line that tries its case again; TUMBO_SEED=<number> tries other mutations.

#include "hostile/HostileFilesTest.h"

#include <sys/stat.h>

namespace Quor::Tumbo::Testing {

// Each row ties a file of the data folder to the text to damage, the pieces that suit it and the
// fixture method that starts the app on the result. The tests are these rows times the parts, and
// each test sends its 25 cases through Try, which derives a case's seed from the row's position
// and the case's number. Inserting or moving a row therefore changes the mutations of the rows
// that shift. FileAtBoot and Companion look up their row's path again, so rows that use them need
// one. The last row ignores the damaged bytes: there the case's number picks from kStrangeCases.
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

// The inner folder keeps the planted one from being empty, so a plain rmdir cannot clear it away.
void PlantFolder(HostileFiles*, const QString& path) {
    QDir().mkpath(path + "/inner");
}
// Opening a pipe normally blocks until its other end is opened too, so code that opens this path
// without looking at its type would hang.
void PlantPipe(HostileFiles*, const QString& path) {
    // A path such as standin/state.json may come before its folder exists, and mkfifo does not
    // make parents.
    QDir().mkpath(QFileInfo(path).path());
    ::mkfifo(QFile::encodeName(path), 0600);
}
// The device reports a size of zero yet never reaches an end, so a limit on the reported size does
// not stop a read of the whole file.
void PlantZeros(HostileFiles*, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile::link("/dev/zero", path);
}
void PlantSparse(HostileFiles*, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QFile::WriteOnly);
    // The brace makes the file begin like JSON; resize then fills the rest with zeros.
    file.write("{");
    file.resize(1536LL * 1024 * 1024); // 1.5 GB that take no disk
}
// The fixture's constructor writes the target, and StrangeFile compares its text after the run, so
// a write that follows the link shows there.
void PlantLinkOut(HostileFiles* test, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile::link(test->Elsewhere() + "/target", path);
}
// The folder outside starts empty and StrangeFile expects it empty at the end, so one results file
// written through the link fails the case.
void PlantLinkOutFolder(HostileFiles* test, const QString& path) {
    QFile::link(test->Elsewhere() + "/folder", path);
}

} // namespace

// StrangeFile takes the entry at the case's number modulo the size, so the order here decides what
// a number means. The 14 paths times 5 kinds fill 0 to 69 and the four special entries follow:
// case 32 is preferences.json as endless zeros, case 70 the linked folder, and case 74 starts
// over.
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
                                   // This text is valid JSON and only large, so it tries the time
                                   // that a long list takes, not the parser's errors.
                                   QByteArray faces;
                                   for (int face = 1; face <= 20'000; ++face)
                                       faces += (face > 1 ? "," : "") + QByteArray("[") + QByteArray::number(face) +
                                                R"(,{"person":1,"name":"Ada"}])";
                                   QDir().mkpath(QFileInfo(path).path());
                                   WriteFileSafely(path, R"({"robot":{"isNew":false,"faces":[)" + faces + "]}}");
                               },
                               nullptr});
    // The log must hold the last text, or StrangeFile fails: opening the main scene is not enough
    // to pass this case.
    cases.emplace_back("standin/faults.json", Strange{"a start of the engine that fails once",
                                                      [](HostileFiles*, const QString& path) {
                                                          QDir().mkpath(QFileInfo(path).path());
                                                          WriteFileSafely(path, R"({"StartEngine":{"times":1}})");
                                                      },
                                                      "it is started again"});
    // Twenty waits of 3600 seconds make 20 hours of script, far beyond the 60 seconds that a
    // launch may take. The case settles once the main scene is open, without waiting for the
    // script's end.
    cases.emplace_back("tour.txt", Strange{"a script of long waits",
                                           [](HostileFiles*, const QString& path) {
                                               WriteFileSafely(path,
                                                               QByteArray("3600:text:#a long wait\n").repeated(20));
                                           },
                                           nullptr});
    return cases;
}();

namespace {

// The 13 kinds times 8 parts give 104 tests, or 26 with the 2 parts of a sanitized build.
INSTANTIATE_TEST_SUITE_P(Kinds, HostileFiles,
                         ::testing::Combine(::testing::Range(0, int(std::size(HostileFiles::kKinds))),
                                            ::testing::Range(0, kParts)),
                         [](const auto& info) {
                             // Try prints a filter of the same form, so both must change together:
                             // case 57 of save is in part 57 / 25 = 2, hence save_2. GoogleTest
                             // wants unique names of letters, digits and underscores, which binds
                             // the names in kKinds too.
                             return std::string(HostileFiles::kKinds[std::get<0>(info.param)].name) + '_' +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_P(HostileFiles, NeitherCrashNorHangNorWriteOutsideNorLoseProgress) {
    const Kind& kind = kKinds[std::get<0>(GetParam())];
    const int part = std::get<1>(GetParam());
    // With TUMBO_HOSTILE=save:57 only the test save_2 runs a case, and just that one; the others
    // return at once and pass. The kind and number give the same seed as in the full run, as long
    // as TUMBO_SEED is the same.
    if (const QString only = qEnvironmentVariable("TUMBO_HOSTILE"); !only.isEmpty()) {
        const int index = only.section(':', 1).toInt();
        if (only.section(':', 0, 0) == kind.name && index / kCasesInAPart == part)
            Try(kind, index);
        return;
    }
    // Part 2 runs cases 50 to 74. They share one fixture, so Try quits the app and clears the data
    // folder before each.
    for (int index = part * kCasesInAPart; index < (part + 1) * kCasesInAPart; ++index)
        Try(kind, index);
}

} // namespace
} // namespace Quor::Tumbo::Testing
